#include "web/weblinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

const char kHomeSite[] = "http://www.velmora.example";
const char kHelpSite[] = "http://help.velmora.example";
const char kProductSite[] = "http://tavrin.velmora.example";

} // namespace

void DesktopBrowserOpener::OpenAddress(const QString& address) {
    QDesktopServices::openUrl(AddressUrl(address));
}

QUrl AddressUrl(const QString& address) {
    // Taken as already encoded and strictly: an escaped "&" or "%" in a
    // composed query must reach the browser as it was written.
    return QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
}

QString HomeSiteAddress() {
    return QString::fromLatin1(kHomeSite);
}
QString HomeSiteHost() {
    return AddressUrl(HomeSiteAddress()).host();
}
QString HelpSiteAddress() {
    return QString::fromLatin1(kHelpSite);
}
QString ProductSiteAddress() {
    return QString::fromLatin1(kProductSite);
}

void WebLinks::OpenOnlineHelp() {
    OpenWebPage(QLatin1String(kProductSite) + QLatin1String("/tavrin-help.html"));
}
void WebLinks::OpenHomePage() {
    OpenWebPage(QLatin1String(kHomeSite));
}
void WebLinks::OpenDonatePage() {
    OpenWebPage(QLatin1String(kHelpSite) + QLatin1String("/donate.html"));
}
void WebLinks::OpenFullBrandPage() {
    OpenWebPage(QLatin1String(kHelpSite) + QLatin1String("/fully-branded.html"));
}
void WebLinks::OpenCoBrandPage() {
    OpenWebPage(QLatin1String(kHelpSite) + QLatin1String("/co-brand.html"));
}
void WebLinks::OpenDownloadPage() {
    OpenWebPage(QLatin1String(kProductSite) + QLatin1String("/download-tavrin.html"));
}
void WebLinks::OpenSoftwareSite() {
    OpenWebPage(QLatin1String(kHomeSite) + QLatin1String("/velmora"));
}
void WebLinks::OpenWebPage(const QString& address) {
    m_opener.OpenAddress(address);
}

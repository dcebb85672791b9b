#include "web/weblinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

const char kHomeSite[] = "http://www.velmora.com";
const char kHelpSite[] = "http://help.velmora.com";
const char kProductSite[] = "http://tavrin.velmora.com";

} // namespace

void DesktopBrowserOpener::OpenAddress(const QString& address) {
    // TolerantMode keeps the caller's text as close to unchanged as a URL allows.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

QString HomeSiteAddress() {
    return QString::fromLatin1(kHomeSite);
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

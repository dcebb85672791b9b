#include "web/weblinks.h"

#include "web/webhosts.h"

#include "core/product.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

QString SiteAddress(const char* host) {
    return QLatin1String("http://") + QLatin1String(host);
}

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
    return SiteAddress(TAVRIN_HOME_HOST);
}
QString HomeSiteHost() {
    return QLatin1String(TAVRIN_HOME_HOST);
}
QString HelpSiteAddress() {
    return SiteAddress(TAVRIN_HELP_HOST);
}
QString ProductSiteAddress() {
    return SiteAddress(TAVRIN_PRODUCT_HOST);
}

void WebLinks::OpenOnlineHelp() {
    OpenWebPage(ProductSiteAddress() + QLatin1String("/tavrin-help.html"));
}
void WebLinks::OpenHomePage() {
    OpenWebPage(HomeSiteAddress());
}
void WebLinks::OpenDonatePage() {
    OpenWebPage(HelpSiteAddress() + QLatin1String("/donate.html"));
}
void WebLinks::OpenFullBrandPage() {
    OpenWebPage(HelpSiteAddress() + QLatin1String("/fully-branded.html"));
}
void WebLinks::OpenCoBrandPage() {
    OpenWebPage(HelpSiteAddress() + QLatin1String("/co-brand.html"));
}
void WebLinks::OpenDownloadPage() {
    OpenWebPage(ProductSiteAddress() + QLatin1String("/download-tavrin.html"));
}
void WebLinks::OpenSoftwareSite() {
    // The maker's own page on its home site is named after the maker.
    const QByteArray path = QUrl::toPercentEncoding(QString::fromUtf8(kMakerName).toLower());
    OpenWebPage(HomeSiteAddress() + QLatin1Char('/') + QString::fromLatin1(path));
}
void WebLinks::OpenWebPage(const QString& address) {
    m_opener.OpenAddress(address);
}

#include "web/weblinks.h"

#include "web/webhosts.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

QString SiteAddress(const char* host) {
    return QLatin1String("http://") + QLatin1String(host);
}

} // namespace

void DesktopBrowserOpener::OpenAddress(const QString& address) {
    // TolerantMode keeps the caller's text as close to unchanged as a URL allows.
    // Qt starts the desktop's opener detached, without a shell, and returns at once.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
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
    OpenWebPage(HomeSiteAddress() + QLatin1String("/velmora"));
}
void WebLinks::OpenWebPage(const QString& address) {
    m_opener.OpenAddress(address);
}

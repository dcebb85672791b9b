#pragma once

#include <QString>
#include <QUrl>

// Hands an address to the desktop's default browser without waiting.
class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual void OpenAddress(const QString& address) = 0;
};

// The desktop's own opener: no shell, no waiting; failures stay silent.
class DesktopBrowserOpener : public BrowserOpener {
public:
    void OpenAddress(const QString& address) override;
};

// The maker's fixed pages. Each call opens the page once; nothing is remembered.
class WebLinks {
public:
    explicit WebLinks(BrowserOpener& opener) : m_opener(opener) {}

    void OpenOnlineHelp();
    void OpenHomePage();
    void OpenDonatePage();
    void OpenFullBrandPage();
    void OpenCoBrandPage();
    void OpenDownloadPage();
    void OpenSoftwareSite();
    // Opens an address the caller has composed, passed through as it is.
    void OpenWebPage(const QString& address);

private:
    BrowserOpener& m_opener;
};

// The address as the browser gets it: already encoded, never re-encoded or decoded.
QUrl AddressUrl(const QString& address);

// The three sites, set when the program is built. Addresses carry the scheme
// and no trailing slash ("http://www.velmora.example"); the host alone is for
// texts that show it.
QString HomeSiteAddress();
QString HomeSiteHost();
QString HelpSiteAddress();
QString ProductSiteAddress();

#pragma once

#include "web/weblinks.h"

#include <QStringList>

// Records every address handed to the browser.
class RecordingBrowser : public BrowserOpener {
public:
    void OpenAddress(const QString& address) override { opened << address; }
    QStringList opened;
};

// The refer-a-friend page with the five query values as they should be written.
inline QString ExpectedReferralAddress(const char* taf1, const char* taf2, const char* taf3,
                                       const char* taf4, const char* taf5) {
    return HomeSiteAddress() + QLatin1String("/refer-a-friend.php?taf1=") + QLatin1String(taf1) +
           QLatin1String("&taf2=") + QLatin1String(taf2) + QLatin1String("&taf3=") +
           QLatin1String(taf3) + QLatin1String("&taf4=") + QLatin1String(taf4) +
           QLatin1String("&taf5=") + QLatin1String(taf5) + QLatin1String("&taf6=") +
           ProductSiteAddress() + QLatin1Char('/');
}

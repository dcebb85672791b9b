/*
 * Checks that each WebLinks procedure hands the browser opener one fixed address per call, that
 * the site-address helpers match the hosts the build defines, and that an address passed to
 * OpenWebPage reaches the opener as given. The data rows pair a member-function pointer, wrapped
 * as a Procedure, with the address it should open. The test slot runs the procedure twice against
 * a RecordingBrowser and compares what it recorded.
 */
#include "tests/fakes.h"
#include "web/weblinks.h"

#include <QTest>

#include <functional>

namespace {

using Procedure = std::function<void(WebLinks&)>;

QString Expected(const char* host, const char* path) {
    return QLatin1String("http://") + QLatin1String(host) + QLatin1String(path);
}

} // namespace

// QTest::addColumn and QFETCH can hold a std::function only once it is registered as a metatype.
Q_DECLARE_METATYPE(Procedure)

class TestWebLinks : public QObject {
    Q_OBJECT

private slots:
    void procedureOpensItsAddress_data();
    void procedureOpensItsAddress();
    void siteAddressesFollowTheBuild();
    void composedAddressPassesThrough();
};

void TestWebLinks::procedureOpensItsAddress_data() {
    QTest::addColumn<Procedure>("procedure");
    QTest::addColumn<QString>("address");
    // A pointer to a member converts to Procedure because std::function calls it on the WebLinks
    // reference it is given.
    QTest::newRow("OpenOnlineHelp") << Procedure(&WebLinks::OpenOnlineHelp)
                                    << Expected(EXPECT_PRODUCT_HOST, "/tavrin-help.html");
    QTest::newRow("OpenHomePage") << Procedure(&WebLinks::OpenHomePage)
                                  << Expected(EXPECT_HOME_HOST, "");
    QTest::newRow("OpenDonatePage")
        << Procedure(&WebLinks::OpenDonatePage) << Expected(EXPECT_HELP_HOST, "/donate.html");
    QTest::newRow("OpenFullBrandPage") << Procedure(&WebLinks::OpenFullBrandPage)
                                       << Expected(EXPECT_HELP_HOST, "/fully-branded.html");
    QTest::newRow("OpenCoBrandPage")
        << Procedure(&WebLinks::OpenCoBrandPage) << Expected(EXPECT_HELP_HOST, "/co-brand.html");
    QTest::newRow("OpenDownloadPage") << Procedure(&WebLinks::OpenDownloadPage)
                                      << Expected(EXPECT_PRODUCT_HOST, "/download-tavrin.html");
    QTest::newRow("OpenSoftwareSite")
        << Procedure(&WebLinks::OpenSoftwareSite) << Expected(EXPECT_HOME_HOST, EXPECT_MAKER_PATH);
}

void TestWebLinks::procedureOpensItsAddress() {
    QFETCH(Procedure, procedure);
    QFETCH(QString, address);
    RecordingBrowser opener;
    WebLinks web(opener);
    // Twice: nothing is remembered, each call opens the page again.
    procedure(web);
    procedure(web);
    // Two equal entries show that the second call opened the page again rather than being skipped.
    QCOMPARE(opener.opened, QStringList({address, address}));
}

void TestWebLinks::siteAddressesFollowTheBuild() {
    QCOMPARE(HomeSiteAddress(), Expected(EXPECT_HOME_HOST, ""));
    QCOMPARE(HomeSiteHost(), QLatin1String(EXPECT_HOME_HOST));
    QCOMPARE(HelpSiteAddress(), Expected(EXPECT_HELP_HOST, ""));
    QCOMPARE(ProductSiteAddress(), Expected(EXPECT_PRODUCT_HOST, ""));
}

void TestWebLinks::composedAddressPassesThrough() {
    RecordingBrowser opener;
    WebLinks web(opener);
    const QString composed =
        HomeSiteAddress() + QStringLiteral("/refer-a-friend.php?taf1=A B&taf2=c&d\r\nx");
    web.OpenWebPage(composed);
    QCOMPARE(opener.opened, QStringList{composed});
}

QTEST_GUILESS_MAIN(TestWebLinks)
#include "tst_weblinks.moc"

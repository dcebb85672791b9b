/*
 * Checks the about box against its fixed layout: title, size in twips, each control's place, font
 * and colour, its texts and whether they fit. It also checks closing by keyboard and close box,
 * links that open the recording browser and keep the box open, and the modal helper that builds a
 * new box each time. Most tests make their own AboutHarness, so no state carries between rows.
 * initTestCase sets test-mode paths and the app look once, before any box is built.
 */
#include "tests/ui/outreachharness.h"

#include "ui/applook.h"
#include "ui/frmAbout.h"
#include "ui/linklabel.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// Only this opening is compared as a prefix; a few words further on are merely searched for, so
// the rest of the description can change.
const QString kDescriptionStart = QStringLiteral(
    "Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method "
    "is based on Indian Palmistry or Hasta Rekha. This software gives you different attributes "
    "that represent your personality. ");

QString FullBrandPage() {
    return HelpSiteAddress() + QLatin1String("/fully-branded.html");
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowIsFixedDialog();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void textsAndFit();
    void keysAndCloseBoxClose_data();
    void keysAndCloseBoxClose();
    void linksOpenAndStay_data();
    void linksOpenAndStay();
    void opensModallyAndAfresh();
};

// Test mode keeps standard paths away from the tester's own folders. The app look is applied
// first, so widgets built afterwards take its fonts and palette.
void TestAbout::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    ApplyAppLook(*qApp);
}

void TestAbout::windowIsFixedDialog() {
    AboutHarness h;
    QCOMPARE(h.box.windowTitle(), QStringLiteral("Tavrin v1.0"));
    QVERIFY(!h.box.windowIcon().isNull());
    QCOMPARE(h.box.size(), QSize(Twips(6960), Twips(3510)));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(h.box.minimumSize(), h.box.maximumSize());
    const Qt::WindowFlags flags = h.box.windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(h.box.palette().color(QPalette::Window), QColor(85, 52, 21));
    QVERIFY(h.box.autoFillBackground());
    // Centred on the screen.
    const QRect screen = h.box.screen()->availableGeometry();
    // Allows two pixels of rounding between the box centre and the available screen centre, summed
    // over both axes.
    QVERIFY((h.box.geometry().center() - screen.center()).manhattanLength() <= 2);
}

void TestAbout::controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("color");

    // Each row gives a control's place in twips, its font and its text colour. An invalid QColor,
    // as for cmdOK and picIcon, skips the colour check because those controls are not coloured
    // labels.
    QTest::newRow("Label2") << "Label2" << TwipsRect(720, 120, 4725, 345) << UiFont(14.25, true)
                            << QColor(Qt::white);
    QTest::newRow("Label1") << "Label1" << TwipsRect(720, 510, 6165, 855) << UiFont(8.25)
                            << QColor(255, 255, 192);
    QTest::newRow("lblHomePage") << "lblHomePage" << TwipsRect(2835, 1365, 4050, 195)
                                 << UiFont(8.25, false, true) << QColor(0, 255, 255);
    QTest::newRow("Label3") << "Label3" << TwipsRect(120, 1920, 6765, 615) << UiFont(8.25, true)
                            << QColor(255, 255, 0);
    QTest::newRow("lblCobrand") << "lblCobrand" << TwipsRect(4530, 2535, 2355, 195)
                                << UiFont(8.25, false, true) << QColor(0, 255, 255);
    QTest::newRow("cmdOK") << "cmdOK" << TwipsRect(5625, 3120, 1260, 345) << UiFont(8.25, true)
                           << QColor();
    QTest::newRow("picIcon") << "picIcon" << TwipsRect(120, 120, 480, 480) << UiFont(8.25)
                             << QColor();
}

void TestAbout::controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QFont, font);
    QFETCH(QColor, color);
    AboutHarness h;
    const QWidget* widget = h.box.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    // Only pixel size, weight and underline are compared, so the font family is free to differ.
    QCOMPARE(widget->font().pixelSize(), font.pixelSize());
    QCOMPARE(widget->font().bold(), font.bold());
    QCOMPARE(widget->font().underline(), font.underline());
    if (color.isValid()) {
        QCOMPARE(widget->palette().color(QPalette::WindowText), color);
        // Labels have no background of their own.
        QVERIFY(!widget->autoFillBackground());
    }
}

void TestAbout::textsAndFit() {
    AboutHarness h;
    QCOMPARE(h.child<QLabel>("Label2")->text(), QStringLiteral("Tavrin v1.0"));
    const QString description = h.child<QLabel>("Label1")->text();
    QVERIFY(description.startsWith(kDescriptionStart));
    QVERIFY(description.contains(QLatin1String("Velmora")));
    QVERIFY(description.contains(QLatin1String("rights")));
    QCOMPARE(h.child<QLabel>("lblHomePage")->text(),
             QLatin1String("Click here to visit ") + HomeSiteAddress());
    QCOMPARE(h.child<QLabel>("Label3")->text(),
             QStringLiteral("Home Business Opportunity. Start your own Internet business and "
                            "make money online. Get this software fully branded for your "
                            "website."));
    QCOMPARE(h.child<QLabel>("lblCobrand")->text(), QStringLiteral("Click here for more details."));
    QCOMPARE(h.child<QPushButton>("cmdOK")->text(), QStringLiteral("OK"));

    // heightForWidth at the label's own width gives the height its wrapped text needs; if that
    // exceeded the label's height, text would be cut off.
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const QLabel* label = h.child<QLabel>(name);
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
    for (const char* name : {"lblHomePage", "lblCobrand"}) {
        const QLabel* link = h.child<QLabel>(name);
        // Links are single lines: the text's advance must fit the width, and one line's height may
        // exceed the label by at most one pixel.
        QVERIFY2(link->fontMetrics().horizontalAdvance(link->text()) <= link->width(), name);
        QVERIFY2(link->fontMetrics().height() <= link->height() + 1, name);
        QVERIFY(!link->accessibleDescription().isEmpty());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }

    // The white separator runs across the whole window, two pixels thick.
    const QWidget* line = h.child("Line2");
    // The line starts at the window's left edge, and right() >= width - 1 checks that it reaches
    // the right edge.
    QCOMPARE(line->geometry().topLeft(), TwipsPoint(0, 3000));
    QCOMPARE(line->height(), 2);
    QVERIFY(line->geometry().right() >= h.box.width() - 1);
    QCOMPARE(line->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(line->autoFillBackground());
}

void TestAbout::keysAndCloseBoxClose_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    // tabs is how many Tab presses move focus on from OK before the key is sent; one Tab lands on
    // the first link. A key of 0 sends a close event instead.
    QTest::newRow("Enter on OK") << 0 << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on OK") << 0 << int(Qt::Key_Enter) << true;
    QTest::newRow("Space on OK") << 0 << int(Qt::Key_Space) << true;
    QTest::newRow("Esc on OK") << 0 << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc on a link") << 1 << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter on a link opens it") << 1 << int(Qt::Key_Return) << false;
    QTest::newRow("close box") << 0 << 0 << true;
}

void TestAbout::keysAndCloseBoxClose() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(bool, closes);
    AboutHarness h;
    QVERIFY(h.showActive());
    // OK must hold focus when the box is shown, so the tab counts in the rows are counted from it.
    QCOMPARE(QApplication::focusWidget(), h.child("cmdOK"));
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    int okClicks = 0;
    connect(h.child<QPushButton>("cmdOK"), &QPushButton::clicked, [&] { ++okClicks; });

    if (key != 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    } else {
        // What the window manager sends for the close box.
        QCloseEvent close;
        QApplication::sendEvent(h.box.windowHandle(), &close);
    }
    QCOMPARE(h.box.isVisible(), !closes);
    // Enter and Esc press OK itself.
    QCOMPARE(okClicks, closes && key != 0 ? 1 : 0);
    // Only the Enter-on-a-link row opens the browser, once, and it leaves the box visible.
    QCOMPARE(h.browser.opened.size(), closes ? 0 : 1);
}

void TestAbout::linksOpenAndStay_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("address");
    QTest::newRow("home page") << "lblHomePage" << 1 << HomeSiteAddress();
    QTest::newRow("full-brand page") << "lblCobrand" << 2 << FullBrandPage();
}

void TestAbout::linksOpenAndStay() {
    QFETCH(QString, name);
    QFETCH(int, tabs);
    QFETCH(QString, address);
    AboutHarness h;
    QVERIFY(h.showActive());
    auto* link = h.box.findChild<LinkLabel*>(name);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(h.browser.opened, QStringList{address});
    QVERIFY(h.box.isVisible());

    // The keyboard reaches the same link.
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    // Space on the focused link opens the address a second time, so the list holds it twice.
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(h.browser.opened, (QStringList{address, address}));
    QVERIFY(h.box.isVisible());
}

void TestAbout::opensModallyAndAfresh() {
    RecordingBrowser browser;
    WebLinks web(browser);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));

    QStringList seen;
    int round = 0;
    // Each opening is inspected and dismissed from inside its own event loop.
    const auto inspectAndClose = [&] {
        auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (!box || !QTest::qWaitForWindowActive(box) || !box->focusWidget()) {
            seen << QStringLiteral("no modal box with focus");
            if (box)
                box->close();
            return;
        }
        seen << box->focusWidget()->objectName();
        // Leave the first one with its focus moved on.
        if (round++ == 0)
            QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
    };
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, &owner, inspectAndClose);
        // Returns only after inspectAndClose has closed the box, so the two rounds run one after
        // the other.
        ShowAboutBox(&owner, web);
    }
    QCOMPARE(seen, (QStringList{QStringLiteral("cmdOK"), QStringLiteral("cmdOK")}));
    // Nothing is kept between openings.
    QVERIFY(owner.findChildren<frmAbout*>().isEmpty());
    QVERIFY(browser.opened.isEmpty());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"

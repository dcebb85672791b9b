/*
 * Qt Test suite for the exit screen. Each slot builds a fresh ExitHarness, which holds a
 * frmExitScreen along with recording fakes for window placement, the browser, message boxes, the
 * random source and the end-of-program callback. The slot then drives the screen with simulated
 * keys, clicks, focus changes and close events, and compares what the fakes recorded. The slots
 * cover layout in twips, texts and accessible names, tab order, the one-time random choice among
 * kExitPromoCount offer texts, placeholder handling on focus, submit validation and the encoded
 * address it opens, refusal of typed spaces in e-mail fields, and that every way of closing ends
 * exactly once.
 */
#include "tests/ui/outreachharness.h"

#include "core/random.h"
#include "ui/applook.h"
#include "ui/frmExitScreen.h"
#include "ui/linklabel.h"
#include "ui/twips.h"
#include "ui/windowplacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <random>

namespace {

// The submit rows use this alias to build the address the browser fake should record, from parts
// that are already percent-encoded.
const auto Expected = ExpectedReferralAddress;

// The order matters: texts[i] in a submit row goes to kFieldNames[i], and the accessible-name list
// in textsFitAndFieldsAreNamed follows the same order.
const char* const kFieldNames[] = {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"};

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase once before all of them.
// Each slot ending in _data fills the row table for the slot of the same name without the suffix,
// which then runs once per row.
class TestExitScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowLooksAsLaidOut();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void textsFitAndFieldsAreNamed();
    void focusOrderAndAccessKeys();

    void promoPick_data();
    void promoPick();
    void systemDrawsCoverEveryText();
    void placementKeepsFocusElsewhere();

    void submit_data();
    void submit();
    void placeholders_data();
    void placeholders();
    void switchingWindowsKeepsFields();
    void spaceRefused_data();
    void spaceRefused();
    void pastedSpacesPass();

    void checkBoxOpensHomePageOnce();
    void goToHomeOpensSoftwareSite();
    void everyCloseEndsOnce_data();
    void everyCloseEndsOnce();
};

void TestExitScreen::initTestCase() {
    // Test mode points QStandardPaths at test-only locations, so a run never reads or writes the
    // user's real settings. The app look is applied once so fonts and palette match the program,
    // since the size and text-fit checks depend on them.
    QStandardPaths::setTestModeEnabled(true);
    ApplyAppLook(*qApp);
}

void TestExitScreen::windowLooksAsLaidOut() {
    ExitHarness h;
    frmExitScreen& w = *h.screen;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tavrin v1.0"));
    QVERIFY(!w.windowIcon().isNull());
    // Twips converts the layout units to pixels. Equal minimum and maximum sizes below mean the
    // window cannot be resized.
    QCOMPARE(w.size(), QSize(Twips(11115), Twips(4725)));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(w.autoFillBackground());
    const QRect screen = w.screen()->availableGeometry();
    // A tolerance of two pixels allows for rounding when the window and screen sizes differ by an
    // odd amount.
    QVERIFY((w.geometry().center() - screen.center()).manhattanLength() <= 2);
    // Built hidden; shown only when asked, through the placement.
    QVERIFY(!w.isVisible());
    // placement.shown counts the calls that went through the placement fake, so zero proves the
    // constructor did not show the window.
    QCOMPARE(h.placement.shown, 0);
    w.ShowModeless();
    QCOMPARE(h.placement.shown, 1);
    QVERIFY(w.isVisible());
}

void TestExitScreen::controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("color");

    // Rows whose control has no font of its own expect this window font. An invalid QColor() means
    // the row's text colour is not checked (see the isValid test below).
    const QFont windowFont = UiFont(8.25, false, false, FontFace::MsSansSerif);
    // Geometry is relative to the parent. The four fields sit inside Frame2, so txtName's 85,360
    // is measured from the frame and not from the window. Label3 and lblGoToHome likewise lie
    // inside Frame6.
    QTest::newRow("Picture1") << "Picture1" << TwipsRect(360, 120, 480, 480) << windowFont
                              << QColor();
    QTest::newRow("Label1") << "Label1" << TwipsRect(1080, 180, 4605, 435)
                            << UiFont(18, false, false, FontFace::MsSansSerif) << QColor(Qt::black);
    QTest::newRow("Label2") << "Label2" << TwipsRect(120, 840, 6975, 1095) << UiFont(9.75, true)
                            << QColor(Qt::black);
    QTest::newRow("Check1") << "Check1" << TwipsRect(30, 2040, 7185, 555) << UiFont(14.25)
                            << QColor(0, 0, 192);
    QTest::newRow("cmdClose") << "cmdClose" << TwipsRect(6000, 2760, 1245, 375) << windowFont
                              << QColor();
    QTest::newRow("Frame6") << "Frame6" << TwipsRect(7320, 120, 3735, 4575) << UiFont(9.75, true)
                            << QColor(Qt::white);
    QTest::newRow("Label3") << "Label3" << TwipsRect(120, 360, 3495, 3855) << UiFont(9)
                            << QColor(Qt::white);
    QTest::newRow("lblGoToHome") << "lblGoToHome" << TwipsRect(75, 4250, 3585, 210)
                                 << UiFont(9, true, true) << QColor(255, 255, 0);
    QTest::newRow("Frame2") << "Frame2" << TwipsRect(120, 3240, 7065, 1455) << UiFont(9.75, true)
                            << QColor(Qt::white);
    QTest::newRow("txtName") << "txtName" << TwipsRect(85, 360, 3375, 285) << windowFont
                             << QColor();
    QTest::newRow("txtEmail") << "txtEmail" << TwipsRect(3600, 360, 3375, 285) << windowFont
                              << QColor();
    QTest::newRow("txtFriendName")
        << "txtFriendName" << TwipsRect(85, 720, 3375, 285) << windowFont << QColor();
    QTest::newRow("txtFriendEmail")
        << "txtFriendEmail" << TwipsRect(3600, 720, 3375, 285) << windowFont << QColor();
    QTest::newRow("cmdSubmit") << "cmdSubmit" << TwipsRect(1920, 1080, 3375, 285)
                               << UiFont(8.25, true) << QColor();
    QTest::newRow("txtMessage") << "txtMessage" << TwipsRect(4800, 3600, 1815, 495) << windowFont
                                << QColor();
}

void TestExitScreen::controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QFont, font);
    QFETCH(QColor, color);
    ExitHarness h;
    const QWidget* widget = h.child(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    // Only pixel size, bold and underline are compared; the font family is not checked.
    QCOMPARE(widget->font().pixelSize(), font.pixelSize());
    QCOMPARE(widget->font().bold(), font.bold());
    QCOMPARE(widget->font().underline(), font.underline());
    if (color.isValid())
        QCOMPARE(widget->palette().color(QPalette::WindowText), color);
    // Only the two frames paint a background of their own: dark blue.
    const bool frame = qobject_cast<const QGroupBox*>(widget) != nullptr;
    if (frame)
        QCOMPARE(widget->palette().color(QPalette::Window), QColor(0, 0, 128));
    // Labels must not fill their own background, so the white window or the dark-blue frame shows
    // through behind their text.
    if (qobject_cast<const QLabel*>(widget))
        QVERIFY(!widget->autoFillBackground());
}

void TestExitScreen::textsFitAndFieldsAreNamed() {
    ExitHarness h;
    QCOMPARE(h.child<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Tavrin v1.0"));
    // The ampersand marks the access key. Alt+X and Alt+N are pressed later in
    // focusOrderAndAccessKeys.
    QCOMPARE(h.child<QPushButton>(QStringLiteral("cmdClose"))->text(), QStringLiteral("E&xit"));
    QCOMPARE(h.child<QPushButton>(QStringLiteral("cmdSubmit"))->text(),
             QStringLiteral("Refer A Friend &Now"));
    QCOMPARE(h.child<QGroupBox>(QStringLiteral("Frame2"))->title(),
             QStringLiteral("Refer A Friend"));
    QCOMPARE(h.child<QGroupBox>(QStringLiteral("Frame6"))->title(),
             QStringLiteral("Download Velmora"));
    QCOMPARE(h.child<QLabel>(QStringLiteral("lblGoToHome"))->text(),
             QStringLiteral("Click Here To Visit Velmora"));
    QCOMPARE(h.field("txtName")->text(), QStringLiteral("Your Name"));
    QCOMPARE(h.field("txtEmail")->text(), QStringLiteral("Your Email Address"));
    QCOMPARE(h.field("txtFriendName")->text(), QStringLiteral("Friend's Name"));
    QCOMPARE(h.field("txtFriendEmail")->text(), QStringLiteral("Friend's Email Address"));
    // The message box lies below what its frame shows.
    QVERIFY(h.message()->y() >= h.child(QStringLiteral("Frame2"))->height());
    // The trailing line break is part of the initial text. The submit rows expect it to go out
    // encoded as %0D%0A.
    QCOMPARE(h.message()->toPlainText(), QStringLiteral("Your Message\n"));

    // The four offers, each of its own length, each fitting its label.
    QLabel* label2 = h.child<QLabel>(QStringLiteral("Label2"));
    // The lengths pin each offer text. Each text is then set into Label2 in turn, so the same
    // label must fit the longest one.
    const int lengths[kExitPromoCount] = {227, 211, 160, 196};
    for (int k = 0; k < kExitPromoCount; ++k) {
        QCOMPARE(ExitPromoText(k).size(), lengths[k]);
        label2->setText(ExitPromoText(k));
        // heightForWidth gives the height the word-wrapped text needs at the label's width.
        // Staying within the label's height means no line is cut off.
        QVERIFY2(label2->heightForWidth(label2->width()) <= label2->height(),
                 qPrintable(label2->text()));
    }
    const QLabel* label3 = h.child<QLabel>(QStringLiteral("Label3"));
    // Two paragraphs parted by one line break, never by a run of blanks.
    QCOMPARE(label3->text().size(), 540);
    QCOMPARE(label3->text().count(QLatin1Char('\n')), 1);
    QVERIFY(!label3->text().contains(QLatin1Char('\r')));
    QVERIFY(!label3->text().contains(QLatin1String("  ")));
    QVERIFY(label3->text().contains(QLatin1String("useful information.\nTake a look")));
    QVERIFY(label3->heightForWidth(label3->width()) <= label3->height());
    const QCheckBox* check = h.child<QCheckBox>(QStringLiteral("Check1"));
    QVERIFY(check->text().contains(HomeSiteHost()));
    QVERIFY(check->sizeHint().width() <= check->width());
    QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);
    const QLabel* link = h.child<QLabel>(QStringLiteral("lblGoToHome"));
    // horizontalAdvance measures the text as one unwrapped line, so the link must fit its width
    // without wrapping.
    QVERIFY(link->fontMetrics().horizontalAdvance(link->text()) <= link->width());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    const QStringList names = {QStringLiteral("Your name"), QStringLiteral("Your e-mail address"),
                               QStringLiteral("Friend's name"),
                               QStringLiteral("Friend's e-mail address")};
    // Four is the number of entries in kFieldNames, and names follows the same order.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(h.field(kFieldNames[i])->accessibleName(), names[i]);
    QCOMPARE(h.message()->accessibleName(), QStringLiteral("Your message"));
    QVERIFY(!link->accessibleDescription().isEmpty());
}

void TestExitScreen::focusOrderAndAccessKeys() {
    ExitHarness h;
    // Focus moves and key events are checked only after the window is shown and active, so the
    // slot stops if that fails.
    QVERIFY(h.showActive());
    // The whole round, from the Exit button back to it. The hidden message
    // field is not in it: nothing can be typed there unseen.
    const QStringList order = {QStringLiteral("cmdClose"),      QStringLiteral("Check1"),
                               QStringLiteral("txtName"),       QStringLiteral("cmdSubmit"),
                               QStringLiteral("txtEmail"),      QStringLiteral("txtFriendEmail"),
                               QStringLiteral("txtFriendName"), QStringLiteral("lblGoToHome")};
    // visit records the starting widget, then one name after each of order.size() presses. Across
    // the eight widgets of the round, this brings the focus back to where it started.
    const auto visit = [&](Qt::Key key) {
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    // Forward from cmdClose, the eight Tabs visit the list in order and land on cmdClose again,
    // giving nine names.
    QCOMPARE(visit(Qt::Key_Tab), order + QStringList{order.first()});
    QStringList backwards = order;
    std::reverse(backwards.begin(), backwards.end());
    // Backward, the first Backtab goes from cmdClose to lblGoToHome and the round ends back on
    // cmdClose.
    QCOMPARE(visit(Qt::Key_Backtab), QStringList{order.first()} + backwards);
    // Even given the focus by other means it takes no typing: its first text
    // is what goes out.
    h.message()->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Both typed characters and a Ctrl+V paste go to the message box while it has focus. The
    // unchanged text below shows it accepts neither.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("unseen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(h.message()->toPlainText(), QStringLiteral("Your Message\n"));
    // Focus goes back to cmdClose so the Tab count below starts from the first entry of the round.
    h.child(QStringLiteral("cmdClose"))->setFocus(Qt::OtherFocusReason);

    // The link answers the keyboard as well.
    for (int i = 0; i < order.size() - 1; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lblGoToHome"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return on the focused link opens the same address a mouse click does: the home address with
    // its fixed path appended.
    QCOMPARE(h.browser.opened, QStringList{HomeSiteAddress() + QLatin1String("/velmora")});

    // An access key presses its button with a short visible click.
    QTest::keyClick(h.screen.get(), Qt::Key_N, Qt::AltModifier);
    // The access key's click is animated, so its press is not finished at once, and QTRY_COMPARE
    // polls until it is. With every field still at its placeholder, submit refuses with the same
    // text as the "all untouched" row.
    QTRY_COMPARE(h.messages.texts(),
                 QStringList{QStringLiteral("Please Enter Proper Email Address")});
    // A refused submit does not end the program.
    QCOMPARE(h.ends, 0);
    QTest::keyClick(h.screen.get(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(h.ends, 1);
    QVERIFY(!h.screen->isVisible());
}

void TestExitScreen::promoPick_data() {
    // draw is the value the fake random source returns for the screen's one unit draw, and text is
    // the offer index expected from it.
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("text");
    // Each quarter-open range selects one text: [0, 0.25) gives 0, [0.25, 0.5) gives 1, and so on.
    // nextafter supplies the largest float just below each boundary. The last three rows give
    // out-of-range or NaN draws, which all expect text 0.
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just below 1/4") << std::nextafter(0.25f, 0.0f) << 0;
    QTest::newRow("1/4") << 0.25f << 1;
    QTest::newRow("just below 1/2") << std::nextafter(0.5f, 0.0f) << 1;
    QTest::newRow("1/2") << 0.5f << 2;
    QTest::newRow("just below 3/4") << std::nextafter(0.75f, 0.0f) << 2;
    QTest::newRow("3/4") << 0.75f << 3;
    QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << 3;
    QTest::newRow("faulty source: 1") << 1.0f << 0;
    QTest::newRow("faulty source: negative") << -0.5f << 0;
    QTest::newRow("faulty source: NaN") << std::nanf("") << 0;
}

void TestExitScreen::promoPick() {
    QFETCH(float, draw);
    QFETCH(int, text);
    // The harness feeds draw to the screen as it is built, so the text is already chosen before
    // any show.
    ExitHarness h(draw);
    QCOMPARE(h.child<QLabel>(QStringLiteral("Label2"))->text(), ExitPromoText(text));
    // Picked once per screen: showing it again keeps the text.
    h.random.units = {0.9f};
    h.screen->ShowModeless();
    h.screen->hide();
    h.screen->ShowModeless();
    QCOMPARE(h.random.unitCalls, 1);
    QCOMPARE(h.child<QLabel>(QStringLiteral("Label2"))->text(), ExitPromoText(text));
}

// The program's own source, seeded, drawn by the screen itself as it is
// built: every text shows, each near its share.
void TestExitScreen::systemDrawsCoverEveryText() {
    // A fixed seed makes the 800 draws, and so the counts, the same on every run.
    StdRandomSource random;
    random.Seed(20261213);
    constexpr int kScreens = 800;
    QMap<QString, int> seen;
    for (int i = 0; i < kScreens; ++i) {
        // Each harness built from the real source draws its own pick from the shared, advancing
        // sequence.
        ExitHarness h(random);
        ++seen[h.child<QLabel>(QStringLiteral("Label2"))->text()];
    }
    // The four texts and nothing else; a fault that skews the pick lands far
    // off a quarter each.
    QCOMPARE(seen.size(), kExitPromoCount);
    for (int k = 0; k < kExitPromoCount; ++k) {
        const int count = seen.value(ExitPromoText(k));
        // With 800 screens a quarter is 200, so each count must fall strictly between 150 and 250.
        QVERIFY2(count > kScreens / 4 - 50 && count < kScreens / 4 + 50,
                 qPrintable(QStringLiteral("text %1 shown %2 times").arg(k).arg(count)));
    }
}

void TestExitScreen::placementKeepsFocusElsewhere() {
    // This slot checks the real QtWindowPlacement on a plain widget, not the harness's fake.
    QWidget window;
    QtWindowPlacement placement;
    // The window must become visible with the stay-on-top flag and the show-without-activating
    // attribute. It then appears above other windows without taking keyboard focus from them.
    placement.ShowOnTopWithoutActivating(window);
    QVERIFY(window.isVisible());
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));
}

void TestExitScreen::submit_data() {
    QTest::addColumn<QStringList>("texts"); // name, e-mail, friend's name, friend's e-mail
    QTest::addColumn<QString>("message");   // a null text leaves the message box untouched
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("address");

    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString name = QStringLiteral("Please Enter Your Name");
    const auto texts = [](const char* a, const char* b, const char* c, const char* d) {
        return QStringList{QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c),
                           QString::fromUtf8(d)};
    };
    // A null QString makes submit skip setPlainText, keeping the built message. This differs from
    // the "message emptied" row, which sets an empty but non-null text.
    const QString untouched;
    // This is the built message "Your Message\n" percent-encoded, with its line break sent as CR
    // LF.
    const char* const msg = "Your%20Message%0D%0A";

    // An empty list sets no field, since the loop in submit runs texts.size() times. Every field
    // keeps its placeholder, and the first refusal is about the e-mail address.
    QTest::newRow("all untouched") << QStringList() << untouched << proper << QString();
    QTest::newRow("same address twice")
        << texts("Asha", "a@b.c", "Ravi", "a@b.c") << untouched << distinct << QString();
    // After trimming, both addresses are "abc". The distinct check runs first, so its refusal wins
    // even though neither address has an @.
    QTest::newRow("same address once trimmed, before the @ check")
        << texts("Asha", " abc", "Ravi", "abc  ") << untouched << distinct << QString();
    // The addresses are compared case-sensitively, so these two count as distinct and the submit
    // goes through.
    QTest::newRow("addresses differing in case")
        << texts("Asha", "A@b.c", "Ravi", "a@b.c") << untouched << QString()
        << Expected("Asha", "A%40b.c", msg, "Ravi", "a%40b.c");
    QTest::newRow("mine lacks @") << texts("Asha", "ab.c", "Ravi", "r@s.t") << untouched << proper
                                  << QString();
    QTest::newRow("friend's lacks @")
        << texts("Asha", "a@b.c", "Ravi", "rs.t") << untouched << proper << QString();
    QTest::newRow("mine lacks .") << texts("Asha", "a@bc", "Ravi", "r@s.t") << untouched << proper
                                  << QString();
    QTest::newRow("friend's lacks .")
        << texts("Asha", "a@b.c", "Ravi", "r@st") << untouched << proper << QString();
    // Only the presence of @ and . is checked, not their order, so a dot before the @ passes.
    QTest::newRow(". before @") << texts("Asha", "a.b@c", "Ravi", "r@s.t") << untouched << QString()
                                << Expected("Asha", "a.b%40c", msg, "Ravi", "r%40s.t");
    QTest::newRow("name left as placeholder")
        << texts("Your Name", "a@b.c", "Ravi", "r@s.t") << untouched << name << QString();
    QTest::newRow("name of blanks")
        << texts("    ", "a@b.c", "Ravi", "r@s.t") << untouched << name << QString();
    QTest::newRow("message emptied")
        << texts("Asha", "a@b.c", "Ravi", "r@s.t") << QStringLiteral("")
        << QStringLiteral("Please Enter Your Message") << QString();
    QTest::newRow("message as its placeholder")
        << texts("Asha", "a@b.c", "Ravi", "r@s.t") << QStringLiteral(" Your Message ")
        << QStringLiteral("Please Enter Your Message") << QString();
    QTest::newRow("friend's name left as placeholder")
        << texts("Asha", "a@b.c", "Friend's Name", "r@s.t") << untouched
        << QStringLiteral("Please Enter Your Friend's Name") << QString();
    // The padded name is trimmed before encoding, and only its inner blank survives, as %20.
    QTest::newRow("untouched message is sent with its line break")
        << texts("  Asha Rao ", "a@b.c", "Ravi", "r@s.t") << untouched << QString()
        << Expected("Asha%20Rao", "a%40b.c", msg, "Ravi", "r%40s.t");
    QTest::newRow("typed message over two lines")
        << texts("Asha", "a@b.c", "Ravi", "r@s.t") << QStringLiteral("Hi,\nlook!") << QString()
        << Expected("Asha", "a%40b.c", "Hi%2C%0D%0Alook%21", "Ravi", "r%40s.t");
    // &, +, @, %, = and # are all percent-encoded, so none of them can split or end the query.
    QTest::newRow("query delimiters stay data")
        << texts("Tom & Jerry", "a+b@c.d", "50%=#half", "r@s.t") << untouched << QString()
        << Expected("Tom%20%26%20Jerry", "a%2Bb%40c.d", msg, "50%25%3D%23half", "r%40s.t");
}

void TestExitScreen::submit() {
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, refusal);
    QFETCH(QString, address);
    ExitHarness h;
    for (int i = 0; i < texts.size(); ++i)
        h.field(kFieldNames[i])->setText(texts[i]);
    if (!message.isNull())
        h.message()->setPlainText(message);
    // The snapshot includes the message box, so a submit must leave all five texts as they were,
    // whether it is refused or not.
    QStringList before;
    for (const char* name : kFieldNames)
        before << h.field(name)->text();
    before << h.message()->toPlainText();

    // The click handler is called directly, without going through the button.
    h.screen->cmdSubmit_Click();
    QCOMPARE(h.messages.texts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    // Every refusal must use the error icon with only an OK button.
    for (const auto& shown : h.messages.shown) {
        QCOMPARE(shown.icon, MessageBoxes::Icon::Error);
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(h.browser.opened, address.isEmpty() ? QStringList() : QStringList{address});
    // Nothing changes after a submit, and the next one opens the page again.
    QStringList after;
    for (const char* name : kFieldNames)
        after << h.field(name)->text();
    after << h.message()->toPlainText();
    QCOMPARE(after, before);
    // A second submit with the same texts repeats the outcome. A successful row records a second
    // address; a refused one still opens nothing.
    h.screen->cmdSubmit_Click();
    QCOMPARE(h.browser.opened.size(), address.isEmpty() ? 0 : 2);
    QCOMPARE(h.ends, 0);
}

void TestExitScreen::placeholders_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start"); // null: as built
    QTest::addColumn<QString>("onFocus");
    QTest::addColumn<QString>("typed"); // null: leave as it is
    QTest::addColumn<QString>("onLeave");

    const QString asBuilt;
    const QString none;
    // Each field gets four rows. The placeholder comes from a freshly built harness, so the rows
    // follow whatever text the screen is built with.
    for (const char* name : kFieldNames) {
        const QString placeholder = ExitHarness().field(name)->text();
        const QByteArray tag(name);
        // Entering an untouched field clears its placeholder, and leaving it empty puts the
        // placeholder back.
        QTest::newRow(tag + " untouched") << name << asBuilt << "" << none << placeholder;
        // Text of only blanks counts as empty, so leaving the field restores the placeholder.
        QTest::newRow(tag + " blanks") << name << asBuilt << ""
                                       << "   " << placeholder;
        QTest::newRow(tag + " typed") << name << asBuilt << ""
                                      << "x y"
                                      << "x y";
        // A placeholder padded with blanks is still treated as the placeholder: it is cleared on
        // entry and restored unpadded on leaving.
        QTest::newRow(tag + " padded placeholder")
            << name << QLatin1String("  ") + placeholder + QLatin1Char(' ') << "" << none
            << placeholder;
    }
    // The placeholder match is case-sensitive, so "your name" stays as typed through entry and
    // leaving.
    QTest::newRow("case differs") << "txtName"
                                  << "your name"
                                  << "your name" << none << "your name";
    // Unlike the line edits, the message keeps its built text, with the line break, on entry. Only
    // "Your Message" without a break is cleared. Blanks are kept on entry but replaced by "Your
    // Message" on leaving.
    QTest::newRow("message with its line break") << "txtMessage" << asBuilt << "Your Message\n"
                                                 << none << "Your Message\n";
    QTest::newRow("message as placeholder") << "txtMessage"
                                            << "Your Message"
                                            << "" << none << "Your Message";
    QTest::newRow("message of blanks") << "txtMessage"
                                       << "  "
                                       << "  " << none << "Your Message";
    QTest::newRow("message typed") << "txtMessage" << asBuilt << "Your Message\n"
                                   << "Hello"
                                   << "Hello";
}

void TestExitScreen::placeholders() {
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QString, onFocus);
    QFETCH(QString, typed);
    QFETCH(QString, onLeave);
    ExitHarness h;
    QVERIFY(h.showActive());
    QWidget* widget = h.child(field);
    auto* line = qobject_cast<QLineEdit*>(widget);
    auto* box = qobject_cast<QPlainTextEdit*>(widget);
    const auto setText = [&](const QString& text) {
        if (line)
            line->setText(text);
        else
            box->setPlainText(text);
    };
    const auto text = [&] { return line ? line->text() : box->toPlainText(); };
    if (!start.isNull())
        setText(start);

    // A Tab focus reason makes the change look like keyboard navigation, which triggers the
    // placeholder handling. switchingWindowsKeepsFields shows that a window-activation reason does
    // not.
    widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(text(), onFocus);
    if (!typed.isNull())
        setText(typed);
    // Moving focus to cmdClose is what triggers the leave handling on the field under test.
    h.child(QStringLiteral("cmdClose"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(text(), onLeave);
}

void TestExitScreen::switchingWindowsKeepsFields() {
    ExitHarness h;
    QVERIFY(h.showActive());
    QLineEdit* name = h.field("txtName");
    name->setFocus(Qt::TabFocusReason);
    QCOMPARE(name->text(), QString());
    // A message box or another application taking over leaves the focus where it is.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(name, &out);
    QCOMPARE(name->text(), QString());
    name->setText(QStringLiteral("Your Name"));
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(name, &in);
    QCOMPARE(name->text(), QStringLiteral("Your Name"));
}

void TestExitScreen::spaceRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("result");

    // Keys and modifiers are carried as int in the data table and cast back to Qt types before the
    // key click.
    const int none = Qt::NoModifier;
    // A space in either e-mail field is dropped and a message is shown. Letters and @ go through,
    // and the name fields accept spaces without any message.
    QTest::newRow("space in mine") << "txtEmail" << int(Qt::Key_Space) << none << "ab";
    QTest::newRow("shifted space in mine")
        << "txtEmail" << int(Qt::Key_Space) << int(Qt::ShiftModifier) << "ab";
    QTest::newRow("space in friend's") << "txtFriendEmail" << int(Qt::Key_Space) << none << "ab";
    QTest::newRow("letter in mine") << "txtEmail" << int(Qt::Key_X) << none << "abx";
    QTest::newRow("@ in friend's") << "txtFriendEmail" << int(Qt::Key_At) << none << "ab@";
    QTest::newRow("space in a name") << "txtName" << int(Qt::Key_Space) << none << "ab ";
    QTest::newRow("space in friend's name")
        << "txtFriendName" << int(Qt::Key_Space) << none << "ab ";
}

void TestExitScreen::spaceRefused() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, result);
    ExitHarness h;
    QVERIFY(h.showActive());
    auto* edit = h.child<QLineEdit>(field);
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), result);
    // A key counts as refused exactly when the text stays at its starting "ab".
    const bool refused = result == QLatin1String("ab");
    QCOMPARE(h.messages.texts(),
             refused ? QStringList{QStringLiteral("Email Address Cannot Contain Space")}
                     : QStringList());
    // After the refusal message, focus must still be in the same field.
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestExitScreen::pastedSpacesPass() {
    ExitHarness h;
    QVERIFY(h.showActive());
    QLineEdit* email = h.field("txtEmail");
    email->setFocus(Qt::TabFocusReason);
    // Only typed keys are filtered, so spaces that arrive by paste stay in the text and raise no
    // message.
    QApplication::clipboard()->setText(QStringLiteral("a b@c.d"));
    QTest::keyClick(email, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(email->text(), QStringLiteral("a b@c.d"));
    QVERIFY(h.messages.shown.empty());
}

void TestExitScreen::checkBoxOpensHomePageOnce() {
    ExitHarness h;
    QVERIFY(h.showActive());
    auto* check = h.child<QCheckBox>(QStringLiteral("Check1"));
    // The click lands near the left edge at mid-height, inside the check box's own area.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QCOMPARE(h.browser.opened, QStringList{HomeSiteAddress()});
    // The box stays unchecked after each press, so it works as a button. The Space press below
    // opens the page a second time.
    QVERIFY(!check->isChecked());
    check->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(h.browser.opened, (QStringList{HomeSiteAddress(), HomeSiteAddress()}));
    QVERIFY(!check->isChecked());
}

void TestExitScreen::goToHomeOpensSoftwareSite() {
    ExitHarness h;
    QVERIFY(h.showActive());
    QTest::mouseClick(h.child(QStringLiteral("lblGoToHome")), Qt::LeftButton);
    QCOMPARE(h.browser.opened, QStringList{HomeSiteAddress() + QLatin1String("/velmora")});
    // Opening the site leaves the exit screen on screen.
    QVERIFY(h.screen->isVisible());
}

void TestExitScreen::everyCloseEndsOnce_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Exit button") << "click";
    QTest::newRow("Alt+X") << "alt+x";
    QTest::newRow("close box") << "close box";
    QTest::newRow("system close") << "close";
    QTest::newRow("ending closes every window") << "close all";
}

void TestExitScreen::everyCloseEndsOnce() {
    QFETCH(QString, way);
    ExitHarness h;
    QVERIFY(h.showActive());
    // In this row, ending the program closes every window, including the screen that is already
    // closing. The count below must still be 1, so that nested close does not end again.
    if (way == QLatin1String("close all"))
        h.onEnd = [] { QApplication::closeAllWindows(); };

    if (way == QLatin1String("click")) {
        QTest::mouseClick(h.child(QStringLiteral("cmdClose")), Qt::LeftButton);
    } else if (way == QLatin1String("alt+x")) {
        QTest::keyClick(h.screen.get(), Qt::Key_X, Qt::AltModifier);
        // Alt+X clicks the button with an animation, so the end arrives only after the click
        // finishes.
        QTRY_COMPARE(h.ends, 1);
    } else if (way == QLatin1String("close")) {
        h.screen->close();
    } else {
        // The close event goes to the native QWindow, as a close from the window frame would,
        // rather than through QWidget::close.
        QCloseEvent close;
        QApplication::sendEvent(h.screen->windowHandle(), &close);
    }
    QCOMPARE(h.ends, 1);
    QVERIFY(!h.screen->isVisible());
    // A later close of the already closed screen ends nothing again.
    h.screen->close();
    QCOMPARE(h.ends, 1);
}

// QTEST_MAIN supplies main(), creating the application object and running every slot. The moc
// include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestExitScreen)
#include "tst_exitscreen.moc"

/*
 * Drives the main window through a fresh MainWindowHarness in each test slot, so no widget state
 * carries from one test to the next. A test either calls the form's handlers directly or sends
 * real clicks and keys through QTest. It then reads back what the harness recorded: the message
 * boxes shown, the file and browser requests, the about and unload counts. The checks cover the
 * input panel and its key filter, the switch to the results panel, the tab strip and its pages,
 * the laid-out result fields, accessibility and the outbound links. Application-wide state is
 * shared between tests: the style, the window icon and the clipboard. A test that changes the
 * style puts the application look back before it returns.
 */
#include "tests/ui/accessiblewalk.h"
#include "tests/ui/harness.h"

#include "ui/applook.h"
#include "ui/appstyle.h"
#include "ui/frmMain.h"
#include "ui/linklabel.h"
#include "ui/modTavrin.h"
#include "ui/signimages.h"
#include "ui/tabstrip.h"
#include "ui/twips.h"

#include "core/reading.h"
#include "core/signfields.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

using Harness = MainWindowHarness;

// The page of each field, in field order.
const int kFieldPages[kSignFieldCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                          1, 2, 3, 4, 4, 4, 5, 6, 6, 6, 6, 6, 6};

// Returns one field of a sign's profile straight from SignProfileTable, so the expected texts come
// from the same table the tests index by sign and field number. The tests then check where a text
// lands, not its wording.
QString Field(int sign, int field) {
    return QString::fromLatin1(SignProfileField(SignProfileTable[std::size_t(sign)], field));
}

// Clicks the centre of the tab's rectangle, so the selection goes through the strip's own mouse
// handling rather than being set directly.
void ClickTab(TabStrip* strip, int index) {
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->TabRect(index).center());
}

// Fusion, counting how often its menu bar arrow is read.
class CountingStyle : public QProxyStyle {
public:
    // Wraps a Fusion style, which later lets the test compare the drawn arrow with the base
    // style's own icon.
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Only the menu bar extension arrow is counted; every other icon request passes straight
        // through to Fusion.
        if (icon == SP_ToolBarHorizontalExtensionButton)
            ++reads;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Mutable because standardIcon is a const override but must still bump the count.
    mutable int reads = 0;
};

// Message texts are compared exactly, so any change in wording or case fails the tests that expect
// these refusals.
const QString kOnlyLetters = QStringLiteral("Please enter only letters");
const QString kEnterName = QStringLiteral("Please Enter Your Name");

} // namespace

// QtTest runs each private slot as one test in declaration order; a slot ending in _data supplies
// the rows its namesake fetches with QFETCH.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsOnInputPanel();
    void windowIsFixedAndHasNoDefaultButton();
    void iconFollowsTheFirstWindow();
    void menuArrowReadWhenDrawn();
    void focusOrder();

    void keyFilterCodes_data();
    void keyFilterCodes();
    void typedKeys_data();
    void typedKeys();

    void accessKeysStillAnswer();
    void returnPressesFocusedButton_data();
    void returnPressesFocusedButton();
    void emptyNameRefused();
    void blankNamePassesAsEmpty();
    void calculateShowsSign_data();
    void calculateShowsSign();
    void menuCommandRunsCalculate();
    void backKeepsInputs();

    void showReadingFillsRow_data();
    void showReadingFillsRow();
    void showReadingWithoutRow_data();
    void showReadingWithoutRow();
    void ampersandsStayVisible_data();
    void ampersandsStayVisible();
    void tabsSwitchPages_data();
    void tabsSwitchPages();
    void aboutTabKeepsPage();
    void keyboardPicksTabs();
    void tabsAreAccessible();
    void resultFieldsAsLaidOut_data();
    void resultFieldsAsLaidOut();
    void screenReaderCanFollow();
    void everythingFits();

    void linksOpenPages_data();
    void linksOpenPages();
    void closingRunsUnload();
};

// Checks the window as constructed, before it is ever shown.
void TestMainWindow::startsOnInputPanel() {
    Harness h;
    // The forum invitation names the home site the build points at.
    QVERIFY(h.form.findChild<QLabel*>(QStringLiteral("Label8"))->text().endsWith(HomeSiteHost()));
    // Nothing is built for the results until they are needed.
    QVERIFY(!h.form.findChild<ResultPanel*>());
    QCOMPARE(h.form.windowTitle(), QStringLiteral("Tavrin v1.0"));
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Input);
    QVERIFY(h.Frame2()->isHidden());
    // The line-count list holds exactly twelve entries, and the loop below shows their texts are 0
    // to 11 in order.
    QCOMPARE(h.cboLines()->count(), 12);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(h.cboLines()->itemText(i), QString::number(i));
    QCOMPARE(h.cboLines()->currentText(), QStringLiteral("0"));
    QVERIFY(!h.cboLines()->isEditable());
    QVERIFY(h.txtName()->text().isEmpty());
    // Every control array is complete under its names.
    for (int k = 0; k < kSignFieldCount; ++k) {
        // The returned widgets are thrown away; these calls only look up every index of each
        // control array.
        h.lblResult(k);
        h.lblLabels(k);
    }
    for (int k = 0; k < kSignPageCount; ++k)
        h.fraDisplay(k);
    for (int k = 0; k < 3; ++k)
        h.child<QLabel>("lblLabel", k);
}

void TestMainWindow::windowIsFixedAndHasNoDefaultButton() {
    Harness h;
    // The central area is fixed at 620 by 367; after adjustSize, equal minimum and maximum sizes
    // mean the window cannot be resized.
    QCOMPARE(h.form.centralWidget()->size(), QSize(620, 367));
    h.form.adjustSize();
    QCOMPARE(h.form.minimumSize(), h.form.maximumSize());
    QVERIFY(!(h.form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(h.form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // No button may be default or auto-default, so Return is never taken by a default button;
    // returnPressesFocusedButton relies on this.
    for (QPushButton* button : h.form.findChildren<QPushButton*>()) {
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
}

void TestMainWindow::iconFollowsTheFirstWindow() {
    Harness h;
    h.form.show();
    // The look is applied after the window is shown, matching the order the comment below
    // describes for start-up.
    ApplyAppLook(*qApp);
    // The window goes up first; the icon follows on the next turn of the event loop.
    QCoreApplication::processEvents();
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int size : {16, 32, 48})
        QVERIFY(sizes.contains(QSize(size, size)));
    // Equal cache keys show the window uses the very icon the application holds, not merely one
    // with the same pixels.
    QCOMPARE(h.form.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void TestMainWindow::menuArrowReadWhenDrawn() {
    // The counting style becomes the base of AppStyle, so every icon AppStyle defers to the base
    // passes through the counter.
    auto* counting = new CountingStyle;
    QApplication::setStyle(new AppStyle(counting));
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    // At 400 pixels the single File menu fits, so the extension arrow stays hidden until it is
    // asked for.
    bar.resize(400, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto* arrow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(arrow);
    // A bar whose menus fit never reads it.
    QVERIFY(!arrow->isVisible());
    QCOMPARE(counting->reads, 0);
    // Drawn, it is the style's own arrow.
    const QImage drawn = arrow->icon().pixmap(16).toImage();
    QCOMPARE(counting->reads, 1);
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, counting->baseStyle()
                        ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                        .pixmap(16)
                        .toImage());
    // Restores the application look, so the tests that follow do not run under the counting style.
    ApplyAppLook(*qApp);
}

void TestMainWindow::focusOrder() {
    Harness h;
    h.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    // Focus starts in the name box when the window opens.
    QCOMPARE(QApplication::focusWidget(), h.txtName());
    const QList<QWidget*> inputOrder = {h.cboLines(), h.button("cmdCalculate"),
                                        h.button("cmdOpen")};
    for (QWidget* next : inputOrder) {
        // Tab is sent to whatever has focus, so each step checks the next widget in the chain:
        // list, Calculate, then Open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Calculating from the keyboard carries the focus onto the result panel.
    h.txtName()->setText(QStringLiteral("Asha"));
    // Space on the focused Calculate button clicks it; the name was set first so the click is not
    // refused.
    QTest::keyClick(h.button("cmdCalculate"), Qt::Key_Space);
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
    // After the switch to the results panel, focus lands on Save, and Tab then moves to Back and
    // then to the tab strip.
    QCOMPARE(QApplication::focusWidget(), h.button("cmdSave"));
    const QList<QWidget*> resultOrder = {h.button("cmdBack"), h.TS()};
    for (QWidget* next : resultOrder) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Going back restores focus to the name box, ready for a new name.
    QTest::mouseClick(h.button("cmdBack"), Qt::LeftButton);
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Input);
    QCOMPARE(QApplication::focusWidget(), h.txtName());
}

void TestMainWindow::keyFilterCodes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("passes");
    // The rule: letters A-Z and a-z, the blank, backspace (8) and code 127.
    const struct {
        const char* name;
        int code;
        bool passes;
    } rows[] = {
        {"1, first control code", 1, false},
        {"7, bell", 7, false},
        {"8, backspace", 8, true},
        {"9, tab", 9, false},
        {"13, carriage return", 13, false},
        {"22, Ctrl+V", 22, false},
        {"31", 31, false},
        {"32, blank", 32, true},
        {"48, digit 0", 48, false},
        {"64, @ before A", 64, false},
        {"65, A", 65, true},
        {"90, Z", 90, true},
        {"91, [ after Z", 91, false},
        {"96, ` before a", 96, false},
        {"97, a", 97, true},
        {"122, z", 122, true},
        {"123, { after z", 123, false},
        {"127, DEL", 127, true},
        {"128, first above ASCII", 128, false},
        {"233, e acute", 233, false},
        {"255, y diaeresis", 255, false},
    };
    // Each row becomes one named test case of a character code and whether the filter keeps it.
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.code << row.passes;
}

void TestMainWindow::keyFilterCodes() {
    QFETCH(int, code);
    QFETCH(bool, passes);
    Harness h;
    int key = code;
    // The handler takes the code by reference: a kept code comes back unchanged, a refused one is
    // set to 0. For example 48 comes back as 0 with one "only letters" message, while 65 comes
    // back as 65 with no message.
    h.form.txtName_KeyPress(key);
    QCOMPARE(key, passes ? code : 0);
    QCOMPARE(h.messages.texts(), passes ? QStringList() : QStringList{kOnlyLetters});
}

void TestMainWindow::typedKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("after");
    // Each row gives the Qt key, the modifiers and the event text, whether the refusal message
    // appears, and the box text that results from the starting text "Ab".
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("letter") << int(Qt::Key_C) << none << "c" << false << "Abc";
    QTest::newRow("capital") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << "Z" << false << "AbZ";
    QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << false << "Ab ";
    // Backspace deletes the last character, so "Ab" becomes "A" with no message.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << false << "A";
    QTest::newRow("arrow") << int(Qt::Key_Left) << none << "" << false << "Ab";
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << true << "Ab";
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << none << "-" << true << "Ab";
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << "'" << true << "Ab";
    QTest::newRow("accented") << int(Qt::Key_Eacute) << none << QStringLiteral("\u00e9") << true
                              << "Ab";
    QTest::newRow("cyrillic") << int(Qt::Key_unknown) << none << QStringLiteral("\u0436") << true
                              << "Ab";
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << true << "Ab";
    // Ctrl+V is refused, so the "xyz" placed on the clipboard never reaches the box; the same
    // holds when the event carries no text.
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << ctrl << "\x16" << true << "Ab";
    QTest::newRow("ctrl+v without text") << int(Qt::Key_V) << ctrl << "" << true << "Ab";
    // With all text selected, a cut that got through would empty the box; the expected "Ab" shows
    // it did not.
    QTest::newRow("ctrl+x") << int(Qt::Key_X) << ctrl << "\x18" << true << "Ab";
    // Modifiers never carry a character past the rule.
    const int alt = Qt::AltModifier;
    QTest::newRow("alt+5") << int(Qt::Key_5) << alt << "5" << true << "Ab";
    QTest::newRow("alt+minus") << int(Qt::Key_Minus) << alt << "-" << true << "Ab";
    QTest::newRow("super+5") << int(Qt::Key_5) << int(Qt::MetaModifier) << "5" << true << "Ab";
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << true << "Ab";
    QTest::newRow("altgr at") << int(Qt::Key_At) << int(Qt::GroupSwitchModifier) << "@" << true
                              << "Ab";
    // AltGr and Ctrl+Alt both carry the character "@", and the row expects it to be refused like
    // any other non-letter.
    QTest::newRow("ctrl+alt at") << int(Qt::Key_Q) << (ctrl | alt) << "@" << true << "Ab";
    // An Alt combination that is no access key types nothing, and says nothing.
    QTest::newRow("alt+b") << int(Qt::Key_B) << alt << "b" << false << "Ab";
    QTest::newRow("super+b") << int(Qt::Key_B) << int(Qt::MetaModifier) << "b" << false << "Ab";
    // Every character of a key counts, not only the first.
    QTest::newRow("letter then digit") << int(Qt::Key_unknown) << none << "a5" << true << "Ab";
    QTest::newRow("two letters") << int(Qt::Key_unknown) << none << "cd" << false << "Abcd";
}

void TestMainWindow::typedKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, after);
    Harness h;
    // The clipboard and starting text are fixed before every row, so a paste would show as "Abxyz"
    // and any other change is easy to spot.
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    h.txtName()->setText(QStringLiteral("Ab"));
    if (key == Qt::Key_X)
        h.txtName()->selectAll(); // so a cut would show
    // The event is sent straight to the line edit with its text set explicitly, so each row
    // controls exactly which characters arrive.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(h.txtName(), &press);
    QCOMPARE(h.txtName()->text(), after);
    QCOMPARE(h.messages.texts(), refused ? QStringList{kOnlyLetters} : QStringList());
    if (refused)
        QCOMPARE(h.messages.shown.front().icon, MessageBoxes::Icon::Error);
}

void TestMainWindow::accessKeysStillAnswer() {
    Harness h;
    h.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    h.txtName()->setText(QStringLiteral("Asha"));
    h.txtName()->setFocus();
    // No control of the input panel answers Alt+B: nothing is typed, nothing said.
    QTest::keyClick(h.txtName(), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(h.txtName()->text(), QStringLiteral("Asha"));
    QVERIFY(h.messages.shown.empty());
    // Alt+G is the calculate button's access key.
    QTest::keyClick(h.txtName(), Qt::Key_G, Qt::AltModifier);
    // An access key clicks after a short press animation.
    QTRY_COMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
    QVERIFY(h.messages.shown.empty());
}

void TestMainWindow::returnPressesFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // Makes eight rows, each button paired with Return and then with Enter, named like "cmdSave
    // return".
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        const char* keyName = key == Qt::Key_Return ? "return" : "enter";
        for (const char* button : {"cmdCalculate", "cmdOpen", "cmdSave", "cmdBack"})
            QTest::addRow("%s %s", button, keyName) << QString::fromLatin1(button) << key;
    }
}

void TestMainWindow::returnPressesFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    Harness h;
    h.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    // Save and Back live on the results panel, so those rows calculate first with line count 3;
    // the other rows only need a name typed in.
    const bool onResults = button == QLatin1String("cmdSave") || button == QLatin1String("cmdBack");
    if (onResults)
        h.Calculate(QStringLiteral("Asha"), 3);
    else
        h.txtName()->setText(QStringLiteral("Asha"));
    auto* pushButton = h.child<QPushButton>(button);
    pushButton->setFocus();
    QTest::keyClick(pushButton, Qt::Key(key));
    // Calculate and Back are checked by the panel they bring to the front; Open and Save must each
    // lead to exactly one request recorded in h.files.
    if (button == QLatin1String("cmdCalculate") || button == QLatin1String("cmdBack"))
        QCOMPARE(h.form.FrontPanel(), button == QLatin1String("cmdBack") ? frmMain::Panel::Input
                                                                         : frmMain::Panel::Results);
    else
        QCOMPARE(h.files.requests.size(), std::size_t(1));
    QVERIFY(h.messages.shown.empty());
}

void TestMainWindow::emptyNameRefused() {
    Harness h;
    // Starts from a reading named "Old" whose sign then reads as 4, so a refused calculation can
    // be seen to leave both untouched.
    h.reading.Update(QStringLiteral("Old"), QStringLiteral("11"));
    h.Calculate(QString(), 0);
    QCOMPARE(h.messages.texts(), QStringList{kEnterName});
    QCOMPARE(h.messages.shown.front().icon, MessageBoxes::Icon::Error);
    QCOMPARE(h.reading.Name(), QStringLiteral("Old"));
    QCOMPARE(int(h.reading.Sign()), 4);
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Input);
    // The English-name result stays empty because no results were produced.
    QVERIFY(h.Result(2).isEmpty());
}

void TestMainWindow::blankNamePassesAsEmpty() {
    Harness h;
    // Three blanks pass the empty-name check, yet the stored name is trimmed to empty. With count
    // 7 the sign shown is Aries, the same as calculateShowsSign's row for 7.
    h.Calculate(QStringLiteral("   "), 7);
    QVERIFY(h.messages.shown.empty());
    QCOMPARE(h.reading.Name(), QString());
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
    QCOMPARE(h.Result(2), QStringLiteral("Aries"));
}

void TestMainWindow::calculateShowsSign_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("sign");
    // Line counts 0, 7 and 11 give Virgo, Aries and Leo.
    QTest::newRow("0") << 0 << "Virgo";
    QTest::newRow("7") << 7 << "Aries";
    QTest::newRow("11") << 11 << "Leo";
}

void TestMainWindow::calculateShowsSign() {
    QFETCH(int, count);
    QFETCH(QString, sign);
    Harness h;
    // Surrounding blanks are trimmed, so "  Ravi Kumar " is stored as "Ravi Kumar".
    h.Calculate(QStringLiteral("  Ravi Kumar "), count);
    QCOMPARE(h.Result(2), sign);
    QCOMPARE(h.reading.Name(), QStringLiteral("Ravi Kumar"));
    QCOMPARE(Field(h.reading.Sign(), 2), sign);
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
    // Changing the inputs afterwards does not touch the reading.
    h.cboLines()->setCurrentIndex((count + 1) % 12);
    h.txtName()->setText(QStringLiteral("Other"));
    QCOMPARE(h.reading.Name(), QStringLiteral("Ravi Kumar"));
    QCOMPARE(Field(h.reading.Sign(), 2), sign);
}

void TestMainWindow::menuCommandRunsCalculate() {
    Harness h;
    // The menu command follows the same path as the button: first it is refused for the empty
    // name, then it succeeds once a name is set.
    h.action("mnuCalculate")->trigger();
    QCOMPARE(h.messages.texts(), QStringList{kEnterName});
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Input);

    h.txtName()->setText(QStringLiteral("Mira"));
    h.cboLines()->setCurrentIndex(0);
    h.action("mnuCalculate")->trigger();
    QCOMPARE(h.Result(2), QStringLiteral("Virgo"));
    QCOMPARE(h.reading.Name(), QStringLiteral("Mira"));
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
}

void TestMainWindow::backKeepsInputs() {
    Harness h;
    h.Calculate(QStringLiteral("Asha"), 9);
    // Tab 4 is selected before going back, so the later recalculation can be seen to reset the
    // selection.
    ClickTab(h.TS(), 4);
    QTest::mouseClick(h.button("cmdBack"), Qt::LeftButton);
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Input);
    QVERIFY(h.Frame2()->isHidden());
    QCOMPARE(h.txtName()->text(), QStringLiteral("Asha"));
    QCOMPARE(h.cboLines()->currentText(), QStringLiteral("9"));
    // Going back leaves the results in place; the English name is still Gemini from count 9.
    QCOMPARE(h.Result(2), QStringLiteral("Gemini"));

    QTest::mouseClick(h.button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(h.Result(2), QStringLiteral("Gemini"));
    // Recalculating with the same inputs keeps Gemini but returns the strip to tab 0 and page 0.
    QCOMPARE(h.TS()->SelectedIndex(), 0);
    QCOMPARE(h.FrontPage(), 0);
}

void TestMainWindow::showReadingFillsRow_data() {
    QTest::addColumn<int>("sign");
    // Signs 0 and 11 are the two ends of the profile table.
    QTest::newRow("Aries") << 0;
    QTest::newRow("Pisces") << 11;
}

void TestMainWindow::showReadingFillsRow() {
    QFETCH(int, sign);
    Harness h;
    // Page 5 is put in front first, so the return to page 0 shows that ShowReading resets the
    // strip.
    ClickTab(h.TS(), 5);
    QCOMPARE(h.FrontPage(), 5);

    ShowReading(h.form, SignIndex(sign));
    for (int k = 0; k < kSignFieldCount; ++k)
        QCOMPARE(h.Result(k), Field(sign, k));
    SignImageList images;
    // The image list is looked up at sign + 1, and each sign picture must be 200 by 200.
    const QImage expected = images.Picture(sign + 1).toImage();
    QCOMPARE(expected.size(), QSize(200, 200));
    QCOMPARE(h.picSunSign()->pixmap().toImage(), expected);
    // The picture's name joins the English name with the lower-cased symbol; for Leo this gives
    // "Leo, the lion", as screenReaderCanFollow expects.
    QCOMPARE(h.picSunSign()->accessibleName(),
             Field(sign, 2) + QStringLiteral(", ") + Field(sign, 4).toLower());
    QCOMPARE(h.TS()->SelectedIndex(), 0);
    QCOMPARE(h.FrontPage(), 0);
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
}

void TestMainWindow::showReadingWithoutRow_data() {
    QTest::addColumn<int>("sign");
    // These signs lie outside 0 to 11, the range showReadingFillsRow covers.
    QTest::newRow("-1") << -1;
    QTest::newRow("12") << 12;
    QTest::newRow("200") << 200;
}

void TestMainWindow::showReadingWithoutRow() {
    QFETCH(int, sign);
    Harness h;
    // Sign 3 is shown first and its picture's cache key is kept, so an unchanged picture can be
    // recognised later.
    ShowReading(h.form, 3);
    const qint64 picture = h.picSunSign()->pixmap().cacheKey();
    ClickTab(h.TS(), 4);
    // Selecting tab 4 and then going back sets up a state that the out-of-range reading must still
    // reset.
    h.form.cmdBack_Click();

    ShowReading(h.form, SignIndex(sign));
    // Every field still shows sign 3, and the picture is the same pixmap. Yet the strip returns to
    // tab 0, page 0 and the results panel.
    for (int k = 0; k < kSignFieldCount; ++k)
        QCOMPARE(h.Result(k), Field(3, k));
    QCOMPARE(h.picSunSign()->pixmap().cacheKey(), picture);
    QCOMPARE(h.TS()->SelectedIndex(), 0);
    QCOMPARE(h.FrontPage(), 0);
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
}

void TestMainWindow::ampersandsStayVisible_data() {
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("field");
    // Each row names a sign and a field whose text contains an ampersand.
    QTest::newRow("Leo body") << 4 << 12;
    QTest::newRow("Libra body") << 6 << 12;
    QTest::newRow("Gemini career") << 2 << 16;
}

void TestMainWindow::ampersandsStayVisible() {
    QFETCH(int, sign);
    QFETCH(int, field);
    Harness h;
    ShowReading(h.form, SignIndex(sign));
    QLabel* label = h.lblResult(field);
    QVERIFY(label->text().contains(QLatin1Char('&')));
    // Plain text keeps the ampersand from being read as a mnemonic marker and hidden.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    if (!label->wordWrap()) {
        // The label is as wide as the whole text, ampersand included.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }
}

void TestMainWindow::tabsSwitchPages_data() {
    QTest::addColumn<int>("tab");
    // One row per page, from 0 to kSignPageCount - 1.
    for (int tab = 0; tab < kSignPageCount; ++tab)
        QTest::addRow("%d", tab) << tab;
}

void TestMainWindow::tabsSwitchPages() {
    QFETCH(int, tab);
    Harness h;
    h.Calculate(QStringLiteral("Asha"), 2);
    // A different tab, three along and wrapping, is clicked first, so the final click always
    // changes the selection.
    ClickTab(h.TS(), (tab + 3) % kSignPageCount);
    ClickTab(h.TS(), tab);
    QCOMPARE(h.TS()->SelectedIndex(), tab);
    QCOMPARE(h.FrontPage(), tab);
    // The selected tab's row lies next to the page.
    QVERIFY(h.TS()->TabRect(tab).bottom() >= h.TS()->height() - 4);
    for (int page = 0; page < kSignPageCount; ++page)
        QCOMPARE(h.fraDisplay(page)->isHidden(), page != tab);
    QCOMPARE(h.aboutShown, 0);
    // Each page holds exactly the fields of its tab.
    for (int k = 0; k < kSignFieldCount; ++k)
        QCOMPARE(h.lblResult(k)->isVisibleTo(&h.form), kFieldPages[k] == tab);
}

void TestMainWindow::aboutTabKeepsPage() {
    Harness h;
    h.Calculate(QStringLiteral("Asha"), 2);
    ClickTab(h.TS(), 3);
    // Tab 7 selects "About Software" and shows the about box, but page 3 stays in front.
    ClickTab(h.TS(), 7);
    QCOMPARE(h.aboutShown, 1);
    QCOMPARE(h.FrontPage(), 3);
    QCOMPARE(h.TS()->SelectedIndex(), 7);
    QCOMPARE(h.TS()->Caption(7), QStringLiteral("About Software"));

    // The About menu command shows the same box and adds to the same count.
    h.action("mnuAbout")->trigger();
    QCOMPARE(h.aboutShown, 2);
}

void TestMainWindow::keyboardPicksTabs() {
    Harness h;
    h.Calculate(QStringLiteral("Asha"), 2);
    QTest::keyClick(h.TS(), Qt::Key_Right);
    QCOMPARE(h.FrontPage(), 1);
    QTest::keyClick(h.TS(), Qt::Key_Left);
    // The strip stops at the first tab, so the second Left keeps index 0.
    QTest::keyClick(h.TS(), Qt::Key_Left); // no wrapping round to the last tab
    QCOMPARE(h.TS()->SelectedIndex(), 0);
    QCOMPARE(h.aboutShown, 0);
    // End selects the last tab, which opens the about box and leaves page 0 in front.
    QTest::keyClick(h.TS(), Qt::Key_End);
    QCOMPARE(h.TS()->SelectedIndex(), 7);
    QCOMPARE(h.aboutShown, 1);
    QCOMPARE(h.FrontPage(), 0);
}

void TestMainWindow::tabsAreAccessible() {
    Harness h;
    h.Calculate(QStringLiteral("Asha"), 2);
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(h.TS());
    QVERIFY(strip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    // The strip exposes all eight tabs as accessible children, in tab order.
    QCOMPARE(strip->childCount(), 8);
    QAccessibleInterface* love = strip->child(4);
    QCOMPARE(love->role(), QAccessible::PageTab);
    QCOMPARE(love->text(QAccessible::Name), QStringLiteral("Love And Compatibility"));
    QCOMPARE(strip->indexOfChild(love), 4);
    QVERIFY(!love->state().selected);
    // Pressing the tab through the accessibility action selects it and brings page 4 to the front,
    // just as a click would.
    love->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(h.FrontPage(), 4);
    QVERIFY(love->state().selected);
}

void TestMainWindow::resultFieldsAsLaidOut_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("captionTop");
    QTest::addColumn<int>("valueLeft");
    QTest::addColumn<int>("valueTop");
    // Each row gives a field's caption, where the caption and the value sit, the height of a
    // wrapping value box, and the caption's tooltip.
    QTest::addColumn<int>("boxHeight"); // 0: one line growing to the right
    QTest::addColumn<QString>("tooltip");
    // Each row is named by field number and caption, such as "13 Physique".
    const auto row = [](int field, const char* caption, int captionTop, int valueLeft, int valueTop,
                        int boxHeight, const char* tooltip) {
        QTest::addRow("%d %s", field, caption)
            << field << QString::fromLatin1(caption) << captionTop << valueLeft << valueTop
            << boxHeight << QString::fromLatin1(tooltip);
    };
    row(0, "Vedic Name", 165, 2760, 165, 0, "");
    row(1, "Ruling Planet", 413, 2760, 413, 0, "");
    row(2, "English Name", 661, 2760, 661, 0, "");
    row(3, "Inborn Nature", 909, 2760, 909, 0, "");
    row(4, "Symbol", 1157, 2760, 1157, 0, "");
    row(5, "Sign Color", 1405, 2760, 1405, 0, "");
    row(6, "Type Of Sign", 1653, 2760, 1653, 0,
        "This signifies the attitude of the people under this sign.");
    row(7, "Gender", 1901, 2760, 1901, 0,
        "The male rashis are more dynamic in nature while the female rashis are passive by "
        "nature.");
    row(8, "Barren / Fruitful", 2149, 2760, 2149, 0,
        "This classifies the signs on basis of fertility.");
    row(9, "Sign Caste", 2397, 2760, 2397, 0,
        "This classifies the sign based on caste into Brahmana (the seeker and teacher of "
        "knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth "
        "creators) and the Sudras (the workers).");
    row(10, "Sign Position", 2645, 2760, 2645, 0,
        "This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), "
        "Garbha (Inside).");
    row(11, "Constituent Character", 2893, 2760, 2893, 0,
        "This classifies the sign based on constituent making into Dhatu (Mineral), Moola "
        "(Vegetable) and Jeeva (Animal). ");
    row(12, "Part Of The Body", 3150, 2760, 3150, 0,
        "This shows the parts of the bodies that the different signs represent.");
    // From field 13 on, the value sits below its caption at the left margin rather than in the
    // right-hand column.
    row(13, "Physique", 165, 210, 360, 0,
        "This signifies the general stature of people born under this sign. ");
    row(14, "Looks", 675, 210, 870, 795,
        "This signifies the physical appearance of people born under this sign.");
    row(15, "Nature", 165, 210, 360, 2750,
        "This signifies the human nature of people born under this sign. ");
    row(16, "Career And Finance", 165, 210, 360, 1035,
        "This shows their career interests and financial habits.");
    row(17, "Love And Domestic Life", 165, 210, 360, 1215, "This signifies born under this sign.");
    row(18, "Compatible With", 1635, 210, 1830, 0,
        "This signifies the other rashis/ moon signs that are compatible with this sign.");
    row(19, "Not Compatible With", 2145, 210, 2340, 0,
        "This signifies the other rashis/ moon signs that are not compatible with this sign.");
    row(20, "Health", 165, 210, 360, 675,
        "This signifies the health issues of people born under this rashi.");
    row(21, "Lucky Days", 165, 2760, 165, 0,
        "This signifies the lucky days for people born under this sign.");
    row(22, "Lucky Numbers", 480, 2760, 480, 0,
        "This signifies the lucky numbers for people born under this sign.");
    row(23, "Best Direction", 795, 2760, 795, 0,
        "This signifies the lucky directions for people born under this sign.");
    row(24, "Lucky Colors", 1110, 2760, 1110, 0,
        "This signifies the lucky colors for people born under this sign.");
    // Lucky Gemstone is the one field whose value top, 1440, differs from its caption top, 1425.
    row(25, "Lucky Gemstone", 1425, 2760, 1440, 0,
        "This signifies the lucky gemstones for people born under this sign.");
    row(26, "Best Period Of Activity", 1740, 2760, 1740, 0,
        "This shows the best period of the day when people of this sign are more active.");
}

void TestMainWindow::resultFieldsAsLaidOut() {
    QFETCH(int, field);
    QFETCH(QString, caption);
    QFETCH(int, captionTop);
    QFETCH(int, valueLeft);
    QFETCH(int, valueTop);
    QFETCH(int, boxHeight);
    QFETCH(QString, tooltip);
    Harness h;
    // Sign 10 is shown so that the wrapping boxes are checked against the longest text they must
    // hold.
    ShowReading(h.form, 10); // Aquarius has the longest looks text
    // "Vedic Name" is the last caption label; the others follow the field order.
    QLabel* label = h.lblLabels((field + 26) % 27);
    QLabel* value = h.lblResult(field);
    QCOMPARE(label->text(), caption);
    // The caption must also match the one kept in kSignFields, so the widget and the field table
    // cannot drift apart.
    QCOMPARE(QString::fromLatin1(kSignFields[std::size_t(field)].caption), caption);
    QCOMPARE(label->buddy(), value);
    QCOMPARE(label->toolTip(), tooltip);
    QCOMPARE(label->parentWidget(), h.fraDisplay(kFieldPages[field]));
    QCOMPARE(value->parentWidget(), label->parentWidget());
    // Every caption sits at the same left position of 210; only its top differs.
    QCOMPARE(label->pos(), TwipsPoint(210, captionTop));
    QCOMPARE(value->pos(), TwipsPoint(valueLeft, valueTop));
    QVERIFY(label->font().bold());
    // Only field 0's value is bold.
    QCOMPARE(value->font().bold(), field == 0);
    QCOMPARE(value->wordWrap(), boxHeight > 0);
    if (boxHeight > 0)
        QCOMPARE(value->size(), TwipsRect(0, 0, 5750, boxHeight).size());
    // Screen readers hear the value by its text and learn what it is from the caption.
    QCOMPARE(value->accessibleDescription(), caption);
}

void TestMainWindow::screenReaderCanFollow() {
    Harness h;
    h.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    // Only widgets in these roles must have names; any other role is left out of the check.
    const QSet<QAccessible::Role> used = {QAccessible::EditableText, QAccessible::ComboBox,
                                          QAccessible::Button,       QAccessible::Link,
                                          QAccessible::PageTab,      QAccessible::Graphic};
    const auto unnamed = [&] {
        QList<QAccessibleInterface*> nodes;
        WalkAccessible(QAccessible::queryAccessibleInterface(&h.form), nodes);
        QStringList missing;
        for (QAccessibleInterface* node : nodes) {
            // A name made only of blanks counts as missing.
            if (used.contains(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
                missing << node->object()->objectName();
        }
        return missing;
    };
    const auto nameOf = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };

    QCOMPARE(unnamed(), QStringList());
    // Any entries LabelNotInName returns fail the test, so an empty list is required both before
    // and after calculating.
    QCOMPARE(LabelNotInName(h.form), QStringList());
    QCOMPARE(nameOf(h.txtName()), QStringLiteral("Name"));
    // On Linux a list is named by the label that labels it, as AT-SPI expects.
    const auto labels =
        QAccessible::queryAccessibleInterface(h.cboLines())->relations(QAccessible::Label);
    const QString prompt = h.child<QLabel>("lblLabel", 1)->text();
    // At least one label relation of the line-count list must carry the prompt's text as its name.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const auto& relation) {
        return relation.first->text(QAccessible::Name) == prompt;
    }));
    QCOMPARE(h.cboLines()->accessibleName(), prompt);
    auto* forum = QAccessible::queryAccessibleInterface(h.child(QStringLiteral("Label8")));
    QCOMPARE(forum->role(), QAccessible::Link);
    // Pressing the forum label through accessibility opens the home site, as a click would.
    forum->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(h.browser.opened, QStringList{HomeSiteAddress()});

    // Count 11 gives Leo, whose body-part value contains an ampersand.
    h.Calculate(QStringLiteral("Asha"), 11); // Leo
    QCOMPARE(unnamed(), QStringList());
    QCOMPARE(LabelNotInName(h.form), QStringList());
    QAccessibleInterface* value = QAccessible::queryAccessibleInterface(h.lblResult(12));
    // The ampersand stays in the accessible name, as it does on screen.
    QCOMPARE(value->text(QAccessible::Name), QStringLiteral("Heart & Stomach"));
    QCOMPARE(value->text(QAccessible::Description), QStringLiteral("Part Of The Body"));
    QCOMPARE(nameOf(h.picSunSign()), QStringLiteral("Leo, the lion"));
    QCOMPARE(QAccessible::queryAccessibleInterface(h.picSunSign())->role(), QAccessible::Graphic);
}

void TestMainWindow::everythingFits() {
    Harness h;
    for (QPushButton* button : h.form.findChildren<QPushButton*>()) {
        // The '&' is removed because it marks the mnemonic and is not drawn. The remaining text
        // must leave at least 12 pixels of the button's width unused.
        const QString shown = button->text().remove(QLatin1Char('&'));
        QVERIFY2(button->fontMetrics().horizontalAdvance(shown) + 12 <= button->width(),
                 qPrintable(button->objectName()));
    }
    const QList<QLabel*> wrapped = {h.child<QLabel>(QStringLiteral("Label8")),
                                    h.child<QLabel>("lblLabel", 1), h.child<QLabel>("lblLabel", 2),
                                    h.child<QLabel>(QStringLiteral("lblCobrand")),
                                    h.child<QLabel>(QStringLiteral("lblFullBrand"))};
    for (QLabel* label : wrapped)
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(label->objectName()));
    // Captions stay left of the value column; one-line values stay on their page.
    const int valueColumn = h.lblResult(1)->x();
    // These captions use the same shifted index as resultFieldsAsLaidOut, and each must end before
    // the value column set by field 1's value.
    for (int k : {0, 6, 11, 12, 21, 26})
        QVERIFY(h.lblLabels((k + 26) % 27)->geometry().right() < valueColumn);
    // Every sign is shown in turn, so the longest one-line value of each field is checked against
    // the right edge of its page.
    for (int sign = 0; sign < kSignCount; ++sign) {
        ShowReading(h.form, SignIndex(sign));
        for (int k = 0; k < kSignFieldCount; ++k) {
            QLabel* value = h.lblResult(k);
            if (!value->wordWrap())
                QVERIFY2(value->geometry().right() < value->parentWidget()->width(),
                         qPrintable(value->text()));
        }
    }
    const QRect strip = h.TS()->rect();
    for (int i = 0; i < h.TS()->Count(); ++i) {
        const QRect tab = h.TS()->TabRect(i);
        // Every tab lies inside the strip, and its caption is narrower than the tab.
        QVERIFY(strip.contains(tab));
        QVERIFY(h.TS()->fontMetrics().horizontalAdvance(h.TS()->Caption(i)) < tab.width());
    }
}

void TestMainWindow::linksOpenPages_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    // Each link's expected address is built from the site addresses in the code, so these rows
    // carry only the page paths.
    const QString home = HomeSiteAddress();
    const QString help = HelpSiteAddress();
    const QString product = ProductSiteAddress();
    QTest::newRow("forum label") << "Label8" << home;
    QTest::newRow("co-brand label") << "lblCobrand" << help + QStringLiteral("/co-brand.html");
    QTest::newRow("full-brand label")
        << "lblFullBrand" << help + QStringLiteral("/fully-branded.html");
    QTest::newRow("online help") << "mnuOnline" << product + QStringLiteral("/tavrin-help.html");
    QTest::newRow("visit") << "mnuVisit" << home;
    QTest::newRow("update") << "mnuUpdate" << product + QStringLiteral("/download-tavrin.html");
    QTest::newRow("donate") << "mnuDonate" << help + QStringLiteral("/donate.html");
}

void TestMainWindow::linksOpenPages() {
    QFETCH(QString, control);
    QFETCH(QString, address);
    Harness h;
    // The offer under test in front, as start-up would put it.
    if (control == QLatin1String("lblCobrand"))
        h.form.BringOfferToFront(frmMain::BrandOffer::CoBrand);
    // Menu entries are triggered as actions. A control that is no action must be a label that
    // looks like a link, with a hand cursor and underlined font, and is clicked.
    if (auto* action = h.form.findChild<QAction*>(control)) {
        action->trigger();
    } else {
        auto* label = h.form.findChild<QLabel*>(control);
        QVERIFY(label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(label->font().underline());
        QTest::mouseClick(label, Qt::LeftButton);
    }
    QVERIFY(address.startsWith(QLatin1String("http://")));
    // Exactly one page is opened, the expected one.
    QCOMPARE(h.browser.opened, QStringList{address});
}

void TestMainWindow::closingRunsUnload() {
    Harness h;
    h.form.show();
    // Exit runs the unload step once and leaves the window hidden.
    h.action("mnuExit")->trigger();
    QCOMPARE(h.unloads, 1);
    QVERIFY(!h.form.isVisible());
}

// QtTest calls initTestCase before any other test, even though it is defined last here, so test
// mode is on before the first Harness exists.
void TestMainWindow::initTestCase() {
    // Widgets such as the file dialog keep state in the user's settings;
    // keep the tester's own settings out of reach.
    QStandardPaths::setTestModeEnabled(true);
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

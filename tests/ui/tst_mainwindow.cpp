#include "tests/ui/harness.h"

#include "ui/frmMain.h"
#include "ui/linklabel.h"
#include "ui/modTavrin.h"
#include "ui/tabstrip.h"

#include "core/reading.h"
#include "core/signprofile.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

using Harness = MainWindowHarness;

QString field(int sign, int field) {
    return QString::fromLatin1(SignProfileField(SignProfileTable[std::size_t(sign)], field));
}

void clickTab(TabStrip* strip, int index) {
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
}

const QString kOnlyLetters = QStringLiteral("Please enter only letters");
const QString kEnterName = QStringLiteral("Please Enter Your Name");

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsOnInputPanel();
    void windowIsFixedAndHasNoDefaultButton();
    void focusOrder();

    void keyFilterCodes();
    void typedKeys_data();
    void typedKeys();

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
    void captionsAndTooltipsFollowTable();
    void everythingFits();

    void linksOpenPages_data();
    void linksOpenPages();
    void closingRunsUnload();
};

void TestMainWindow::startsOnInputPanel() {
    Harness h;
    QCOMPARE(h.form.windowTitle(), QStringLiteral("Tavrin v1.0"));
    QCOMPARE(h.form.FrontPanel(), h.form.Frame1);
    QVERIFY(h.form.Frame2->isHidden());
    QCOMPARE(h.form.cboLines->count(), 12);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(h.form.cboLines->itemText(i), QString::number(i));
    QCOMPARE(h.form.cboLines->currentText(), QStringLiteral("0"));
    QVERIFY(!h.form.cboLines->isEditable());
    QVERIFY(h.form.txtName->text().isEmpty());
    // Controls are found by their names.
    QCOMPARE(h.form.findChild<QLabel*>(QStringLiteral("lblResult_26")), h.form.lblResult[26]);
    QCOMPARE(h.form.findChild<QWidget*>(QStringLiteral("fraDisplay_6")), h.form.fraDisplay[6]);
}

void TestMainWindow::windowIsFixedAndHasNoDefaultButton() {
    Harness h;
    QCOMPARE(h.form.centralWidget()->size(), QSize(620, 367));
    h.form.adjustSize();
    QCOMPARE(h.form.minimumSize(), h.form.maximumSize());
    QVERIFY(!(h.form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(h.form.windowFlags() & Qt::WindowMinimizeButtonHint);
    for (QPushButton* button : h.form.findChildren<QPushButton*>()) {
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
}

void TestMainWindow::focusOrder() {
    Harness h;
    h.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    QCOMPARE(QApplication::focusWidget(), h.form.txtName);
    const QList<QWidget*> inputOrder = {h.form.cboLines, h.form.cmdCalculate, h.form.cmdOpen};
    for (QWidget* next : inputOrder) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Calculating from the keyboard carries the focus onto the result panel.
    h.form.txtName->setText(QStringLiteral("Asha"));
    QTest::keyClick(h.form.cmdCalculate, Qt::Key_Space);
    QCOMPARE(h.form.FrontPanel(), h.form.Frame2);
    QCOMPARE(QApplication::focusWidget(), h.form.cmdSave);
    const QList<QWidget*> resultOrder = {h.form.cmdBack, h.form.TS};
    for (QWidget* next : resultOrder) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::mouseClick(h.form.cmdBack, Qt::LeftButton);
    QCOMPARE(h.form.FrontPanel(), h.form.Frame1);
    QCOMPARE(QApplication::focusWidget(), h.form.txtName);
}

void TestMainWindow::keyFilterCodes() {
    Harness h;
    // Code 0 means nothing was typed.
    for (int code = 1; code < 256; ++code) {
        const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        const bool expected = letter || code == ' ' || code == 8 || code == 127;
        h.messages.shown.clear();
        int key = code;
        h.form.txtName_KeyPress(key);
        QVERIFY2((key == code) == expected, qPrintable(QString::number(code)));
        QCOMPARE(h.messages.texts(), expected ? QStringList() : QStringList{kOnlyLetters});
    }
}

void TestMainWindow::typedKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("after");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("letter") << int(Qt::Key_C) << none << "c" << false << "Abc";
    QTest::newRow("capital") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << "Z" << false << "AbZ";
    QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << false << "Ab ";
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
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << ctrl << "\x16" << true << "Ab";
    QTest::newRow("ctrl+v without text") << int(Qt::Key_V) << ctrl << "" << true << "Ab";
    QTest::newRow("ctrl+x") << int(Qt::Key_X) << ctrl << "\x18" << true << "Ab";
}

void TestMainWindow::typedKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, after);
    Harness h;
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    h.form.txtName->setText(QStringLiteral("Ab"));
    if (key == Qt::Key_X)
        h.form.txtName->selectAll(); // so a cut would show
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(h.form.txtName, &press);
    QCOMPARE(h.form.txtName->text(), after);
    QCOMPARE(h.messages.texts(), refused ? QStringList{kOnlyLetters} : QStringList());
    if (refused)
        QCOMPARE(h.messages.shown.front().icon, MessageBoxes::Icon::Error);
}

void TestMainWindow::emptyNameRefused() {
    Harness h;
    h.reading.Update(QStringLiteral("Old"), QStringLiteral("11"));
    h.calculate(QString(), 0);
    QCOMPARE(h.messages.texts(), QStringList{kEnterName});
    QCOMPARE(h.messages.shown.front().icon, MessageBoxes::Icon::Error);
    QCOMPARE(h.reading.name(), QStringLiteral("Old"));
    QCOMPARE(int(h.reading.signIndex()), 4);
    QCOMPARE(h.form.FrontPanel(), h.form.Frame1);
    QVERIFY(h.result(2).isEmpty());
}

void TestMainWindow::blankNamePassesAsEmpty() {
    Harness h;
    h.calculate(QStringLiteral("   "), 7);
    QVERIFY(h.messages.shown.empty());
    QCOMPARE(h.reading.name(), QString());
    QCOMPARE(h.form.FrontPanel(), h.form.Frame2);
    QCOMPARE(h.result(2), QStringLiteral("Aries"));
}

void TestMainWindow::calculateShowsSign_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("sign");
    QTest::newRow("0") << 0 << "Virgo";
    QTest::newRow("7") << 7 << "Aries";
    QTest::newRow("11") << 11 << "Leo";
}

void TestMainWindow::calculateShowsSign() {
    QFETCH(int, count);
    QFETCH(QString, sign);
    Harness h;
    h.calculate(QStringLiteral("  Ravi Kumar "), count);
    QCOMPARE(h.result(2), sign);
    QCOMPARE(h.reading.name(), QStringLiteral("Ravi Kumar"));
    QCOMPARE(field(h.reading.signIndex(), 2), sign);
    QCOMPARE(h.form.FrontPanel(), h.form.Frame2);
    // Changing the inputs afterwards does not touch the reading.
    h.form.cboLines->setCurrentIndex((count + 1) % 12);
    h.form.txtName->setText(QStringLiteral("Other"));
    QCOMPARE(h.reading.name(), QStringLiteral("Ravi Kumar"));
    QCOMPARE(field(h.reading.signIndex(), 2), sign);
}

void TestMainWindow::menuCommandRunsCalculate() {
    Harness h;
    h.form.mnuCalculate->trigger();
    QCOMPARE(h.messages.texts(), QStringList{kEnterName});
    QCOMPARE(h.form.FrontPanel(), h.form.Frame1);

    h.form.txtName->setText(QStringLiteral("Mira"));
    h.form.cboLines->setCurrentIndex(0);
    h.form.mnuCalculate->trigger();
    QCOMPARE(h.result(2), QStringLiteral("Virgo"));
    QCOMPARE(h.reading.name(), QStringLiteral("Mira"));
    QCOMPARE(h.form.FrontPanel(), h.form.Frame2);
}

void TestMainWindow::backKeepsInputs() {
    Harness h;
    h.calculate(QStringLiteral("Asha"), 9);
    clickTab(h.form.TS, 4);
    QTest::mouseClick(h.form.cmdBack, Qt::LeftButton);
    QCOMPARE(h.form.FrontPanel(), h.form.Frame1);
    QVERIFY(h.form.Frame2->isHidden());
    QCOMPARE(h.form.txtName->text(), QStringLiteral("Asha"));
    QCOMPARE(h.form.cboLines->currentText(), QStringLiteral("9"));
    QCOMPARE(h.result(2), QStringLiteral("Gemini"));

    QTest::mouseClick(h.form.cmdCalculate, Qt::LeftButton);
    QCOMPARE(h.result(2), QStringLiteral("Gemini"));
    QCOMPARE(h.form.TS->selectedIndex(), 0);
    QCOMPARE(h.form.FrontPage(), 0);
}

void TestMainWindow::showReadingFillsRow_data() {
    QTest::addColumn<int>("sign");
    QTest::newRow("Aries") << 0;
    QTest::newRow("Pisces") << 11;
}

void TestMainWindow::showReadingFillsRow() {
    QFETCH(int, sign);
    Harness h;
    clickTab(h.form.TS, 5);
    QCOMPARE(h.form.FrontPage(), 5);

    ShowReading(h.form, SignIndex(sign));
    for (int k = 0; k < frmMain::kResultCount; ++k)
        QCOMPARE(h.result(k), field(sign, k));
    const QPixmap expected = h.form.IMG.picture(sign + 1);
    QCOMPARE(expected.size(), QSize(200, 200));
    QCOMPARE(h.form.picSunSign->pixmap().cacheKey(), expected.cacheKey());
    QCOMPARE(h.form.TS->selectedIndex(), 0);
    QCOMPARE(h.form.FrontPage(), 0);
    QCOMPARE(h.form.FrontPanel(), h.form.Frame2);
}

void TestMainWindow::showReadingWithoutRow_data() {
    QTest::addColumn<int>("sign");
    QTest::newRow("-1") << -1;
    QTest::newRow("12") << 12;
    QTest::newRow("200") << 200;
}

void TestMainWindow::showReadingWithoutRow() {
    QFETCH(int, sign);
    Harness h;
    ShowReading(h.form, 3);
    const qint64 picture = h.form.picSunSign->pixmap().cacheKey();
    clickTab(h.form.TS, 4);
    h.form.cmdBack_Click();

    ShowReading(h.form, SignIndex(sign));
    for (int k = 0; k < frmMain::kResultCount; ++k)
        QCOMPARE(h.result(k), field(3, k));
    QCOMPARE(h.form.picSunSign->pixmap().cacheKey(), picture);
    QCOMPARE(h.form.TS->selectedIndex(), 0);
    QCOMPARE(h.form.FrontPage(), 0);
    QCOMPARE(h.form.FrontPanel(), h.form.Frame2);
}

void TestMainWindow::ampersandsStayVisible_data() {
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("field");
    QTest::newRow("Leo body") << 4 << 12;
    QTest::newRow("Libra body") << 6 << 12;
    QTest::newRow("Gemini career") << 2 << 16;
}

void TestMainWindow::ampersandsStayVisible() {
    QFETCH(int, sign);
    QFETCH(int, field);
    Harness h;
    ShowReading(h.form, SignIndex(sign));
    QLabel* label = h.form.lblResult[std::size_t(field)];
    QVERIFY(label->text().contains(QLatin1Char('&')));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    if (!label->wordWrap()) {
        // The label is as wide as the whole text, ampersand included.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }
}

void TestMainWindow::tabsSwitchPages_data() {
    QTest::addColumn<int>("tab");
    for (int tab = 0; tab < frmMain::kPageCount; ++tab)
        QTest::addRow("%d", tab) << tab;
}

void TestMainWindow::tabsSwitchPages() {
    QFETCH(int, tab);
    Harness h;
    h.calculate(QStringLiteral("Asha"), 2);
    clickTab(h.form.TS, (tab + 3) % frmMain::kPageCount);
    clickTab(h.form.TS, tab);
    QCOMPARE(h.form.TS->selectedIndex(), tab);
    QCOMPARE(h.form.FrontPage(), tab);
    // The selected tab's row lies next to the page.
    QVERIFY(h.form.TS->tabRect(tab).bottom() >= h.form.TS->height() - 4);
    int visible = 0;
    for (QFrame* page : h.form.fraDisplay)
        visible += page->isHidden() ? 0 : 1;
    QCOMPARE(visible, 1);
    QCOMPARE(h.aboutShown, 0);
    // Each page holds exactly the fields of its tab.
    for (int k = 0; k < frmMain::kResultCount; ++k) {
        const bool onPage = kSignFields[std::size_t(k)].page == tab;
        QCOMPARE(h.form.lblResult[std::size_t(k)]->isVisibleTo(&h.form), onPage);
    }
}

void TestMainWindow::aboutTabKeepsPage() {
    Harness h;
    h.calculate(QStringLiteral("Asha"), 2);
    clickTab(h.form.TS, 3);
    clickTab(h.form.TS, 7);
    QCOMPARE(h.aboutShown, 1);
    QCOMPARE(h.form.FrontPage(), 3);
    QCOMPARE(h.form.TS->selectedIndex(), 7);
    QCOMPARE(h.form.TS->caption(7), QStringLiteral("About Software"));

    h.form.mnuAbout->trigger();
    QCOMPARE(h.aboutShown, 2);
}

void TestMainWindow::keyboardPicksTabs() {
    Harness h;
    h.calculate(QStringLiteral("Asha"), 2);
    QTest::keyClick(h.form.TS, Qt::Key_Right);
    QCOMPARE(h.form.FrontPage(), 1);
    QTest::keyClick(h.form.TS, Qt::Key_Left);
    QTest::keyClick(h.form.TS, Qt::Key_Left); // no wrapping round to the last tab
    QCOMPARE(h.form.TS->selectedIndex(), 0);
    QCOMPARE(h.aboutShown, 0);
    QTest::keyClick(h.form.TS, Qt::Key_End);
    QCOMPARE(h.form.TS->selectedIndex(), 7);
    QCOMPARE(h.aboutShown, 1);
    QCOMPARE(h.form.FrontPage(), 0);
}

void TestMainWindow::tabsAreAccessible() {
    Harness h;
    h.calculate(QStringLiteral("Asha"), 2);
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(h.form.TS);
    QVERIFY(strip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->childCount(), 8);
    QAccessibleInterface* love = strip->child(4);
    QCOMPARE(love->role(), QAccessible::PageTab);
    QCOMPARE(love->text(QAccessible::Name), QStringLiteral("Love And Compatibility"));
    QCOMPARE(strip->indexOfChild(love), 4);
    QVERIFY(!love->state().selected);
    love->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(h.form.FrontPage(), 4);
    QVERIFY(love->state().selected);
}

void TestMainWindow::captionsAndTooltipsFollowTable() {
    Harness h;
    for (int k = 0; k < frmMain::kResultCount; ++k) {
        const SignFieldInfo& info = kSignFields[std::size_t(k)];
        QLabel* caption =
            h.form.findChild<QLabel*>(QStringLiteral("lblLabels_%1").arg((k + 26) % 27));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QString::fromLatin1(info.caption));
        QCOMPARE(caption->parentWidget(), h.form.fraDisplay[std::size_t(info.page)]);
        QCOMPARE(h.form.lblResult[std::size_t(k)]->parentWidget(), caption->parentWidget());
    }
    QVERIFY(h.form.lblLabels[26]->toolTip().isEmpty());
    QCOMPARE(h.form.lblLabels[11]->toolTip(),
             QStringLiteral("This shows the parts of the bodies that the different signs "
                            "represent."));
    // Trailing blanks are part of the texts.
    QVERIFY(h.form.lblLabels[10]->toolTip().endsWith(QLatin1String("(Animal). ")));
    QCOMPARE(h.form.lblLabels[16]->toolTip(),
             QStringLiteral("This signifies born under this sign."));
    QVERIFY(h.form.lblResult[0]->font().bold());
    QVERIFY(!h.form.lblResult[1]->font().bold());
}

void TestMainWindow::everythingFits() {
    Harness h;
    for (QPushButton* button : h.form.findChildren<QPushButton*>()) {
        const QString shown = button->text().remove(QLatin1Char('&'));
        QVERIFY2(button->fontMetrics().horizontalAdvance(shown) + 12 <= button->width(),
                 qPrintable(button->objectName()));
    }
    const QList<QLabel*> wrapped = {h.form.Label8, h.form.lblLabel[1], h.form.lblLabel[2],
                                    h.form.lblCobrand, h.form.lblFullBrand};
    for (QLabel* label : wrapped)
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(label->objectName()));
    // Captions stay left of the value column; one-line values stay on their page.
    const int valueColumn = h.form.lblResult[1]->x();
    for (int k : {0, 6, 11, 12, 21, 26})
        QVERIFY(h.form.lblLabels[std::size_t((k + 26) % 27)]->geometry().right() < valueColumn);
    for (int sign = 0; sign < kSignCount; ++sign) {
        ShowReading(h.form, SignIndex(sign));
        for (QLabel* value : h.form.lblResult) {
            if (!value->wordWrap())
                QVERIFY2(value->geometry().right() < value->parentWidget()->width(),
                         qPrintable(value->text()));
        }
    }
    const QRect strip = h.form.TS->rect();
    for (int i = 0; i < h.form.TS->count(); ++i) {
        const QRect tab = h.form.TS->tabRect(i);
        QVERIFY(strip.contains(tab));
        QVERIFY(h.form.TS->fontMetrics().horizontalAdvance(h.form.TS->caption(i)) < tab.width());
    }
}

void TestMainWindow::linksOpenPages_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("forum label") << "Label8"
                                 << "";
    QTest::newRow("co-brand label") << "lblCobrand"
                                    << "/co-brand.html";
    QTest::newRow("full-brand label") << "lblFullBrand"
                                      << "/fully-branded.html";
    QTest::newRow("online help") << "mnuOnline"
                                 << "/tavrin-help.html";
    QTest::newRow("visit") << "mnuVisit"
                           << "";
    QTest::newRow("update") << "mnuUpdate"
                            << "/download-tavrin.html";
    QTest::newRow("donate") << "mnuDonate"
                            << "/donate.html";
}

void TestMainWindow::linksOpenPages() {
    QFETCH(QString, control);
    QFETCH(QString, page);
    Harness h;
    if (auto* action = h.form.findChild<QAction*>(control)) {
        action->trigger();
    } else {
        auto* label = h.form.findChild<QLabel*>(control);
        QVERIFY(label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(label->font().underline());
        QTest::mouseClick(label, Qt::LeftButton);
    }
    QCOMPARE(h.browser.opened.size(), 1);
    const QString address = h.browser.opened.front();
    QVERIFY(address.startsWith(QLatin1String("http://")));
    if (page.isEmpty())
        QCOMPARE(address, HomeSiteAddress());
    else
        QVERIFY2(address.endsWith(page), qPrintable(address));
}

void TestMainWindow::closingRunsUnload() {
    Harness h;
    h.form.show();
    h.form.mnuExit->trigger();
    QCOMPARE(h.unloads, 1);
    QVERIFY(!h.form.isVisible());
}

void TestMainWindow::initTestCase() {
    // Widgets such as the file dialog keep state in the user's settings;
    // keep the tester's own settings out of reach.
    QStandardPaths::setTestModeEnabled(true);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

/*
 * Checks the about box and the exit screen from the keyboard and through accessibility. For every
 * push button on each window, one data row per key confirms that Return, and keypad Enter, each
 * click the button exactly once and cause its effect. A second test confirms that no control's
 * accessible name leaves out its label and that each link is named by its own text. The data
 * function builds throwaway harnesses only to list the buttons, and each test row builds its own
 * harnesses.
 */
#include "tests/ui/accessiblewalk.h"
#include "tests/ui/outreachharness.h"

#include "ui/applook.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

namespace {

// The push buttons of a window, by name.
QStringList ButtonNames(const QWidget& window) {
    QStringList names;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        names << button->objectName();
    // Sorted so that the data rows come out in a fixed order from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// What the keyboard and a screen reader meet on the about box and the exit
// screen; the main window's own suite walks the main window.
class TestWindowAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonsAnswerReturnAndEnter_data();
    void buttonsAnswerReturnAndEnter();
    void linksAndButtonsSayWhatTheyShow_data();
    void linksAndButtonsSayWhatTheyShow();
};

// QStandardPaths test mode points standard locations at test directories for the whole run. The
// application look is applied once, before any window is built.
void TestWindowAccess::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    ApplyAppLook(*qApp);
}

void TestWindowAccess::buttonsAnswerReturnAndEnter_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Every button the windows have, so one added later is covered too.
    const QStringList aboutButtons = ButtonNames(AboutHarness().box);
    const QStringList exitButtons = ButtonNames(*ExitHarness().screen);
    // These guards make sure the listing found the known buttons, so an empty list cannot pass
    // unnoticed.
    QVERIFY(aboutButtons.contains(QStringLiteral("cmdOK")));
    QVERIFY(exitButtons.contains(QStringLiteral("cmdClose")) &&
            exitButtons.contains(QStringLiteral("cmdSubmit")));
    for (const bool about : {true, false}) {
        for (const QString& button : about ? aboutButtons : exitButtons) {
            const QByteArray tag = (about ? "about box " : "exit screen ") + button.toLatin1();
            QTest::newRow(tag + " Return")
                << about << button << int(Qt::Key_Return) << int(Qt::NoModifier);
            // A real keypad Enter arrives as Key_Enter with KeypadModifier, so both are sent
            // together.
            QTest::newRow(tag + " keypad Enter")
                << about << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
}

void TestWindowAccess::buttonsAnswerReturnAndEnter() {
    QFETCH(bool, about);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Both harnesses are constructed in every row, but only the window being tested is shown. That
    // lets exitScreen.ends be checked for about-box rows too.
    AboutHarness aboutBox;
    ExitHarness exitScreen;
    QWidget& window = about ? static_cast<QWidget&>(aboutBox.box) : *exitScreen.screen;
    QVERIFY(about ? aboutBox.showActive() : exitScreen.showActive());
    auto* pushButton = window.findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    pushButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), pushButton);
    int clicks = 0;
    connect(pushButton, &QPushButton::clicked, [&] { ++clicks; });

    QTest::keyClick(pushButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Pressed once, at once, and what it does happened.
    QCOMPARE(clicks, 1);
    // cmdSubmit, pressed with nothing typed, must show only the email message. Every other button
    // must close its window.
    if (button == QLatin1String("cmdSubmit"))
        QCOMPARE(exitScreen.messages.texts(),
                 QStringList{QStringLiteral("Please Enter Proper Email Address")});
    else
        QVERIFY(!window.isVisible());
    // Only cmdClose counts as ending the program.
    QCOMPARE(exitScreen.ends, button == QLatin1String("cmdClose") ? 1 : 0);
}

void TestWindowAccess::linksAndButtonsSayWhatTheyShow_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("about box") << true;
    QTest::newRow("exit screen") << false;
}

void TestWindowAccess::linksAndButtonsSayWhatTheyShow() {
    QFETCH(bool, about);
    AboutHarness aboutBox;
    ExitHarness exitScreen;
    QWidget& window = about ? static_cast<QWidget&>(aboutBox.box) : *exitScreen.screen;
    QVERIFY(about ? aboutBox.showActive() : exitScreen.showActive());
    // LabelNotInName lists the offending controls, so an empty list means every control passed.
    QCOMPARE(LabelNotInName(window), QStringList());

    // The links are named by their words alone.
    for (const char* name : {"lblHomePage", "lblCobrand", "lblGoToHome"}) {
        auto* link = window.findChild<QLabel*>(QString::fromLatin1(name));
        // Not every window has all three links, so any link that is missing is skipped.
        if (!link)
            continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(node->role(), QAccessible::Link);
        QCOMPARE(node->text(QAccessible::Name), link->text());
    }
}

QTEST_MAIN(TestWindowAccess)
#include "tst_windowaccess.moc"

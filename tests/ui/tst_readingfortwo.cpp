// The reading for two, driven from the keyboard as a person would.

#include "core/language.h"
#include "tests/print/pdftools.h"
#include "tests/ui/harness.h"
#include "ui/frmReadingForTwo.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each test builds its own ForTwo, so it gets a fresh MainWindowHarness and no dialog or message
// state carries over between tests.
struct ForTwo {
    MainWindowHarness h;

    // Shows the main form and opens the dialog through its menu action, then takes the harness's
    // modal window as the dialog. It returns null if that window is not a frmReadingForTwo or
    // never becomes active. Activation matters because the tests send keys to
    // QApplication::focusWidget(), which must lie inside the dialog.
    frmReadingForTwo* Open() {
        h.form.show();
        h.action("mnuReadingForTwo")->trigger();
        auto* dialog = qobject_cast<frmReadingForTwo*>(h.modal);
        if (dialog) {
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                return nullptr;
        }
        return dialog;
    }
    // Finds a child control by object name. A missing name stops the whole run with qFatal instead
    // of returning null, so callers use the result without checking it. T defaults to QWidget,
    // which is enough for comparing focus.
    template <typename T = QWidget> T* In(frmReadingForTwo* dialog, const QString& name) {
        T* found = dialog->findChild<T*>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }
    QString Text(frmReadingForTwo* dialog, const char* name) {
        return In<QLabel>(dialog, QString::fromLatin1(name))->text();
    }
};

} // namespace

class TestReadingForTwo : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and data row. It puts English back so that a language chosen
    // by everyLanguageSaysTheSame does not change the English strings the other tests expect.
    void cleanup() { Language::Select(QStringLiteral("en")); }
    void shownReadingIsTheFirstPerson();
    void nothingShownGivesTwoEmptyRows();
    void nameBoxesTakeOnlyLetters();
    void changingAnInputClearsTheResult();
    void escapeCloses();
    void controlsAreNamedByTheirWords();
    void printAndExportTheSamePage();
    void everyLanguageSaysTheSame_data();
    void everyLanguageSaysTheSame();
};

// The main window's reading for Asha with 4 lines fills the first row before the dialog opens, so
// only the partner is typed. Tab moves from the second name to its lines list, End picks that
// list's last entry, which shows "11", and Return, pressed while the list still has focus,
// triggers the reading, as Shown() confirms.
void TestReadingForTwo::shownReadingIsTheFirstPerson() {
    ForTwo t;
    t.h.Calculate(QStringLiteral("Asha"), 4);
    frmReadingForTwo* dialog = t.Open();
    QVERIFY(dialog);
    QCOMPARE(t.In<QLineEdit>(dialog, QStringLiteral("txtName_0"))->text(), QStringLiteral("Asha"));
    QCOMPARE(t.In<QComboBox>(dialog, QStringLiteral("cboLines_0"))->currentText(),
             QStringLiteral("4"));
    // The keyboard starts on the partner's name.
    QCOMPARE(QApplication::focusWidget(), t.In(dialog, QStringLiteral("txtName_1")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ravi"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(t.In<QComboBox>(dialog, QStringLiteral("cboLines_1"))->currentText(),
             QStringLiteral("11"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QVERIFY(dialog->Shown());
    QCOMPARE(t.Text(dialog, "lblHeading_0"), QStringLiteral("Asha\nCapricorn (4 lines)"));
    QCOMPARE(t.Text(dialog, "lblHeading_1"), QStringLiteral("Ravi\nLeo (11 lines)"));
    QCOMPARE(t.Text(dialog, "lblDirection_0"),
             QStringLiteral("Capricorn names Leo in neither of its lists."));
    QCOMPARE(t.Text(dialog, "lblDirection_1"),
             QStringLiteral("Leo names Capricorn in neither of its lists."));
    QCOMPARE(t.Text(dialog, "lblSummary"), QStringLiteral("Neither sign lists the other."));
    QCOMPARE(t.Text(dialog, "lblLoveCaption_1"), QStringLiteral("Love And Domestic Life"));
    QVERIFY(t.Text(dialog, "lblLove_0").startsWith(QStringLiteral("You")));
    // A sign picture must have been loaded for the second person, not left as an empty pixmap.
    QVERIFY(!t.In<QLabel>(dialog, QStringLiteral("picSign_1"))->pixmap().isNull());
    QVERIFY(t.In<QPushButton>(dialog, QStringLiteral("cmdPrint"))->isEnabled());
    // A very long name keeps to its line: the sign stays in view.
    t.In<QLineEdit>(dialog, QStringLiteral("txtName_1"))->setText(QString(500, QLatin1Char('W')));
    dialog->cmdRead_Click();
    const QStringList heading = t.Text(dialog, "lblHeading_1").split(QLatin1Char('\n'));
    QCOMPARE(heading.size(), 2);
    QVERIFY(heading.front().endsWith(QChar(0x2026)));
    QCOMPARE(heading.back(), QStringLiteral("Leo (11 lines)"));
    // A pasted line break or escape shows as a stand-in, on the heading's one line.
    t.In<QLineEdit>(dialog, QStringLiteral("txtName_1"))->setText(QStringLiteral("Ra\nvi\x1b"));
    dialog->cmdRead_Click();
    // Each control character becomes one printable character, so the heading's only line break is
    // the one between the name and the sign.
    QCOMPARE(t.Text(dialog, "lblHeading_1"), QStringLiteral("Ra\u240avi\u241b\nLeo (11 lines)"));
    // Nothing of it reaches the main window's reading.
    QCOMPARE(t.h.reading.Name(), QStringLiteral("Asha"));
}

// With no reading calculated beforehand, both name boxes start empty and the first one has focus.
// Return on two empty names shows exactly one message and produces no result.
void TestReadingForTwo::nothingShownGivesTwoEmptyRows() {
    ForTwo t;
    frmReadingForTwo* dialog = t.Open();
    QVERIFY(dialog);
    QVERIFY(t.In<QLineEdit>(dialog, QStringLiteral("txtName_0"))->text().isEmpty());
    QVERIFY(t.In<QLineEdit>(dialog, QStringLiteral("txtName_1"))->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), t.In(dialog, QStringLiteral("txtName_0")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(t.h.messages.shown.size(), std::size_t(1));
    QCOMPARE(t.h.messages.shown.back().text, QStringLiteral("Please Enter Your Name"));
    QVERIFY(!dialog->Shown());

    // Once the first name is filled in, Return is still refused and a second message is shown.
    // Focus then moves to the second name, which is the box still empty.
    QTest::keyClicks(t.In(dialog, QStringLiteral("txtName_0")), QStringLiteral("Asha"));
    QTest::keyClick(t.In(dialog, QStringLiteral("txtName_0")), Qt::Key_Return);
    QCOMPARE(t.h.messages.shown.size(), std::size_t(2));
    // The empty one gets the keyboard.
    QCOMPARE(QApplication::focusWidget(), t.In(dialog, QStringLiteral("txtName_1")));
}

// The digit typed in the middle is dropped and raises exactly one message, while the letters
// around it still go in, leaving "Ravi".
void TestReadingForTwo::nameBoxesTakeOnlyLetters() {
    ForTwo t;
    frmReadingForTwo* dialog = t.Open();
    QWidget* second = t.In(dialog, QStringLiteral("txtName_1"));
    second->setFocus();
    QTest::keyClicks(second, QStringLiteral("Ra7vi"));
    QCOMPARE(t.In<QLineEdit>(dialog, QStringLiteral("txtName_1"))->text(), QStringLiteral("Ravi"));
    QCOMPARE(t.h.messages.shown.size(), std::size_t(1));
    QCOMPARE(t.h.messages.shown.back().text, QStringLiteral("Please enter only letters"));
}

// Focus is still on the second name after Return, so Backspace removes its last letter. Any change
// to an input drops the shown result and disables export.
void TestReadingForTwo::changingAnInputClearsTheResult() {
    ForTwo t;
    t.h.Calculate(QStringLiteral("Asha"), 4);
    frmReadingForTwo* dialog = t.Open();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ravi"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dialog->Shown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QVERIFY(!dialog->Shown());
    QVERIFY(!t.In<QPushButton>(dialog, QStringLiteral("cmdExport"))->isEnabled());
    // Opened again, it starts afresh.
    dialog->hide();
    QCOMPARE(t.Open(), dialog);
    QVERIFY(t.In<QLineEdit>(dialog, QStringLiteral("txtName_1"))->text().isEmpty());
}

void TestReadingForTwo::escapeCloses() {
    ForTwo t;
    frmReadingForTwo* dialog = t.Open();
    QVERIFY(dialog->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
}

// Each control's accessible name joins its row label with its field label, for example "Second
// person: Name".
void TestReadingForTwo::controlsAreNamedByTheirWords() {
    ForTwo t;
    frmReadingForTwo* dialog = t.Open();
    // A control without an accessible interface gives an empty name, so the comparison fails
    // rather than crashing.
    const auto name = [&](const char* control) {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(t.In(dialog, QString::fromLatin1(control)));
        return face ? face->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name("txtName_1"), QStringLiteral("Second person: Name"));
    // A list's name is its choice; its label is the name it is given.
    QCOMPARE(t.In(dialog, QStringLiteral("cboLines_0"))->accessibleName(),
             QStringLiteral("First person: Lines"));
    QCOMPARE(name("cmdRead"), QStringLiteral("Read Both Signs"));
    QCOMPARE(name("cmdClose"), QStringLiteral("Close"));
}

// Return on cmdPrint sends exactly one print job. Its title and file name both come from the two
// names.
void TestReadingForTwo::printAndExportTheSamePage() {
    ForTwo t;
    t.h.Calculate(QStringLiteral("Asha"), 4);
    frmReadingForTwo* dialog = t.Open();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ravi"));
    t.In<QComboBox>(dialog, QStringLiteral("cboLines_1"))->setCurrentIndex(11);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Return on a button presses it, as everywhere in the program.
    QTest::keyClick(t.In(dialog, QStringLiteral("cmdPrint")), Qt::Key_Return);
    QCOMPARE(t.h.printers.jobs.size(), std::size_t(1));
    QCOMPARE(t.h.printers.jobs.back().title, QStringLiteral("Tavrin reading for Asha and Ravi"));
    QCOMPARE(t.h.printers.jobs.back().fileName,
             QStringLiteral("Tavrin reading for Asha and Ravi.pdf"));

    // The harness's file dialog answers with "pair", which has no extension, and the file is then
    // read as pair.pdf. The temporary directory is removed when the test ends.
    QTemporaryDir dir;
    t.h.files.answers.push_back(dir.filePath(QStringLiteral("pair")));
    QTest::keyClick(t.In(dialog, QStringLiteral("cmdExport")), Qt::Key_Return);
    QCOMPARE(t.h.files.requests.back().proposedName,
             QStringLiteral("Tavrin reading for Asha and Ravi.pdf"));
    // No message box means the export went through without error.
    QVERIFY(t.h.messages.shown.empty());
    const ToolRun text = PdfText(dir.filePath(QStringLiteral("pair.pdf")));
    QVERIFY2(text.ok, qPrintable(text.error));
    // The page and each wanted phrase both pass through WithoutSpace, so they are compared in the
    // same form.
    const QString page = WithoutSpace(text.output);
    for (const char* wanted :
         {"Tavrin reading for Asha and Ravi", "Capricorn", "Leo", "Asha", "Ravi",
          "Capricorn names Leo in neither of its lists.",
          "Leo names Capricorn in neither of its lists.", "Neither sign lists the other.",
          "Love And Domestic Life", "You may be cautious in love", "Tavrin 1.0"})
        QVERIFY2(page.contains(WithoutSpace(QString::fromUtf8(wanted))), wanted);
    // The printed page is the exported one.
    const PdfFile printed(t.h.printers.printed);
    // The printer's output is extracted the same way and must equal the exported page text.
    QCOMPARE(WithoutSpace(PdfText(printed.path()).output), page);
}

// Each row gives a language code and the direction and summary lines expected for the Capricorn
// and Leo pair in that language.
void TestReadingForTwo::everyLanguageSaysTheSame_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("summary");
    QTest::newRow("English") << "en"
                             << "Capricorn names Leo in neither of its lists."
                             << "Neither sign lists the other.";
    QTest::newRow("Hindi") << "hi"
                           << "मकर की किसी भी सूची में सिंह का नाम नहीं है।"
                           << "कोई भी राशि दूसरी का नाम नहीं लेती।";
    QTest::newRow("Spanish") << "es"
                             << "Capricornio no nombra a Leo en ninguna de sus listas."
                             << "Ningún signo nombra al otro.";
}

void TestReadingForTwo::everyLanguageSaysTheSame() {
    QFETCH(QString, language);
    QFETCH(QString, direction);
    QFETCH(QString, summary);
    // The language is selected before ForTwo is built, so the harness and the dialog are created
    // after the switch. cleanup switches back to English afterwards.
    Language::Select(language);
    ForTwo t;
    t.h.Calculate(QStringLiteral("Asha"), 4);
    frmReadingForTwo* dialog = t.Open();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ravi"));
    t.In<QComboBox>(dialog, QStringLiteral("cboLines_1"))->setCurrentIndex(11);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(t.Text(dialog, "lblDirection_0"), direction);
    QCOMPARE(t.Text(dialog, "lblSummary"), summary);
}

QTEST_MAIN(TestReadingForTwo)
#include "tst_readingfortwo.moc"

/*
 * Drives the main window's Save and Open commands through MainWindowHarness and its recording
 * fakes, then checks the file on disk, the name box, the line-count combo, the results panel and
 * the message log. Save-then-open tests write with one harness and read with a second, so nothing
 * but the file carries over. The local helpers Calculate, NameBox and ShowsResults work through
 * named child widgets rather than harness shortcuts. Refusal cases cover wrong extensions,
 * unreadable files, special files, write-protected targets and names that the file format cannot
 * hold.
 */
#include "tests/ui/harness.h"

#include "ui/frmMain.h"
#include "ui/tabstrip.h"

#include "core/reading.h"
#include "files/readingfile.h"
#include "tests/files/specialfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

using Harness = MainWindowHarness;

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// compares equal to an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// QVERIFY and QCOMPARE inside a void helper return only from the helper. The calling test goes on
// after a failed write, with the failure already recorded.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The single message every refused open in this file is expected to show.
const QString kCheckFile = QStringLiteral("Please Check The File.");

QString SaveFailed(const QString& path, const QString& reason) {
    return QStringLiteral("The reading could not be saved to\n%1\n\n%2").arg(path, reason);
}

// Calculates through the window's own controls.
void Calculate(Harness& h, const QString& name, int count) {
    // The combo index is set to the count itself; the tests rely on the item at index n reading n,
    // as in 7 and 11 below.
    h.child<QLineEdit>(QStringLiteral("txtName"))->setText(name);
    h.child<QComboBox>(QStringLiteral("cboLines"))->setCurrentIndex(count);
    h.child<QPushButton>(QStringLiteral("cmdCalculate"))->click();
}

QString NameBox(const Harness& h) {
    return h.child<QLineEdit>(QStringLiteral("txtName"))->text();
}

bool ShowsResults(const Harness& h) {
    // isHidden is used rather than isVisible because the window is usually never shown, and
    // isVisible would then be false for every child.
    return !h.child<QGroupBox>(QStringLiteral("Frame2"))->isHidden();
}

} // namespace

// Both types are registered so the data tables can hold them as columns.
Q_DECLARE_METATYPE(SpecialFile)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestReadingCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void saveThenOpenRestoresReading();
    void dialogsAreSetUp();
    void cancelDoesNothing();
    void typedNameGetsSuffix();
    void wrongExtensionRefused_data();
    void wrongExtensionRefused();
    void unreadableFileLoadsNothing();
    void emptyFileEmptiesNameOnly();
    void unknownCountKeepsSelection();
    void failedSaveIsReportedAndLosesNothing();
    void dottedNamesGetSuffixAndOpenAgain_data();
    void dottedNamesGetSuffixAndOpenAgain();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void nameTheFileCannotKeepIsAskedFirst_data();
    void nameTheFileCannotKeepIsAskedFirst();
};

void TestReadingCommands::saveThenOpenRestoresReading() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("asha.tvr"));
    {
        Harness h;
        // The name box is changed after calculating, so the reopened name must come from the
        // calculated reading and not from the box at save time. It comes back trimmed.
        h.Calculate(QStringLiteral("  Asha Rao "), 9);
        h.txtName()->setText(QStringLiteral("changed afterwards"));
        h.Save(path);
        QVERIFY(h.messages.shown.empty());
        QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results); // saving stays on the results
    }
    Harness h;
    // Tab 4 is selected beforehand so the check at the end shows that Open resets the selection to
    // tab 0.
    h.TS()->SetSelectedIndex(4);
    h.Open(path);
    QVERIFY(h.messages.shown.empty());
    QCOMPARE(h.txtName()->text(), QStringLiteral("Asha Rao"));
    QCOMPARE(h.cboLines()->currentText(), QStringLiteral("9"));
    QCOMPARE(h.reading.Name(), QStringLiteral("Asha Rao"));
    // The sign is checked both as the model's number and as the text in result row 2.
    QCOMPARE(int(h.reading.Sign()), 2);
    QCOMPARE(h.Result(2), QStringLiteral("Gemini"));
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
    QCOMPARE(h.TS()->SelectedIndex(), 0);
}

void TestReadingCommands::dialogsAreSetUp() {
    Harness h;
    // The handlers are called with no queued answers; only how each dialog is set up is checked,
    // with both requests recorded in call order.
    h.form.cmdSave_Click();
    h.form.cmdOpen_Click();
    QCOMPARE(h.files.requests.size(), std::size_t(2));
    const FileDialogRequest& save = h.files.requests[0];
    const FileDialogRequest& open = h.files.requests[1];
    QCOMPARE(save.mode, FileDialogRequest::Mode::Save);
    QCOMPARE(save.title, QStringLiteral("Tavrin"));
    QCOMPARE(open.mode, FileDialogRequest::Mode::Open);
    QCOMPARE(open.title, QStringLiteral("Select the source file"));
    for (const FileDialogRequest& r : h.files.requests) {
        QCOMPARE(r.filter, QStringLiteral("Tavrin (*.tvr)|*.tvr"));
        QCOMPARE(r.defaultSuffix, QStringLiteral("tvr"));
    }
}

void TestReadingCommands::cancelDoesNothing() {
    Harness h;
    h.Calculate(QStringLiteral("Asha"), 3);
    h.form.cmdBack_Click();
    // An empty answer stands for Cancel: no message, the input panel stays in front, and the name
    // is unchanged.
    h.Open(QString());
    QVERIFY(h.messages.shown.empty());
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Input);
    QCOMPARE(h.txtName()->text(), QStringLiteral("Asha"));
    h.Save(QString());
    QVERIFY(h.messages.shown.empty());
}

void TestReadingCommands::typedNameGetsSuffix() {
    QTemporaryDir dir;
    Harness h;
    h.Calculate(QStringLiteral("Abc"), 7);
    h.Save(dir.filePath(QStringLiteral("mine")));
    // The suffix is added to the path returned by the dialog, and no suffix-less file is written.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("mine"))));
    // Three scrambled letters, last first, then the scrambled digit.
    const QByteArray expected = QByteArray("\x74\x73\x52\r\n\x48\r\n", 8);
    QCOMPARE(Contents(dir.filePath(QStringLiteral("mine.tvr"))), expected);
}

void TestReadingCommands::wrongExtensionRefused_data() {
    QTest::addColumn<QString>("name");
    // The extension check is case-sensitive: ".TVR" is refused just like ".txt".
    QTest::newRow("other extension") << "x.txt";
    QTest::newRow("capital extension") << "x.TVR";
}

void TestReadingCommands::wrongExtensionRefused() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The bytes match what typedNameGetsSuffix saves, so the refusal comes from the name alone.
    Write(path, QByteArray("\x74\x73\x52\r\n\x48\r\n", 8)); // a good reading, badly named
    Harness h;
    h.child<QLineEdit>(QStringLiteral("txtName"))->setText(QStringLiteral("Kept"));
    h.Open(path);
    QCOMPARE(h.messages.texts(), QStringList{kCheckFile});
    QCOMPARE(h.messages.shown.front().icon, MessageBoxes::Icon::Error);
    QCOMPARE(NameBox(h), QStringLiteral("Kept"));
    QVERIFY(!ShowsResults(h));
}

void TestReadingCommands::unreadableFileLoadsNothing() {
    QTemporaryDir dir;
    // Three paths the test expects Open to refuse: a folder with the right suffix, a 200 KiB file
    // of one repeated byte, and a path that does not exist.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.tvr")));
    const QString huge = dir.filePath(QStringLiteral("huge.tvr"));
    Write(huge, QByteArray(200 * 1024, 'x'));
    for (const QString& path : {dir.filePath(QStringLiteral("folder.tvr")), huge,
                                dir.filePath(QStringLiteral("missing.tvr"))}) {
        // A fresh harness for each path keeps one path's message from counting for another.
        Harness h;
        h.Calculate(QStringLiteral("Asha"), 3);
        h.form.cmdBack_Click();
        h.Open(path);
        QCOMPARE(h.messages.texts(), QStringList{kCheckFile});
        QCOMPARE(h.txtName()->text(), QStringLiteral("Asha"));
        QCOMPARE(h.reading.Name(), QStringLiteral("Asha"));
        QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Input);
    }
}

void TestReadingCommands::emptyFileEmptiesNameOnly() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.tvr"));
    // A zero-byte file is accepted without a message: the name is cleared, the combo keeps 11, and
    // the results panel shows result row 2 computed for the empty name.
    Write(path, QByteArray());
    Harness h;
    h.txtName()->setText(QStringLiteral("Asha"));
    h.cboLines()->setCurrentIndex(11);
    h.Open(path);
    QVERIFY(h.messages.shown.empty());
    QVERIFY(h.txtName()->text().isEmpty());
    QCOMPARE(h.cboLines()->currentText(), QStringLiteral("11"));
    QCOMPARE(h.reading.Name(), QString());
    QCOMPARE(h.Result(2), QStringLiteral("Leo"));
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
}

void TestReadingCommands::unknownCountKeepsSelection() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.tvr"));
    // Name "Ok", count "12", which the list does not hold.
    Write(path, QByteArray("\x7c\x60\r\n\x43\x42\r\nthird line\r\n"));
    Harness h;
    // Because the file's count is not in the list, the earlier selection of 7 must survive the
    // open.
    h.cboLines()->setCurrentIndex(7);
    h.Open(path);
    QCOMPARE(h.txtName()->text(), QStringLiteral("Ok"));
    QCOMPARE(h.cboLines()->currentText(), QStringLiteral("7"));
    QCOMPARE(h.Result(2), QStringLiteral("Aries"));
}

void TestReadingCommands::failedSaveIsReportedAndLosesNothing() {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.tvr"));
    Write(old, QByteArray("previous reading\r\n"));
    // Read-only for owner and group gives the write-protected case.
    QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadGroup));
    // A plain file used as a folder part of the path gives the "folder does not exist" case.
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    Write(notAFolder, QByteArray("x"));

    Harness h;
    h.Calculate(QStringLiteral("Asha"), 3);
    h.Save(old);
    h.Save(notAFolder + QStringLiteral("/inside.tvr"));
    QCOMPARE(h.messages.shown.size(), std::size_t(2));
    for (const auto& shown : h.messages.shown)
        QCOMPARE(shown.icon, MessageBoxes::Icon::Error);
    // Each says where and why.
    QCOMPARE(h.messages.texts(),
             (QStringList{SaveFailed(old, QStringLiteral("The file is write-protected.")),
                          SaveFailed(notAFolder + QStringLiteral("/inside.tvr"),
                                     QStringLiteral("The folder does not exist."))}));
    QCOMPARE(Contents(old), QByteArray("previous reading\r\n"));
    // Exactly two files, old.tvr and plain, must remain, hidden ones included, so neither failed
    // save leaves a partial or temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestReadingCommands::dottedNamesGetSuffixAndOpenAgain_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // A trailing dot takes the suffix without a doubled dot. Any other ending, even ".txt" or
    // ".TVR", gets ".tvr" appended.
    QTest::newRow("trailing dot") << "reading."
                                  << "reading.tvr";
    QTest::newRow("initial") << "J.Smith"
                             << "J.Smith.tvr";
    QTest::newRow("version") << "reading v1.2"
                             << "reading v1.2.tvr";
    QTest::newRow("other extension") << "notes.txt"
                                     << "notes.txt.tvr";
    QTest::newRow("capital extension") << "x.TVR"
                                       << "x.TVR.tvr";
}

// Whatever name is typed, the file that comes out opens again.
void TestReadingCommands::dottedNamesGetSuffixAndOpenAgain() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    {
        Harness h;
        Calculate(h, QStringLiteral("Asha"), 9);
        h.Save(dir.filePath(typed));
        QVERIFY(h.messages.shown.empty());
    }
    // Exactly the expected file name is created, and nothing else.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});
    Harness h;
    h.Open(dir.filePath(saved));
    QVERIFY(h.messages.shown.empty());
    QCOMPARE(NameBox(h), QStringLiteral("Asha"));
    QCOMPARE(h.child<QComboBox>(QStringLiteral("cboLines"))->currentText(), QStringLiteral("9"));
    QVERIFY(ShowsResults(h));
}

void TestReadingCommands::specialFilesAreRefused_data() {
    QTest::addColumn<SpecialFile>("kind");
    QTest::newRow("named pipe") << SpecialFile::Fifo;
    QTest::newRow("socket") << SpecialFile::Socket;
    QTest::newRow("character device") << SpecialFile::CharDevice;
}

// A named pipe used to hold the window for ever, waiting for a writer, and
// saving used to put a plain file in the place of a pipe or a device and
// report nothing. Neither is opened nor saved over.
void TestReadingCommands::specialFilesAreRefused() {
    QFETCH(SpecialFile, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("special.tvr"));
    // MakeSpecialFile returns error text, where empty means the node was made. If making a
    // character device fails, the path becomes a symbolic link to /dev/null, which also leads to a
    // character device.
    const QString failure = MakeSpecialFile(kind, path);
    if (kind == SpecialFile::CharDevice && !failure.isEmpty())
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    else
        QCOMPARE(failure, QString());

    Harness h;
    Calculate(h, QStringLiteral("Asha"), 3);
    h.Save(path);
    QCOMPARE(h.messages.texts(),
             QStringList{SaveFailed(path, QStringLiteral("This is not an ordinary file but a "
                                                         "folder, device, pipe or socket."))});
    // The file type is compared only when MakeSpecialFile made the node itself.
    if (failure.isEmpty())
        QCOMPARE(FileType(path), TypeBits(kind));
    // The listing includes system entries, so pipes, sockets and links are counted. Only
    // special.tvr may remain, which shows that Save neither replaced it nor wrote beside it.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("special.tvr")});

    // Messages are cleared so the open's message is checked alone, and Back puts the input panel
    // in front first.
    h.messages.shown.clear();
    h.child<QPushButton>(QStringLiteral("cmdBack"))->click();
    {
        // PipeRescue is built only for the pipe row, and its scope spans just the Open call.
        std::optional<PipeRescue> rescue;
        if (kind == SpecialFile::Fifo)
            rescue.emplace(path);
        h.Open(path);
    }
    QCOMPARE(h.messages.texts(), QStringList{kCheckFile});
    QCOMPARE(NameBox(h), QStringLiteral("Asha"));
    QCOMPARE(h.reading.Name(), QStringLiteral("Asha"));
    QVERIFY(!ShowsResults(h));
}

void TestReadingCommands::nameTheFileCannotKeepIsAskedFirst_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("savedName");
    // A name that fits raises no question, and NoButton means no answer is queued.
    QTest::newRow("fits") << "Asha Rao" << QMessageBox::NoButton << false << "Asha Rao";
    QTest::newRow("save anyway") << QStringLiteral("M\u00FCller") << QMessageBox::Save << true
                                 << "Mller";
    QTest::newRow("cancel") << QStringLiteral("M\u00FCller") << QMessageBox::Cancel << true
                            << QString();
    // Cancel is the default: Enter or Esc on the question saves nothing.
    QTest::newRow("default") << QStringLiteral("\u0141ukasz") << QMessageBox::NoButton << true
                             << QString();
    // A character outside Latin-1 is expected to come back as "?" when saved anyway.
    QTest::newRow("outside latin-1, save anyway")
        << QStringLiteral("\u0141ukasz") << QMessageBox::Save << true << "?ukasz";
}

// Pasted text reaches the name unfiltered; the file format cannot change, so
// the user hears what would be lost before the save dialog even opens.
void TestReadingCommands::nameTheFileCannotKeepIsAskedFirst() {
    QFETCH(QString, name);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QFETCH(QString, savedName);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.tvr"));
    Harness h;
    Calculate(h, name, 5);
    // With no queued answer, the fake message box falls back to the question's default button.
    if (answer != QMessageBox::NoButton)
        h.messages.answers.push_back(answer);
    h.Save(path);

    QCOMPARE(h.messages.shown.size(), std::size_t(asked ? 1 : 0));
    if (asked) {
        const auto& question = h.messages.shown.front();
        // The question must contain the first lost character as CharactersLostInReadingFile
        // reports it for the same name.
        QVERIFY2(question.text.contains(CharactersLostInReadingFile(name).constFirst()),
                 qPrintable(question.text));
        QCOMPARE(question.icon, MessageBoxes::Icon::Warning);
        QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Cancel);
    }
    // A null savedName, QString() in the table, marks the rows where nothing is saved.
    const bool saves = !savedName.isNull();
    // Asked before the dialog: cancelling costs no dialog at all.
    QCOMPARE(h.files.requests.size(), std::size_t(saves ? 1 : 0));
    QCOMPARE(QFile::exists(path), saves);
    if (saves) {
        // Reopening in the same harness shows what the file actually kept of the name.
        h.Open(path);
        QCOMPARE(NameBox(h), savedName);
    }
}

void TestReadingCommands::initTestCase() {
    // Widgets such as the file dialog keep state in the user's settings;
    // keep the tester's own settings out of reach.
    QStandardPaths::setTestModeEnabled(true);
}

QTEST_MAIN(TestReadingCommands)
#include "tst_readingcommands.moc"

/*
 * Tests the Qt-backed message box and file dialog services and the checks run on a chosen file. A
 * dialog call blocks in its own modal loop, so ModalAnswerer polls from zero-delay timers, hands
 * each new modal window to the next queued action and rejects any window left over. It is created
 * before the blocking call, so its first timer is already queued. Chosen-file tests build a
 * temporary folder with plain, write-protected and special files, and give a locked folder its
 * write permission back so it can be removed. Message texts are compared exactly with the
 * constants below.
 */
#include "ui/dialogs.h"

#include "tests/fakes.h"

#include "files/readingfile.h"
#include "tests/files/specialfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

// Registers the service's own enums and the special-file kind so they can serve as QTest data
// columns and QFETCH types.
Q_DECLARE_METATYPE(MessageBoxes::Icon)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(SpecialFile)

namespace {

// Answers the modal windows that come up while a dialog call runs, one
// action per window, in order. Each turn of the event loop it looks for the
// active modal window. A window that no action is meant for (an action says
// so by returning false) is rejected and counted as unexpected, so a broken
// dialog fails the test instead of hanging it.
class ModalAnswerer {
public:
    using Action = std::function<bool(QDialog*)>;
    // Schedule runs at construction, so the answerer must exist before the dialog call it answers.
    explicit ModalAnswerer(std::deque<Action> actions) : m_actions(std::move(actions)) {
        Schedule();
    }
    // Pending timers hold a shared copy of m_alive. Clearing it here makes a timer that fires
    // after destruction do nothing instead of touching a destroyed object.
    ~ModalAnswerer() { *m_alive = false; }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // True only when every action was used and no window came without one.
    bool allAnswered() const { return m_actions.empty() && m_unexpected.isEmpty(); }
    QString unexpected() const {
        // With no unexpected window, the message reports how many actions were left, e.g. "2
        // windows never came".
        return m_unexpected.isEmpty()
                   ? QStringLiteral("%1 windows never came").arg(m_actions.size())
                   : QStringLiteral("unexpected: ") + m_unexpected;
    }

private:
    void Schedule() {
        // The single shot has no context object, so the alive flag, not a connection's lifetime,
        // guards the captured this.
        QTimer::singleShot(0, [this, alive = m_alive] {
            if (*alive)
                Poll();
        });
    }
    void Poll() {
        // First, so that a window opened by the action itself is answered too.
        Schedule();
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // m_handled remembers each dialog already answered, so a dialog that stays visible across
        // several polls is not given a second action. Its QPointer entries turn null when a dialog
        // is deleted.
        if (!dialog || !dialog->isVisible() || m_handled.contains(dialog))
            return;
        m_handled << dialog;
        if (!m_actions.empty()) {
            const Action action = m_actions.front();
            m_actions.pop_front();
            // An action returns false when the window is not its kind. The action then goes back
            // to the front for the next window, and this window is rejected as unexpected.
            if (action(dialog))
                return;
            m_actions.push_front(action);
        }
        m_unexpected += QLatin1String(dialog->metaObject()->className()) + QLatin1Char(' ') +
                        dialog->windowTitle() + QLatin1Char(';');
        // Rejecting ends the dialog's modal loop, so the call under test returns and the test
        // fails instead of waiting.
        dialog->reject();
    }

    std::deque<Action> m_actions;
    QList<QPointer<QDialog>> m_handled;
    QString m_unexpected;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// An action for a file dialog: note its folder, then choose a file or cancel.
ModalAnswerer::Action FileDialogAction(QString* folderSeen, const QString& choose) {
    // The pointer and the choice are captured by value; the string behind folderSeen must outlive
    // the answerer.
    return [folderSeen, choose](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files)
            return false;
        if (folderSeen)
            *folderSeen = files->directory().absolutePath();
        // An empty choice cancels, as a user pressing Cancel would.
        if (choose.isEmpty()) {
            files->reject();
            return true;
        }
        files->selectFile(choose);
        dialog->accept(); // QFileDialog's own checks run: accept() is virtual
        // Qt refused the name with a message of its own: leave rather than wait.
        if (files->isVisible())
            files->reject();
        return true;
    };
}

// Every dialog test asks with the same title, pipe-separated filter and suffix, changing only the
// mode.
FileDialogRequest Request(FileDialogRequest::Mode mode) {
    FileDialogRequest request;
    request.mode = mode;
    request.title = QStringLiteral("Tavrin");
    request.filter = QStringLiteral("Tavrin (*.tvr)|*.tvr");
    request.defaultSuffix = QStringLiteral("tvr");
    return request;
}

// On failure, QVERIFY and QCOMPARE return only from this void helper; the failure is recorded and
// the calling test keeps running.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A file that cannot be read compares as "<missing>", which no test expects, so a deleted file
    // fails the comparison visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Refusal texts are compared exactly; the same write-protected text covers both a protected file
// and a protected folder.
const QString kWriteProtected =
    QStringLiteral("This file or its folder is write-protected.\nPlease choose another file.");
const QString kNoFolder =
    QStringLiteral("The folder of this file does not exist.\nPlease choose another folder.");
const QString kNotAFile =
    QStringLiteral("This name belongs to a folder, device, pipe or socket, not a file.\n"
                   "Please choose another name.");

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void messageBoxShowsTitleIconAndButtons_data();
    void messageBoxShowsTitleIconAndButtons();
    void saveDialogAcceptsNewName_data();
    void saveDialogAcceptsNewName();
    void refusalReopensInLastAcceptedFolder_data();
    void refusalReopensInLastAcceptedFolder();
    void replacingUnnamedFileAsksFirst_data();
    void replacingUnnamedFileAsksFirst();
    void chosenFileChecks_data();
    void chosenFileChecks();
    void qtDialogConfiguration();
    void nameQuestion_data();
    void nameQuestion();
};

void TestDialogs::initTestCase() {
    // Qt's own dialog, never a desktop's, and none of the tester's settings.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QStandardPaths::setTestModeEnabled(true);
}

void TestDialogs::messageBoxShowsTitleIconAndButtons_data() {
    QTest::addColumn<MessageBoxes::Icon>("icon");
    QTest::addColumn<QMessageBox::Icon>("shownIcon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QMessageBox::StandardButton>("click");
    // Each row maps the service's icon to Qt's and gives the buttons, the default and the button
    // to click. E.g. the warning row has Save|Cancel with default Cancel but clicks Save, so the
    // answer must be Save.
    QTest::newRow("error") << MessageBoxes::Icon::Error << QMessageBox::Critical
                           << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok
                           << QMessageBox::Ok;
    QTest::newRow("information question")
        << MessageBoxes::Icon::Information << QMessageBox::Information
        << (QMessageBox::Yes | QMessageBox::No) << QMessageBox::Yes << QMessageBox::No;
    QTest::newRow("warning, save anyway")
        << MessageBoxes::Icon::Warning << QMessageBox::Warning
        << (QMessageBox::Save | QMessageBox::Cancel) << QMessageBox::Cancel << QMessageBox::Save;
}

void TestDialogs::messageBoxShowsTitleIconAndButtons() {
    QFETCH(MessageBoxes::Icon, icon);
    QFETCH(QMessageBox::Icon, shownIcon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QMessageBox::StandardButton, click);

    QString title, text;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons seenButtons;
    QMessageBox::StandardButton seenDefault = QMessageBox::NoButton;
    ModalAnswerer answerer({[&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return false;
        title = box->windowTitle();
        text = box->text();
        seenIcon = box->icon();
        seenButtons = box->standardButtons();
        // standardButton() turns the default QPushButton back into its enum for comparison with
        // the row.
        seenDefault = box->standardButton(box->defaultButton());
        // The click ends the box's loop, and the test expects Show to return this same button.
        box->button(click)->click();
        return true;
    }});
    QtMessageBoxes boxes;
    const auto answer =
        boxes.Show(nullptr, QStringLiteral("Line one\nline two"), icon, buttons, defaultButton);

    QVERIFY2(answerer.allAnswered(), qPrintable(answerer.unexpected()));
    QCOMPARE(answer, click);
    QCOMPARE(title, QStringLiteral("Tavrin"));
    QCOMPARE(text, QStringLiteral("Line one\nline two"));
    QCOMPARE(seenIcon, shownIcon);
    QCOMPARE(seenButtons, buttons);
    QCOMPARE(seenDefault, defaultButton);
}

void TestDialogs::saveDialogAcceptsNewName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // The rows show the suffix rule: tvr is appended unless the name already ends in .tvr. Other
    // extensions and inner dots are kept ("notes.txt" gives "notes.txt.tvr"), while a trailing dot
    // only gains the suffix ("reading." gives "reading.tvr").
    QTest::newRow("bare name") << "mine"
                               << "mine.tvr";
    QTest::newRow("with suffix") << "mine.tvr"
                                 << "mine.tvr";
    QTest::newRow("dot in the name") << "J.Smith"
                                     << "J.Smith.tvr";
    QTest::newRow("version number") << "reading v1.2"
                                    << "reading v1.2.tvr";
    QTest::newRow("other extension") << "notes.txt"
                                     << "notes.txt.tvr";
    QTest::newRow("trailing dot") << "reading."
                                  << "reading.tvr";
}

void TestDialogs::saveDialogAcceptsNewName() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeMessageBoxes messages;
    QtFileDialogs dialogs(messages);

    QString answer;
    {
        // The inner block destroys the answerer before the checks that follow, so no poll timer
        // outlives it.
        ModalAnswerer answerer({FileDialogAction(nullptr, dir.filePath(typed))});
        answer = dialogs.Ask(nullptr, Request(FileDialogRequest::Mode::Save));
        QVERIFY2(answerer.allAnswered(), qPrintable(answerer.unexpected()));
    }
    QCOMPARE(answer, dir.filePath(saved));
    // A new name in a writable folder brings no message.
    QVERIFY(messages.shown.empty());
    QVERIFY(HasReadingFileExtension(answer));
}

void TestDialogs::refusalReopensInLastAcceptedFolder_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("refused");
    // In open mode the refused file already exists in the locked folder. In save mode the same new
    // name is tried in both folders: it is accepted in good and refused in locked.
    QTest::newRow("open") << int(FileDialogRequest::Mode::Open) << "a.tvr"
                          << "b.tvr";
    QTest::newRow("save") << int(FileDialogRequest::Mode::Save) << "new.tvr"
                          << "new.tvr";
}

// A refused folder may be one the dialog cannot even list (/proc), so the
// dialog comes back where the last good choice was made.
void TestDialogs::refusalReopensInLastAcceptedFolder() {
    QFETCH(int, mode);
    QFETCH(QString, accepted);
    QFETCH(QString, refused);
    const auto requestMode = FileDialogRequest::Mode(mode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("good")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("locked")));
    const QString good = dir.filePath(QStringLiteral("good"));
    const QString locked = dir.filePath(QStringLiteral("locked"));
    Write(good + QStringLiteral("/a.tvr"), "a");
    Write(locked + QStringLiteral("/b.tvr"), "b");
    // Owner read and execute without write: the folder can still be listed, but files in it are
    // refused as write-protected.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));

    FakeMessageBoxes messages;
    QtFileDialogs dialogs(messages);
    QString reopenedIn;
    QString first, second;
    {
        // Three windows across two calls. The first call accepts in good. In the second, the
        // choice in locked is refused with a message, the dialog reopens, and the third action
        // cancels while noting the folder.
        ModalAnswerer answerer({FileDialogAction(nullptr, good + QLatin1Char('/') + accepted),
                                FileDialogAction(nullptr, locked + QLatin1Char('/') + refused),
                                FileDialogAction(&reopenedIn, QString())});
        first = dialogs.Ask(nullptr, Request(requestMode));
        second = dialogs.Ask(nullptr, Request(requestMode));
        QVERIFY2(answerer.allAnswered(), qPrintable(answerer.unexpected()));
    }
    // Write permission is restored before the comparisons, so a failing check still leaves the
    // folder removable.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(first, good + QLatin1Char('/') + accepted);
    QCOMPARE(second, QString());
    // Exactly one refusal, so the first, accepted choice raised no message.
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QCOMPARE(messages.shown.front().text, kWriteProtected);
    QCOMPARE(messages.shown.front().icon, MessageBoxes::Icon::Error);
    // The reopened dialog starts in good, the last accepted folder, not in locked where the
    // refused choice was made.
    QCOMPARE(reopenedIn, good);
}

void TestDialogs::replacingUnnamedFileAsksFirst_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("replace") << QMessageBox::Yes;
    QTest::newRow("keep") << QMessageBox::No;
}

// The dialog asks before replacing the name it was given, "J.Smith"; the
// suffix makes it another file, so we ask about that one.
void TestDialogs::replacingUnnamedFileAsksFirst() {
    QFETCH(QMessageBox::StandardButton, answer);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Write(dir.filePath(QStringLiteral("J.Smith.tvr")), "old");
    FakeMessageBoxes messages;
    // The fake answers the replace question with the row's button.
    messages.answers.push_back(answer);
    QtFileDialogs dialogs(messages);

    std::deque<ModalAnswerer::Action> actions{
        FileDialogAction(nullptr, dir.filePath(QStringLiteral("J.Smith")))};
    QString reopenedIn;
    // Answering No should reopen the dialog, so a second, cancelling action notes where it
    // reopens; Yes needs no further window.
    if (answer == QMessageBox::No)
        actions.push_back(FileDialogAction(&reopenedIn, QString()));
    QString chosen;
    {
        ModalAnswerer answerer(std::move(actions));
        chosen = dialogs.Ask(nullptr, Request(FileDialogRequest::Mode::Save));
        QVERIFY2(answerer.allAnswered(), qPrintable(answerer.unexpected()));
    }
    QCOMPARE(messages.shown.size(), std::size_t(1));
    const auto& question = messages.shown.front();
    QCOMPARE(question.text,
             QStringLiteral("J.Smith.tvr already exists.\nDo you want to replace it?"));
    QCOMPARE(question.icon, MessageBoxes::Icon::Warning);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        QCOMPARE(chosen, dir.filePath(QStringLiteral("J.Smith.tvr")));
    } else {
        QCOMPARE(chosen, QString());
        QCOMPARE(reopenedIn, dir.path());
    }
    // The old contents stay whichever answer is given, since the dialog only returns a path and
    // never writes the file.
    QCOMPARE(Contents(dir.filePath(QStringLiteral("J.Smith.tvr"))), QByteArray("old"));
}

void TestDialogs::chosenFileChecks_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    const int save = int(FileDialogRequest::Mode::Save);
    const int open = int(FileDialogRequest::Mode::Open);
    QTest::newRow("save new name") << save << "new.tvr" << QString();
    QTest::newRow("save over a file") << save << "plain.tvr" << QString();
    // Paths are relative to the temporary folder, except /dev/null, which starts with a slash and
    // is used as given.
    QTest::newRow("save, no folder") << save << "none/new.tvr" << kNoFolder;
    QTest::newRow("save over write-protected") << save << "locked.tvr" << kWriteProtected;
    QTest::newRow("save in write-protected folder") << save << "ro/new.tvr" << kWriteProtected;
    QTest::newRow("save over a folder") << save << "folder.tvr" << kNotAFile;
    QTest::newRow("save over a named pipe") << save << "fifo.tvr" << kNotAFile;
    QTest::newRow("save over a socket") << save << "socket.tvr" << kNotAFile;
    QTest::newRow("save over a device") << save << "/dev/null" << kNotAFile;
    QTest::newRow("open a file") << open << "plain.tvr" << QString();
    QTest::newRow("open write-protected") << open << "locked.tvr" << kWriteProtected;
    QTest::newRow("open in write-protected folder") << open << "ro/old.tvr" << kWriteProtected;
}

// The owner-write bits decide, so this holds when the tests run as root too.
void TestDialogs::chosenFileChecks() {
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Write(dir.filePath(QStringLiteral("plain.tvr")), "x");
    Write(dir.filePath(QStringLiteral("locked.tvr")), "x");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.tvr")));
    Write(dir.filePath(QStringLiteral("ro/old.tvr")), "x");
    // An empty result is taken as success here; any other text is shown by the failing QCOMPARE.
    QCOMPARE(MakeSpecialFile(SpecialFile::Fifo, dir.filePath(QStringLiteral("fifo.tvr"))),
             QString());
    QCOMPARE(MakeSpecialFile(SpecialFile::Socket, dir.filePath(QStringLiteral("socket.tvr"))),
             QString());
    // locked.tvr keeps only owner read, and ro keeps read and execute, so it can still be entered
    // but not written.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked.tvr")), QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                                  QFile::ReadOwner | QFile::ExeOwner));

    const QString path = name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name);
    // The refusal text comes back, or an empty string when the path is acceptable, as the rows
    // with QString() expect.
    const QString problem = CheckChosenFile(path, Request(FileDialogRequest::Mode(mode)));
    // ro gets owner write back right after the check, before a failed comparison could end the
    // test and leave the folder unremovable.
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(problem, refusal);
}

void TestDialogs::qtDialogConfiguration() {
    QFileDialog dialog;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("Tavrin");
    request.filter = QStringLiteral("Tavrin (*.tvr)|*.tvr");
    request.defaultSuffix = QStringLiteral("tvr");
    ConfigureFileDialog(dialog, request);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tavrin"));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("Tavrin (*.tvr)")});
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("tvr"));
    QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // With no proposed name, the selection is the dialog's folder itself, as filePath of an empty
    // name gives.
    QCOMPARE(dialog.selectedFiles(), QStringList{dialog.directory().filePath(QString())});
    request.proposedName = QStringLiteral("Tavrin reading for Asha Rao.pdf");
    // Reconfiguring the same dialog with a proposed name selects that name inside the current
    // folder, keeping the name's own extension.
    ConfigureFileDialog(dialog, request);
    QCOMPARE(dialog.selectedFiles(), QStringList{dialog.directory().filePath(
                                         QStringLiteral("Tavrin reading for Asha Rao.pdf"))});

    request.mode = FileDialogRequest::Mode::Open;
    ConfigureFileDialog(dialog, request);
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    // Pipe-separated label and pattern pairs become Qt filters, e.g. "Text|*.txt|All|*" becomes
    // "Text (*.txt)" and "All (*)".
    QCOMPARE(NameFilters(QStringLiteral("Text|*.txt|All|*")),
             (QStringList{QStringLiteral("Text (*.txt)"), QStringLiteral("All (*)")}));
}

void TestDialogs::nameQuestion_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("goOn");
    // A name the file can keep brings no question, and the save goes on.
    QTest::newRow("nothing lost") << "Asha Rao" << QMessageBox::Save << QString() << true;
    const QString mueller =
        QStringLiteral("A reading file cannot keep these characters of the name:\n\u00FC\n\n"
                       "The name would be saved as \"Mller\".\nSave the reading anyway?");
    QTest::newRow("save anyway") << QStringLiteral("M\u00FCller") << QMessageBox::Save << mueller
                                 << true;
    QTest::newRow("cancel") << QStringLiteral("M\u00FCller") << QMessageBox::Cancel << mueller
                            << false;
    // NoButton stands for closing with Esc; like Cancel, it stops the save.
    QTest::newRow("closed with Esc")
        << QStringLiteral("M\u00FCller") << QMessageBox::NoButton << mueller << false;
    // Two characters each occur twice in the name but are listed only once each, separated by a
    // space.
    QTest::newRow("several, once each")
        << QStringLiteral("\u0141ukasz M\u00FCller-\u0141\u00FC") << QMessageBox::Save
        << QStringLiteral("A reading file cannot keep these characters of the name:\n"
                          "\u0141 \u00FC\n\nThe name would be saved as \"?ukasz Mller-?\".\n"
                          "Save the reading anyway?")
        << true;
}

void TestDialogs::nameQuestion() {
    QFETCH(QString, name);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, question);
    QFETCH(bool, goOn);
    FakeMessageBoxes messages;
    messages.answers.push_back(answer);
    // The return value says whether saving goes on: true when no question is asked, otherwise true
    // only for Save.
    QCOMPARE(ConfirmNameForReadingFile(messages, nullptr, name), goOn);
    if (question.isEmpty()) {
        QVERIFY(messages.shown.empty());
        return;
    }
    QCOMPARE(messages.shown.size(), std::size_t(1));
    const auto& shown = messages.shown.front();
    QCOMPARE(shown.text, question);
    QCOMPARE(shown.icon, MessageBoxes::Icon::Warning);
    QCOMPARE(shown.buttons, QMessageBox::Save | QMessageBox::Cancel);
    QCOMPARE(shown.defaultButton, QMessageBox::Cancel);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

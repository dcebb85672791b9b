/*
 * Tests the safe-save routines: CheckSaveTarget classifies a path, SaveFileSafely and
 * WriteFileSafely write bytes through a save file, and WithSuffix adds a file ending. Each save
 * test builds its fixtures in a fresh QTemporaryDir. It then checks that a refused or failed save
 * leaves the folder as it was, compared through Snapshot or Entries, with kOld still intact.
 * FailingSaveFile, RunWithFileSizeLimit and RunWithFailingFsync make the write fail at chosen
 * points, from the first byte up to the commit. A successful save must leave exactly kNew behind.
 */
#include "files/safesave.h"
#include "tests/files/filehelpers.h"
#include "tests/files/specialfiles.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Registers the enum so addColumn<SaveTargetProblem> and QFETCH can carry it as a test-data
// column.
Q_DECLARE_METATYPE(SaveTargetProblem)

namespace {

// A save file whose disk fills up: it passes on the first bytes, then fails.
// With a folder to move, every byte is written and then the folder is moved
// away, so that the commit cannot put the file in place.
class FailingSaveFile : public QSaveFile {
public:
    FailingSaveFile(const QString& path, qint64 bytesBeforeFailure, const QString& moveFolder = {})
        : QSaveFile(path), m_left(bytesBeforeFailure), m_moveFolder(moveFolder) {}

protected:
    // Each call takes at most m_left more bytes. For example, with m_left 3 and len 5, it passes 3
    // bytes to the real save file, drops m_left to 0 and returns -1. Every later call with data
    // then accepts nothing and fails too.
    qint64 writeData(const char* data, qint64 len) override {
        const qint64 accepted = qMin(len, m_left);
        // A short write from the real QSaveFile is passed on as an error. It must not be counted
        // as accepted bytes.
        if (accepted > 0 && QSaveFile::writeData(data, accepted) != accepted)
            return -1;
        m_left -= accepted;
        // The rename runs only once a whole buffer fits. At that point the save file has every
        // byte, so the failure can only show at commit time.
        if (!m_moveFolder.isEmpty() && accepted == len)
            QDir().rename(m_moveFolder, m_moveFolder + QLatin1String(".moved"));
        return accepted < len ? -1 : len;
    }

private:
    // Bytes still allowed before writes start failing. With a value larger than the data, such as
    // 1000, writes never fail.
    qint64 m_left;
    QString m_moveFolder;
};

const QByteArray kOld("the old file\r\n");
const QByteArray kNew("new\r\n");

// What a folder holds, one level down too: each name with its type and bytes.
std::map<QString, QPair<mode_t, QByteArray>> Snapshot(const QString& root) {
    // Keys are "/name" for the root and "ro/name" inside the "ro" folder. Other subfolders such as
    // "folder" are listed but not entered.
    std::map<QString, QPair<mode_t, QByteArray>> all;
    for (const QString& folder : {QString(), QStringLiteral("ro")}) {
        const QString base = folder.isEmpty() ? root : root + QLatin1Char('/') + folder;
        for (const QString& name : Entries(base)) {
            const QString path = base + QLatin1Char('/') + name;
            // Only regular files have their bytes read, so fifos, sockets and devices are compared
            // by type alone. Reading them could block or fail.
            const mode_t type = FileType(path);
            all[folder + QLatin1Char('/') + name] = {type, type == S_IFREG ? ReadBytes(path)
                                                                           : QByteArray()};
        }
    }
    return all;
}

} // namespace

class TestSafeSave : public QObject {
    Q_OBJECT

private slots:
    void saveTargets_data();
    void saveTargets();
    void failedWriteLeavesNoTrace_data();
    void failedWriteLeavesNoTrace();
    void fileSizeLimitLeavesTheOldFile_data();
    void fileSizeLimitLeavesTheOldFile();
    void suffixUnlessEndingInIt_data();
    void suffixUnlessEndingInIt();
};

void TestSafeSave::saveTargets_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<SaveTargetProblem>("problem");
    QTest::addColumn<QString>("reason");
    // An old file that must come through byte for byte, if there is one.
    QTest::addColumn<QString>("oldFile");
    // Both missing-folder rows expect this one message, even though one of them has a regular file
    // where the folder should be.
    const QString noFolder = QStringLiteral("The folder does not exist.");
    const QString notAFile =
        QStringLiteral("This is not an ordinary file but a folder, device, pipe or socket.");
    QTest::newRow("new file") << "new" << SaveTargetProblem::None << QString() << QString();
    QTest::newRow("over a regular file")
        << "plain" << SaveTargetProblem::None << QString() << QString();
    QTest::newRow("missing folder")
        << "none/new" << SaveTargetProblem::NoFolder << noFolder << QString();
    // "plain" is a regular file, so "plain/new" has no folder to go in. That file must still hold
    // kOld afterwards.
    QTest::newRow("folder is a file")
        << "plain/new" << SaveTargetProblem::NoFolder << noFolder << "plain";
    QTest::newRow("write-protected file")
        << "locked" << SaveTargetProblem::FileWriteProtected
        << QStringLiteral("The file is write-protected.") << "locked";
    QTest::newRow("write-protected folder, new file")
        << "ro/new" << SaveTargetProblem::FolderWriteProtected
        << QStringLiteral("The folder is write-protected.") << QString();
    QTest::newRow("write-protected folder, over a file")
        << "ro/old" << SaveTargetProblem::FolderWriteProtected
        << QStringLiteral("The folder is write-protected.") << "ro/old";
    QTest::newRow("folder") << "folder" << SaveTargetProblem::NotARegularFile << notAFile
                            << QString();
    QTest::newRow("named pipe") << "fifo" << SaveTargetProblem::NotARegularFile << notAFile
                                << QString();
    QTest::newRow("socket") << "socket" << SaveTargetProblem::NotARegularFile << notAFile
                            << QString();
    QTest::newRow("character device")
        << "device" << SaveTargetProblem::NotARegularFile << notAFile << QString();
    // The link points at the fifo, so a target is judged by what a symlink resolves to, not by the
    // link itself.
    QTest::newRow("link to a pipe")
        << "link" << SaveTargetProblem::NotARegularFile << notAFile << QString();
}

// Holds for root too: the owner-write bits decide, not access(). A refused
// save changes nothing at all: no file, no type, no byte, no leftover.
void TestSafeSave::saveTargets() {
    // Each row creates the full fixture set again, including the rows that use only one entry of
    // it.
    QFETCH(QString, name);
    QFETCH(SaveTargetProblem, problem);
    QFETCH(QString, reason);
    QFETCH(QString, oldFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("plain")), kOld));
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("locked")), kOld));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("ro/old")), kOld));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(MakeSpecialFile(SpecialFile::Fifo, dir.filePath(QStringLiteral("fifo"))), QString());
    QCOMPARE(MakeSpecialFile(SpecialFile::Socket, dir.filePath(QStringLiteral("socket"))),
             QString());
    // A device node may not be creatable. Only the row that needs it is skipped, and every other
    // row runs with the node missing.
    const bool device =
        MakeSpecialFile(SpecialFile::CharDevice, dir.filePath(QStringLiteral("device"))).isEmpty();
    if (name == QLatin1String("device") && !device)
        QSKIP("making a device node needs root");
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("fifo")), dir.filePath(QStringLiteral("link"))));
    // The protection is set only after every fixture file, including ro/old, already exists, so
    // writing the fixtures is not refused.
    WriteProtected lockedFile(dir.filePath(QStringLiteral("locked")));
    WriteProtected lockedFolder(dir.filePath(QStringLiteral("ro")));

    const QString path = dir.filePath(name);
    // The classification is checked on its own, before the save repeats it and reports the
    // matching reason text.
    QCOMPARE(CheckSaveTarget(path), problem);
    // Taken after the check and just before the save, so any file, type change or leftover the
    // save creates shows up in the comparison.
    const auto before = Snapshot(dir.path());
    const SaveResult result = SaveFileSafely(path, kNew);
    QCOMPARE(result.saved, problem == SaveTargetProblem::None);
    QCOMPARE(result.reason, reason);
    // A successful save changes the tree on purpose, so the snapshot comparison applies only to
    // refusals.
    if (result.saved) {
        QCOMPARE(ReadBytes(path), kNew);
        return;
    }
    // This catches temporary files left in the root or in "ro", as well as any change to an
    // existing entry's type or bytes.
    QVERIFY(Snapshot(dir.path()) == before);
    if (!oldFile.isEmpty())
        QCOMPARE(ReadBytes(dir.filePath(oldFile)), kOld);
}

void TestSafeSave::failedWriteLeavesNoTrace_data() {
    QTest::addColumn<qint64>("bytesBeforeFailure");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("saved");
    // The folder goes away once every byte is written: the commit fails.
    QTest::addColumn<bool>("folderMoved");

    // kNew is five bytes, so a limit of 3 passes "new" and fails on the line ending, and a limit
    // of 4 fails on the final byte.
    QTest::newRow("nothing written") << qint64(0) << true << false << false;
    QTest::newRow("first line written") << qint64(3) << true << false << false;
    QTest::newRow("last byte missing") << qint64(kNew.size() - 1) << true << false << false;
    QTest::newRow("part written, new file") << qint64(3) << false << false << false;
    QTest::newRow("no failure") << qint64(1000) << true << true << false;
    // The limit of 1000 never trips. The only failure is the folder renamed away once every byte
    // has been written.
    QTest::newRow("folder lost before the commit") << qint64(1000) << true << false << true;
}

// The disk filling up mid-write, which no permission bit can stand in for.
void TestSafeSave::failedWriteLeavesNoTrace() {
    QFETCH(qint64, bytesBeforeFailure);
    QFETCH(bool, targetExists);
    QFETCH(bool, saved);
    QFETCH(bool, folderMoved);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("dir")));
    const QString folder = root.filePath(QStringLiteral("dir"));
    const QString path = folder + QLatin1String("/target");
    if (targetExists)
        QVERIFY(WriteBytes(path, kOld));

    {
        // The file lives in an inner scope, so its destructor runs before the final byte checks
        // below.
        FailingSaveFile file(path, bytesBeforeFailure, folderMoved ? folder : QString());
        const SaveResult result = WriteFileSafely(file, kNew);
        QCOMPARE(result.saved, saved);
        QCOMPARE(result.reason.isEmpty(), saved);
        // Checked while the file object still lives: nothing may wait for its destructor.
        const QString now = folderMoved ? folder + QLatin1String(".moved") : folder;
        // The target shows up only if it existed before or the save succeeded. A failed new file
        // must leave the folder empty.
        const QStringList expected =
            targetExists || saved ? QStringList{QStringLiteral("target")} : QStringList{};
        QCOMPARE(Entries(now), expected);
    }
    if (saved)
        QCOMPARE(ReadBytes(path), kNew);
    else if (targetExists)
        QCOMPARE(ReadBytes(folderMoved ? folder + QLatin1String(".moved/target") : path), kOld);
}

void TestSafeSave::fileSizeLimitLeavesTheOldFile_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("saved");
    // The kernel's refusal: EFBIG from the size limit, or EIO from fsync.
    QTest::addColumn<int>("refusal");
    QTest::newRow("no byte allowed") << 0 << true << false << EFBIG;
    QTest::newRow("half the file") << 2 << true << false << EFBIG;
    QTest::newRow("one byte short") << int(kNew.size() - 1) << true << false << EFBIG;
    QTest::newRow("new file, one byte short") << int(kNew.size() - 1) << false << false << EFBIG;
    QTest::newRow("room for every byte") << int(kNew.size()) << true << true << 0;
    // Every byte written, and the disk fails to keep them.
    QTest::newRow("fsync fails") << -1 << true << false << EIO;
    QTest::newRow("new file, fsync fails") << -1 << false << false << EIO;
}

// A real write failure from the kernel, which a truncate-and-write or a
// commit that ignores its flush or its fsync would turn into a short file.
void TestSafeSave::fileSizeLimitLeavesTheOldFile() {
    QFETCH(int, limit);
    QFETCH(bool, targetExists);
    QFETCH(bool, saved);
    QFETCH(int, refusal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("target"));
    if (targetExists)
        QVERIFY(WriteBytes(path, kOld));

    // The save runs inside whichever runner is chosen below, and its result comes back as a
    // ChildOutcome of success flag and reason.
    const auto save = [&path] {
        const SaveResult saved = SaveFileSafely(path, kNew);
        return ChildOutcome{saved.saved, saved.reason};
    };
    const ChildOutcome result =
        limit < 0 ? RunWithFailingFsync(save) : RunWithFileSizeLimit(rlim_t(limit), save);
    QCOMPARE(result.succeeded, saved);
    if (saved) {
        QCOMPARE(ReadBytes(path), kNew);
        return;
    }
    // The reason must be the system's text for that errno, not a generic message.
    QCOMPARE(result.reason, qt_error_string(refusal));
    // After a failure, only the original target may remain, and no temporary file. A new file must
    // leave nothing.
    QCOMPARE(Entries(dir.path()),
             targetExists ? QStringList{QStringLiteral("target")} : QStringList{});
    if (targetExists)
        QCOMPARE(ReadBytes(path), kOld);
}

void TestSafeSave::suffixUnlessEndingInIt_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suffix");
    // The suffix is left off only when the path already ends in it, case-sensitively. Paths with
    // no file name, or an empty path, come back unchanged.
    QTest::addColumn<QString>("expected");
    const QString tvr = QStringLiteral(".tvr");
    QTest::newRow("bare name") << "/home/a/x" << tvr << "/home/a/x.tvr";
    QTest::newRow("relative") << "x" << tvr << "x.tvr";
    QTest::newRow("dot in folder only") << "/home/a.b/x" << tvr << "/home/a.b/x.tvr";
    QTest::newRow("has the suffix") << "/home/a/x.tvr" << tvr << "/home/a/x.tvr";
    // Any other ending would be refused by Open, so it gets the suffix too.
    QTest::newRow("other extension") << "/home/a/notes.txt" << tvr << "/home/a/notes.txt.tvr";
    QTest::newRow("dot in the name") << "/home/a/J.Smith" << tvr << "/home/a/J.Smith.tvr";
    QTest::newRow("version number") << "/home/a/reading v1.2" << tvr << "/home/a/reading v1.2.tvr";
    // The comparison is case-sensitive, so ".TVR" does not count as the suffix.
    QTest::newRow("capital extension") << "/home/a/x.TVR" << tvr << "/home/a/x.TVR.tvr";
    QTest::newRow("suffix letters without dot") << "/home/a/footvr" << tvr << "/home/a/footvr.tvr";
    // A trailing dot is not doubled: "reading." becomes "reading.tvr".
    QTest::newRow("trailing dot") << "/home/a/reading." << tvr << "/home/a/reading.tvr";
    QTest::newRow("no file name") << "/home/a/" << tvr << "/home/a/";
    QTest::newRow("empty") << QString() << tvr << QString();
    QTest::newRow("pdf") << "/home/a/Asha"
                         << ".pdf"
                         << "/home/a/Asha.pdf";
    QTest::newRow("pdf kept") << "/home/a/Asha.pdf"
                              << ".pdf"
                              << "/home/a/Asha.pdf";
}

void TestSafeSave::suffixUnlessEndingInIt() {
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    QCOMPARE(WithSuffix(path, suffix), expected);
    // Applying the suffix a second time must change nothing, so the result is a fixed point.
    QCOMPARE(WithSuffix(expected, suffix), expected);
}

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"

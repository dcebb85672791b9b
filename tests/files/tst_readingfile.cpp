#include "files/readingfile.h"
#include "files/scramble.h"
#include "tests/files/specialfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <optional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

Q_DECLARE_METATYPE(ReadingFileStatus)
Q_DECLARE_METATYPE(SpecialFile)
Q_DECLARE_METATYPE(SaveTargetProblem)

namespace {

QByteArray Scrambled(const char* text) {
    return ScrambleText(QByteArray(text));
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in a folder, hidden files included, so a leftover temporary shows.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Clears the write bits of a file or folder and puts them back afterwards,
// so the temporary folder can still be removed.
class WriteProtected {
public:
    explicit WriteProtected(const QString& path) : m_path(path), m_old(QFile::permissions(path)) {
        QFile::setPermissions(m_path, m_old & ~(QFile::WriteOwner | QFile::WriteUser |
                                                QFile::WriteGroup | QFile::WriteOther));
    }
    ~WriteProtected() { QFile::setPermissions(m_path, m_old); }
    WriteProtected(const WriteProtected&) = delete;
    WriteProtected& operator=(const WriteProtected&) = delete;

private:
    QString m_path;
    QFileDevice::Permissions m_old;
};

// A save file whose disk fills up: it passes on the first bytes, then fails.
class FailingSaveFile : public QSaveFile {
public:
    FailingSaveFile(const QString& path, qint64 bytesBeforeFailure)
        : QSaveFile(path), m_left(bytesBeforeFailure) {}

protected:
    qint64 writeData(const char* data, qint64 len) override {
        const qint64 accepted = qMin(len, m_left);
        if (accepted > 0 && QSaveFile::writeData(data, accepted) != accepted)
            return -1;
        m_left -= accepted;
        return accepted < len ? -1 : len;
    }

private:
    qint64 m_left;
};

// A read-only stream that gives its head and then either fails or never ends.
class StreamDevice : public QIODevice {
public:
    StreamDevice(QByteArray head, std::optional<char> endlessFill)
        : m_head(std::move(head)), m_fill(endlessFill) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_pos < m_head.size()) {
            const qint64 n = qMin(maxSize, m_head.size() - m_pos);
            std::memcpy(data, m_head.constData() + m_pos, static_cast<size_t>(n));
            m_pos += n;
            return n;
        }
        if (!m_fill)
            return -1;
        std::memset(data, *m_fill, static_cast<size_t>(maxSize));
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_head;
    qsizetype m_pos = 0;
    std::optional<char> m_fill;
};

// Saves in a child process whose files may not grow past a limit, so the
// kernel itself refuses the write (EFBIG, as a full disk gives ENOSPC). The
// child ignores SIGXFSZ, as a program does that handles the error.
ReadingFileSaveResult SaveWithFileSizeLimit(rlim_t limit, const QString& path) {
    int channel[2];
    if (::pipe(channel) != 0)
        return {false, QStringLiteral("<no pipe>")};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        int status = 3;
        if (::setrlimit(RLIMIT_FSIZE, &size) == 0) {
            const ReadingFileSaveResult saved =
                SaveReadingFile(path, QStringLiteral("Tom"), QStringLiteral("7"));
            const QByteArray reason = saved.reason.toUtf8();
            status = ::write(channel[1], reason.constData(), size_t(reason.size())) == reason.size()
                         ? (saved.saved ? 0 : 1)
                         : 3;
        }
        ::_exit(status); // no exit handlers: they belong to the parent
    }
    ::close(channel[1]);
    QByteArray reason;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1)
        return {false, QStringLiteral("<child failed>")};
    return {WEXITSTATUS(status) == 0, QString::fromUtf8(reason)};
}

ReadingFileResult ParseBytes(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ParseReadingFile(buffer);
}

} // namespace

class TestReadingFile : public QObject {
    Q_OBJECT

private slots:
    void threeLetterNameWithCountSevenIsEightBytes();
    void saveThenLoadRestoresTheReading_data();
    void saveThenLoadRestoresTheReading();
    void parse_data();
    void parse();
    void readsOnlyTwoLinesOfAnEndlessStream_data();
    void readsOnlyTwoLinesOfAnEndlessStream();
    void readErrorIsUnreadable_data();
    void readErrorIsUnreadable();
    void largeFileWithoutCrIsNotAReadingFile();
    void missingFileOrFolderIsUnreadable();
    void emptyFileLoadsEmptyValues();
    void overwriteReplacesALongerFile();
    void saveIntoFolderThatIsAFileFails();
    void saveOntoReadOnlyFileIsRefused();
    void saveIntoReadOnlyFolderIsRefused_data();
    void saveIntoReadOnlyFolderIsRefused();
    void failedWriteLeavesNoTrace_data();
    void failedWriteLeavesNoTrace();
    void fileSizeLimitLeavesTheOldReading_data();
    void fileSizeLimitLeavesTheOldReading();
    void specialFilesAreNotRead_data();
    void specialFilesAreNotRead();
    void specialFilesAreNotReplaced_data();
    void specialFilesAreNotReplaced();
    void saveTargetChecks_data();
    void saveTargetChecks();
    void lostCharactersAreThoseTheFileChanges();
    void lostCharactersListedOnceInOrder_data();
    void lostCharactersListedOnceInOrder();
    void extensionCheckLooksAtLastThreeCharacters_data();
    void extensionCheckLooksAtLastThreeCharacters();
    void defaultSuffixUnlessEndingInIt_data();
    void defaultSuffixUnlessEndingInIt();
};

void TestReadingFile::threeLetterNameWithCountSevenIsEightBytes() {
    const QByteArray expected("\x7E\x80\x65\r\n\x48\r\n", 8); // "Tom" -> m o T, then "7"
    QCOMPARE(FormatReadingFile(QStringLiteral("Tom"), QStringLiteral("7")), expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tom.tvr"));
    QVERIFY(SaveReadingFile(path, QStringLiteral("Tom"), QStringLiteral("7")));
    QCOMPARE(ReadBytes(path), expected);
}

void TestReadingFile::saveThenLoadRestoresTheReading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lineCount");
    QTest::newRow("short name") << QStringLiteral("Al") << QStringLiteral("0");
    QTest::newRow("name with blank") << QStringLiteral("Mary Ann") << QStringLiteral("11");
    QTest::newRow("latin-1 letter") << QStringLiteral("Zo\u00EB") << QStringLiteral("5");
}

void TestReadingFile::saveThenLoadRestoresTheReading() {
    QFETCH(QString, name);
    QFETCH(QString, lineCount);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("reading.tvr"));

    QVERIFY(SaveReadingFile(path, name, lineCount));
    const ReadingFileResult loaded = LoadReadingFile(path);
    QCOMPARE(loaded.status, ReadingFileStatus::Ok);
    QCOMPARE(loaded.content.name, name);
    QCOMPARE(loaded.content.lineCount, lineCount);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("reading.tvr")});
}

void TestReadingFile::parse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadingFileStatus>("status");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lineCount");

    const QByteArray tom = Scrambled("Tom");
    const QByteArray seven = Scrambled("7");
    const auto ok = ReadingFileStatus::Ok;
    const auto notReading = ReadingFileStatus::NotAReadingFile;
    const QString Tom = QStringLiteral("Tom");
    const QString Seven = QStringLiteral("7");

    QTest::newRow("CR LF") << tom + "\r\n" + seven + "\r\n" << ok << Tom << Seven;
    QTest::newRow("CR only") << tom + "\r" + seven + "\r" << ok << Tom << Seven;
    // LF ends no line; as part of the line it falls below the scramble range.
    QTest::newRow("LF only") << tom + "\n" + seven + "\n"
                             << ok << QStringLiteral("7Tom") << QString();
    QTest::newRow("CR CR ends an empty line") << tom + "\r\r" + seven + "\r\n"
                                              << ok << Tom << QString();
    QTest::newRow("last line unended") << tom + "\r\n" + seven << ok << Tom << Seven;
    QTest::newRow("one line only") << tom + "\r\n" << ok << Tom << QString();
    QTest::newRow("empty file") << QByteArray() << ok << QString() << QString();
    QTest::newRow("third line ignored")
        << tom + "\r\n" + seven + "\r\n" + Scrambled("Ann") + "\r\nmore\r\n"
        << ok << Tom << Seven;

    // Line 1 lengths around likely read-chunk sizes put the CR LF across two
    // reads; line 2 sits at the bound, so an LF not skipped would push it over.
    const QByteArray r = Scrambled("a");
    const QString fullLine(kMaxReadingLineLength, QLatin1Char('a'));
    for (qsizetype length : {qsizetype(4095), qsizetype(4096), qsizetype(4097),
                             kMaxReadingLineLength - 1, kMaxReadingLineLength}) {
        QTest::addRow("line 1 of %lld", static_cast<long long>(length))
            << r.repeated(length) + "\r\n" + r.repeated(kMaxReadingLineLength) + "\r\n"
            << ok << QString(length, QLatin1Char('a')) << fullLine;
    }
    QTest::newRow("line 1 over the bound")
        << r.repeated(kMaxReadingLineLength + 1) + "\r\n" + seven + "\r\n"
        << notReading << QString() << QString();
    QTest::newRow("line 2 over the bound") << tom + "\r\n" + r.repeated(kMaxReadingLineLength + 1)
                                           << notReading << QString() << QString();
    QTest::newRow("line 3 over the bound ignored")
        << tom + "\r\n" + seven + "\r\n" + r.repeated(kMaxReadingLineLength * 2) << ok << Tom
        << Seven;
}

void TestReadingFile::parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(ReadingFileStatus, status);
    QFETCH(QString, name);
    QFETCH(QString, lineCount);

    const ReadingFileResult result = ParseBytes(bytes);
    QCOMPARE(result.status, status);
    QCOMPARE(result.content.name, name);
    QCOMPARE(result.content.lineCount, lineCount);
}

void TestReadingFile::readsOnlyTwoLinesOfAnEndlessStream_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<char>("fill");
    QTest::addColumn<ReadingFileStatus>("status");

    QTest::newRow("no CR ever") << QByteArray() << 'a' << ReadingFileStatus::NotAReadingFile;
    QTest::newRow("LF forever") << Scrambled("Tom") << '\n' << ReadingFileStatus::NotAReadingFile;
    QTest::newRow("two lines then endless junk")
        << Scrambled("Tom") + "\r\n" + Scrambled("7") + "\r\n"
        << 'a' << ReadingFileStatus::Ok;
}

// Stands in for a file of many gigabytes: reading it all would never return.
void TestReadingFile::readsOnlyTwoLinesOfAnEndlessStream() {
    QFETCH(QByteArray, head);
    QFETCH(char, fill);
    QFETCH(ReadingFileStatus, status);

    StreamDevice device(head, fill);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const ReadingFileResult result = ParseReadingFile(device);
    QCOMPARE(result.status, status);
    if (status == ReadingFileStatus::Ok) {
        QCOMPARE(result.content.name, QStringLiteral("Tom"));
        QCOMPARE(result.content.lineCount, QStringLiteral("7"));
    }
}

void TestReadingFile::readErrorIsUnreadable_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("at once") << QByteArray();
    QTest::newRow("inside line 1") << Scrambled("Tom");
    QTest::newRow("inside line 2") << Scrambled("Tom") + "\r\n" + Scrambled("1");
}

void TestReadingFile::readErrorIsUnreadable() {
    QFETCH(QByteArray, head);
    StreamDevice device(head, std::nullopt);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(ParseReadingFile(device).status, ReadingFileStatus::Unreadable);

    QBuffer notOpen;
    QCOMPARE(ParseReadingFile(notOpen).status, ReadingFileStatus::Unreadable);
}

void TestReadingFile::largeFileWithoutCrIsNotAReadingFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("big.tvr"));
    constexpr qint64 size = 4 * 1024 * 1024;
    QVERIFY(WriteBytes(path, QByteArray(size, 'a')));

    QCOMPARE(LoadReadingFile(path).status, ReadingFileStatus::NotAReadingFile);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(ParseReadingFile(file).status, ReadingFileStatus::NotAReadingFile);
    QVERIFY2(file.pos() < size / 4, "the reader went on well past the line bound");
}

void TestReadingFile::missingFileOrFolderIsUnreadable() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.tvr")));
    QCOMPARE(LoadReadingFile(dir.filePath(QStringLiteral("missing.tvr"))).status,
             ReadingFileStatus::Unreadable);
    QCOMPARE(LoadReadingFile(dir.filePath(QStringLiteral("folder.tvr"))).status,
             ReadingFileStatus::Unreadable);
}

void TestReadingFile::emptyFileLoadsEmptyValues() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("empty.tvr"));
    QVERIFY(WriteBytes(path, QByteArray()));

    const ReadingFileResult result = LoadReadingFile(path);
    QCOMPARE(result.status, ReadingFileStatus::Ok);
    QVERIFY(result.content.name.isEmpty());
    QVERIFY(result.content.lineCount.isEmpty());
}

void TestReadingFile::overwriteReplacesALongerFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("reading.tvr"));
    QVERIFY(SaveReadingFile(path, QStringLiteral("Bartholomew Jones"), QStringLiteral("11")));

    QVERIFY(SaveReadingFile(path, QStringLiteral("Tom"), QStringLiteral("7")));
    QCOMPARE(ReadBytes(path), FormatReadingFile(QStringLiteral("Tom"), QStringLiteral("7")));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("reading.tvr")});
}

// Holds for root too: no permission bit is involved.
void TestReadingFile::saveIntoFolderThatIsAFileFails() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString notAFolder = dir.filePath(QStringLiteral("notafolder"));
    QVERIFY(WriteBytes(notAFolder, "keep"));

    QVERIFY(!SaveReadingFile(notAFolder + QStringLiteral("/reading.tvr"), QStringLiteral("Tom"),
                             QStringLiteral("7")));
    QCOMPARE(ReadBytes(notAFolder), QByteArray("keep"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("notafolder")});
}

void TestReadingFile::saveOntoReadOnlyFileIsRefused() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("reading.tvr"));
    const QByteArray old = FormatReadingFile(QStringLiteral("Ann"), QStringLiteral("3"));
    QVERIFY(WriteBytes(path, old));
    WriteProtected guard(path);

    QVERIFY(!SaveReadingFile(path, QStringLiteral("Tom"), QStringLiteral("7")));
    QCOMPARE(ReadBytes(path), old);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("reading.tvr")});
}

void TestReadingFile::saveIntoReadOnlyFolderIsRefused_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("over an existing file") << true;
    QTest::newRow("as a new file") << false;
}

void TestReadingFile::saveIntoReadOnlyFolderIsRefused() {
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString path = folder + QStringLiteral("/reading.tvr");
    const QByteArray old = FormatReadingFile(QStringLiteral("Ann"), QStringLiteral("3"));
    if (targetExists)
        QVERIFY(WriteBytes(path, old));
    const QStringList before = Entries(folder);
    WriteProtected guard(folder);

    QVERIFY(!SaveReadingFile(path, QStringLiteral("Tom"), QStringLiteral("7")));
    QCOMPARE(Entries(folder), before);
    if (targetExists)
        QCOMPARE(ReadBytes(path), old);
}

void TestReadingFile::failedWriteLeavesNoTrace_data() {
    QTest::addColumn<qint64>("bytesBeforeFailure");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("saved");

    QTest::newRow("nothing written") << qint64(0) << true << false;
    QTest::newRow("line 1 written") << qint64(5) << true << false;
    QTest::newRow("last byte missing") << qint64(7) << true << false;
    QTest::newRow("part written, new file") << qint64(3) << false << false;
    QTest::newRow("no failure") << qint64(1000) << true << true;
}

// The disk filling up mid-write, which no permission bit can stand in for.
void TestReadingFile::failedWriteLeavesNoTrace() {
    QFETCH(qint64, bytesBeforeFailure);
    QFETCH(bool, targetExists);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("reading.tvr"));
    const QByteArray old = FormatReadingFile(QStringLiteral("Bartholomew"), QStringLiteral("3"));
    if (targetExists)
        QVERIFY(WriteBytes(path, old));

    {
        FailingSaveFile file(path, bytesBeforeFailure);
        const ReadingFileSaveResult result =
            WriteReadingFile(file, QStringLiteral("Tom"), QStringLiteral("7"));
        QCOMPARE(result.saved, saved);
        QCOMPARE(result.reason.isEmpty(), saved);
        // Checked while the file object still lives: nothing may wait for its destructor.
        const QStringList expected =
            targetExists || saved ? QStringList{QStringLiteral("reading.tvr")} : QStringList{};
        QCOMPARE(Entries(dir.path()), expected);
    }
    if (saved)
        QCOMPARE(ReadBytes(path), FormatReadingFile(QStringLiteral("Tom"), QStringLiteral("7")));
    else if (targetExists)
        QCOMPARE(ReadBytes(path), old);
}

void TestReadingFile::extensionCheckLooksAtLastThreeCharacters_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("x.tvr") << QStringLiteral("/home/a/x.tvr") << true;
    QTest::newRow("x.TVR") << QStringLiteral("/home/a/x.TVR") << false;
    QTest::newRow("x.Tvr") << QStringLiteral("x.Tvr") << false;
    QTest::newRow("x.txt") << QStringLiteral("/home/a/x.txt") << false;
    QTest::newRow("tvr alone") << QStringLiteral("tvr") << true;
    QTest::newRow("no dot") << QStringLiteral("/home/a/footvr") << true;
    QTest::newRow("trailing blank") << QStringLiteral("x.tvr ") << false;
    QTest::newRow("too short") << QStringLiteral("vr") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestReadingFile::extensionCheckLooksAtLastThreeCharacters() {
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(HasReadingFileExtension(path), accepted);
}

void TestReadingFile::defaultSuffixUnlessEndingInIt_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bare name") << QStringLiteral("/home/a/x") << QStringLiteral("/home/a/x.tvr");
    QTest::newRow("relative") << QStringLiteral("x") << QStringLiteral("x.tvr");
    QTest::newRow("dot in folder only")
        << QStringLiteral("/home/a.b/x") << QStringLiteral("/home/a.b/x.tvr");
    QTest::newRow("has tvr") << QStringLiteral("/home/a/x.tvr") << QStringLiteral("/home/a/x.tvr");
    // Any other ending would be refused by Open, so it gets the suffix too.
    QTest::newRow("other extension")
        << QStringLiteral("/home/a/notes.txt") << QStringLiteral("/home/a/notes.txt.tvr");
    QTest::newRow("dot in the name")
        << QStringLiteral("/home/a/J.Smith") << QStringLiteral("/home/a/J.Smith.tvr");
    QTest::newRow("version number")
        << QStringLiteral("/home/a/reading v1.2") << QStringLiteral("/home/a/reading v1.2.tvr");
    QTest::newRow("capital extension")
        << QStringLiteral("/home/a/x.TVR") << QStringLiteral("/home/a/x.TVR.tvr");
    QTest::newRow("tvr without dot")
        << QStringLiteral("/home/a/footvr") << QStringLiteral("/home/a/footvr.tvr");
    QTest::newRow("trailing dot") << QStringLiteral("/home/a/reading.")
                                  << QStringLiteral("/home/a/reading.tvr");
    QTest::newRow("no file name") << QStringLiteral("/home/a/") << QStringLiteral("/home/a/");
    QTest::newRow("empty") << QString() << QString();
}

void TestReadingFile::defaultSuffixUnlessEndingInIt() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(WithDefaultSuffix(path), expected);
    QCOMPARE(WithDefaultSuffix(expected), expected);
    if (!QFileInfo(expected).fileName().isEmpty())
        QVERIFY(HasReadingFileExtension(expected));
}

void TestReadingFile::fileSizeLimitLeavesTheOldReading_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no byte allowed") << 0 << true << false;
    QTest::newRow("half the file") << 4 << true << false;
    QTest::newRow("one byte short") << 7 << true << false;
    QTest::newRow("new file, one byte short") << 7 << false << false;
    QTest::newRow("room for all 8 bytes") << 8 << true << true;
}

// A real write failure from the kernel, which a truncate-and-write or a
// commit that ignores its flush would turn into a short file.
void TestReadingFile::fileSizeLimitLeavesTheOldReading() {
    QFETCH(int, limit);
    QFETCH(bool, targetExists);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("reading.tvr"));
    const QByteArray old = FormatReadingFile(QStringLiteral("Bartholomew"), QStringLiteral("3"));
    if (targetExists)
        QVERIFY(WriteBytes(path, old));

    const ReadingFileSaveResult result = SaveWithFileSizeLimit(rlim_t(limit), path);
    QCOMPARE(result.saved, saved);
    if (saved) {
        QCOMPARE(ReadBytes(path), FormatReadingFile(QStringLiteral("Tom"), QStringLiteral("7")));
        return;
    }
    QCOMPARE(result.reason, qt_error_string(EFBIG));
    QCOMPARE(Entries(dir.path()),
             targetExists ? QStringList{QStringLiteral("reading.tvr")} : QStringList{});
    if (targetExists)
        QCOMPARE(ReadBytes(path), old);
}

void TestReadingFile::specialFilesAreNotRead_data() {
    QTest::addColumn<SpecialFile>("kind");
    QTest::newRow("named pipe") << SpecialFile::Fifo;
    QTest::newRow("socket") << SpecialFile::Socket;
    QTest::newRow("character device") << SpecialFile::CharDevice;
}

// A pipe would block the open for ever and a device reads as an empty file;
// neither is a reading.
void TestReadingFile::specialFilesAreNotRead() {
    QFETCH(SpecialFile, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("special.tvr"));
    if (kind == SpecialFile::CharDevice)
        path = QStringLiteral("/dev/null");
    else
        QCOMPARE(MakeSpecialFile(kind, path), QString());

    ReadingFileResult result;
    {
        std::optional<PipeRescue> rescue;
        if (kind == SpecialFile::Fifo)
            rescue.emplace(path);
        result = LoadReadingFile(path);
    }
    QCOMPARE(result.status, ReadingFileStatus::NotAReadingFile);
    QCOMPARE(FileType(path), TypeBits(kind));
}

void TestReadingFile::specialFilesAreNotReplaced_data() {
    specialFilesAreNotRead_data();
}

void TestReadingFile::specialFilesAreNotReplaced() {
    QFETCH(SpecialFile, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("special.tvr"));
    const QString failure = MakeSpecialFile(kind, path);
    if (kind == SpecialFile::CharDevice && !failure.isEmpty())
        QSKIP("making a device node needs root");
    QCOMPARE(failure, QString());

    const ReadingFileSaveResult result =
        SaveReadingFile(path, QStringLiteral("Tom"), QStringLiteral("7"));
    QVERIFY(!result.saved);
    QCOMPARE(result.reason,
             QStringLiteral("This is not an ordinary file but a folder, device, pipe or socket."));
    QCOMPARE(FileType(path), TypeBits(kind));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("special.tvr")});
}

void TestReadingFile::saveTargetChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<SaveTargetProblem>("problem");
    QTest::addColumn<QString>("reason");
    QTest::newRow("new file") << "new.tvr" << SaveTargetProblem::None << QString();
    QTest::newRow("regular file") << "plain.tvr" << SaveTargetProblem::None << QString();
    QTest::newRow("missing folder") << "none/new.tvr" << SaveTargetProblem::NoFolder
                                    << QStringLiteral("The folder does not exist.");
    QTest::newRow("folder is a file") << "plain.tvr/new.tvr" << SaveTargetProblem::NoFolder
                                      << QStringLiteral("The folder does not exist.");
    QTest::newRow("write-protected file") << "locked.tvr" << SaveTargetProblem::FileWriteProtected
                                          << QStringLiteral("The file is write-protected.");
    QTest::newRow("write-protected folder")
        << "ro/new.tvr" << SaveTargetProblem::FolderWriteProtected
        << QStringLiteral("The folder is write-protected.");
    QTest::newRow("folder") << "folder.tvr" << SaveTargetProblem::NotARegularFile
                            << QStringLiteral("This is not an ordinary file but a folder, "
                                              "device, pipe or socket.");
    QTest::newRow("link to a pipe") << "link.tvr" << SaveTargetProblem::NotARegularFile
                                    << QStringLiteral("This is not an ordinary file but a "
                                                      "folder, device, pipe or socket.");
}

// Holds for root too: the owner-write bits decide, not access().
void TestReadingFile::saveTargetChecks() {
    QFETCH(QString, name);
    QFETCH(SaveTargetProblem, problem);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray old("keep\r\n");
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("plain.tvr")), old));
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("locked.tvr")), old));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.tvr")));
    QCOMPARE(MakeSpecialFile(SpecialFile::Fifo, dir.filePath(QStringLiteral("fifo"))), QString());
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("fifo")),
                        dir.filePath(QStringLiteral("link.tvr"))));
    WriteProtected lockedFile(dir.filePath(QStringLiteral("locked.tvr")));
    WriteProtected lockedFolder(dir.filePath(QStringLiteral("ro")));

    const QString path = dir.filePath(name);
    QCOMPARE(CheckSaveTarget(path), problem);
    const QStringList before = Entries(dir.path());
    const ReadingFileSaveResult result =
        SaveReadingFile(path, QStringLiteral("Tom"), QStringLiteral("7"));
    QCOMPARE(result.saved, problem == SaveTargetProblem::None);
    QCOMPARE(result.reason, reason);
    if (!result.saved) {
        QCOMPARE(Entries(dir.path()), before);
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("locked.tvr"))), old);
        QCOMPARE(FileType(dir.filePath(QStringLiteral("fifo"))), mode_t(S_IFIFO));
    }
}

// Checked against the file itself: every character from NUL to beyond Latin-1.
void TestReadingFile::lostCharactersAreThoseTheFileChanges() {
    for (char32_t code = 0; code < 0x300; ++code) {
        const QString name = QString::fromUcs4(&code, 1);
        QBuffer buffer;
        buffer.setData(FormatReadingFile(name, QStringLiteral("7")));
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const ReadingFileResult back = ParseReadingFile(buffer);
        QCOMPARE(back.status, ReadingFileStatus::Ok);
        QCOMPARE(back.content.lineCount, QStringLiteral("7"));
        QCOMPARE(KeptInReadingFile(name), back.content.name);
        QCOMPARE(CharactersLostInReadingFile(name),
                 back.content.name == name ? QStringList() : QStringList{name});
    }
}

void TestReadingFile::lostCharactersListedOnceInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lost");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << QStringLiteral("Asha Rao") << QStringList() << "Asha Rao";
    QTest::newRow("latin-1 that fits")
        << QStringLiteral("Zo\u00EB \u00EE") << QStringList() << QStringLiteral("Zo\u00EB \u00EE");
    QTest::newRow("umlaut dropped")
        << QStringLiteral("M\u00FCller") << QStringList{QStringLiteral("\u00FC")} << "Mller";
    QTest::newRow("outside latin-1")
        << QStringLiteral("\u0141ukasz") << QStringList{QStringLiteral("\u0141")} << "?ukasz";
    QTest::newRow("once each, in order")
        << QStringLiteral("\u00F6\u0141a\u00F6\u00FC\u0141")
        << QStringList{QStringLiteral("\u00F6"), QStringLiteral("\u0141"), QStringLiteral("\u00FC")}
        << "?a?";
    QTest::newRow("beyond one UTF-16 unit")
        << QStringLiteral("Al\U0001F600") << QStringList{QStringLiteral("\U0001F600")} << "Al?";
    QTest::newRow("first and last dropped code")
        << QStringLiteral("\u00EF\u00FF")
        << QStringList{QStringLiteral("\u00EF"), QStringLiteral("\u00FF")} << QString();
}

void TestReadingFile::lostCharactersListedOnceInOrder() {
    QFETCH(QString, name);
    QFETCH(QStringList, lost);
    QFETCH(QString, kept);
    QCOMPARE(CharactersLostInReadingFile(name), lost);
    QCOMPARE(KeptInReadingFile(name), kept);
}

QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"

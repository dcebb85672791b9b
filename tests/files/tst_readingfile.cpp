/*
 * Tests the two-line reading file: turning a name and a line count into bytes, saving them, and
 * loading and parsing them back, plus which name characters the format keeps. Parsing is driven
 * through ParseBytes and StreamDevice, so the line-ending rules, the per-line length bound and
 * read errors can be tried without disk files. LoadReadingFile cases cover missing paths, folders
 * and special files. Each data function feeds the test of the same name row by row through QFETCH,
 * so column names and types must match on both sides.
 */
#include "files/readingfile.h"
#include "files/scramble.h"
#include "tests/files/filehelpers.h"
#include "tests/files/specialfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <optional>

// Needed so these enums can be data-table columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(ReadingFileStatus)
Q_DECLARE_METATYPE(SpecialFile)

namespace {

// The bytes a plain-text line becomes in the file, so rows can be written from readable text.
QByteArray Scrambled(const char* text) {
    return ScrambleText(QByteArray(text));
}

// A read-only stream that gives its head and then either fails or never ends.
class StreamDevice : public QIODevice {
public:
    // The head is given first; with no fill, a read past the head fails, and with a fill every
    // later read fills the whole buffer with that byte and never reaches an end.
    StreamDevice(QByteArray head, std::optional<char> endlessFill)
        : m_head(std::move(head)), m_fill(endlessFill) {}
    // Sequential, so the reader cannot seek or learn a size and must stop on its own.
    bool isSequential() const override { return true; }

protected:
    // Hands out the head in pieces of at most maxSize, keeping m_pos: a 3-byte head read 2 at a
    // time gives 2, then 1 byte.
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_pos < m_head.size()) {
            const qint64 n = qMin(maxSize, m_head.size() - m_pos);
            std::memcpy(data, m_head.constData() + m_pos, static_cast<size_t>(n));
            m_pos += n;
            return n;
        }
        // Returning -1 from readData is how QIODevice reports a read error.
        if (!m_fill)
            return -1;
        std::memset(data, *m_fill, static_cast<size_t>(maxSize));
        return maxSize;
    }
    // Writes always fail; the device is only opened for reading.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_head;
    // How many head bytes have been handed out.
    qsizetype m_pos = 0;
    std::optional<char> m_fill;
};

// Takes the bytes by value so the QBuffer points at its own copy, which lives until the parse
// returns.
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
    void specialFilesAreNotRead_data();
    void specialFilesAreNotRead();
    void lostCharactersAreThoseTheFileChanges();
    void lostCharactersListedOnceInOrder_data();
    void lostCharactersListedOnceInOrder();
    void extensionCheckLooksAtLastThreeCharacters_data();
    void extensionCheckLooksAtLastThreeCharacters();
};

// Checks the formatted bytes directly, then that saving writes exactly those bytes and nothing
// else.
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

// The Entries check shows the save leaves no temporary file beside the saved one.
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

// CR is what ends a line here; each row gives the raw bytes and the status and two values expected
// back.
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
    // A last line with no CR still counts.
    QTest::newRow("last line unended") << tom + "\r\n" + seven << ok << Tom << Seven;
    QTest::newRow("one line only") << tom + "\r\n" << ok << Tom << QString();
    // An empty file is Ok with two empty values, not an error.
    QTest::newRow("empty file") << QByteArray() << ok << QString() << QString();
    // Reading stops after two lines, so the unscrambled "more" never matters.
    QTest::newRow("third line ignored")
        << tom + "\r\n" + seven + "\r\n" + Scrambled("Ann") + "\r\nmore\r\n"
        << ok << Tom << Seven;

    // Line 1 lengths around likely read-chunk sizes put the CR LF across two
    // reads; line 2 sits at the bound, so an LF not skipped would push it over.
    const QByteArray r = Scrambled("a");
    const QString fullLine(kMaxReadingLineLength, QLatin1Char('a'));
    // With length 4095 and 4096-byte reads, the CR is the last byte of the first read and the LF
    // the first byte of the second.
    for (qsizetype length : {qsizetype(4095), qsizetype(4096), qsizetype(4097),
                             kMaxReadingLineLength - 1, kMaxReadingLineLength}) {
        // addRow takes printf-style arguments, hence the cast to long long for %lld.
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

    // Values are compared on rejected rows too, so a rejected parse must leave them empty.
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
    // Ok only if the reader stops right after the second line ending.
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
    // The values are checked only when the parse should succeed.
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
    // A failure mid-line gives Unreadable rather than the partial text read so far.
    QCOMPARE(ParseReadingFile(device).status, ReadingFileStatus::Unreadable);

    // A device that was never opened is also Unreadable.
    QBuffer notOpen;
    QCOMPARE(ParseReadingFile(notOpen).status, ReadingFileStatus::Unreadable);
}

void TestReadingFile::largeFileWithoutCrIsNotAReadingFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("big.tvr"));
    // Four MiB of 'a' with no CR at all.
    constexpr qint64 size = 4 * 1024 * 1024;
    QVERIFY(WriteBytes(path, QByteArray(size, 'a')));

    QCOMPARE(LoadReadingFile(path).status, ReadingFileStatus::NotAReadingFile);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(ParseReadingFile(file).status, ReadingFileStatus::NotAReadingFile);
    // size / 4 is one MiB; a position below it shows reading stopped near the line bound, not at
    // the end of the file.
    QVERIFY2(file.pos() < size / 4, "the reader went on well past the line bound");
}

// A folder carrying the reading extension must fail like a missing file.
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
    // The longer name first, so a tail left from it would show in the byte comparison below.
    QVERIFY(SaveReadingFile(path, QStringLiteral("Bartholomew Jones"), QStringLiteral("11")));

    QVERIFY(SaveReadingFile(path, QStringLiteral("Tom"), QStringLiteral("7")));
    QCOMPARE(ReadBytes(path), FormatReadingFile(QStringLiteral("Tom"), QStringLiteral("7")));
    // Only the saved file remains: no leftover temporary.
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("reading.tvr")});
}

// Only the last three characters count, compared case by case with no dot needed; a trailing blank
// or a path under three characters fails.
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

void TestReadingFile::specialFilesAreNotRead_data() {
    QTest::addColumn<SpecialFile>("kind");
    QTest::newRow("named pipe") << SpecialFile::Fifo;
    QTest::newRow("socket") << SpecialFile::Socket;
    QTest::newRow("character device") << SpecialFile::CharDevice;
}

// A pipe would block the open for ever and a device reads as an empty file;
// neither is a reading.
void TestReadingFile::specialFilesAreNotRead() {
    // The character-device row reads the system /dev/null itself; the other kinds are made in the
    // test folder.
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
        // Only the pipe needs a rescue; it is destroyed at the end of this block, before the
        // checks, which lets its writer thread finish.
        std::optional<PipeRescue> rescue;
        if (kind == SpecialFile::Fifo)
            rescue.emplace(path);
        result = LoadReadingFile(path);
    }
    QCOMPARE(result.status, ReadingFileStatus::NotAReadingFile);
    // The special file must still be there and still of its kind, so loading did not replace or
    // remove it.
    QCOMPARE(FileType(path), TypeBits(kind));
}

// Checked against the file itself: every character from NUL to beyond Latin-1.
void TestReadingFile::lostCharactersAreThoseTheFileChanges() {
    // 0x300 covers NUL, all of Latin-1 and some code points beyond it, each tried as a
    // one-character name.
    for (char32_t code = 0; code < 0x300; ++code) {
        const QString name = QString::fromUcs4(&code, 1);
        QBuffer buffer;
        buffer.setData(FormatReadingFile(name, QStringLiteral("7")));
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const ReadingFileResult back = ParseReadingFile(buffer);
        QCOMPARE(back.status, ReadingFileStatus::Ok);
        QCOMPARE(back.content.lineCount, QStringLiteral("7"));
        // KeptInReadingFile must predict exactly the name that reading the file back gives.
        QCOMPARE(KeptInReadingFile(name), back.content.name);
        // With one character, the lost list is that character or empty, as the round trip shows.
        QCOMPARE(CharactersLostInReadingFile(name),
                 back.content.name == name ? QStringList() : QStringList{name});
    }
}

// Each lost character is listed once, in the order first seen: "once each, in order" gives ö, Ł, ü
// though ö and Ł occur twice; the emoji counts as one character though it takes two UTF-16 units.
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

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"

/*
 * Runs the built program as a child process and checks its exit status, its standard output and
 * error, the files it writes, and that it leaves nothing behind in a private home; the
 * window-system checks call the parser in this process instead. Program builds one environment at
 * construction, with no display, C.UTF-8 and private HOME and XDG folders. It starts the
 * executable through QProcess, optionally with a file-size limit or a failing fsync, or through
 * posix_spawn with byte arguments and custom standard streams. initTestCase fills m_files with the
 * fixture files that rows name through "@/". Each `_data` table feeds the function of the same
 * name through QFETCH.
 */
#include "cli/commandline.h"
#include "core/readingreport.h"
#include "core/signfields.h"
#include "files/readingfile.h"
#include "tests/files/filehelpers.h"
#include "tests/files/specialfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>

#include <sys/resource.h>

namespace {

// Outcome of one child run: status -1 means the child never finished in time or could not be
// spawned or waited for, -2 means it ended without exiting normally, anything else is its exit
// code.
struct Run {
    int status = -1;
    // Raw bytes as the child wrote them, so rows can compare them byte for byte or decode them as
    // UTF-8.
    QByteArray out;
    QByteArray err;
};

// The real program, with no display at all and a home of its own, so that a
// window, a lock or a settings file would show.
class Program {
public:
    // The environment is copied from this process once; later changes to this process's
    // environment, such as those windowSystemReachable makes, never reach the children.
    Program() {
        m_env = QProcessEnvironment::systemEnvironment();
        // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM all removed, the child has no window
        // system to reach, so a path that tried to open a window could not pass unnoticed.
        m_env.remove(QStringLiteral("DISPLAY"));
        m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The program's own English, whatever language the person running the tests reads.
        m_env.remove(QStringLiteral("LANGUAGE"));
        // LC_MESSAGES goes as well as LANGUAGE, so neither can choose a message language over
        // LC_ALL.
        m_env.remove(QStringLiteral("LC_MESSAGES"));
        // The system's reasons in the words the rows hold.
        m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // All three folders lie inside m_home, so Traces can list whatever the child creates in
        // any of them.
        m_env.insert(QStringLiteral("HOME"), m_home.filePath(QStringLiteral("home")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        // The folders must exist before any child starts, or the child would find its home and
        // config folders missing instead of empty.
        for (const char* folder : {"home", "config", "run"})
            QDir(m_home.path()).mkdir(QString::fromLatin1(folder));
        // Owner-only access on the runtime folder, as the XDG base directory rules ask of a
        // runtime folder.
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A file size limit refuses writes as a full disk would; a failing fsync
    // as a failing disk would. The program hears of either, and is not killed.
    Run Start(const QStringList& args, rlim_t fileSizeLimit = RLIM_INFINITY,
              bool fsyncFails = false) const {
        QProcess process;
        process.setProcessEnvironment(m_env);
        // The modifier runs in the child between fork and exec, so the limit and the fsync failure
        // apply only to the program, never to this test process; RLIM_INFINITY means no limit is
        // set at all.
        process.setChildProcessModifier([fileSizeLimit, fsyncFails] {
            if (fileSizeLimit != RLIM_INFINITY)
                LimitFileSize(fileSizeLimit);
            if (fsyncFails)
                FailFsync();
        });
        // TAVRIN_EXECUTABLE is a macro holding the path of the built program.
        process.start(QStringLiteral(TAVRIN_EXECUTABLE), args);
        Run run;
        // One minute at most; on timeout the child is killed and reaped so no process outlives the
        // run, and the result keeps status -1.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        // A crash or signal maps to -2, which no exit code can be, so rows expecting 0, 1 or 2
        // fail on it.
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    // How the child's standard streams are set up: by default standard output
    // and error go to files read back into the run; a setup may change them.
    using Streams = std::function<void(posix_spawn_file_actions_t&)>;

    // The same with arguments as bytes, which need not be UTF-8.
    Run StartRaw(const std::vector<QByteArray>& args, const Streams& setUp = {}) const {
        // A fresh folder per run holds the two stream files; it is removed when StartRaw returns,
        // after both have been read back.
        QTemporaryDir streams;
        const QByteArray out = QFile::encodeName(streams.filePath(QStringLiteral("out")));
        const QByteArray err = QFile::encodeName(streams.filePath(QStringLiteral("err")));
        // env owns the converted entries and must outlive posix_spawn, because envp only points
        // into it.
        std::vector<QByteArray> env;
        for (const QString& entry : m_env.toStringList())
            env.push_back(entry.toLocal8Bit());
        // argv[0] is the full path; the casts are there because posix_spawn takes non-const
        // pointers. argv points into args, which the caller keeps alive for the call.
        std::vector<char*> argv{const_cast<char*>(TAVRIN_EXECUTABLE)};
        for (const QByteArray& arg : args)
            argv.push_back(const_cast<char*>(arg.constData()));
        // posix_spawn needs both argv and envp to end in a null pointer.
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const QByteArray& entry : env)
            envp.push_back(const_cast<char*>(entry.constData()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptors 1 and 2 go to new files by default; the files start empty, so no truncation
        // flag is needed.
        posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT, 0600);
        // File actions apply in order, so a setup added here replaces the defaults: "closed 1"
        // closes descriptor 1 after it was opened, and an open on descriptor 1 closes the default
        // file first, leaving it empty.
        if (setUp)
            setUp(actions);
        pid_t child = -1;
        Run run;
        // posix_spawn, not posix_spawnp: the path is used as given and PATH is not searched.
        const int spawned =
            ::posix_spawn(&child, TAVRIN_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
        // The child has already applied the actions, so they can be destroyed at once.
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // If spawning failed, child stays -1 and the short-circuit skips waitpid; the run keeps
        // status -1.
        if (spawned != 0 || ::waitpid(child, &status, 0) != child)
            return run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        // When a setup moved standard output elsewhere, this file stays empty and so does run.out.
        run.out = ReadBytes(QFile::decodeName(out));
        run.err = ReadBytes(QFile::decodeName(err));
        return run;
    }

    // Nothing was left behind in the user's folders: no settings, no lock.
    QStringList Traces() const {
        QStringList traces;
        for (const char* folder : {"home", "config", "run"})
            for (const QString& entry : Entries(m_home.filePath(QString::fromLatin1(folder))))
                traces << QString::fromLatin1(folder) + QLatin1Char('/') + entry;
        return traces;
    }

private:
    // One private home for all runs of this Program, removed when the Program is destroyed.
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
};

// The field keys as the README promises them to scripts.
constexpr const char* kPromisedKeys[] = {
    "vedicName",
    "rulingPlanet",
    "englishName",
    "inbornNature",
    "symbol",
    "signColor",
    "typeOfSign",
    "gender",
    "fertility",
    "signCaste",
    "signPosition",
    "constituentCharacter",
    "partOfTheBody",
    "physique",
    "looks",
    "nature",
    "careerAndFinance",
    "loveAndDomesticLife",
    "compatibleWith",
    "notCompatibleWith",
    "health",
    "luckyDays",
    "luckyNumbers",
    "bestDirection",
    "luckyColors",
    "luckyGemstone",
    "bestPeriodOfActivity",
};
// kPromisedKeys holds 27 keys, so this proves kSignFieldCount is 27; adding a field without
// writing its promised key fails to compile.
static_assert(std::size(kPromisedKeys) == kSignFieldCount);

// Reads one field of a sign's row straight from the profile table, as Latin-1, independent of how
// the program formats it; sign indexes SignProfileTable.
QString Value(int sign, int field) {
    return QString::fromLatin1(SignProfileField(SignProfileTable[std::size_t(sign)], field));
}

} // namespace

// QTest runs initTestCase first, then each slot with every row of its `_data` table; m_files and
// m_program live as long as the object, so all slots share the fixtures and the home.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void arguments_data();
    void arguments();
    void jsonIsTheProfileTable_data();
    void jsonIsTheProfileTable();
    void textListsEveryFieldOnOneLine();
    void namesAreData_data();
    void namesAreData();
    void pdfGoesToItsFile_data();
    void pdfGoesToItsFile();
    void outputKeepsTheOldFileOnFailure_data();
    void outputKeepsTheOldFileOnFailure();
    void windowSystemReachable_data();
    void windowSystemReachable();
    void standardStreams_data();
    void standardStreams();

private:
    // Fixture folder, filled once by initTestCase; rows refer to it as "@/" before their path is
    // filled in.
    QTemporaryDir m_files;
    // One environment and one home for every QProcess or spawned run of the program.
    Program m_program;
};

// Each fixture is made for rows in arguments_data; any that cannot be written stops the whole run
// here.
void TestCommandLine::initTestCase() {
    QVERIFY(m_files.isValid());
    const auto place = [this](const char* name) { return m_files.filePath(QLatin1String(name)); };
    // A padded name: rows expect "Asha Rao", so the reader trims it; count 4 gives Capricorn.
    QVERIFY(WriteBytes(place("asha.tvr"),
                       FormatReadingFile(QStringLiteral("  Asha Rao "), QStringLiteral("4"))));
    // "04" has a leading zero, "11" is the largest count the rows accept, "12" the first one past
    // it.
    QVERIFY(WriteBytes(place("wrongcount.tvr"),
                       FormatReadingFile(QStringLiteral("Ann"), QStringLiteral("04"))));
    QVERIFY(WriteBytes(place("eleven.tvr"),
                       FormatReadingFile(QStringLiteral("Ann"), QStringLiteral("11"))));
    QVERIFY(WriteBytes(place("twelve.tvr"),
                       FormatReadingFile(QStringLiteral("Ann"), QStringLiteral("12"))));
    QVERIFY(WriteBytes(place("noname.tvr"),
                       FormatReadingFile(QStringLiteral("  "), QStringLiteral("4"))));
    // An empty file and one of plain text: neither is a reading.
    QVERIFY(WriteBytes(place("empty.tvr"), QByteArray()));
    QVERIFY(WriteBytes(place("garbage.tvr"), "garbage"));
    // Valid reading contents under a name that does not end in .tvr, for the "file of another
    // kind" row.
    QVERIFY(WriteBytes(place("reading.txt"),
                       FormatReadingFile(QStringLiteral("Ann"), QStringLiteral("4"))));
    // One line past the reader's bound and no line end: not a reading.
    QVERIFY(WriteBytes(place("huge.tvr"), QByteArray(kMaxReadingLineLength + 1, 'x')));
    // MakeSpecialFile is taken to succeed when it returns an empty string.
    QCOMPARE(MakeSpecialFile(SpecialFile::Fifo, place("pipe.tvr")), QString());
    // A folder with a reading's file name, for "is a directory" rows on both input and output.
    QVERIFY(QDir(m_files.path()).mkdir(QStringLiteral("folder.tvr")));
    QVERIFY(QDir(m_files.path()).mkdir(QStringLiteral("locked")));
    // Read and enter but no write: nothing can be created inside, so output into it is refused
    // with "Permission denied".
    QFile::setPermissions(place("locked"), QFile::ReadOwner | QFile::ExeOwner);
}

// Status 0 is success, 1 an input or output that cannot be read, written or is not a reading, 2
// wrong use of the options; arguments checks that only status 2 carries the help hint.
void TestCommandLine::arguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // What the one stream written must hold: stdout for 0, stderr otherwise.
    QTest::addColumn<QString>("expected");
    // Turns each row's C strings into UTF-8 arguments; the row's name is its tag.
    const auto row = [](const char* name, std::initializer_list<const char*> words, int status,
                        const char* expected) {
        QStringList args;
        for (const char* word : words)
            args << QString::fromUtf8(word);
        QTest::newRow(name) << args << status << QString::fromUtf8(expected);
    };
    // Each row's expected text is searched for with contains, so a fragment such as "(1 line):
    // Libra" checks just that part of the output.
    row("text, count 0", {"--reading", "Ann", "--lines", "0"}, 0,
        "Tavrin reading for Ann (0 lines): Virgo\n");
    row("text, count 11", {"--reading", "Ann", "--lines", "11", "--format", "text"}, 0,
        "Tavrin reading for Ann (11 lines): Leo\n");
    row("text, one line", {"--reading", "Ann", "--lines", "1"}, 0, "(1 line): Libra");
    row("json, count 0", {"--reading", "Ann", "--lines", "0", "--format", "json"}, 0,
        "\"sign\": \"Virgo\"");
    row("json, count 11", {"--reading", "Ann", "--lines=11", "--format=json"}, 0,
        "\"sign\": \"Leo\"");
    row("text from a file", {"--file", "@/asha.tvr"}, 0,
        "Tavrin reading for Asha Rao (4 lines): Capricorn\n");
    row("json from a file", {"--file", "@/asha.tvr", "--format", "json"}, 0,
        "\"name\": \"Asha Rao\"");
    row("file of 11 lines", {"--file", "@/eleven.tvr"}, 0,
        "Tavrin reading for Ann (11 lines): Leo\n");
    // Unlike the window, which shows such a file as some reading, a script
    // is told it is not one.
    row("file with a count not in the list", {"--file", "@/wrongcount.tvr"}, 1,
        "wrongcount.tvr: not a reading file: the line count '04' is not a whole number from 0 "
        "to 11\n");
    // Count 12 in a file is refused like "04": status 1, with the same message opening as the 0 to
    // 11 rule.
    row("file with count 12", {"--file", "@/twelve.tvr"}, 1, "the line count '12' is not");
    row("file with a blank name", {"--file", "@/noname.tvr"}, 1,
        "noname.tvr: not a reading file: the name is empty\n");
    row("empty file", {"--file", "@/empty.tvr"}, 1,
        "empty.tvr: not a reading file: the name is empty");
    row("file of garbage", {"--file", "@/garbage.tvr"}, 1,
        "garbage.tvr: not a reading file: the line count");
    // Empty file names are wrong use, status 2, not a missing file.
    row("empty file name", {"--file", ""}, 2, "--file needs a file name");
    row("empty output name", {"--reading", "Ann", "--lines", "3", "--output", ""}, 2,
        "--output needs a file name");
    row("output alone", {"--output", "x.txt"}, 2, "--output needs --reading or --file");
    // "-" names standard output, so the reading appears on stdout as without --output.
    row("output is standard output", {"--reading", "Ann", "--lines", "0", "--output", "-"}, 0,
        "Tavrin reading for Ann (0 lines): Virgo\n");
    row("input and output the same file", {"--file", "@/asha.tvr", "--output", "@/asha.tvr"}, 2,
        "--file and --output name the same file");
    // Qt's options are stepped over only in the window's mode, and only as options.
    row("Qt option as a value", {"--reading", "-title", "--lines", "4"}, 0,
        "Tavrin reading for -title (4 lines): Capricorn\n");
    // The message names the option with a single dash, even where it was given as
    // "--platform=offscreen".
    row("Qt option with a reading", {"--reading", "Ann", "--lines", "3", "-style", "fusion"}, 2,
        "-style is an option of the window; it does not go with --reading");
    row("Qt option with a file", {"--file", "@/asha.tvr", "--platform=offscreen"}, 2,
        "-platform is an option of the window; it does not go with --file");
    row("blank name", {"--reading", "   ", "--lines", "3"}, 2, "the name is empty");
    row("empty name", {"--reading", "", "--lines", "3"}, 2, "the name is empty");
    // On the command line, the same 0 to 11 rule gives status 2 instead: "12", "-1", "4x" and "04"
    // are each quoted back.
    row("count 12", {"--reading", "Ann", "--lines", "12"}, 2, "from 0 to 11, not '12'");
    row("count -1", {"--reading", "Ann", "--lines", "-1"}, 2, "from 0 to 11, not '-1'");
    row("count 4x", {"--reading", "Ann", "--lines", "4x"}, 2, "not '4x'");
    row("count 04", {"--reading", "Ann", "--lines", "04"}, 2, "not '04'");
    row("count missing", {"--reading", "Ann"}, 2, "--reading needs --lines");
    row("value missing", {"--reading", "Ann", "--lines"}, 2, "missing value after '--lines'");
    row("lines alone", {"--lines", "3"}, 2, "--lines needs --reading or --file");
    row("format alone", {"--format", "json"}, 2, "--format needs --reading or --file");
    row("unknown format", {"--reading", "Ann", "--lines", "3", "--format", "xml"}, 2,
        "unknown format 'xml'");
    row("pdf without output", {"--reading", "Ann", "--lines", "3", "--format", "pdf"}, 2,
        "--format pdf needs --output");
    row("reading and file", {"--reading", "Ann", "--lines", "3", "--file", "@/asha.tvr"}, 2,
        "cannot go together");
    row("lines with file", {"--file", "@/asha.tvr", "--lines", "3"}, 2, "goes with --reading");
    row("stray argument", {"--reading", "Ann", "--lines", "3", "extra"}, 2,
        "unexpected argument 'extra'");
    row("unknown option", {"--colour"}, 2, "unknown option 'colour'");
    row("unknown short option", {"-q"}, 2, "unknown option 'q'");
    // No hidden "--help-all": it is an unknown option like any other.
    row("help-all is gone", {"--help-all"}, 2, "unknown option 'help-all'");
    row("file is a pipe", {"--file", "@/pipe.tvr"}, 1, "pipe.tvr: not a reading file");
    // These system reasons are the C locale's texts, which LC_ALL in Program ensures.
    row("file is a folder", {"--file", "@/folder.tvr"}, 1, "folder.tvr: Is a directory\n");
    row("file is missing", {"--file", "@/missing.tvr"}, 1,
        "missing.tvr: No such file or directory\n");
    row("file is oversize", {"--file", "@/huge.tvr"}, 1, "huge.tvr: not a reading file");
    row("file of another kind", {"--file", "@/reading.txt"}, 1, "does not end in .tvr");
    // Relies on the "locked" folder from initTestCase.
    row("output into a refused folder",
        {"--reading", "Ann", "--lines", "3", "--output", "@/locked/out.txt"}, 1,
        "out.txt: Permission denied\n");
    row("output onto a folder", {"--reading", "Ann", "--lines", "3", "--output", "@/folder.tvr"}, 1,
        "folder.tvr: Is a directory\n");
    row("output into a missing folder",
        {"--reading", "Ann", "--lines", "3", "--output", "@/missing/out.txt"}, 1,
        "out.txt: No such file or directory\n");
    row("pdf into a refused folder",
        {"--reading", "Ann", "--lines", "3", "--format", "pdf", "--output", "@/locked/out.pdf"}, 1,
        "out.pdf: Permission denied\n");
    // The version row holds the whole expected version text; "-v" below checks its first line
    // only.
    row("version", {"--version"}, 0,
        "Tavrin 1.0\nCopyright (C) 2026 Velmora\nAll rights reserved. Velmora gives this program "
        "away free of charge; no\nother right to it is granted.\n");
    row("short version", {"-v"}, 0, "Tavrin 1.0\n");
    // A reading for two: its lines, its JSON, and wrong use of its options.
    row("two, text", {"--reading", "Asha", "--lines", "4", "--with", "Ravi", "--with-lines", "11"},
        0,
        "Tavrin reading for Asha (4 lines): Capricorn\nTavrin reading for Ravi (11 lines): Leo\n\n"
        "Capricorn names Leo in neither of its lists.\n"
        "Leo names Capricorn in neither of its lists.\nNeither sign lists the other.\n");
    // Starts with "{", so arguments compares the whole stdout exactly: counts 7 and 5 give Aries
    // and Aquarius, Aries lists Aquarius as compatible while Aquarius does not list Aries, and the
    // summary is "oneWay".
    row("two, json",
        {"--reading", "Ann", "--lines", "7", "--with", "Bo", "--with-lines", "5", "--format",
         "json"},
        0,
        // All of it: the keys in the documented order, language first.
        "{\n"
        "    \"language\": \"en\",\n"
        "    \"people\": [\n"
        "        {\n"
        "            \"name\": \"Ann\",\n"
        "            \"lines\": 7,\n"
        "            \"sign\": \"Aries\"\n"
        "        },\n"
        "        {\n"
        "            \"name\": \"Bo\",\n"
        "            \"lines\": 5,\n"
        "            \"sign\": \"Aquarius\"\n"
        "        }\n"
        "    ],\n"
        "    \"directions\": [\n"
        "        {\n"
        "            \"from\": \"Aries\",\n"
        "            \"to\": \"Aquarius\",\n"
        "            \"verdict\": \"compatible\"\n"
        "        },\n"
        "        {\n"
        "            \"from\": \"Aquarius\",\n"
        "            \"to\": \"Aries\",\n"
        "            \"verdict\": \"unlisted\"\n"
        "        }\n"
        "    ],\n"
        "    \"summary\": \"oneWay\"\n"
        "}\n");
    // The files give Capricorn and Leo, the same pair as the "two, text" row.
    row("two from files", {"--file", "@/asha.tvr", "--with-file", "@/eleven.tvr"}, 0,
        "Capricorn names Leo in neither of its lists.\n");
    row("two, partner count missing", {"--reading", "Ann", "--lines", "4", "--with", "Bo"}, 2,
        "--with needs --with-lines");
    row("two, partner count wrong",
        {"--reading", "Ann", "--lines", "4", "--with", "Bo", "--with-lines", "12"}, 2,
        "--with-lines takes a whole number from 0 to 11, not '12'");
    row("two, partner name blank",
        {"--reading", "Ann", "--lines", "4", "--with", "  ", "--with-lines", "1"}, 2,
        "the second name is empty");
    row("with without reading", {"--with", "Bo", "--with-lines", "3"}, 2,
        "--with needs --reading or --file");
    // The whole line is given so its exact form is checked: "tavrin: ", the message, the hint, one
    // newline.
    row("with-file alone", {"--with-file", "@/eleven.tvr"}, 2,
        "tavrin: --with-file needs --reading or --file (see 'tavrin --help')\n");
    row("with-lines beside file", {"--file", "@/asha.tvr", "--with-lines", "3"}, 2,
        "--with and --with-lines go with --reading; beside --file, use --with-file");
    row("with-lines beside two files",
        {"--file", "@/asha.tvr", "--with-file", "@/eleven.tvr", "--with-lines", "3"}, 2,
        "--with and --with-lines go with --reading; beside --file, use --with-file");
    row("with-lines without with", {"--reading", "Ann", "--lines", "4", "--with-lines", "3"}, 2,
        "--with-lines goes with --with");
    row("with-file with with",
        {"--file", "@/asha.tvr", "--with-file", "@/eleven.tvr", "--with", "Bo"}, 2,
        "beside --file, use --with-file");
    row("with-file beside reading",
        {"--reading", "Ann", "--lines", "4", "--with-file", "@/eleven.tvr"}, 2,
        "--with-file goes with --file, not --reading");
    row("with-file not a reading", {"--file", "@/asha.tvr", "--with-file", "@/empty.tvr"}, 1,
        "empty.tvr: not a reading file: the name is empty");
    row("with-file is the output",
        {"--file", "@/asha.tvr", "--with-file", "@/eleven.tvr", "--output", "@/eleven.tvr"}, 2,
        "tavrin: --with-file and --output name the same file (see 'tavrin --help')\n");
    // For help rows, arguments also checks that every stdout line is at most 80 characters wide.
    row("help", {"--help"}, 0, "  or:  tavrin --file READING.tvr [--with-file READING2.tvr]\n");
    // The short form gives the same help text; this row checks a line near its end.
    row("short help", {"-h"}, 0, "Report bugs to: support@velmora.example\n");
    row("language en from a file", {"--file", "@/asha.tvr", "--language", "en"}, 0,
        "Tavrin reading for Asha Rao (4 lines): Capricorn\n");
    // Only where it stands as an option: here it is the name.
    row("language as a name", {"--reading", "--language", "--lines", "4"}, 0,
        "Tavrin reading for --language (4 lines): Capricorn\n");
    row("language and the window's option",
        {"--reading", "Ann", "--lines", "4", "--language", "en", "-style", "fusion"}, 2,
        "-style is an option of the window; it does not go with --reading");
    // Once --help or --version is seen, nothing else counts.
    row("version before wrong use", {"--version", "--colour", "--lines"}, 0, "Tavrin 1.0\n");
    // Help still wins after --reading and an unknown format.
    row("help after wrong use", {"--reading", "Ann", "--help", "--format", "xml"}, 0,
        "Usage: tavrin [FILE.tvr]\n");
}

void TestCommandLine::arguments() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, expected);
    // Fills in the fixture folder, turning "@/asha.tvr" into the path of asha.tvr inside m_files.
    for (QString& arg : args)
        arg.replace(QStringLiteral("@/"), m_files.path() + QLatin1Char('/'));

    const Run run = m_program.Start(args);
    QCOMPARE(run.status, status);
    // Width is counted in UTF-16 units of the decoded line; the line itself is the failure
    // message.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        for (const QByteArray& line : run.out.split('\n'))
            QVERIFY2(QString::fromUtf8(line).size() <= 80, line.constData());
    }
    // Success writes only to stdout: stderr must be empty.
    if (status == 0) {
        // A row holding a whole JSON document holds all that is written.
        if (expected.startsWith(QLatin1Char('{')))
            QCOMPARE(QString::fromUtf8(run.out), expected);
        QVERIFY2(run.out.contains(expected.toUtf8()), run.out.left(300).constData());
        QCOMPARE(run.err, QByteArray());
    } else {
        // Nothing on stdout; one line on stderr, named, with a hint for wrong use.
        QCOMPARE(run.out, QByteArray());
        // Failure is one line on stderr: it opens with the program's name, holds exactly one
        // newline, and that newline ends it.
        QVERIFY2(run.err.startsWith("tavrin: "), run.err.constData());
        QVERIFY2(run.err.endsWith('\n') && run.err.count('\n') == 1, run.err.constData());
        QVERIFY2(run.err.contains(expected.toUtf8()), run.err.constData());
        // The hint appears exactly when the status is 2, so an input or output failure never
        // points at --help.
        QCOMPARE(run.err.contains("see 'tavrin --help'"), status == 2);
    }
    // Checked after every row, so a row that leaves a settings file or lock fails even when its
    // output is right.
    QCOMPARE(m_program.Traces(), QStringList());
}

// One row per count from 0 to kLargestLineCount inclusive, tagged with the count.
void TestCommandLine::jsonIsTheProfileTable_data() {
    QTest::addColumn<int>("count");
    for (int count = 0; count <= kLargestLineCount; ++count)
        QTest::addRow("%d", count) << count;
}

// Field by field against the table, in order, with the stable keys.
void TestCommandLine::jsonIsTheProfileTable() {
    QFETCH(int, count);
    const Run run = m_program.Start({QStringLiteral("--reading"), QStringLiteral("Asha Rao"),
                                     QStringLiteral("--lines"), QString::number(count),
                                     QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    // An empty or malformed stdout fails on the parse error below, not on a missing key.
    const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The sign comes from the same calculation the program uses, and is taken to have a value for
    // every count in range.
    const int sign = *ComputeAscendant(std::int16_t(count));
    // The keys in the documented order, each object's as written.
    const QRegularExpression key(QStringLiteral("^ *\"([a-z]+)\": "),
                                 QRegularExpression::MultilineOption);
    QStringList keys;
    for (auto it = key.globalMatch(QString::fromUtf8(run.out)); it.hasNext();)
        keys << it.next().captured(1);
    // The five top-level keys come first, then the first field's key, page and caption in that
    // order.
    QCOMPARE(keys.mid(0, 8), (QStringList{QStringLiteral("name"), QStringLiteral("lines"),
                                          QStringLiteral("sign"), QStringLiteral("language"),
                                          QStringLiteral("fields"), QStringLiteral("key"),
                                          QStringLiteral("page"), QStringLiteral("caption")}));
    // Five top-level keys plus four per field: with 27 fields, 5 + 4 × 27 = 113 matches, so no key
    // is missing or repeated.
    QCOMPARE(keys.size(), 5 + 4 * kSignFieldCount);
    QCOMPARE(object.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    QCOMPARE(object.value(QStringLiteral("name")).toString(), QStringLiteral("Asha Rao"));
    // The fallback of -1 is outside 0 to 11, so a missing or non-number "lines" cannot pass.
    QCOMPARE(object.value(QStringLiteral("lines")).toInt(-1), count);
    // Field 2 is "englishName" among the promised keys, so the sign's name must equal that field
    // of its row.
    QCOMPARE(object.value(QStringLiteral("sign")).toString(), Value(sign, 2));
    const QJsonArray fields = object.value(QStringLiteral("fields")).toArray();
    QCOMPARE(fields.size(), kSignFieldCount);
    for (int k = 0; k < kSignFieldCount; ++k) {
        const QJsonObject field = fields.at(k).toObject();
        // Each field is checked against the shared field table for key, caption and page title,
        // and against the profile table for its value.
        const SignField& facts = kSignFields[std::size_t(k)];
        QCOMPARE(field.value(QStringLiteral("key")).toString(), QLatin1String(facts.key));
        // Written out here once, as the promise to scripts they are.
        QCOMPARE(field.value(QStringLiteral("key")).toString(),
                 QLatin1String(kPromisedKeys[std::size_t(k)]));
        QCOMPARE(field.value(QStringLiteral("caption")).toString(), QLatin1String(facts.caption));
        QCOMPARE(field.value(QStringLiteral("page")).toString(),
                 QLatin1String(kSignPageTitles[std::size_t(facts.page)]));
        QCOMPARE(field.value(QStringLiteral("value")).toString(), Value(sign, k));
    }
}

// The heading, then every page title followed by its fields, one line each.
void TestCommandLine::textListsEveryFieldOnOneLine() {
    // Count 4 names Capricorn; row 9 of the profile table is taken as that sign's row for the
    // values below.
    const Run run = m_program.Start({QStringLiteral("--reading"), QStringLiteral("Asha Rao"),
                                     QStringLiteral("--lines"), QStringLiteral("4")});
    QCOMPARE(run.status, 0);
    QStringList expected{QStringLiteral("Tavrin reading for Asha Rao (4 lines): Capricorn")};
    // Starting at -1, the first field always opens a page: a blank line, then its title.
    int page = -1;
    for (int k = 0; k < kSignFieldCount; ++k) {
        const SignField& facts = kSignFields[std::size_t(k)];
        if (facts.page != page) {
            page = facts.page;
            expected << QString() << QLatin1String(kSignPageTitles[std::size_t(page)]);
        }
        expected << QLatin1String(facts.caption) + QLatin1String(": ") + Value(9, k);
    }
    // The output ends in a newline, so splitting it leaves one empty string at the end; the exact
    // comparison then rules out extra lines.
    expected << QString();
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n')), expected);
}

// textHeading is what the text heading must contain; for a failing row it is what stderr must
// contain.
void TestCommandLine::namesAreData_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("textHeading");
    QTest::newRow("escape sequence") << QByteArray("Ann\x1b[2J\x07") << 0
                                     << QByteArray("Ann\xe2\x90\x9b[2J\xe2\x90\x87 (3 lines)");
    // C1 controls have no stand-in of their own: the replacement character.
    QTest::newRow("C1 control and DEL") << QByteArray("Ann\xc2\x9b"
                                                      "2J\x7f")
                                        << 0
                                        << QByteArray("Tavrin reading for Ann\xef\xbf\xbd"
                                                      "2J\xe2\x90\xa1 (3 lines)");
    QTest::newRow("line break") << QByteArray("Ann\nBob") << 0
                                << QByteArray("Ann\xe2\x90\x8a"
                                              "Bob (3 lines)");
    // Bytes that are not UTF-8 are wrong use, status 2.
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9") << 2 << QByteArray("not UTF-8");
    // The kernel takes at most 128 KiB in one argument.
    QTest::newRow("very long") << QByteArray(100000, 'a') << 0 << QByteArray(100000, 'a');
    QTest::newRow("non-latin") << QByteArray("\xd0\x90\xd0\xbd\xd1\x8f") << 0
                               << QByteArray("\xd0\x90\xd0\xbd\xd1\x8f (3 lines)");
    // What JSON itself escapes: given back as typed.
    QTest::newRow("quotes") << QByteArray("Ann \"Bo\" Rao") << 0
                            << QByteArray("Tavrin reading for Ann \"Bo\" Rao (3 lines)");
    QTest::newRow("backslashes") << QByteArray("Ann\\Rao\\") << 0
                                 << QByteArray("Tavrin reading for Ann\\Rao\\ (3 lines)");
}

// Control characters never reach the terminal raw: text shows stand-ins,
// JSON escapes them and gives the name back exactly, for one or for two.
void TestCommandLine::namesAreData() {
    // StartRaw passes the name as bytes, unchanged.
    QFETCH(QByteArray, name);
    QFETCH(int, status);
    QFETCH(QByteArray, textHeading);
    // The text run puts --lines before --reading; the three runs must agree on the status.
    const Run text = m_program.StartRaw({"--lines", "3", "--reading", name});
    const Run json = m_program.StartRaw({"--lines", "3", "--reading", name, "--format", "json"});
    const Run two = m_program.StartRaw({"--reading", name, "--lines", "3", "--with", name,
                                        "--with-lines", "3", "--format", "json"});
    QCOMPARE(text.status, status);
    QCOMPARE(json.status, status);
    QCOMPARE(two.status, status);
    // On refusal, the text run names the reason on stderr and neither the text nor the two-person
    // run writes stdout.
    if (status != 0) {
        QVERIFY2(text.err.contains(textHeading), text.err.constData());
        QCOMPARE(text.out, QByteArray());
        QCOMPARE(two.out, QByteArray());
        return;
    }
    QVERIFY(text.out.contains(textHeading));
    const QString heading = QString::fromUtf8(text.out.left(text.out.indexOf('\n')));
    // The heading's characters are checked one by one; a failure reports the offending character's
    // code.
    for (const QChar c : heading)
        QVERIFY2(c.category() != QChar::Other_Control, qPrintable(QString::number(c.unicode())));
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The JSON name decodes back to exactly the bytes given.
    QCOMPARE(object.value(QStringLiteral("name")).toString(), QString::fromUtf8(name));
    // No raw ESC byte reaches the JSON output: it only appears escaped.
    QVERIFY(!json.out.contains('\x1b'));
    // In the two-person document, both people carry the same name.
    const QJsonArray people =
        QJsonDocument::fromJson(two.out, &error).object().value(QStringLiteral("people")).toArray();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(people.size(), 2);
    for (const QJsonValue& person : people)
        QCOMPARE(person.toObject().value(QStringLiteral("name")).toString(),
                 QString::fromUtf8(name));
    QVERIFY(!two.out.contains('\x1b'));
}

void TestCommandLine::pdfGoesToItsFile_data() {
    QTest::addColumn<QStringList>("source");
    QTest::newRow("reading") << QStringList{QStringLiteral("--reading"), QStringLiteral("Asha Rao"),
                                            QStringLiteral("--lines"), QStringLiteral("4")};
    QTest::newRow("file") << QStringList{QStringLiteral("--file"), QStringLiteral("@/asha.tvr")};
}

// With no display at all, a whole PDF lands in its file and nothing on stdout.
void TestCommandLine::pdfGoesToItsFile() {
    QFETCH(QStringList, source);
    for (QString& arg : source)
        arg.replace(QStringLiteral("@/"), m_files.path() + QLatin1Char('/'));
    // A fresh folder, so the PDF must be the only entry there afterwards and a leftover temporary
    // file would show.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reading.pdf"));
    const Run run =
        m_program.Start(source + QStringList{QStringLiteral("--format"), QStringLiteral("pdf"),
                                             QStringLiteral("--output"), path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    const QByteArray pdf = ReadBytes(path);
    // A whole PDF: it opens with the header and, once trailing whitespace is trimmed, ends with
    // the end-of-file marker.
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("reading.pdf")});
    QCOMPARE(m_program.Traces(), QStringList());
}

// limit is a file size in bytes, or -1 for a failing fsync with no size limit; status is the
// expected exit code.
void TestCommandLine::outputKeepsTheOldFileOnFailure_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("status");
    // -1: every byte fits, and fsync fails as on a failing disk.
    QTest::newRow("text, full disk") << "text" << 100 << 1;
    QTest::newRow("json, full disk") << "json" << 100 << 1;
    QTest::newRow("pdf, full disk") << "pdf" << 4096 << 1;
    QTest::newRow("text, fsync fails") << "text" << -1 << 1;
    QTest::newRow("pdf, fsync fails") << "pdf" << -1 << 1;
    // Status 0: outputKeepsTheOldFileOnFailure then passes no limit at all, so this row's limit is
    // never used.
    QTest::newRow("text, room enough") << "text" << 1 << 0;
}

// A write the kernel refuses part way leaves the old file byte for byte.
void TestCommandLine::outputKeepsTheOldFileOnFailure() {
    QFETCH(QString, format);
    QFETCH(int, limit);
    QFETCH(int, status);
    // Own folder, so any temporary file left beside the output would show in its entries.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out"));
    const QByteArray old("the old file\n");
    QVERIFY(WriteBytes(path, old));
    // Status 0 and limit -1 both give RLIM_INFINITY; limit -1 also makes fsync fail; otherwise the
    // limit holds, e.g. 100 bytes for "text, full disk".
    const Run run = m_program.Start(
        {QStringLiteral("--reading"), QStringLiteral("Ann"), QStringLiteral("--lines"),
         QStringLiteral("3"), QStringLiteral("--format"), format, QStringLiteral("--output"), path},
        status == 0 || limit < 0 ? RLIM_INFINITY : rlim_t(limit), limit < 0);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QByteArray());
    // Exactly one entry afterwards: nothing else left beside the output.
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("out")});
    if (status == 0) {
        // Replaced on success: JSON opens with "{", text and PDF rows with the heading.
        QVERIFY(ReadBytes(path).startsWith(format == QLatin1String("json") ? "{" : "Tavrin"));
        return;
    }
    // On failure the old bytes stay, byte for byte.
    QCOMPARE(ReadBytes(path), old);
    // The system's text for EIO after a failing fsync, for EFBIG after the size limit.
    QVERIFY2(run.err.contains(qt_error_string(limit < 0 ? EIO : EFBIG).toUtf8()),
             run.err.constData());
}

void TestCommandLine::standardStreams_data() {
    QTest::addColumn<QByteArrayList>("args");
    // What the child gets: "append" puts standard output on the end of a
    // file holding "keep me", "full" on /dev/full, "closed N" closes N,
    // "terminal" puts it on a terminal; "held" has this process hold a
    // descriptor on a file holding "keep me", as a calling shell holds its
    // log, named @held through /proc and @link through a link to that.
    QTest::addColumn<QString>("streams");
    // status is the exit code; error must appear in stderr, or stderr must be empty when error is.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("error");
    // What the file behind standard output, or --output, holds afterwards.
    QTest::addColumn<QByteArray>("file");
    // Count 0 gives Virgo, as in the text rows of arguments_data.
    const QByteArrayList reading{"--reading", "Ann", "--lines", "0"};
    // Appended output follows the old line instead of replacing it.
    const QByteArray text = "keep me\nTavrin reading for Ann (0 lines): Virgo\n";
    QTest::newRow("/dev/stdout appended to a file")
        << reading + QByteArrayList{"--output", "/dev/stdout"} << "append" << 0 << QByteArray()
        << text;
    QTest::newRow("/dev/fd/1 appended to a file")
        << reading + QByteArrayList{"--output", "/dev/fd/1"} << "append" << 0 << QByteArray()
        << text;
    QTest::newRow("- appended to a file")
        << reading + QByteArrayList{"--output", "-"} << "append" << 0 << QByteArray() << text;
    // /dev/full refuses every write with "No space left on device".
    QTest::newRow("standard output full")
        << reading << "full" << 1
        << QByteArray("tavrin: standard output: No space left on device\n") << QByteArray();
    QTest::newRow("help to a full standard output")
        << QByteArrayList{"--help"} << "full" << 1
        << QByteArray("tavrin: standard output: No space left on device\n") << QByteArray();
    // With descriptor 1 closed, writes fail with "Bad file descriptor".
    QTest::newRow("standard output closed")
        << reading << "closed 1" << 1
        << QByteArray("tavrin: standard output: Bad file descriptor\n") << QByteArray();
    QTest::newRow("version to a closed standard output")
        << QByteArrayList{"--version"} << "closed 1" << 1
        << QByteArray("tavrin: standard output: Bad file descriptor\n") << QByteArray();
    // The output's temporary file must not become descriptor 2 and take messages.
    QTest::newRow("standard error closed")
        << reading + QByteArrayList{"--output", "@out"} << "closed 2" << 0 << QByteArray()
        << QByteArray("Tavrin reading for Ann (0 lines): Virgo\n");
    QTest::newRow("standard input closed")
        << reading + QByteArrayList{"--output", "@out"} << "closed 0" << 0 << QByteArray()
        << QByteArray("Tavrin reading for Ann (0 lines): Virgo\n");
    // A FIFO nobody reads: opening it for output fails, and the path's last part begins the
    // message.
    QTest::newRow("pipe with no reader")
        << reading + QByteArrayList{"--output", "@pipe"} << "" << 1
        << QByteArray("pipe: No such device or address\n") << QByteArray();
    // Refused before any byte is written.
    QTest::newRow("pdf to a terminal")
        << reading + QByteArrayList{"--format", "pdf", "--output", "-"} << "terminal" << 1
        << QByteArray("tavrin: standard output: a PDF is not written to a terminal\n")
        << QByteArray();
    // Checked as a prefix: the old line, then a PDF header.
    QTest::newRow("pdf to a file through standard output")
        << reading + QByteArrayList{"--format", "pdf", "--output", "-"} << "append" << 0
        << QByteArray() << QByteArray("keep me\n%PDF-1.5");
    // The output's name as given, bytes and all, as --file takes it.
    QTest::newRow("output name not UTF-8")
        << reading + QByteArrayList{"--output", "@caf\xe9.txt"} << "" << 0 << QByteArray()
        << QByteArray("Tavrin reading for Ann (0 lines): Virgo\n");
    // "append input" puts standard output on the end of in.tvr itself, so output and input are one
    // file.
    QTest::newRow("reading file appended to itself")
        << QByteArrayList{"--file", "@in.tvr", "--output", "/dev/stdout"} << "append input" << 2
        << QByteArray("--file and --output name the same file") << QByteArray();
    QTest::newRow("reading file as standard output")
        << QByteArrayList{"--file", "@in.tvr"} << "append input" << 2
        << QByteArray("tavrin: standard output is the reading file given to --file (see 'tavrin "
                      "--help')\n")
        << QByteArray();
    // The same refusal for the second reading file.
    QTest::newRow("second reading file as standard output")
        << QByteArrayList{"--file", "@other.tvr", "--with-file", "@in.tvr"} << "append input" << 2
        << QByteArray("tavrin: standard output is the reading file given to --with-file (see "
                      "'tavrin --help')\n")
        << QByteArray();
    // Another process's descriptor reaches its file anew: appended to, never
    // replaced by a new file, so the log keeps its earlier lines.
    QTest::newRow("another process's descriptor on a log")
        << reading + QByteArrayList{"--output", "@held"} << "held" << 0 << QByteArray() << text;
    QTest::newRow("a link to another process's descriptor on a log")
        << reading + QByteArrayList{"--output", "@link"} << "held" << 0 << QByteArray() << text;
    QTest::newRow("pdf through a link to another process's descriptor")
        << reading + QByteArrayList{"--format", "pdf", "--output", "@link"} << "held" << 0
        << QByteArray() << QByteArray("keep me\n%PDF-1.5");
    // Found before the application object opens descriptors of its own, one
    // of which would otherwise take the number.
    QTest::newRow("closed descriptor 3")
        << reading + QByteArrayList{"--output", "/dev/fd/3"} << "closed 3" << 1
        << QByteArray("tavrin: /dev/fd/3: Bad file descriptor\n") << QByteArray();
    QTest::newRow("pdf to closed descriptor 3")
        << reading + QByteArrayList{"--format", "pdf", "--output", "/dev/fd/3"} << "closed 3" << 1
        << QByteArray("tavrin: /dev/fd/3: Bad file descriptor\n") << QByteArray();
}

// Standard streams as a shell may hand them over: closed, full, a file
// opened for appending, a terminal.
void TestCommandLine::standardStreams() {
    QFETCH(QByteArrayList, args);
    QFETCH(QString, streams);
    QFETCH(int, status);
    QFETCH(QByteArray, error);
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    // Paths as bytes, as the spawned program and ::open take them.
    const auto place = [&dir](const char* name) {
        return QFile::encodeName(dir.filePath(QLatin1String(name)));
    };
    QCOMPARE(MakeSpecialFile(SpecialFile::Fifo, dir.filePath(QStringLiteral("pipe"))), QString());
    // in.tvr is kept for later comparison: a failing row that appends to it must leave it
    // unchanged.
    const QByteArray reading = FormatReadingFile(QStringLiteral("Ann"), QStringLiteral("4"));
    QVERIFY(WriteBytes(QFile::decodeName(place("in.tvr")), reading));
    QVERIFY(WriteBytes(QFile::decodeName(place("other.tvr")),
                       FormatReadingFile(QStringLiteral("Bo"), QStringLiteral("7"))));
    // The file whose contents the row checks, "out" in dir unless a case below changes it.
    QByteArray target = place("out");
    if (streams.startsWith(QLatin1String("append"))) {
        // "append input" points standard output at in.tvr and leaves it as it is; plain "append"
        // first writes "keep me" to "out".
        if (streams.endsWith(QLatin1String("input")))
            target = place("in.tvr");
        else
            QVERIFY(WriteBytes(QFile::decodeName(target), "keep me\n"));
    }
    // Held at the start of the file, not for appending, as '>' leaves it.
    int held = -1;
    if (streams == QLatin1String("held")) {
        QVERIFY(WriteBytes(QFile::decodeName(target), "keep me\n"));
        // Opened without O_APPEND, so at offset 0; O_CLOEXEC keeps the child from inheriting it,
        // so the child reaches the file only through the /proc path.
        held = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        const QByteArray path =
            "/proc/" + QByteArray::number(::getpid()) + "/fd/" + QByteArray::number(held);
        // A link to the /proc path, for the "@link" rows.
        QVERIFY(QFile::link(QFile::decodeName(path), QFile::decodeName(place("link"))));
    }
    // "@held" becomes this process's descriptor path under /proc; every other "@name" becomes a
    // path in dir, e.g. "@out" becomes dir's path followed by "/out".
    for (QByteArray& arg : args) {
        if (arg == "@held")
            arg = "/proc/" + QByteArray::number(::getpid()) + "/fd/" + QByteArray::number(held);
        else if (arg.startsWith('@'))
            arg = QFile::encodeName(dir.path()) + '/' + arg.mid(1);
    }
    // Rows with no stream setup write to the file named last, e.g. the FIFO or the name that is
    // not UTF-8, so that file becomes the target.
    if (streams.isEmpty() && args.last().startsWith(QFile::encodeName(dir.path())))
        target = args.last();
    int terminal = -1;
    QByteArray terminalName;
    if (streams == QLatin1String("terminal")) {
        // The child opens the pseudo-terminal's other end named by ptsname; grantpt and unlockpt
        // must succeed first, and O_NOCTTY keeps it from becoming a controlling terminal.
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        terminalName = ::ptsname(terminal);
    }
    const Run run =
        m_program.StartRaw({args.begin(), args.end()}, [&](posix_spawn_file_actions_t& actions) {
            if (streams.startsWith(QLatin1String("append")))
                posix_spawn_file_actions_addopen(&actions, 1, target.constData(),
                                                 O_WRONLY | O_APPEND, 0);
            else if (streams == QLatin1String("full"))
                posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            else if (streams == QLatin1String("terminal"))
                posix_spawn_file_actions_addopen(&actions, 1, terminalName.constData(),
                                                 O_WRONLY | O_NOCTTY, 0);
            else if (streams.startsWith(QLatin1String("closed")))
                posix_spawn_file_actions_addclose(&actions, streams.back().digitValue());
        });
    // Both are closed only after the child has finished, so the terminal and the held file stayed
    // open for the whole run.
    if (terminal >= 0)
        ::close(terminal);
    if (held >= 0)
        ::close(held);
    QCOMPARE(run.status, status);
    QVERIFY2(error.isEmpty() ? run.err.isEmpty() : run.err.contains(error), run.err.constData());
    // The only failing rows that append point at in.tvr, which must come back exactly as written.
    if (status != 0 && streams.startsWith(QLatin1String("append")))
        QCOMPARE(ReadBytes(QFile::decodeName(target)), reading);
    if (!file.isEmpty()) {
        QFile written;
        // Opened with ::open from bytes, so a target name that is not UTF-8 still works; QFile
        // then owns the descriptor and closes it.
        const int fd = ::open(target.constData(), O_RDONLY);
        QVERIFY(fd >= 0 && written.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        const QByteArray bytes = written.readAll();
        QVERIFY2(bytes.startsWith(file), bytes.left(100).constData());
    }
}

// namedBy is where the platform name came from: the variable, the option, or empty when neither
// named one.
void TestCommandLine::windowSystemReachable_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("platformVariable");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("reachable");
    // Whether a box shown there reaches a screen someone looks at.
    QTest::addColumn<bool>("seen");
    QTest::addColumn<QString>("namedBy");
    const QStringList none;
    const QString variable = QStringLiteral("QT_QPA_PLATFORM");
    const QString option = QStringLiteral("-platform");
    QTest::newRow("nothing") << none << QByteArray() << QByteArray() << QByteArray() << false
                             << false << QString();
    QTest::newRow("DISPLAY") << none << QByteArray() << QByteArray(":0") << QByteArray() << true
                             << true << QString();
    QTest::newRow("WAYLAND_DISPLAY") << none << QByteArray() << QByteArray()
                                     << QByteArray("wayland-0") << true << true << QString();
    QTest::newRow("offscreen") << none << QByteArray("offscreen") << QByteArray() << QByteArray()
                               << true << false << variable;
    QTest::newRow("offscreen with options")
        << none << QByteArray("offscreen:fontconfig") << QByteArray() << QByteArray() << true
        << false << variable;
    QTest::newRow("minimal, with a display") << none << QByteArray("minimal") << QByteArray(":0")
                                             << QByteArray() << true << false << variable;
    QTest::newRow("xcb without DISPLAY") << none << QByteArray("xcb") << QByteArray()
                                         << QByteArray("wayland-0") << false << false << variable;
    QTest::newRow("wayland-egl without WAYLAND_DISPLAY")
        << none << QByteArray("wayland-egl") << QByteArray(":0") << QByteArray() << false << false
        << variable;
    QTest::newRow("wayland-egl with WAYLAND_DISPLAY")
        << none << QByteArray("wayland-egl") << QByteArray() << QByteArray("wayland-0") << true
        << true << variable;
    QTest::newRow("wayland, then xcb") << none << QByteArray("wayland;xcb") << QByteArray(":0")
                                       << QByteArray() << true << true << variable;
    // A platform name the parser does not know counts as reachable and seen, leaving the choice to
    // Qt.
    QTest::newRow("unknown to us: Qt decides")
        << none << QByteArray("bogus") << QByteArray() << QByteArray() << true << true << variable;
    // -platform outranks the variable, both as a separate value and in the "=" form.
    QTest::newRow("-platform over the variable")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
        << QByteArray("xcb") << QByteArray() << QByteArray() << true << false << option;
    QTest::newRow("-platform=xcb over the variable")
        << QStringList{QStringLiteral("-platform=xcb")} << QByteArray("offscreen") << QByteArray()
        << QByteArray() << false << false << option;
    // -display names a display even with none in the environment.
    QTest::newRow("-display names one")
        << QStringList{QStringLiteral("-display"), QStringLiteral(":3"), QStringLiteral("f.tvr")}
        << QByteArray() << QByteArray() << QByteArray() << true << true << QString();
}

// Runs the parser in this process, with the rows' variables set here.
void TestCommandLine::windowSystemReachable() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, platformVariable);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, reachable);
    QFETCH(bool, seen);
    QFETCH(QString, namedBy);
    // An empty value unsets the variable instead of setting it empty.
    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", platformVariable);
    set("DISPLAY", x11);
    set("WAYLAND_DISPLAY", wayland);
    // argv[0] is "tavrin"; argv points into bytes, which holds the storage for the call.
    std::vector<QByteArray> bytes{"tavrin"};
    for (const QString& arg : args)
        bytes.push_back(arg.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& arg : bytes)
        argv.push_back(arg.data());
    const CommandLine line = ParseCommandLine(int(argv.size()), argv.data());
    // Every row must parse to the window's mode before the window system is judged.
    QCOMPARE(line.mode, CommandLine::Mode::Window);
    const WindowSystem found = FindWindowSystem(line);
    QCOMPARE(found.reachable, reachable);
    QCOMPARE(found.seen, seen);
    QCOMPARE(found.namedBy, namedBy);
    // Puts QT_QPA_PLATFORM back to offscreen after each row; DISPLAY and WAYLAND_DISPLAY stay as
    // the last row left them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs with a QCoreApplication, so this process needs no display of its own.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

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
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <spawn.h>

#include <sys/resource.h>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The real program, with no display at all and a home of its own, so that a
// window, a lock or a settings file would show.
class Program {
public:
    Program() {
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.remove(QStringLiteral("DISPLAY"));
        m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_env.insert(QStringLiteral("HOME"), m_home.filePath(QStringLiteral("home")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        for (const char* folder : {"home", "config", "run"})
            QDir(m_home.path()).mkdir(QString::fromLatin1(folder));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    Run Start(const QStringList& args, rlim_t fileSizeLimit = RLIM_INFINITY) const {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setChildProcessModifier([fileSizeLimit] {
            // As a full disk would: the kernel refuses the write, and the
            // program hears of it instead of being killed.
            if (fileSizeLimit != RLIM_INFINITY) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit size{fileSizeLimit, fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &size);
            }
        });
        process.start(QStringLiteral(TAVRIN_EXECUTABLE), args);
        Run run;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    // The same with arguments as bytes, which need not be UTF-8.
    Run StartRaw(const std::vector<QByteArray>& args) const {
        QTemporaryDir streams;
        const QByteArray out = QFile::encodeName(streams.filePath(QStringLiteral("out")));
        const QByteArray err = QFile::encodeName(streams.filePath(QStringLiteral("err")));
        std::vector<QByteArray> env;
        for (const QString& entry : m_env.toStringList())
            env.push_back(entry.toLocal8Bit());
        std::vector<char*> argv{const_cast<char*>(TAVRIN_EXECUTABLE)};
        for (const QByteArray& arg : args)
            argv.push_back(const_cast<char*>(arg.constData()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const QByteArray& entry : env)
            envp.push_back(const_cast<char*>(entry.constData()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT, 0600);
        pid_t child = -1;
        Run run;
        const int spawned =
            ::posix_spawn(&child, TAVRIN_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || ::waitpid(child, &status, 0) != child)
            return run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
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
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
};

QString Value(int sign, int field) {
    return QString::fromLatin1(SignProfileField(SignProfileTable[std::size_t(sign)], field));
}

} // namespace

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

private:
    QTemporaryDir m_files;
    Program m_program;
};

void TestCommandLine::initTestCase() {
    QVERIFY(m_files.isValid());
    const auto place = [this](const char* name) { return m_files.filePath(QLatin1String(name)); };
    QVERIFY(WriteBytes(place("asha.tvr"),
                       FormatReadingFile(QStringLiteral("  Asha Rao "), QStringLiteral("4"))));
    QVERIFY(WriteBytes(place("wrongcount.tvr"),
                       FormatReadingFile(QStringLiteral("Ann"), QStringLiteral("04"))));
    QVERIFY(WriteBytes(place("reading.txt"),
                       FormatReadingFile(QStringLiteral("Ann"), QStringLiteral("4"))));
    // One line past the reader's bound and no line end: not a reading.
    QVERIFY(WriteBytes(place("huge.tvr"), QByteArray(kMaxReadingLineLength + 1, 'x')));
    QCOMPARE(MakeSpecialFile(SpecialFile::Fifo, place("pipe.tvr")), QString());
    QVERIFY(QDir(m_files.path()).mkdir(QStringLiteral("folder.tvr")));
    QVERIFY(QDir(m_files.path()).mkdir(QStringLiteral("locked")));
    QFile::setPermissions(place("locked"), QFile::ReadOwner | QFile::ExeOwner);
}

void TestCommandLine::arguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // What the one stream written must hold: stdout for 0, stderr otherwise.
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, std::initializer_list<const char*> words, int status,
                        const char* expected) {
        QStringList args;
        for (const char* word : words)
            args << QString::fromUtf8(word);
        QTest::newRow(name) << args << status << QString::fromUtf8(expected);
    };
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
    // As the window's list does, a count it does not hold leaves the first entry.
    row("file with a count not in the list", {"--file", "@/wrongcount.tvr"}, 0, "(0 lines): Virgo");
    row("blank name", {"--reading", "   ", "--lines", "3"}, 2, "the name is empty");
    row("empty name", {"--reading", "", "--lines", "3"}, 2, "the name is empty");
    row("count 12", {"--reading", "Ann", "--lines", "12"}, 2, "from 0 to 11, not '12'");
    row("count -1", {"--reading", "Ann", "--lines", "-1"}, 2, "from 0 to 11, not '-1'");
    row("count 4x", {"--reading", "Ann", "--lines", "4x"}, 2, "not '4x'");
    row("count 04", {"--reading", "Ann", "--lines", "04"}, 2, "not '04'");
    row("count missing", {"--reading", "Ann"}, 2, "--reading needs --lines");
    row("value missing", {"--reading", "Ann", "--lines"}, 2, "Missing value after '--lines'");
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
    row("unknown option", {"--colour"}, 2, "Unknown option 'colour'");
    row("unknown short option", {"-q"}, 2, "Unknown option 'q'");
    row("file is a pipe", {"--file", "@/pipe.tvr"}, 1, "pipe.tvr: not a reading file");
    row("file is a folder", {"--file", "@/folder.tvr"}, 1, "folder.tvr: cannot be read");
    row("file is missing", {"--file", "@/missing.tvr"}, 1, "missing.tvr: cannot be read");
    row("file is oversize", {"--file", "@/huge.tvr"}, 1, "huge.tvr: not a reading file");
    row("file of another kind", {"--file", "@/reading.txt"}, 1, "does not end in .tvr");
    row("output into a refused folder",
        {"--reading", "Ann", "--lines", "3", "--output", "@/locked/out.txt"}, 1,
        "out.txt: The folder is write-protected.");
    row("output onto a folder", {"--reading", "Ann", "--lines", "3", "--output", "@/folder.tvr"}, 1,
        "not an ordinary file");
    row("pdf into a refused folder",
        {"--reading", "Ann", "--lines", "3", "--format", "pdf", "--output", "@/locked/out.pdf"}, 1,
        "out.pdf: The folder is write-protected.");
    row("version", {"--version"}, 0, "Tavrin 1.0\n");
    row("help", {"--help"}, 0, "--reading <NAME>");
}

void TestCommandLine::arguments() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, expected);
    for (QString& arg : args)
        arg.replace(QStringLiteral("@/"), m_files.path() + QLatin1Char('/'));

    const Run run = m_program.Start(args);
    QCOMPARE(run.status, status);
    if (status == 0) {
        QVERIFY2(run.out.contains(expected.toUtf8()), run.out.left(300).constData());
        QCOMPARE(run.err, QByteArray());
    } else {
        // Nothing on stdout; one line on stderr, named, with a hint for wrong use.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("tavrin: "), run.err.constData());
        QVERIFY2(run.err.endsWith('\n') && run.err.count('\n') == 1, run.err.constData());
        QVERIFY2(run.err.contains(expected.toUtf8()), run.err.constData());
        QCOMPARE(run.err.contains("see 'tavrin --help'"), status == 2);
    }
    QCOMPARE(m_program.Traces(), QStringList());
}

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
    const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const int sign = *ComputeAscendant(std::int16_t(count));
    QCOMPARE(object.keys(), (QStringList{QStringLiteral("fields"), QStringLiteral("lines"),
                                         QStringLiteral("name"), QStringLiteral("sign")}));
    QCOMPARE(object.value(QStringLiteral("name")).toString(), QStringLiteral("Asha Rao"));
    QCOMPARE(object.value(QStringLiteral("lines")).toInt(-1), count);
    QCOMPARE(object.value(QStringLiteral("sign")).toString(), Value(sign, 2));
    const QJsonArray fields = object.value(QStringLiteral("fields")).toArray();
    QCOMPARE(fields.size(), kSignFieldCount);
    for (int k = 0; k < kSignFieldCount; ++k) {
        const QJsonObject field = fields.at(k).toObject();
        const SignField& facts = kSignFields[std::size_t(k)];
        QCOMPARE(field.value(QStringLiteral("key")).toString(), QLatin1String(facts.key));
        QCOMPARE(field.value(QStringLiteral("caption")).toString(), QLatin1String(facts.caption));
        QCOMPARE(field.value(QStringLiteral("page")).toString(),
                 QLatin1String(kSignPageTitles[std::size_t(facts.page)]));
        QCOMPARE(field.value(QStringLiteral("value")).toString(), Value(sign, k));
    }
}

// The heading, then every page title followed by its fields, one line each.
void TestCommandLine::textListsEveryFieldOnOneLine() {
    const Run run = m_program.Start({QStringLiteral("--reading"), QStringLiteral("Asha Rao"),
                                     QStringLiteral("--lines"), QStringLiteral("4")});
    QCOMPARE(run.status, 0);
    QStringList expected{QStringLiteral("Tavrin reading for Asha Rao (4 lines): Capricorn")};
    int page = -1;
    for (int k = 0; k < kSignFieldCount; ++k) {
        const SignField& facts = kSignFields[std::size_t(k)];
        if (facts.page != page) {
            page = facts.page;
            expected << QString() << QLatin1String(kSignPageTitles[std::size_t(page)]);
        }
        expected << QLatin1String(facts.caption) + QLatin1String(": ") + Value(9, k);
    }
    expected << QString();
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n')), expected);
}

void TestCommandLine::namesAreData_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("textHeading");
    QTest::newRow("escape sequence") << QByteArray("Ann\x1b[2J\x07") << 0
                                     << QByteArray("Ann\xe2\x90\x9b[2J\xe2\x90\x87 (3 lines)");
    QTest::newRow("line break") << QByteArray("Ann\nBob") << 0
                                << QByteArray("Ann\xe2\x90\x8a"
                                              "Bob (3 lines)");
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9") << 2 << QByteArray("not UTF-8");
    // The kernel takes at most 128 KiB in one argument.
    QTest::newRow("very long") << QByteArray(100000, 'a') << 0 << QByteArray(100000, 'a');
    QTest::newRow("non-latin") << QByteArray("\xd0\x90\xd0\xbd\xd1\x8f") << 0
                               << QByteArray("\xd0\x90\xd0\xbd\xd1\x8f (3 lines)");
}

// Control characters never reach the terminal raw: text shows stand-ins,
// JSON escapes them and gives the name back exactly.
void TestCommandLine::namesAreData() {
    QFETCH(QByteArray, name);
    QFETCH(int, status);
    QFETCH(QByteArray, textHeading);
    const Run text = m_program.StartRaw({"--lines", "3", "--reading", name});
    const Run json = m_program.StartRaw({"--lines", "3", "--reading", name, "--format", "json"});
    QCOMPARE(text.status, status);
    QCOMPARE(json.status, status);
    if (status != 0) {
        QVERIFY2(text.err.contains(textHeading), text.err.constData());
        QCOMPARE(text.out, QByteArray());
        return;
    }
    QVERIFY(text.out.contains(textHeading));
    for (char c = 0; c < 32; ++c)
        QVERIFY(!text.out.left(text.out.indexOf('\n')).contains(c));
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    QCOMPARE(object.value(QStringLiteral("name")).toString(), QString::fromUtf8(name));
    QVERIFY(!json.out.contains('\x1b'));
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
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reading.pdf"));
    const Run run =
        m_program.Start(source + QStringList{QStringLiteral("--format"), QStringLiteral("pdf"),
                                             QStringLiteral("--output"), path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    const QByteArray pdf = ReadBytes(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("reading.pdf")});
    QCOMPARE(m_program.Traces(), QStringList());
}

void TestCommandLine::outputKeepsTheOldFileOnFailure_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("status");
    QTest::newRow("text, full disk") << "text" << 100 << 1;
    QTest::newRow("json, full disk") << "json" << 100 << 1;
    QTest::newRow("pdf, full disk") << "pdf" << 4096 << 1;
    QTest::newRow("text, room enough") << "text" << 1 << 0;
}

// A write the kernel refuses part way leaves the old file byte for byte.
void TestCommandLine::outputKeepsTheOldFileOnFailure() {
    QFETCH(QString, format);
    QFETCH(int, limit);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out"));
    const QByteArray old("the old file\n");
    QVERIFY(WriteBytes(path, old));
    const Run run = m_program.Start(
        {QStringLiteral("--reading"), QStringLiteral("Ann"), QStringLiteral("--lines"),
         QStringLiteral("3"), QStringLiteral("--format"), format, QStringLiteral("--output"), path},
        status == 0 ? RLIM_INFINITY : rlim_t(limit));
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("out")});
    if (status == 0) {
        QVERIFY(ReadBytes(path).startsWith(format == QLatin1String("json") ? "{" : "Tavrin"));
        return;
    }
    QCOMPARE(ReadBytes(path), old);
    QVERIFY2(run.err.contains(qt_error_string(EFBIG).toUtf8()), run.err.constData());
}

void TestCommandLine::windowSystemReachable_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("platformVariable");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("reachable");
    const QStringList none;
    QTest::newRow("nothing") << none << QByteArray() << QByteArray() << QByteArray() << false;
    QTest::newRow("DISPLAY") << none << QByteArray() << QByteArray(":0") << QByteArray() << true;
    QTest::newRow("WAYLAND_DISPLAY")
        << none << QByteArray() << QByteArray() << QByteArray("wayland-0") << true;
    QTest::newRow("offscreen") << none << QByteArray("offscreen") << QByteArray() << QByteArray()
                               << true;
    QTest::newRow("offscreen with options")
        << none << QByteArray("offscreen:fontconfig") << QByteArray() << QByteArray() << true;
    QTest::newRow("xcb without DISPLAY")
        << none << QByteArray("xcb") << QByteArray() << QByteArray("wayland-0") << false;
    QTest::newRow("wayland, then xcb")
        << none << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray() << true;
    QTest::newRow("-platform over the variable")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
        << QByteArray("xcb") << QByteArray() << QByteArray() << true;
    QTest::newRow("-platform=xcb over the variable")
        << QStringList{QStringLiteral("-platform=xcb")} << QByteArray("offscreen") << QByteArray()
        << QByteArray() << false;
    QTest::newRow("-display names one")
        << QStringList{QStringLiteral("-display"), QStringLiteral(":3"), QStringLiteral("f.tvr")}
        << QByteArray() << QByteArray() << QByteArray() << true;
}

void TestCommandLine::windowSystemReachable() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, platformVariable);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, reachable);
    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", platformVariable);
    set("DISPLAY", x11);
    set("WAYLAND_DISPLAY", wayland);
    std::vector<QByteArray> bytes{"tavrin"};
    for (const QString& arg : args)
        bytes.push_back(arg.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& arg : bytes)
        argv.push_back(arg.data());
    const CommandLine line = ParseCommandLine(int(argv.size()), argv.data());
    QCOMPARE(line.mode, CommandLine::Mode::Window);
    QCOMPARE(WindowSystemReachable(line), reachable);
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

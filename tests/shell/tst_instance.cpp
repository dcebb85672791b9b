// The single-instance rule with real processes: the program itself and a
// probe that runs only the guard, in a private runtime and settings folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kAlreadyRunning = "message: Application is already running\n";
const QByteArray kCheckFile = "message: Please Check The File.\n";
constexpr int kWaitMs = 15000;

// A started process and everything it has printed so far.
struct Child {
    QProcess process;
    QByteArray out, err;
    QByteArray stdOut() { return out += process.readAllStandardOutput(); }
    QByteArray stdErr() { return err += process.readAllStandardError(); }
    bool running() const { return process.state() != QProcess::NotRunning; }
    bool finish() { return process.waitForFinished(kWaitMs) && process.exitCode() == 0; }
};

// A raw client of the running instance's socket.
int Connect(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/socket"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One user's world: runtime folder, settings folder, and the processes in it.
class World {
public:
    World() {
        QDir(m_root.path()).mkpath(QStringLiteral("run"));
        ::chmod(QFile::encodeName(runtime()).constData(), 0700);
    }
    ~World() {
        for (auto& child : m_children) {
            child->process.kill();
            child->process.waitForFinished();
        }
    }
    QString runtime() const { return m_root.filePath(QStringLiteral("run")); }
    QString folder() const { return runtime() + QLatin1Char('/') + QLatin1String(TAVRIN_APP_ID); }
    QString settingsFile() const {
        return m_root.filePath(QStringLiteral("config/Tavrin/tavrin.conf"));
    }
    QString path(const char* name) const { return m_root.filePath(QLatin1String(name)); }

    Child* start(const QString& program, const QStringList& args) {
        auto child = std::make_unique<Child>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TAVRIN_MESSAGES_TO_STDERR"), QStringLiteral("1"));
        child->process.setProcessEnvironment(env);
        child->process.setWorkingDirectory(m_root.path());
        child->process.start(program, args);
        m_children.push_back(std::move(child));
        return m_children.back().get();
    }
    Child* tavrin(const QStringList& args = {}) {
        return start(QStringLiteral(TAVRIN_EXECUTABLE), args);
    }
    Child* probe(const QStringList& args = {}) {
        return start(QStringLiteral(PROBE_EXECUTABLE), QStringList{folder()} + args);
    }
    // Some instance has claimed the place, listens, and has recorded its first date.
    bool ready() {
        return QTest::qWaitFor(
            [&] {
                const int fd = Connect(folder());
                if (fd >= 0)
                    ::close(fd);
                return fd >= 0 && QFile::exists(settingsFile());
            },
            kWaitMs);
    }

private:
    QTemporaryDir m_root;
    std::vector<std::unique_ptr<Child>> m_children;
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Send(const QString& folder, const QByteArray& bytes) {
    const int fd = Connect(folder);
    QVERIFY(fd >= 0);
    QCOMPARE(::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL),
             ssize_t(bytes.size()));
    ::close(fd);
}

QByteArray Handed(const QString& path) {
    return "file " + path.toUtf8().toHex() + '\n';
}

} // namespace

class TestInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartIsRefused();
    void killedInstanceDoesNotBlock();
    void simultaneousStartsLeaveOne();
    void fileGoesToRunningInstance();
    void childOutlivingInstanceDoesNotHoldLock();
    void handOverTakesOnlyPaths();
    void placesBelongToTheUser();
};

void TestInstance::secondStartIsRefused() {
    World world;
    Child* first = world.tavrin();
    QVERIFY(world.ready());
    const QByteArray settings = ReadAll(world.settingsFile());
    QVERIFY(!settings.isEmpty());

    Child* second = world.tavrin();
    QVERIFY(second->finish());
    QCOMPARE(second->stdErr().count(kAlreadyRunning), 1);
    // The running instance heard nothing and its settings are as they were.
    QVERIFY(first->running());
    QCOMPARE(ReadAll(world.settingsFile()), settings);
    QVERIFY(first->stdErr().isEmpty());
}

void TestInstance::killedInstanceDoesNotBlock() {
    World world;
    Child* killed = world.tavrin();
    QVERIFY(world.ready());
    killed->process.kill(); // SIGKILL: no clean-up at all
    QVERIFY(killed->process.waitForFinished(kWaitMs));
    QVERIFY(QFile::exists(world.folder() + QStringLiteral("/socket")));

    Child* next = world.tavrin();
    QVERIFY(world.ready());
    // It runs, and holds the instance: a further start is refused.
    Child* refused = world.tavrin();
    QVERIFY(refused->finish());
    QCOMPARE(refused->stdErr(), kAlreadyRunning);
    QVERIFY(next->running());
    QVERIFY(next->stdErr().isEmpty());
}

void TestInstance::simultaneousStartsLeaveOne() {
    for (int round = 0; round < 5; ++round) {
        World world;
        std::vector<Child*> started;
        for (int i = 0; i < 4; ++i)
            started.push_back(world.tavrin());
        QVERIFY(world.ready());
        int refused = 0;
        Child* survivor = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(std::count_if(started.begin(), started.end(),
                                               [](Child* c) { return !c->running(); }) == 3,
                                 kWaitMs);
        for (Child* child : started) {
            if (child->running()) {
                survivor = child;
                continue;
            }
            QCOMPARE(child->process.exitCode(), 0);
            QCOMPARE(child->stdErr(), kAlreadyRunning);
            ++refused;
        }
        QCOMPARE(refused, 3);
        QVERIFY(survivor && survivor->stdErr().isEmpty());
    }
}

void TestInstance::fileGoesToRunningInstance() {
    World world;
    Child* running = world.tavrin();
    QVERIFY(world.ready());
    // A relative name, from the second start's own folder; no reading inside,
    // so the running instance answers with the Open command's message.
    QFile notes(world.path("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    Child* second = world.tavrin({QStringLiteral("notes.txt")});
    QVERIFY(second->finish());
    QVERIFY(second->stdErr().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(running->stdErr().count(kCheckFile), 1, kWaitMs);

    // The probe shows the path arrives whole and absolute.
    World probes;
    Child* first = probes.probe();
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), QByteArray("first\n"), kWaitMs);
    const QString odd = probes.path("a b\n%c\xc3\xa9.tvr");
    Child* handing = probes.probe({odd});
    QVERIFY(handing->finish());
    QCOMPARE(handing->stdOut(), QByteArray("handed\n"));
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), "first\n" + Handed(odd), kWaitMs);
}

void TestInstance::childOutlivingInstanceDoesNotHoldLock() {
    // A browser started from the program may run on after it: it must not
    // inherit the lock.
    World world;
    Child* first = world.probe({QStringLiteral("--spawn-child")});
    QTRY_VERIFY_WITH_TIMEOUT(first->stdOut().contains("child "), kWaitMs);
    const QList<QByteArray> lines = first->stdOut().split('\n');
    const pid_t child = pid_t(lines.value(1).mid(6).toLongLong());
    QVERIFY(child > 0);
    // Ended however the test ends.
    struct EndChild {
        pid_t pid;
        ~EndChild() { ::kill(pid, SIGKILL); }
    } endChild{child};
    first->process.kill();
    QVERIFY(first->process.waitForFinished(kWaitMs));
    QVERIFY(::kill(child, 0) == 0); // still there
    Child* next = world.probe();
    QTRY_COMPARE_WITH_TIMEOUT(next->stdOut(), QByteArray("first\n"), kWaitMs);
}

void TestInstance::handOverTakesOnlyPaths() {
    World world;
    Child* first = world.probe();
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), QByteArray("first\n"), kWaitMs);
    // Silent connections, more than are kept, do not shut out a later start.
    std::vector<int> idle;
    for (int i = 0; i < 20; ++i)
        idle.push_back(Connect(world.folder()));
    // Too long, not a path, no end mark: all dropped.
    Send(world.folder(), QByteArray(10000, 'a'));
    Send(world.folder(), '/' + QByteArray(5000, 'a') + '\0');
    Send(world.folder(), QByteArray("relative.tvr\0", 13));
    Send(world.folder(), QByteArray("/no-end-mark.tvr"));
    Send(world.folder(), QByteArray("\0/after-nothing.tvr\0", 20));
    Send(world.folder(), QByteArray("/one.tvr\0/two.tvr\0", 18));
    Child* handing = world.probe({QStringLiteral("/last.tvr")});
    QVERIFY(handing->finish());
    QCOMPARE(handing->stdOut(), QByteArray("handed\n"));
    QTRY_VERIFY_WITH_TIMEOUT(first->stdOut().contains(Handed(QStringLiteral("/last.tvr"))),
                             kWaitMs);
    for (int fd : idle)
        ::close(fd);
    // Only the well-formed messages arrived, each its first path only.
    QCOMPARE(first->stdOut(),
             "first\n" + Handed(QStringLiteral("/one.tvr")) + Handed(QStringLiteral("/last.tvr")));
    QVERIFY(first->running());
}

void TestInstance::placesBelongToTheUser() {
    World world;
    // A folder left readable by others is closed up again.
    QVERIFY(QDir().mkpath(world.folder()));
    ::chmod(QFile::encodeName(world.folder()).constData(), 0755);
    Child* first = world.probe();
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), QByteArray("first\n"), kWaitMs);
    auto mode = [](const QString& path) {
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 07777;
    };
    QCOMPARE(mode(world.folder()), 0700u);
    QCOMPARE(mode(world.folder() + QStringLiteral("/lock")), 0600u);
    QCOMPARE(mode(world.folder() + QStringLiteral("/socket")), 0600u);
}

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"

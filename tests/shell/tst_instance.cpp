// The single-instance rule with real processes: the program itself and a
// probe that runs only the guard, in a private runtime and settings folder.
#include "files/readingfile.h"
#include "files/scramble.h"
#include "shell/settingsstore.h"
#include "shell/singleinstance.h"
#include "tests/shell/settingstrouble.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

// Every name this process makes, removes or renames while `g_recording` is
// set, as "call path": the test's own definitions of these calls come before
// the C library's, which they then call.
namespace {
bool g_recording = false;
QByteArrayList g_nameCalls;
template <typename Call> Call Next(Call, const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}
void Record(const char* call, const char* path) {
    if (g_recording)
        g_nameCalls.append(QByteArray(call) + ' ' + path);
}
} // namespace

extern "C" int mkdir(const char* path, mode_t mode) noexcept {
    static const auto next = Next(&mkdir, "mkdir");
    Record("mkdir", path);
    return next(path, mode);
}
extern "C" int mkdirat(int fd, const char* path, mode_t mode) noexcept {
    static const auto next = Next(&mkdirat, "mkdirat");
    Record("mkdirat", path);
    return next(fd, path, mode);
}
extern "C" int unlinkat(int fd, const char* path, int flags) noexcept {
    static const auto next = Next(&unlinkat, "unlinkat");
    Record("unlinkat", path);
    return next(fd, path, flags);
}
extern "C" int renameat(int fd, const char* path, int newFd, const char* newPath) noexcept {
    static const auto next = Next(&renameat, "renameat");
    Record("renameat", path);
    return next(fd, path, newFd, newPath);
}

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
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return -1;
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
    explicit World(const QString& runtimeName = QStringLiteral("run"))
        : m_runtimeName(runtimeName) {
        QDir(m_root.path()).mkpath(runtimeName);
        ::chmod(QFile::encodeName(runtime()).constData(), 0700);
    }
    ~World() {
        for (auto& child : m_children) {
            child->process.kill();
            child->process.waitForFinished();
        }
    }
    QString runtime() const { return m_root.filePath(m_runtimeName); }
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
        // An empty value takes the variable away.
        for (const auto& [name, value] : extraEnv) {
            if (value.isEmpty())
                env.remove(name);
            else
                env.insert(name, value);
        }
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
    // A start through the shell, for arguments that are not text.
    Child* shell(const QByteArray& script, const QStringList& args) {
        return start(QStringLiteral("/bin/sh"),
                     QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + args);
    }
    // Some instance has claimed the place and listens.
    bool listening() {
        return QTest::qWaitFor(
            [&] {
                const int fd = Connect(folder());
                if (fd >= 0)
                    ::close(fd);
                return fd >= 0;
            },
            kWaitMs);
    }
    // ... and has recorded its first date.
    bool ready() {
        return listening() &&
               QTest::qWaitFor([&] { return QFile::exists(settingsFile()); }, kWaitMs);
    }
    std::map<QString, QString> extraEnv;

private:
    QString m_runtimeName;
    QTemporaryDir m_root;
    std::vector<std::unique_ptr<Child>> m_children;
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends a message as a later start does and returns the answer: 'y' taken,
// 'n' refused, 0 when the connection closed without one.
char Send(const QString& folder, const QByteArray& bytes) {
    const int fd = Connect(folder);
    if (fd < 0)
        return '?';
    ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    pollfd entry{fd, POLLIN, 0};
    char answer = 0;
    if (::poll(&entry, 1, kWaitMs) != 1 || ::read(fd, &answer, 1) != 1)
        answer = 0;
    ::close(fd);
    return answer;
}

// Writes a file named by bytes, which need not be text.
bool WriteFile(const QByteArray& name, const QByteArray& bytes) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

// The most memory a process has held, in KiB.
qint64 PeakMemoryKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QByteArray Handed(const QString& path) {
    return "file " + path.toUtf8().toHex() + '\n';
}

// Processor time a process has used so far, in clock ticks.
qint64 CpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the name in parentheses: state is field 3, utime 14, stime 15.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// A reminder date long past, stored as the program stores it.
bool WriteOldReminderDate(const QString& settingsFile) {
    return QtSettingsStore::InFile(settingsFile)
        .Write(QStringLiteral("Settings"), ScrambleText(QStringLiteral("Duration")),
               ScrambleText(QStringLiteral("1 Jan 2001")));
}

const QByteArray kQuestion = "message: There maybe an update to this software available\r";

// A private X server that takes at most `maxClients` connections.
class XServer {
public:
    explicit XServer(int maxClients) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-maxclients"), QString::number(maxClients),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        if (QTest::qWaitFor([&] { return m_process.canReadLine(); }, kWaitMs))
            m_display = QLatin1Char(':') + QString::fromLatin1(m_process.readLine().trimmed());
    }
    ~XServer() {
        for (xcb_connection_t* connection : m_filling)
            xcb_disconnect(connection);
        if (m_connection)
            xcb_disconnect(m_connection);
        m_process.kill();
        m_process.waitForFinished();
    }
    bool running() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; }
    // Takes every connection the server has left.
    int fill() {
        for (;;) {
            xcb_connection_t* connection = xcb_connect(m_display.toLatin1().constData(), nullptr);
            if (xcb_connection_has_error(connection)) {
                xcb_disconnect(connection);
                return int(m_filling.size());
            }
            m_filling.push_back(connection);
        }
    }
    xcb_connection_t* connection() {
        if (!m_connection)
            m_connection = xcb_connect(m_display.toLatin1().constData(), nullptr);
        return m_connection;
    }
    // The top-level windows shown on the screen.
    std::vector<xcb_window_t> shownWindows() {
        std::vector<xcb_window_t> shown;
        xcb_connection_t* c = connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
        if (!tree)
            return shown;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                c, xcb_get_window_attributes(c, children[i]), nullptr);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                shown.push_back(children[i]);
            std::free(attributes);
        }
        std::free(tree);
        return shown;
    }
    // Another program takes the focus, and this client hears what is asked
    // of the window manager from now on (there is none to act on it).
    void focusElsewhere() {
        xcb_connection_t* c = connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    // Since focusElsewhere: some shown window has taken the focus, or the
    // window manager was asked to activate one or to mark it as wanting
    // attention.
    bool attentionAsked() {
        xcb_connection_t* c = connection();
        const xcb_atom_t activate = Atom("_NET_ACTIVE_WINDOW");
        const xcb_atom_t state = Atom("_NET_WM_STATE");
        const xcb_atom_t demands = Atom("_NET_WM_STATE_DEMANDS_ATTENTION");
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                const uint32_t* data = message->data.data32;
                if (message->type == activate || (message->type == state && data[0] == 1 &&
                                                  (data[1] == demands || data[2] == demands)))
                    m_asked = true;
            }
            std::free(event);
        }
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const xcb_window_t focused = focus ? focus->focus : xcb_window_t(XCB_NONE);
        std::free(focus);
        const std::vector<xcb_window_t> shown = shownWindows();
        return m_asked || std::find(shown.begin(), shown.end(), focused) != shown.end();
    }

private:
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection(), xcb_intern_atom(connection(), 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    QProcess m_process;
    QString m_display;
    bool m_asked = false;
    xcb_connection_t* m_connection = nullptr;
    std::vector<xcb_connection_t*> m_filling;
};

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
    void refusedHandOverIsNotTaken();
    void placesBelongToTheUser();
    void socketGoesAtNormalEnd();
    void missingFoldersAreMade();
    void startTouchesOnlyWhatIsMissing_data();
    void startTouchesOnlyWhatIsMissing();
    void handOverPlaceInTheWay_data();
    void handOverPlaceInTheWay();
    void noSureSingleInstance_data();
    void noSureSingleInstance();
    void noRuntimeFolderIsQuiet();
    void hindiStartIsQuiet();
    void nonTextFileNameTravelsAsBytes();
    void floodOfHandOversIsTaken();
    void stoppedReceiverFailsTheSender();
    void handOverOutlastsReceiverTrouble_data();
    void handOverOutlastsReceiverTrouble();
    void settingsTroubleDoesNotHoldStartUp_data();
    void settingsTroubleDoesNotHoldStartUp();
    void burstOfSendersNeedsNoDisplay_data();
    void burstOfSendersNeedsNoDisplay();
    void startWithoutDisplay_data();
    void startWithoutDisplay();
    void keptLanguageSpeaksBeforeTheWindow_data();
    void keptLanguageSpeaksBeforeTheWindow();
    void windowSystemMissing_data();
    void windowSystemMissing();
    void secondStartOnUnseenScreenEnds_data();
    void secondStartOnUnseenScreenEnds();
    void refusedSendersShowOneBoxAtATime_data();
    void refusedSendersShowOneBoxAtATime();
    void receiverKilledWhileSendersWait();
    void handOverDuringDialogAsksForAttention();
    void outOfDescriptorsDoesNotSpin();
    void reminderAsksOnlyWhatItCanKeep_data();
    void reminderAsksOnlyWhatItCanKeep();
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
    // The launch tokens go along, so the running window may come to the front.
    probes.extraEnv = {{QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("x-id_TIME7")},
                       {QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("wl-token")}};
    Child* handing = probes.probe({odd});
    QVERIFY(handing->finish());
    QCOMPARE(handing->stdOut(), QByteArray("handed\n"));
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(),
                              "first\n" + Handed(odd).chopped(1) + ' ' +
                                  QByteArray("x-id_TIME7").toHex() + ' ' +
                                  QByteArray("wl-token").toHex() + '\n',
                              kWaitMs);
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
    // Silent connections, more than are kept open at once, give way in time:
    // they do not shut out a later start, and what waits behind them is read.
    // The sockets the running instance has open.
    const auto sockets = [pid = first->process.processId()] {
        const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
        int count = 0;
        for (const QString& fd : QDir(folder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
            char target[64] = {};
            const QByteArray link = QFile::encodeName(folder + QLatin1Char('/') + fd);
            count += ::readlink(link.constData(), target, sizeof target - 1) > 0 &&
                     std::strncmp(target, "socket:", 7) == 0;
        }
        return count;
    };
    const int listening = sockets();
    std::vector<int> idle;
    for (int i = 0; i < 80; ++i)
        idle.push_back(Connect(world.folder()));
    // It keeps 64 of them open at once; the rest wait in the listen queue.
    QTRY_COMPARE_WITH_TIMEOUT(sockets() - listening, 64, kWaitMs);
    // Too long, not a path, no end mark: all refused.
    QCOMPARE(Send(world.folder(), QByteArray(10000, 'a')), '\0');
    QCOMPARE(Send(world.folder(), '/' + QByteArray(5000, 'a') + '\0'), '\0');
    QCOMPARE(Send(world.folder(), QByteArray("relative.tvr\0", 13)), '\0');
    QCOMPARE(Send(world.folder(), QByteArray("/no-end-mark.tvr")), '\0');
    QCOMPARE(Send(world.folder(), QByteArray("\0/after-nothing.tvr\0", 20)), '\0');
    QCOMPARE(Send(world.folder(), QByteArray("/one.tvr\0/two.tvr\0", 18)), 'y');
    // A name longer than any the system takes is not sent at all; the sender says why.
    Child* tooLong = world.probe({QLatin1Char('/') + QString(5000, QLatin1Char('a'))});
    QVERIFY(tooLong->finish());
    QCOMPARE(tooLong->stdOut(), QByteArray("not handed: the file name is too long\n"));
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

// The running instance answers that it could not take the file: the sender
// says so instead of counting it as handed.
void TestInstance::refusedHandOverIsNotTaken() {
    World world;
    Child* first = world.probe({QStringLiteral("--refuse")});
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), QByteArray("first\n"), kWaitMs);
    Child* sender = world.probe({QStringLiteral("/refused.tvr")});
    QVERIFY(sender->finish());
    QCOMPARE(sender->stdOut(), QByteArray("not handed: it could not take the file\n"));
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), "first\n" + Handed(QStringLiteral("/refused.tvr")),
                              kWaitMs);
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

void TestInstance::socketGoesAtNormalEnd() {
    // A killed instance leaves its socket (harmless, see above); one that
    // ends normally takes it away, and a later start claims the place.
    World world;
    const QString socket = world.folder() + QStringLiteral("/socket");
    {
        LocalInstanceGuard guard(world.folder());
        QCOMPARE(guard.Claim().status, ClaimResult::Status::Claimed);
        QVERIFY(QFileInfo(socket).exists());
        guard.Release();
        QVERIFY(!QFileInfo(socket).exists());
    }
    LocalInstanceGuard next(world.folder());
    QCOMPARE(next.Claim().status, ClaimResult::Status::Claimed);
    QVERIFY(QFileInfo(socket).exists());
}

void TestInstance::missingFoldersAreMade() {
    // Without a runtime folder the fallback may lie under folders that do
    // not exist yet: all are made, for the user alone, and the rule holds.
    World world;
    const QString folder = world.path("cache/deep/" TAVRIN_APP_ID);
    Child* first = world.start(QStringLiteral(PROBE_EXECUTABLE), {folder});
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), QByteArray("first\n"), kWaitMs);
    Child* second = world.start(QStringLiteral(PROBE_EXECUTABLE), {folder});
    QVERIFY(second->finish());
    QCOMPARE(second->stdOut(), QByteArray("running\n"));
    for (const char* made : {"cache", "cache/deep", "cache/deep/" TAVRIN_APP_ID}) {
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(world.path(made)).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, 0700u);
    }
}

void TestInstance::startTouchesOnlyWhatIsMissing_data() {
    // Under the runtime folder: the guard's folder, and what is left there.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("leftOver");
    // The calls that make, remove or rename a name, paths under the runtime folder.
    QTest::addColumn<QByteArrayList>("calls");
    const QString app = QStringLiteral(TAVRIN_APP_ID);
    QTest::newRow("everyday start") << app << QStringLiteral("folder") << QByteArrayList();
    QTest::newRow("first start after a login")
        << app << QString() << QByteArrayList{"mkdir " TAVRIN_APP_ID};
    QTest::newRow("parents missing")
        << QStringLiteral("cache/deep/") + app << QString()
        << QByteArrayList{"mkdir cache/deep/" TAVRIN_APP_ID, "mkdir cache/deep", "mkdir cache",
                          "mkdir cache/deep", "mkdir cache/deep/" TAVRIN_APP_ID};
    QTest::newRow("socket left by a crash")
        << app << QStringLiteral("socket") << QByteArrayList{"unlinkat socket"};
}

void TestInstance::startTouchesOnlyWhatIsMissing() {
    QFETCH(QString, folder);
    QFETCH(QString, leftOver);
    QFETCH(QByteArrayList, calls);
    World world;
    const QString path = world.runtime() + QLatin1Char('/') + folder;
    if (!leftOver.isEmpty()) {
        // An instance that ended normally, then, for "socket", one that crashed.
        {
            LocalInstanceGuard before(path);
            QCOMPARE(before.Claim().status, ClaimResult::Status::Claimed);
        }
        if (leftOver == QLatin1String("socket")) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path + QStringLiteral("/socket"));
            QVERIFY(name.size() < qsizetype(sizeof address.sun_path));
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
        }
    }
    g_nameCalls.clear();
    g_recording = true;
    LocalInstanceGuard guard(path);
    const ClaimResult claim = guard.Claim();
    g_recording = false;
    QCOMPARE(claim.status, ClaimResult::Status::Claimed);
    QByteArrayList seen;
    const QByteArray under = QFile::encodeName(world.runtime()) + '/';
    for (QByteArray call : std::as_const(g_nameCalls))
        seen.append(call.replace(under, QByteArray()));
    QCOMPARE(seen, calls);
    // And the place works: a later start hands its file over.
    guard.Listen([](const HandedFile&) { return true; });
    Child* handing =
        world.start(QStringLiteral(PROBE_EXECUTABLE), {path, QStringLiteral("/r.tvr")});
    QTRY_VERIFY_WITH_TIMEOUT(!handing->running(), kWaitMs);
    QCOMPARE(handing->stdOut(), QByteArray("handed\n"));
}

void TestInstance::handOverPlaceInTheWay_data() {
    QTest::addColumn<QString>("runtimeName");
    // What a crash or a hand left where the lock, the socket or the box's
    // turn live: "socket folder", "lock folder", "lock link" or nothing.
    QTest::addColumn<QString>("inTheWay");
    // Together with the folders above, far past the 108 bytes of a socket address.
    QTest::newRow("long runtime path")
        << QStringLiteral("run/") + QString(120, QLatin1Char('r')) << QString();
    // Past the 4096 bytes the system takes in one path.
    QString deep = QStringLiteral("run");
    for (int i = 0; i < 24; ++i)
        deep += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    QTest::newRow("runtime path too long for mkdir") << deep << QString();
    QTest::newRow("folder named socket")
        << QStringLiteral("run") << QStringLiteral("socket folder");
    QTest::newRow("folder named lock") << QStringLiteral("run") << QStringLiteral("lock folder");
    QTest::newRow("lock links elsewhere") << QStringLiteral("run") << QStringLiteral("lock link");
}

void TestInstance::handOverPlaceInTheWay() {
    QFETCH(QString, runtimeName);
    QFETCH(QString, inTheWay);
    World world(runtimeName);
    const QString elsewhere = world.path("elsewhere");
    QVERIFY(WriteFile(QFile::encodeName(elsewhere), "kept\n"));
    if (inTheWay.endsWith(QLatin1String(" folder")))
        QVERIFY(QDir().mkpath(world.folder() + QLatin1Char('/') +
                              inTheWay.section(QLatin1Char(' '), 0, 0) +
                              QStringLiteral("/inside")));
    if (inTheWay == QLatin1String("lock link")) {
        QVERIFY(QDir().mkpath(world.folder()));
        QVERIFY(QFile::link(elsewhere, world.folder() + QStringLiteral("/lock")));
    }
    // QTemporaryDir cannot take away a path the system does not take whole.
    struct RemoveDeep {
        QString root;
        ~RemoveDeep() { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), root}); }
    } removeDeep{
        world.runtime().section(QLatin1Char('/'), 0, -1 - runtimeName.count(QLatin1Char('/')))};
    Child* first = world.probe();
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), QByteArray("first\n"), kWaitMs);
    // One instance: a later start hands its file over.
    Child* handing = world.probe({QStringLiteral("/r.tvr")});
    QVERIFY(handing->finish());
    QCOMPARE(handing->stdOut(), QByteArray("handed\n"));
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), "first\n" + Handed(QStringLiteral("/r.tvr")),
                              kWaitMs);
    // What a link pointed to is left alone.
    QCOMPARE(ReadAll(elsewhere), QByteArray("kept\n"));
}

void TestInstance::noSureSingleInstance_data() {
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QByteArray>("why");
    QTest::newRow("out of descriptors") << "descriptors" << QByteArray("Too many open files");
    QTest::newRow("our folder links elsewhere") << "folder link" << QByteArray("Not a directory");
}

void TestInstance::noSureSingleInstance() {
    QFETCH(QString, trouble);
    QFETCH(QByteArray, why);
    // Nobody can tell whether Tavrin runs already: rather than a second
    // instance, or a message that blames the display, one line says why.
    World world;
    Child* start = nullptr;
    if (trouble == QLatin1String("descriptors")) {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the sanitizers' own checks need descriptors of their own");
#endif
        // Descriptors the test runner passed down are closed first, so the
        // limit leaves Tavrin one beyond its standard streams.
        start = world.start(
            QStringLiteral("bash"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "for fd in $(ls /proc/$$/fd); do [ $fd -gt 2 ] && eval \"exec $fd>&-\"; "
                 "done; exec prlimit --nofile=4:4 \"$0\" \"$1\""),
             QStringLiteral(TAVRIN_EXECUTABLE), world.path("f.tvr")});
    } else {
        QVERIFY(QDir().mkpath(world.path("elsewhere")));
        QVERIFY(QFile::link(world.path("elsewhere"), world.folder()));
        start = world.tavrin({world.path("f.tvr")});
    }
    QVERIFY(start->process.waitForFinished(kWaitMs));
    QCOMPARE(start->process.exitCode(), 1);
    const QByteArray line =
        "cannot make sure that only one Tavrin runs: " + QFile::encodeName(world.folder()) + ": " +
        why;
    QCOMPARE(start->stdErr(), "tavrin: " + line + "\nmessage: " + line + '\n');
}

void TestInstance::noRuntimeFolderIsQuiet() {
    // Without XDG_RUNTIME_DIR the place lies in the cache folder, and a
    // start that works says nothing about it.
    World world;
    world.extraEnv = {{QStringLiteral("XDG_RUNTIME_DIR"), QString()},
                      {QStringLiteral("XDG_CACHE_HOME"), world.path("cache")}};
    Child* running = world.tavrin();
    const QString folder = world.path("cache/" TAVRIN_APP_ID);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + QStringLiteral("/socket")), kWaitMs);
    QCOMPARE(Send(folder, QFile::encodeName(world.path("f.tvr")) + '\0'), 'y');
    QTRY_VERIFY_WITH_TIMEOUT(running->stdErr().contains(kCheckFile), kWaitMs);
    // The offscreen window system's own notes aside.
    QCOMPARE(running->stdErr().replace("This plugin does not support raise()\n", ""), kCheckFile);
}

void TestInstance::hindiStartIsQuiet() {
    // The window, a reading on it and a refused file, all in Hindi: every
    // Devanagari text finds a font that shapes it without a word from Qt.
    World world;
    world.extraEnv = {{QStringLiteral("LANGUAGE"), QStringLiteral("hi")},
                      {QStringLiteral("LC_ALL"), QString()}};
    QVERIFY(WriteFile(QFile::encodeName(world.path("asha.tvr")),
                      FormatReadingFile(QStringLiteral("Asha"), QStringLiteral("4"))));
    Child* running = world.tavrin({world.path("asha.tvr")});
    QVERIFY(world.listening());
    QCOMPARE(Send(world.folder(), QFile::encodeName(world.path("f.tvr")) + '\0'), 'y');
    const QByteArray checkFile = QStringLiteral("message: कृपया फ़ाइल जाँचें।\n").toUtf8();
    QTRY_VERIFY_WITH_TIMEOUT(running->stdErr().contains(checkFile), kWaitMs);
    // The offscreen window system's own notes aside.
    QCOMPARE(running->stdErr().replace("This plugin does not support raise()\n", ""), checkFile);
}

void TestInstance::nonTextFileNameTravelsAsBytes() {
    World world;
    // "caf" and the Latin-1 byte of e-acute: no UTF-8 text names it.
    const QByteArray name = QFile::encodeName(world.path("caf")) + "\xe9.tvr";
    QVERIFY(WriteFile(name, FormatReadingFile(QStringLiteral("Cafe"), QStringLiteral("3"))));
    const QByteArray withByte = "exec \"$0\" \"$1$(printf '\\351').tvr\"";
    // Opened at launch, then handed over: no complaint either time.
    Child* running = world.shell(withByte, {QStringLiteral(TAVRIN_EXECUTABLE), world.path("caf")});
    QVERIFY(world.listening());
    Child* handing = world.shell(withByte, {QStringLiteral(TAVRIN_EXECUTABLE), world.path("caf")});
    QVERIFY(handing->finish());
    // A file that is no reading, handed last, shows both came before it.
    Child* last = world.tavrin({world.path("missing.tvr")});
    QVERIFY(last->finish());
    QTRY_COMPARE_WITH_TIMEOUT(running->stdErr().count(kCheckFile), 1, kWaitMs);
    // QTemporaryDir cannot name it to remove it.
    QCOMPARE(::unlink(name.constData()), 0);

    // The bytes arrive as they were given.
    World probes;
    Child* first = probes.probe();
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(), QByteArray("first\n"), kWaitMs);
    Child* probing =
        probes.shell("exec \"$0\" \"$1\" \"$2$(printf '\\351').tvr\"",
                     {QStringLiteral(PROBE_EXECUTABLE), probes.folder(), QStringLiteral("/caf")});
    QVERIFY(probing->finish());
    QCOMPARE(probing->stdOut(), QByteArray("handed\n"));
    QTRY_COMPARE_WITH_TIMEOUT(first->stdOut(),
                              "first\nfile " + QByteArray("/caf\xe9.tvr").toHex() + '\n', kWaitMs);
}

void TestInstance::floodOfHandOversIsTaken() {
    // Many later starts at once: each is taken (exit 0) and opened, once,
    // and the running instance lives on.
    World world;
    Child* running = world.tavrin();
    QVERIFY(world.ready());
    constexpr int kSenders = 20;
    std::vector<Child*> senders;
    for (int i = 0; i < kSenders; ++i)
        senders.push_back(world.tavrin({world.path("missing.tvr")}));
    for (Child* sender : senders) {
        QVERIFY(sender->finish());
        QVERIFY(sender->stdErr().isEmpty());
    }
    QTRY_COMPARE_WITH_TIMEOUT(running->stdErr().count(kCheckFile), kSenders, kWaitMs);
    QVERIFY(running->running());
}

void TestInstance::stoppedReceiverFailsTheSender() {
    World world;
    Child* running = world.tavrin();
    QVERIFY(world.ready());
    const auto pid = pid_t(running->process.processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    struct Resume {
        pid_t pid;
        ~Resume() { ::kill(pid, SIGCONT); }
    } resume{pid};
    // Nobody takes the file: the sender says so, in one line and a message,
    // and fails, within seconds.
    QElapsedTimer waited;
    waited.start();
    Child* sender = world.tavrin({world.path("abandoned.tvr")});
    QVERIFY(sender->process.waitForFinished(kWaitMs));
    // It waited for the answer as long as it promises, 6 s, and not much longer.
    QVERIFY2(waited.elapsed() >= 5500 && waited.elapsed() <= 9000,
             qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(sender->process.exitStatus(), QProcess::NormalExit);
    QVERIFY(sender->process.exitCode() != 0);
    const QList<QByteArray> said = sender->stdErr().trimmed().split('\n');
    QCOMPARE(said.size(), 2);
    QVERIFY(said[0].startsWith("tavrin: "));
    QVERIFY(said[0].contains("abandoned.tvr"));
    QCOMPARE(said[1], "message: " + said[0].mid(8));

    // Resumed, it does not open the file its sender gave up on; later ones
    // are taken as ever.
    QCOMPARE(::kill(pid, SIGCONT), 0);
    for (int handed = 1; handed <= 2; ++handed) {
        Child* next = world.tavrin({world.path("next.tvr")});
        QVERIFY(next->finish());
        QTRY_COMPARE_WITH_TIMEOUT(running->stdErr().count(kCheckFile), handed, kWaitMs);
    }
    QCOMPARE(running->stdErr().count(kCheckFile), 2);
}

void TestInstance::handOverOutlastsReceiverTrouble_data() {
    QTest::addColumn<QString>("trouble");
    QTest::newRow("it reads the file, then ends without answering") << "ends";
    QTest::newRow("it holds the lock, its socket not made yet") << "starting";
}

void TestInstance::handOverOutlastsReceiverTrouble() {
    QFETCH(QString, trouble);
    World world;
    const QString file = world.path("late.tvr");
    if (trouble == QLatin1String("ends")) {
        Child* ending = world.probe({QStringLiteral("--end-unanswered")});
        QTRY_COMPARE_WITH_TIMEOUT(ending->stdOut(), QByteArray("first\n"), kWaitMs);
        Child* sender = world.tavrin({file});
        QVERIFY(ending->process.waitForFinished(kWaitMs));
        QCOMPARE(ending->stdOut(), "first\n" + Handed(file));
        // The sender takes the place and opens its file itself; nothing
        // else is said but the offscreen window system's own notes.
        QTRY_VERIFY_WITH_TIMEOUT(sender->stdErr().contains(kCheckFile), kWaitMs);
        QCOMPARE(sender->stdErr().replace("This plugin does not support raise()\n", ""),
                 kCheckFile);
        QVERIFY(sender->running());
        return;
    }
    // The lock held as a start that is still setting up holds it.
    const QByteArray folder = QFile::encodeName(world.folder());
    QVERIFY(QDir().mkpath(world.folder()));
    QCOMPARE(::chmod(folder.constData(), 0700), 0);
    const int lock = ::open((folder + "/lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0);
    Child* sender = world.tavrin({file});
    // A while into the sender's wait, the socket comes and takes the file.
    QTest::qWait(400);
    QVERIFY(sender->running());
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = folder + "/socket";
    QVERIFY(path.size() < qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    QCOMPARE(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(server, 4), 0);
    pollfd waiting{server, POLLIN, 0};
    QCOMPARE(::poll(&waiting, 1, kWaitMs), 1);
    const int connection = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
    QVERIFY(connection >= 0);
    QByteArray message;
    char buffer[512];
    for (ssize_t count = 1; count > 0;) {
        pollfd entry{connection, POLLIN, 0};
        count = ::poll(&entry, 1, kWaitMs) == 1 ? ::read(connection, buffer, sizeof buffer) : -1;
        message.append(buffer, std::max<qsizetype>(count, 0));
    }
    QVERIFY(message.startsWith(QFile::encodeName(file) + '\0'));
    QCOMPARE(::send(connection, "y", 1, MSG_NOSIGNAL), 1);
    QVERIFY(sender->finish());
    QCOMPARE(sender->stdErr(), QByteArray());
    ::close(connection);
    ::close(server);
    ::close(lock);
}

void TestInstance::settingsTroubleDoesNotHoldStartUp_data() {
    QTest::addColumn<QString>("trouble");
    QTest::newRow("lock is a folder") << "lock folder";
    QTest::newRow("lock is a FIFO") << "lock fifo";
    QTest::newRow("lock links to /dev/zero") << "lock zero";
    QTest::newRow("lock of a live process") << "lock live";
    QTest::newRow("1 GiB sparse settings file") << "huge";
}

void TestInstance::settingsTroubleDoesNotHoldStartUp() {
    QFETCH(QString, trouble);
    World world;
    const QByteArray settings = QFile::encodeName(world.settingsFile());
    QVERIFY(QDir().mkpath(QFileInfo(world.settingsFile()).path()));
    QVERIFY(MakeSettingsTrouble(trouble, settings, 1LL << 30));
    Child* running = world.tavrin();
    QVERIFY(world.listening());
    // The window came: the instance takes a hand-over and opens it.
    Child* sender = world.tavrin({world.path("missing.tvr")});
    QVERIFY(sender->finish());
    QTRY_COMPARE_WITH_TIMEOUT(running->stdErr().count(kCheckFile), 1, kWaitMs);
    // Nothing like the file's size was read.
    const qint64 peak = PeakMemoryKb(running->process.processId());
    QVERIFY2(peak > 0 && peak < 400 * 1024, qPrintable(QString::number(peak)));
}

void TestInstance::burstOfSendersNeedsNoDisplay_data() {
    QTest::addColumn<bool>("xServerFull");
    // A file manager starts one process per file: the senders hand over
    // without connecting to the display, so none fails for want of one.
    QTest::newRow("no display at all") << false;
    QTest::newRow("X server out of connections") << true;
}

void TestInstance::burstOfSendersNeedsNoDisplay() {
    QFETCH(bool, xServerFull);
    World world;
    XServer x(64);
    if (xServerFull) {
        if (!x.running())
            QSKIP("Xvfb is missing (tools/setup.sh installs it)");
        world.extraEnv = {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                          {QStringLiteral("DISPLAY"), x.display()}};
    }
    Child* running = world.tavrin();
    QVERIFY(world.ready());
    if (xServerFull) {
        QVERIFY(x.fill() > 0);
    } else {
        world.extraEnv = {{QStringLiteral("QT_QPA_PLATFORM"), QString()},
                          {QStringLiteral("DISPLAY"), QString()},
                          {QStringLiteral("WAYLAND_DISPLAY"), QString()}};
    }
    constexpr int kSenders = 200;
    const QByteArray burst = "i=0; while [ $i -lt \"$2\" ]; do\n"
                             "  (\"$0\" \"$1$i.tvr\" 2>\"$1$i.err\"; echo $? >\"$1$i.status\") &\n"
                             "  i=$((i+1)); done; wait";
    Child* senders = world.shell(
        burst, {QStringLiteral(TAVRIN_EXECUTABLE), world.path("burst"), QString::number(kSenders)});
    QVERIFY(senders->process.waitForFinished(300000));
    for (int i = 0; i < kSenders; ++i) {
        const QString name = world.path("burst") + QString::number(i);
        QCOMPARE(ReadAll(name + QStringLiteral(".status")), QByteArray("0\n"));
        QCOMPARE(ReadAll(name + QStringLiteral(".err")), QByteArray());
    }
    // Every file taken is opened, once.
    QTRY_COMPARE_WITH_TIMEOUT(running->stdErr().count(kCheckFile), kSenders, 60000);
    QVERIFY(running->running());
}

void TestInstance::startWithoutDisplay_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("alone") << false << false;
    QTest::newRow("beside a running Tavrin") << true << false;
    QTest::newRow("a file, no Tavrin to take it") << false << true;
    QTest::newRow("a file, handed to the running Tavrin") << true << true;
}

void TestInstance::startWithoutDisplay() {
    QFETCH(bool, running);
    QFETCH(bool, withFile);
    World world;
    Child* instance = running ? world.tavrin() : nullptr;
    if (running)
        QVERIFY(world.ready());
    world.extraEnv = {{QStringLiteral("QT_QPA_PLATFORM"), QString()},
                      {QStringLiteral("DISPLAY"), QString()},
                      {QStringLiteral("WAYLAND_DISPLAY"), QString()}};
    Child* start = world.tavrin(withFile ? QStringList{world.path("missing.tvr")} : QStringList());
    QVERIFY(start->process.waitForFinished(kWaitMs));
    QCOMPARE(start->process.exitStatus(), QProcess::NormalExit);
    if (running && withFile) {
        QCOMPARE(start->process.exitCode(), 0);
        QCOMPARE(start->stdErr(), QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(instance->stdErr().count(kCheckFile), 1, kWaitMs);
        return;
    }
    // Refused as a start with a display is: the cause is the running Tavrin.
    if (running) {
        QCOMPARE(start->process.exitCode(), 0);
        QCOMPARE(start->stdErr(), kAlreadyRunning);
        return;
    }
    // One line, and no lock left behind: a start with a display runs.
    QCOMPARE(start->process.exitCode(), 1);
    QCOMPARE(start->stdErr(), QByteArray("tavrin: no display for the window; --reading or "
                                         "--file print a reading without one\n"));
    world.extraEnv.clear();
    Child* next = world.tavrin();
    QVERIFY(world.ready());
    QVERIFY(next->running());
}

void TestInstance::keptLanguageSpeaksBeforeTheWindow_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("said");
    const QByteArray english("tavrin: no display for the window; --reading or --file print a "
                             "reading without one\n");
    QTest::newRow("Hindi kept")
        << QByteArray("[Settings]\nLanguage=hi\n")
        << QByteArray("tavrin: विंडो के लिए कोई डिस्प्ले नहीं है; --reading या --file बिना "
                      "डिस्प्ले के फलादेश दिखाते हैं\n");
    QTest::newRow("unknown language kept") << QByteArray("[Settings]\nLanguage=xx\n") << english;
    QTest::newRow("System kept") << QByteArray("[Settings]\nLanguage=System\n") << english;
    QTest::newRow("no language kept") << QByteArray("[Settings]\nDuration=x\n") << english;
}

void TestInstance::keptLanguageSpeaksBeforeTheWindow() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, said);
    World world;
    QVERIFY(QDir().mkpath(QFileInfo(world.settingsFile()).path()));
    QFile file(world.settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(settings), settings.size());
    file.close();
    // The desktop asks for English; only the kept choice can change that.
    world.extraEnv = {{QStringLiteral("QT_QPA_PLATFORM"), QString()},
                      {QStringLiteral("DISPLAY"), QString()},
                      {QStringLiteral("WAYLAND_DISPLAY"), QString()},
                      {QStringLiteral("LANGUAGE"), QString()},
                      {QStringLiteral("LC_ALL"), QString()},
                      {QStringLiteral("LC_MESSAGES"), QString()},
                      {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
    Child* start = world.tavrin();
    QVERIFY(start->process.waitForFinished(kWaitMs));
    QCOMPARE(start->process.exitCode(), 1);
    QCOMPARE(start->stdErr(), said);
    // Read, never written, by a start that shows no window.
    QCOMPARE(ReadAll(world.settingsFile()), settings);
}

void TestInstance::windowSystemMissing_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("QT_QPA_PLATFORM")
        << QStringList()
        << QByteArray(
               "tavrin: the window system \"bogus\" named by QT_QPA_PLATFORM is not installed\n");
    QTest::newRow("-platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus")}
                               << QByteArray("tavrin: the window system \"bogus\" named by "
                                             "-platform is not installed\n");
}

void TestInstance::windowSystemMissing() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, said);
    World world;
    world.extraEnv = {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("bogus")}};
    Child* start = world.tavrin(args);
    QVERIFY(start->process.waitForFinished(kWaitMs));
    QCOMPARE(start->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(start->process.exitCode(), 1);
    QCOMPARE(start->stdErr(), said);
}

void TestInstance::secondStartOnUnseenScreenEnds_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("offscreen") << QStringLiteral("offscreen") << QStringList() << false;
    QTest::newRow("minimal") << QStringLiteral("minimal") << QStringList() << false;
    QTest::newRow("-platform offscreen")
        << QString() << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
        << false;
    QTest::newRow("offscreen, a file refused")
        << QStringLiteral("offscreen") << QStringList() << true;
}

void TestInstance::secondStartOnUnseenScreenEnds() {
    QFETCH(QString, platform);
    QFETCH(QStringList, args);
    QFETCH(bool, withFile);
    // A box there would wait for a click nobody can give: the start says
    // its line on standard error and ends.
    World world;
    Child* running = world.probe({QStringLiteral("--refuse")});
    QTRY_COMPARE_WITH_TIMEOUT(running->stdOut(), QByteArray("first\n"), kWaitMs);
    world.extraEnv = {{QStringLiteral("TAVRIN_MESSAGES_TO_STDERR"), QString()},
                      {QStringLiteral("QT_QPA_PLATFORM"), platform},
                      {QStringLiteral("DISPLAY"), QString()},
                      {QStringLiteral("WAYLAND_DISPLAY"), QString()}};
    const QString file = world.path("refused.tvr");
    Child* start = world.tavrin(withFile ? args + QStringList{file} : args);
    QVERIFY(start->process.waitForFinished(kWaitMs));
    if (withFile) {
        QCOMPARE(start->process.exitCode(), 1);
        QCOMPARE(start->stdErr(), "tavrin: The reading " + QFile::encodeName(file) +
                                      " could not be handed to the Tavrin already running: it "
                                      "could not take the file.\n");
    } else {
        QCOMPARE(start->process.exitCode(), 0);
        QCOMPARE(start->stdErr(), QByteArray("tavrin: Application is already running\n"));
    }
}

void TestInstance::refusedSendersShowOneBoxAtATime_data() {
    // What a crash or a hand left where the box's turn lives.
    QTest::addColumn<QString>("inTheWay");
    QTest::newRow("its turn free") << QString();
    QTest::newRow("a folder in its place") << QStringLiteral("folder");
    QTest::newRow("a link in its place") << QStringLiteral("link");
}

void TestInstance::refusedSendersShowOneBoxAtATime() {
    QFETCH(QString, inTheWay);
    // Each refused sender says so in one line; only one of them at a time
    // shows its box (a real one, on a real X server: it stays until clicked
    // away).
    XServer x(256);
    if (!x.running())
        QSKIP("Xvfb is missing (tools/setup.sh installs it)");
    World world;
    Child* refusing = world.probe({QStringLiteral("--refuse")});
    QTRY_COMPARE_WITH_TIMEOUT(refusing->stdOut(), QByteArray("first\n"), kWaitMs);
    const QString turn = world.folder() + QStringLiteral("/message-box");
    if (inTheWay == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(turn + QStringLiteral("/inside")));
    if (inTheWay == QLatin1String("link"))
        QVERIFY(QFile::link(world.path("elsewhere"), turn));
    world.extraEnv = {{QStringLiteral("TAVRIN_MESSAGES_TO_STDERR"), QString()},
                      {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                      {QStringLiteral("DISPLAY"), x.display()}};
    constexpr int kSenders = 30;
    std::vector<Child*> senders;
    for (int i = 0; i < kSenders; ++i)
        senders.push_back(world.tavrin({world.path("refused.tvr")}));
    const auto ended = [&] {
        return std::count_if(senders.begin(), senders.end(),
                             [](Child* c) { return !c->running(); });
    };
    QTRY_COMPARE_WITH_TIMEOUT(ended(), qsizetype(kSenders - 1), 60000);
    Child* boxShown = nullptr;
    for (Child* sender : senders) {
        const QList<QByteArray> said = sender->stdErr().trimmed().split('\n');
        QVERIFY(said[0].startsWith("tavrin: The reading "));
        QVERIFY(said[0].endsWith(": it could not take the file."));
        if (sender->running()) {
            boxShown = sender;
            continue;
        }
        QCOMPARE(sender->process.exitCode(), 1);
        QCOMPARE(said.size(), 1);
    }
    QVERIFY(boxShown);
    QTRY_COMPARE_WITH_TIMEOUT(x.shownWindows().size(), std::size_t(1), kWaitMs);
    // The box goes with its process; the next refused sender shows its own.
    boxShown->process.kill();
    QVERIFY(boxShown->process.waitForFinished(kWaitMs));
    Child* next = world.tavrin({world.path("refused.tvr")});
    QTRY_VERIFY_WITH_TIMEOUT(next->stdErr().contains("tavrin: The reading "), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(x.shownWindows().size(), std::size_t(1), kWaitMs);
    QVERIFY(next->running());
}

void TestInstance::receiverKilledWhileSendersWait() {
    // The running Tavrin is stopped, then killed, while files wait for it:
    // one sender takes its place and opens its file; the others hand theirs
    // to it. Every file is opened once, and nothing is lost.
    World world;
    Child* running = world.tavrin();
    QVERIFY(world.ready());
    const auto pid = pid_t(running->process.processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    constexpr int kSenders = 5;
    std::vector<Child*> senders;
    for (int i = 0; i < kSenders; ++i)
        senders.push_back(world.tavrin({world.path("waiting.tvr")}));
    // Waiting or not yet there: the outcome is the same.
    QTest::qWait(1000);
    running->process.kill();
    QVERIFY(running->process.waitForFinished(kWaitMs));
    const auto ended = [&] {
        return std::count_if(senders.begin(), senders.end(),
                             [](Child* c) { return !c->running(); });
    };
    QTRY_COMPARE_WITH_TIMEOUT(ended(), qsizetype(kSenders - 1), 60000);
    Child* instance = nullptr;
    for (Child* sender : senders) {
        if (sender->running()) {
            instance = sender;
            continue;
        }
        QCOMPARE(sender->process.exitCode(), 0);
        QCOMPARE(sender->stdErr(), QByteArray());
    }
    QVERIFY(instance);
    QTRY_COMPARE_WITH_TIMEOUT(instance->stdErr().count(kCheckFile), kSenders, kWaitMs);
    QVERIFY(!instance->stdErr().contains("tavrin: "));
}

void TestInstance::handOverDuringDialogAsksForAttention() {
    // The update question is up (a real box, on a real X server, with no
    // window manager) and another program has the focus. A file handed over
    // waits for the box to close, but the desktop is asked for attention at
    // once: to activate the window, or to mark it as wanting attention.
    XServer x(64);
    if (!x.running())
        QSKIP("Xvfb is missing (tools/setup.sh installs it)");
    World world;
    QVERIFY(WriteOldReminderDate(world.settingsFile()));
    world.extraEnv = {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                      {QStringLiteral("DISPLAY"), x.display()},
                      {QStringLiteral("TAVRIN_MESSAGES_TO_STDERR"), QString()}};
    Child* running = world.tavrin();
    QVERIFY(world.listening());
    QTRY_VERIFY_WITH_TIMEOUT(!x.shownWindows().empty(), kWaitMs);
    const std::vector<xcb_window_t> question = x.shownWindows();
    x.focusElsewhere();
    // Long enough for the program to see it has lost the focus.
    QTest::qWait(1500);
    QVERIFY(!x.attentionAsked());
    // The sender needs no display; its launch id goes along.
    world.extraEnv = {{QStringLiteral("DISPLAY"), QString()},
                      {QStringLiteral("QT_QPA_PLATFORM"), QString()},
                      {QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("later_TIME0")}};
    Child* sender = world.tavrin({world.path("later.tvr")});
    QVERIFY(sender->finish());
    QTRY_VERIFY_WITH_TIMEOUT(x.attentionAsked(), kWaitMs);
    // Still only the question: the file waits for it.
    QVERIFY(x.shownWindows() == question);
    QVERIFY(running->running());
}

void TestInstance::outOfDescriptorsDoesNotSpin() {
    // With every descriptor in use, the running Tavrin cannot accept the
    // connections that wait: it pauses listening rather than trying again
    // and again, and takes files again once descriptors free.
    World world;
    Child* running = world.start(QStringLiteral("prlimit"), {QStringLiteral("--nofile=30:30"),
                                                             QStringLiteral(TAVRIN_EXECUTABLE)});
    QVERIFY(world.ready());
    // Settled first: the window drawn, with the descriptors that takes.
    Child* first = world.tavrin({world.path("missing.tvr")});
    QVERIFY(first->finish());
    QTRY_COMPARE_WITH_TIMEOUT(running->stdErr().count(kCheckFile), 1, kWaitMs);
    std::vector<int> idle;
    for (int i = 0; i < 40; ++i)
        idle.push_back(Connect(world.folder()));
    QVERIFY(std::all_of(idle.begin(), idle.end(), [](int fd) { return fd >= 0; }));
    const qint64 pid = running->process.processId();
    const qint64 before = CpuTicks(pid);
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::qWait(2000);
    const qint64 used = CpuTicks(pid) - before;
    const qint64 ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    // Spinning would take all of a processor for the whole time.
    QVERIFY2(used * 1000 < elapsed.elapsed() * ticksPerSecond / 4,
             qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(used).arg(elapsed.elapsed())));
    QVERIFY2(running->running(), running->stdErr().constData());
    for (int fd : idle)
        ::close(fd);
    Child* sender = world.tavrin({world.path("missing.tvr")});
    QVERIFY2(sender->finish(), sender->stdErr().constData());
    QTRY_COMPARE_WITH_TIMEOUT(running->stdErr().count(kCheckFile), 2, kWaitMs);
}

void TestInstance::reminderAsksOnlyWhatItCanKeep_data() {
    QTest::addColumn<QString>("trouble");
    QTest::newRow("read-only settings folder") << "read-only";
    // A live process, but no holder of the lock.
    QTest::newRow("lock file naming pid 1") << "pid 1";
}

void TestInstance::reminderAsksOnlyWhatItCanKeep() {
    QFETCH(QString, trouble);
    World world;
    QVERIFY(WriteOldReminderDate(world.settingsFile()));
    const QString folder = QFileInfo(world.settingsFile()).path();
    const bool readOnly = trouble == QLatin1String("read-only");
    const auto start = [&] {
        if (!readOnly)
            return world.tavrin();
        // A mount of its own, read-only even for root.
        return world.start(QStringLiteral("unshare"),
                           {QStringLiteral("-r"), QStringLiteral("-m"), QStringLiteral("sh"),
                            QStringLiteral("-c"),
                            QStringLiteral("mount --bind -o ro \"$0\" \"$0\" && exec \"$1\""),
                            folder, QStringLiteral(TAVRIN_EXECUTABLE)});
    };
    if (readOnly) {
        QProcess probe;
        probe.start(QStringLiteral("unshare"),
                    {QStringLiteral("-r"), QStringLiteral("-m"), QStringLiteral("true")});
        if (!probe.waitForFinished(kWaitMs) || probe.exitCode() != 0)
            QSKIP("cannot make a read-only mount here (unshare)");
    } else {
        QFile lock(world.settingsFile() + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly) && lock.write("1\n") == 2);
    }
    const QByteArray stored = ReadAll(world.settingsFile());
    for (int round = 0; round < 2; ++round) {
        Child* running = start();
        QVERIFY(world.listening());
        // The window came: a file handed over is opened.
        Child* sender = world.tavrin({world.path("missing.tvr")});
        QVERIFY(sender->finish());
        QTRY_COMPARE_WITH_TIMEOUT(running->stdErr().count(kCheckFile), 1, kWaitMs);
        // Asked only when the answer is kept: then once, not at the next start.
        const bool asks = !readOnly && round == 0;
        QCOMPARE(running->stdErr().count(kQuestion), asks ? 1 : 0);
        QCOMPARE(ReadAll(world.settingsFile()) == stored, readOnly);
        running->process.kill();
        QVERIFY(running->process.waitForFinished(kWaitMs));
    }
}

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"

#include "shell/singleinstance.h"

#include "core/language.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char kLockName[] = "lock";
const char kMessageBoxLockName[] = "message-box";
const char kSocketName[] = "socket";
const char kStartupIdField[] = "DESKTOP_STARTUP_ID=";
const char kActivationTokenField[] = "XDG_ACTIVATION_TOKEN=";
// Why a hand-over failed when the running instance went away meanwhile.
//: A reason, said of the running Tavrin, completing "could not be handed to the
//: Tavrin already running: %2" (Startup).
constexpr MarkedText kInstanceEnded = Mark("HandOver", "it ended");
// Connections open at once; more wait in the listen queue until one ends.
constexpr std::size_t kMaxConnections = 64;
constexpr int kBacklog = 64;
// A path, the two tokens with their names, and the end marks.
constexpr qsizetype kMaxMessage =
    LocalInstanceGuard::kMaxPath + 2 * (LocalInstanceGuard::kMaxToken + 32);
// A later start that finds the lock taken may come while the running instance
// is still setting up its socket: it tries again for about a second.
constexpr int kSettingUpMs = 1000;
constexpr int kPauseMs = 25;

bool SameUser(int socketFd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == getuid();
}

// The socket's full path, or, where that is too long for an address, the
// same place reached through our descriptor of the folder.
bool SocketAddress(const QString& folder, int folderFd, sockaddr_un& address) {
    if (folder.isEmpty() || folderFd < 0)
        return false;
    QByteArray path = QFile::encodeName(folder) + '/' + kSocketName;
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        path = "/proc/self/fd/" + QByteArray::number(folderFd) + '/' + kSocketName;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Makes a folder for the user alone, and its parents only where one is
// missing: a start finds them in place, or (after a login) only the last one
// gone, which costs one call. errno is set on failure.
bool MakeFolder(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST)
        return true;
    if (errno != ENOENT)
        return false;
    qsizetype end = path.lastIndexOf('/');
    while (end > 0 && path[end - 1] == '/')
        --end;
    if (end <= 0) {
        errno = ENOENT;
        return false;
    }
    return MakeFolder(path.left(end)) && (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST);
}

// Our folder, opened, and made where missing: every missing folder on the
// way is made for the user alone. Where the path is too long for the system
// to take whole, it is walked one name at a time. -1 with errno set on failure.
int OpenFolders(const QByteArray& path) {
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    // Our own folder, not a link to somebody else's.
    const auto open = [&path] { return ::open(path.constData(), kFlags | O_NOFOLLOW); };
    int fd = open();
    if (fd >= 0 || (errno != ENOENT && errno != ENAMETOOLONG))
        return fd;
    if (errno == ENOENT)
        return MakeFolder(path) ? open() : -1;
    QList<QByteArray> names = path.split('/');
    names.removeAll(QByteArray());
    int at = ::open(path.startsWith('/') ? "/" : ".", kFlags);
    for (qsizetype i = 0; at >= 0 && i < names.size(); ++i) {
        const char* name = names[i].constData();
        const int flags = kFlags | (i == names.size() - 1 ? O_NOFOLLOW : 0);
        // Made only where it is missing.
        int next = ::openat(at, name, flags);
        if (next < 0 && errno == ENOENT && (::mkdirat(at, name, 0700) == 0 || errno == EEXIST))
            next = ::openat(at, name, flags);
        const int error = errno;
        ::close(at);
        errno = error;
        at = next;
    }
    return at;
}

// Takes away whatever bears one of our names but is not what we put there:
// a link, a socket or an empty folder goes, anything else is moved aside.
void ClearName(int folderFd, const char* name) {
    if (::unlinkat(folderFd, name, 0) == 0 || errno == ENOENT ||
        ::unlinkat(folderFd, name, AT_REMOVEDIR) == 0)
        return;
    const QByteArray aside = QByteArray(name) + ".in-the-way-" +
                             QByteArray::number(qint64(::getpid())) + '-' +
                             QByteArray::number(QDeadlineTimer::current().deadlineNSecs());
    ::renameat(folderFd, name, folderFd, aside.constData());
}

void CloseFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Waits for one event on a descriptor until the deadline.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0 && (entry.revents & events) != 0;
    }
}

void Pause() {
    ::poll(nullptr, 0, kPauseMs);
}

std::optional<HandedFile> ParseMessage(const QByteArray& message) {
    if (!message.endsWith('\0'))
        return std::nullopt;
    const QList<QByteArray> fields = message.chopped(1).split('\0');
    HandedFile file;
    file.path = fields.front();
    if (!file.path.startsWith('/') || file.path.size() >= LocalInstanceGuard::kMaxPath)
        return std::nullopt;
    // Fields we do not know are passed over.
    for (const QByteArray& field : fields.mid(1)) {
        if (field.startsWith(kStartupIdField))
            file.startupId = field.mid(qsizetype(sizeof kStartupIdField) - 1);
        else if (field.startsWith(kActivationTokenField))
            file.activationToken = field.mid(qsizetype(sizeof kActivationTokenField) - 1);
    }
    return file;
}

QByteArray TokenField(const char* name, const QByteArray& token) {
    if (token.isEmpty() || token.size() > LocalInstanceGuard::kMaxToken || token.contains('\0'))
        return QByteArray();
    return name + token + '\0';
}

} // namespace

struct LocalInstanceGuard::Connection {
    int fd = -1;
    QByteArray message;
    std::unique_ptr<QSocketNotifier> notifier;
    // A sender that says nothing gives way after a while.
    std::unique_ptr<QTimer> timeout;
};

LocalInstanceGuard::LocalInstanceGuard(QString folder) : m_folder(std::move(folder)) {}

LocalInstanceGuard::~LocalInstanceGuard() {
    Release();
    CloseFd(m_messageBoxFd);
    CloseFd(m_lockFd);
    CloseFd(m_folderFd);
}

QString LocalInstanceGuard::DefaultFolder(const QString& appId) {
    // Read here rather than through QStandardPaths, which warns on standard
    // error when it is unset and makes up a folder in /tmp.
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!base.startsWith(QLatin1Char('/')))
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return QString();
    return base + QLatin1Char('/') + appId;
}

bool LocalInstanceGuard::OpenFolder() {
    if (m_folder.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    m_folderFd = OpenFolders(QFile::encodeName(m_folder));
    if (m_folderFd < 0)
        return false;
    // Entered only by us.
    struct stat info {};
    if (::fstat(m_folderFd, &info) != 0 || info.st_uid != getuid() ||
        ((info.st_mode & 077) != 0 && ::fchmod(m_folderFd, 0700) != 0)) {
        const int error = info.st_uid != getuid() ? EPERM : errno;
        CloseFd(m_folderFd);
        errno = error;
        return false;
    }
    return true;
}

int LocalInstanceGuard::OpenLockFile(const char* name) {
    // Close-on-exec, so a browser started from here does not inherit a lock
    // and keep it after we end.
    constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(m_folderFd, name, kFlags, 0600);
    if (fd >= 0 || (errno != EISDIR && errno != ELOOP && errno != ENXIO))
        return fd;
    // Something else in its place, left by a crash or a hand. Starts that
    // find it take turns, holding the folder itself, so that none moves
    // aside a lock file another has just made.
    const QDeadlineTimer deadline(kSettingUpMs);
    while (::flock(m_folderFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || deadline.hasExpired())
            return -1;
        Pause();
    }
    struct stat info {};
    if (::fstatat(m_folderFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode))
        ClearName(m_folderFd, name);
    fd = ::openat(m_folderFd, name, kFlags, 0600);
    const int error = errno;
    ::flock(m_folderFd, LOCK_UN);
    errno = error;
    return fd;
}

ClaimResult LocalInstanceGuard::Unknown(int error) const {
    return ClaimResult{ClaimResult::Status::Unknown, m_folder,
                       QString::fromLocal8Bit(std::strerror(error))};
}

ClaimResult LocalInstanceGuard::Claim() {
    if (m_lockFd >= 0)
        return ClaimResult{ClaimResult::Status::Claimed, {}, {}};
    if (m_folderFd < 0 && !OpenFolder())
        return Unknown(errno);
    m_lockFd = OpenLockFile(kLockName);
    if (m_lockFd < 0)
        return Unknown(errno);
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        CloseFd(m_lockFd);
        if (error == EWOULDBLOCK)
            return ClaimResult{ClaimResult::Status::Running, {}, {}};
        return Unknown(error);
    }
    StartServer();
    return ClaimResult{ClaimResult::Status::Claimed, {}, {}};
}

void LocalInstanceGuard::StartServer() {
    sockaddr_un address;
    if (!SocketAddress(m_folder, m_folderFd, address))
        return;
    m_serverFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_serverFd < 0)
        return;
    const auto bind = [&] {
        return ::bind(m_serverFd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    };
    // Holding the lock, whatever bears the socket's name is left over (a
    // crash, a hand): cleared only when it is there, as an instance that
    // ended normally took its socket away.
    bool bound = bind() == 0;
    if (!bound && errno == EADDRINUSE) {
        ClearName(m_folderFd, kSocketName);
        bound = bind() == 0;
    }
    if (!bound) {
        CloseFd(m_serverFd);
        return;
    }
    if (::fchmodat(m_folderFd, kSocketName, 0600, 0) != 0 || ::listen(m_serverFd, kBacklog) != 0)
        Release();
}

bool LocalInstanceGuard::ClaimMessageBox() {
    if (m_messageBoxFd >= 0)
        return true;
    // Without the place at all, a box is better than none.
    if (m_folderFd < 0 && !OpenFolder())
        return true;
    // Without the turn, better no box than one for every start.
    m_messageBoxFd = OpenLockFile(kMessageBoxLockName);
    if (m_messageBoxFd >= 0 && ::flock(m_messageBoxFd, LOCK_EX | LOCK_NB) == 0)
        return true;
    CloseFd(m_messageBoxFd);
    return false;
}

// Whether the lock has no holder, or loses it within a while: an instance
// that ends closes its socket a moment before the kernel frees its lock.
bool LocalInstanceGuard::HolderGone(int withinMs) {
    if (m_folderFd < 0)
        return false;
    const int fd = ::openat(m_folderFd, kLockName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    const QDeadlineTimer deadline(withinMs);
    bool gone = false;
    for (;;) {
        gone = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
        if (gone || deadline.hasExpired())
            break;
        Pause();
    }
    ::close(fd);
    return gone;
}

void LocalInstanceGuard::Release() {
    // Senders whose files were not taken yet learn at once that it has ended.
    while (!m_connections.empty())
        DropConnection(m_connections.back().get());
    if (m_serverFd < 0)
        return;
    m_resumeTimer.reset();
    m_serverNotifier.reset();
    CloseFd(m_serverFd);
    // Only the holder of the lock binds, so the socket there is ours.
    ::unlinkat(m_folderFd, kSocketName, 0);
}

void LocalInstanceGuard::Listen(std::function<bool(const HandedFile&)> onFile) {
    m_onFile = std::move(onFile);
    if (m_serverFd < 0 || m_serverNotifier)
        return;
    m_serverNotifier = std::make_unique<QSocketNotifier>(m_serverFd, QSocketNotifier::Read);
    QObject::connect(m_serverNotifier.get(), &QSocketNotifier::activated, m_serverNotifier.get(),
                     [this] { AcceptConnections(); });
}

void LocalInstanceGuard::AcceptConnections() {
    while (m_connections.size() < kMaxConnections) {
        const int fd = ::accept4(m_serverFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0 && (errno == EMFILE || errno == ENFILE)) {
            // The connection stays in the queue, so the socket stays readable:
            // listening pauses until a connection of ours ends or a while has
            // passed, rather than spinning on it.
            m_serverNotifier->setEnabled(false);
            if (!m_resumeTimer) {
                m_resumeTimer = std::make_unique<QTimer>();
                m_resumeTimer->setSingleShot(true);
                QObject::connect(m_resumeTimer.get(), &QTimer::timeout, m_resumeTimer.get(),
                                 [this] { ResumeListening(); });
            }
            m_resumeTimer->start(kOutOfDescriptorsPauseMs);
            return;
        }
        if (fd < 0)
            return;
        if (!SameUser(fd)) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connection->timeout = std::make_unique<QTimer>();
        connection->timeout->setSingleShot(true);
        Connection* raw = connection.get();
        QObject::connect(raw->notifier.get(), &QSocketNotifier::activated, raw->notifier.get(),
                         [this, raw] { ReadConnection(raw); });
        QObject::connect(raw->timeout.get(), &QTimer::timeout, raw->timeout.get(),
                         [this, raw] { DropConnection(raw); });
        raw->timeout->start(kAnswerWithinMs);
        m_connections.push_back(std::move(connection));
    }
    // Full: the rest wait in the listen queue, unread but not dropped, until
    // a connection ends.
    m_serverNotifier->setEnabled(false);
}

void LocalInstanceGuard::ReadConnection(Connection* connection) {
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(connection->fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN)
            return;
        if (count < 0 || connection->message.size() + count > kMaxMessage) {
            // Failed, or more than any hand-over holds: nothing to do.
            DropConnection(connection);
            return;
        }
        if (count == 0) {
            Deliver(connection);
            return;
        }
        connection->message.append(buffer, count);
    }
}

void LocalInstanceGuard::Deliver(Connection* connection) {
    const std::optional<HandedFile> file = ParseMessage(connection->message);
    // A sender that stopped waiting has already said the hand-over failed;
    // its file is not opened behind its back.
    pollfd entry{connection->fd, POLLOUT, 0};
    const bool waiting = ::poll(&entry, 1, 0) >= 0 && (entry.revents & (POLLHUP | POLLERR)) == 0;
    if (file && waiting) {
        const char answer = m_onFile && m_onFile(*file) ? 'y' : 'n';
        ::send(connection->fd, &answer, 1, MSG_NOSIGNAL);
    }
    DropConnection(connection);
}

void LocalInstanceGuard::DropConnection(Connection* connection) {
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        if (it->get() != connection)
            continue;
        // The notifier or the timer may be the one whose signal is running now.
        (*it)->notifier->setEnabled(false);
        (*it)->notifier.release()->deleteLater();
        (*it)->timeout->stop();
        (*it)->timeout.release()->deleteLater();
        ::close((*it)->fd);
        m_connections.erase(it);
        ResumeListening();
        return;
    }
}

void LocalInstanceGuard::ResumeListening() {
    if (m_resumeTimer)
        m_resumeTimer->stop();
    if (m_serverNotifier)
        m_serverNotifier->setEnabled(true);
}

HandOverResult LocalInstanceGuard::HandOver(const HandedFile& file) {
    using Status = HandOverResult::Status;
    const auto notTaken = [](const QString& problem) {
        return HandOverResult{Status::NotTaken, problem};
    };
    // Whatever went wrong, an instance that has ended leaves the place free.
    const auto failed = [this](const QString& problem, int withinMs) {
        if (HolderGone(withinMs))
            return HandOverResult{Status::InstanceEnded, Translated(kInstanceEnded)};
        return HandOverResult{Status::NotTaken, problem};
    };
    // Dropped without an answer: a running instance does that only as it
    // ends. Its place may be free, or already taken by a start that waited
    // with us; either way the hand-over is tried again.
    const auto dropped = [this] {
        HolderGone(kSettingUpMs);
        return HandOverResult{Status::InstanceEnded, Translated(kInstanceEnded)};
    };
    if (!file.path.startsWith('/') || file.path.contains('\0'))
        //: Why the hand-over failed, a clause completing "...could not be handed to the
        //: Tavrin already running: %2" (Startup); "it" is the file's path as handed over.
        return notTaken(Translated("HandOver", "it is not a file name"));
    if (file.path.size() >= kMaxPath)
        //: Why the hand-over failed, a clause completing "...could not be handed to the
        //: Tavrin already running: %2" (Startup); "it" is that running Tavrin.
        return notTaken(Translated("HandOver", "the file name is too long"));
    const QByteArray message = file.path + '\0' + TokenField(kStartupIdField, file.startupId) +
                               TokenField(kActivationTokenField, file.activationToken);
    if (m_folderFd < 0)
        OpenFolder();
    sockaddr_un address;
    if (!SocketAddress(m_folder, m_folderFd, address))
        //: Why the hand-over failed, a clause completing "...could not be handed to the
        //: Tavrin already running: %2" (Startup); "it" is that running Tavrin.
        return notTaken(Translated("HandOver", "there is no place to hand it over"));

    const QDeadlineTimer deadline(kAnswerWithinMs);
    const QDeadlineTimer settingUp(kSettingUpMs);
    int fd = -1;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return notTaken(QString::fromLocal8Bit(std::strerror(errno)));
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        const int error = errno;
        CloseFd(fd);
        // Nobody listens: an instance setting up holds the lock already, one
        // that has ended does not.
        const bool noListener = error == ENOENT || error == ECONNREFUSED;
        if (noListener && HolderGone(0))
            return failed(QString(), 0);
        // EAGAIN: its listen queue is full, it may yet take us.
        const bool later = error == EAGAIN ? !deadline.hasExpired()
                           : noListener    ? !settingUp.hasExpired()
                                           : false;
        if (!later && error == EAGAIN)
            //: Why the hand-over failed, a clause completing "...could not be handed to the
            //: Tavrin already running: %2" (Startup); "it" is that running Tavrin.
            return failed(Translated("HandOver", "it does not answer"), 0);
        if (!later && noListener)
            //: Why the hand-over failed, a clause completing "...could not be handed to the
            //: Tavrin already running: %2" (Startup); "it" is that running Tavrin.
            return failed(Translated("HandOver", "it does not listen for hand-overs"), 0);
        if (!later)
            return notTaken(QString::fromLocal8Bit(std::strerror(error)));
        Pause();
    }
    struct Closer {
        int& fd;
        ~Closer() { CloseFd(fd); }
    } closer{fd};
    if (!SameUser(fd))
        //: Why the hand-over failed, a clause completing "...could not be handed to the
        //: Tavrin already running: %2" (Startup); "it" is that running Tavrin.
        return notTaken(Translated("HandOver", "its socket belongs to another user"));
    for (qsizetype done = 0; done < message.size();) {
        const ssize_t count = ::send(fd, message.constData() + done,
                                     std::size_t(message.size() - done), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN && WaitFor(fd, POLLOUT, deadline))
            continue;
        if (count <= 0)
            //: Why the hand-over failed, a clause completing "...could not be handed to the
            //: Tavrin already running: %2" (Startup); "it" is that running Tavrin.
            return deadline.hasExpired() ? failed(Translated("HandOver", "it does not answer"), 0)
                                         : dropped();
        done += count;
    }
    ::shutdown(fd, SHUT_WR);
    for (;;) {
        char answer = 0;
        const ssize_t count = ::read(fd, &answer, 1);
        if (count == 1 && answer == 'y')
            return HandOverResult{Status::Taken, QString()};
        if (count == 1) {
            //: Why the hand-over failed, a clause completing "...could not be handed to the
            //: Tavrin already running: %2" (Startup); "it" is that running Tavrin.
            return notTaken(Translated("HandOver", "it could not take the file"));
        }
        if (count == 0)
            return dropped();
        const int error = errno;
        if (error == EINTR || (error == EAGAIN && WaitFor(fd, POLLIN, deadline)))
            continue;
        if (error == EAGAIN)
            //: Why the hand-over failed, a clause completing "...could not be handed to the
            //: Tavrin already running: %2" (Startup); "it" is that running Tavrin.
            return failed(Translated("HandOver", "it does not answer"), 0);
        return dropped();
    }
}

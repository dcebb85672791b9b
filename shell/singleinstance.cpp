#include "shell/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char kLockName[] = "lock";
const char kSocketName[] = "socket";
// Connections still waiting for their message.
constexpr std::size_t kMaxConnections = 8;
// A later start that finds the lock taken may come while the running instance
// is still setting up its socket: it tries again for about a second.
constexpr int kConnectAttempts = 40;
constexpr long kConnectPauseNs = 25L * 1000 * 1000;

bool SameUser(int socketFd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == getuid();
}

bool SocketAddress(const QString& folder, sockaddr_un& address) {
    if (folder.isEmpty())
        return false;
    const QByteArray path =
        QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kSocketName));
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

void CloseFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

struct LocalInstanceGuard::Connection {
    int fd = -1;
    QByteArray message;
    std::unique_ptr<QSocketNotifier> notifier;
};

LocalInstanceGuard::LocalInstanceGuard(QString folder) : m_folder(std::move(folder)) {}

LocalInstanceGuard::~LocalInstanceGuard() {
    while (!m_connections.empty())
        DropConnection(m_connections.back().get());
    m_serverNotifier.reset();
    CloseFd(m_serverFd);
    CloseFd(m_lockFd);
    CloseFd(m_folderFd);
}

QString LocalInstanceGuard::DefaultFolder(const QString& appId) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return QString();
    return base + QLatin1Char('/') + appId;
}

bool LocalInstanceGuard::OpenFolder() {
    if (m_folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // Our own folder, not a link to somebody else's, entered only by us.
    m_folderFd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_folderFd < 0)
        return false;
    struct stat info {};
    if (::fstat(m_folderFd, &info) != 0 || info.st_uid != getuid() ||
        ((info.st_mode & 077) != 0 && ::fchmod(m_folderFd, 0700) != 0)) {
        CloseFd(m_folderFd);
        return false;
    }
    return true;
}

bool LocalInstanceGuard::Claim() {
    // Without a place for the lock we cannot tell; running twice is better
    // than not running at all.
    if (!OpenFolder())
        return true;
    // Close-on-exec, so a browser started from here does not inherit the lock
    // and keep it after we end.
    m_lockFd = ::openat(m_folderFd, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lockFd < 0)
        return true;
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        CloseFd(m_lockFd);
        return !taken;
    }
    StartServer();
    return true;
}

void LocalInstanceGuard::StartServer() {
    sockaddr_un address;
    if (!SocketAddress(m_folder, address))
        return;
    // Holding the lock, any socket left here belongs to an instance that has ended.
    ::unlinkat(m_folderFd, kSocketName, 0);
    m_serverFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_serverFd < 0)
        return;
    if (::bind(m_serverFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::fchmodat(m_folderFd, kSocketName, 0600, 0) != 0 || ::listen(m_serverFd, 8) != 0) {
        CloseFd(m_serverFd);
        return;
    }
}

void LocalInstanceGuard::Listen(std::function<void(const QString&)> onFile) {
    m_onFile = std::move(onFile);
    if (m_serverFd < 0 || m_serverNotifier)
        return;
    m_serverNotifier = std::make_unique<QSocketNotifier>(m_serverFd, QSocketNotifier::Read);
    QObject::connect(m_serverNotifier.get(), &QSocketNotifier::activated, m_serverNotifier.get(),
                     [this] { AcceptConnections(); });
}

void LocalInstanceGuard::AcceptConnections() {
    for (;;) {
        const int fd = ::accept4(m_serverFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        if (!SameUser(fd)) {
            ::close(fd);
            continue;
        }
        // Silent connections cannot crowd out a later start: the oldest gives way.
        if (m_connections.size() >= kMaxConnections)
            DropConnection(m_connections.front().get());
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        Connection* raw = connection.get();
        QObject::connect(raw->notifier.get(), &QSocketNotifier::activated, raw->notifier.get(),
                         [this, raw] { ReadConnection(raw); });
        m_connections.push_back(std::move(connection));
    }
}

void LocalInstanceGuard::ReadConnection(Connection* connection) {
    char buffer[1024];
    for (;;) {
        const ssize_t count = ::read(connection->fd, buffer, sizeof buffer);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (count <= 0) {
            // Ended or failed before the end mark: nothing to do.
            DropConnection(connection);
            return;
        }
        connection->message.append(buffer, count);
        const qsizetype end = connection->message.indexOf('\0');
        if (end < 0 && connection->message.size() < kMaxMessage)
            continue;
        const QByteArray path = end < 0 ? QByteArray() : connection->message.left(end);
        DropConnection(connection);
        // A path and nothing else; the main window checks the file like any other.
        if (path.startsWith('/') && m_onFile)
            m_onFile(QFile::decodeName(path));
        return;
    }
}

void LocalInstanceGuard::DropConnection(Connection* connection) {
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        if (it->get() != connection)
            continue;
        // The notifier may be the one whose signal is running now.
        (*it)->notifier->setEnabled(false);
        (*it)->notifier.release()->deleteLater();
        ::close((*it)->fd);
        m_connections.erase(it);
        return;
    }
}

bool LocalInstanceGuard::HandOver(const QString& absolutePath) {
    QByteArray message = QFile::encodeName(absolutePath);
    if (!message.startsWith('/') || message.contains('\0') || message.size() >= kMaxMessage)
        return false;
    message.append('\0');
    sockaddr_un address;
    if (!SocketAddress(m_folder, address))
        return false;
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            bool sent = SameUser(fd);
            for (qsizetype done = 0; sent && done < message.size();) {
                const ssize_t count = ::send(fd, message.constData() + done,
                                             std::size_t(message.size() - done), MSG_NOSIGNAL);
                if (count < 0 && errno == EINTR)
                    continue;
                sent = count > 0;
                done += count > 0 ? count : 0;
            }
            ::close(fd);
            return sent;
        }
        const int error = errno;
        ::close(fd);
        if (error != ENOENT && error != ECONNREFUSED)
            return false;
        const timespec pause{0, kConnectPauseNs};
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

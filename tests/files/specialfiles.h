#pragma once

// Named pipes, sockets and device nodes for tests, and a guard that keeps a
// test from hanging on a pipe when the code under test opens it blockingly.

#include <QFile>
#include <QString>

#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

enum class SpecialFile { Fifo, Socket, CharDevice };

// Creates the special file; answers why not, or an empty text.
inline QString MakeSpecialFile(SpecialFile kind, const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    int result = -1;
    switch (kind) {
    case SpecialFile::Fifo:
        result = ::mkfifo(native.constData(), 0644);
        break;
    case SpecialFile::CharDevice:
        // The same device as /dev/null, but in the test's own folder: a save
        // that wrongly replaced it harms nothing outside.
        result = ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3));
        break;
    case SpecialFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (native.size() >= qsizetype(sizeof(address.sun_path)))
            return QStringLiteral("socket path too long");
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            break;
        // The socket file stays after the descriptor is closed.
        result = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        ::close(fd);
        break;
    }
    }
    return result == 0 ? QString() : QString::fromLocal8Bit(std::strerror(errno));
}

// The kind of file at a path itself (links not followed), as st_mode bits.
inline mode_t FileType(const QString& path) {
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & S_IFMT;
}

inline mode_t TypeBits(SpecialFile kind) {
    switch (kind) {
    case SpecialFile::Fifo:
        return S_IFIFO;
    case SpecialFile::Socket:
        return S_IFSOCK;
    case SpecialFile::CharDevice:
        return S_IFCHR;
    }
    return 0;
}

// While it lives, a thread waits to open the pipe for writing; that frees a
// reader stuck in a blocking open(), which then sees an empty pipe and the
// test fails instead of hanging. Nothing here waits on time: at the end the
// guard opens the reading end itself, which lets the thread finish.
class PipeRescue {
public:
    explicit PipeRescue(const QString& fifo)
        : m_path(QFile::encodeName(fifo)), m_writer([path = m_path] {
              const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
              if (fd >= 0)
                  ::close(fd);
          }) {}
    ~PipeRescue() {
        const int reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_writer.join();
        if (reader >= 0)
            ::close(reader);
    }
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;

private:
    QByteArray m_path;
    std::thread m_writer;
};

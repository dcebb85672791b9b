#pragma once

// Small file chores shared by the file tests.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstddef>
#include <functional>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in a folder, hidden files included, so a leftover temporary shows.
inline QStringList Entries(const QString& folder) {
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

struct ChildOutcome {
    bool succeeded = false;
    QString reason;
};

// Runs a save in a child process set up first by setUp (false: it could not
// be), so that the kernel itself refuses the save; the parent's files and
// handlers stay as they were. The save answers whether it worked and why not.
inline ChildOutcome RunInChild(const std::function<bool()>& setUp,
                               const std::function<ChildOutcome()>& save) {
    int channel[2];
    if (::pipe(channel) != 0)
        return {false, QStringLiteral("<no pipe>")};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        int status = 3;
        if (setUp()) {
            const ChildOutcome outcome = save();
            const QByteArray reason = outcome.reason.toUtf8();
            status = ::write(channel[1], reason.constData(), size_t(reason.size())) == reason.size()
                         ? (outcome.succeeded ? 0 : 1)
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

// Files of this process may not grow past the limit: the kernel refuses the
// write (EFBIG, as a full disk gives ENOSPC). SIGXFSZ is ignored, as a
// program does that handles the error.
inline bool LimitFileSize(rlim_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    return ::setrlimit(RLIMIT_FSIZE, &size) == 0;
}

// From here on fsync and fdatasync fail with EIO, as on a failing disk: a
// seccomp filter answers them without the kernel doing the work.
inline bool FailFsync() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

inline ChildOutcome RunWithFileSizeLimit(rlim_t limit, const std::function<ChildOutcome()>& save) {
    return RunInChild([limit] { return LimitFileSize(limit); }, save);
}

inline ChildOutcome RunWithFailingFsync(const std::function<ChildOutcome()>& save) {
    return RunInChild(FailFsync, save);
}

#pragma once

// Small file chores shared by the file tests.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>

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

// Runs a save in a child process whose files may not grow past a limit, so
// the kernel itself refuses the write (EFBIG, as a full disk gives ENOSPC).
// The child ignores SIGXFSZ, as a program does that handles the error. The
// save answers whether it worked and why not.
inline ChildOutcome RunWithFileSizeLimit(rlim_t limit, const std::function<ChildOutcome()>& save) {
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

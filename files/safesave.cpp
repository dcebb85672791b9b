#include "files/safesave.h"

#include "core/language.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SaveResult Failed(const QString& reason) {
    return {false, reason};
}

// Throws the temporary file away now, not whenever the caller's object goes away.
void Discard(QSaveFile& file) {
    file.cancelWriting();
    file.commit();
}

// A write may take only part of the bytes (a disk filling up); the next one
// then fails with the system's reason.
bool WriteAll(QIODevice& device, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

int SyncToDisk(int fd) {
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

bool IsWriteProtected(const QString& path) {
    // The permission bit rather than access(): root may write anywhere, yet a
    // write-protected file or folder must still be refused.
    const QFileInfo info(path);
    return info.exists() && !info.permission(QFileDevice::WriteOwner);
}

SaveTargetProblem CheckSaveTarget(const QString& path) {
    if (path.isEmpty())
        return SaveTargetProblem::NoFolder;
    // QFileInfo follows links, as QSaveFile does when it writes.
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        return SaveTargetProblem::NoFolder;
    if (IsWriteProtected(folder))
        return SaveTargetProblem::FolderWriteProtected;
    if (!target.exists())
        return SaveTargetProblem::None;
    // Renaming over a pipe or a device would quietly put a plain file in its place.
    if (!target.isFile())
        return SaveTargetProblem::NotARegularFile;
    if (IsWriteProtected(path))
        return SaveTargetProblem::FileWriteProtected;
    return SaveTargetProblem::None;
}

QString SaveRefusalText(SaveTargetProblem problem, RefusalFor audience) {
    const bool dialog = audience == RefusalFor::Dialog;
    switch (problem) {
    case SaveTargetProblem::None:
        break;
    case SaveTargetProblem::NoFolder:
        return dialog ? Translated("SafeSave", "The folder of this file does not exist.\n"
                                               "Please choose another folder.")
                      : Translated("SafeSave", "The folder does not exist.");
    case SaveTargetProblem::FolderWriteProtected:
        if (!dialog)
            return Translated("SafeSave", "The folder is write-protected.");
        [[fallthrough]];
    case SaveTargetProblem::FileWriteProtected:
        return dialog ? Translated("SafeSave", "This file or its folder is write-protected.\n"
                                               "Please choose another file.")
                      : Translated("SafeSave", "The file is write-protected.");
    case SaveTargetProblem::NotARegularFile:
        return dialog ? Translated("SafeSave",
                                   "This name belongs to a folder, device, pipe or socket, not a "
                                   "file.\nPlease choose another name.")
                      : Translated(
                            "SafeSave",
                            "This is not an ordinary file but a folder, device, pipe or socket.");
    }
    return QString();
}

SaveResult WriteFileSafely(QSaveFile& file, const QByteArray& bytes) {
    // Unbuffered, so that each write reaches the system and a full disk or a
    // size limit shows here, with the system's reason; commit() alone would
    // rename a short file into place all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(file.errorString());
    QString reason;
    if (!WriteAll(file, bytes) || !file.flush())
        reason = file.errorString();
    else if (SyncToDisk(file.handle()) != 0)
        reason = qt_error_string(errno);
    else if (file.commit())
        return {true, QString()};
    else
        return Failed(file.errorString());
    Discard(file);
    return Failed(reason);
}

SaveResult SaveFileSafely(const QString& path, const QByteArray& bytes) {
    const SaveTargetProblem problem = CheckSaveTarget(path);
    if (problem != SaveTargetProblem::None)
        return Failed(SaveRefusalText(problem, RefusalFor::Save));
    QSaveFile file(path);
    return WriteFileSafely(file, bytes);
}

namespace {

// A name Qt's text paths keep byte for byte.
bool IsTextPath(const QByteArray& native) {
    return QFile::encodeName(QFile::decodeName(native)) == native;
}

QByteArray FolderOf(const QByteArray& native) {
    const qsizetype slash = native.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
}

} // namespace

SaveTargetProblem CheckSaveTarget(const QByteArray& native) {
    if (IsTextPath(native))
        return CheckSaveTarget(QFile::decodeName(native));
    struct stat info;
    if (::stat(FolderOf(native).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return SaveTargetProblem::NoFolder;
    if (!(info.st_mode & S_IWUSR))
        return SaveTargetProblem::FolderWriteProtected;
    if (::stat(native.constData(), &info) != 0)
        return SaveTargetProblem::None;
    if (!S_ISREG(info.st_mode))
        return SaveTargetProblem::NotARegularFile;
    if (!(info.st_mode & S_IWUSR))
        return SaveTargetProblem::FileWriteProtected;
    return SaveTargetProblem::None;
}

SaveResult SaveFileSafely(const QByteArray& native, const QByteArray& bytes) {
    if (IsTextPath(native))
        return SaveFileSafely(QFile::decodeName(native), bytes);
    const SaveTargetProblem problem = CheckSaveTarget(native);
    if (problem != SaveTargetProblem::None)
        return Failed(SaveRefusalText(problem, RefusalFor::Save));
    // An old file keeps its permissions; a new one gets the umask's.
    struct stat info;
    mode_t mode = 0;
    if (::stat(native.constData(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    QByteArray temporary = FolderOf(native) + "/.tavrin-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Failed(qt_error_string(errno));
    int error = 0;
    for (qsizetype done = 0; error == 0 && done < bytes.size();) {
        const ssize_t written =
            ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno != EINTR)
            error = errno;
        else if (written == 0)
            error = EIO;
        else if (written > 0)
            done += written;
    }
    if (error == 0 && ::fchmod(fd, mode) != 0)
        error = errno;
    if (error == 0 && SyncToDisk(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), native.constData()) != 0)
        error = errno;
    if (error == 0)
        return {true, QString()};
    ::unlink(temporary.constData());
    return Failed(qt_error_string(error));
}

QString WithSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || suffix.isEmpty() ||
        path.endsWith(suffix))
        return path;
    if (suffix.startsWith(QLatin1Char('.')) && path.endsWith(QLatin1Char('.')))
        return path + suffix.mid(1);
    return path + suffix;
}

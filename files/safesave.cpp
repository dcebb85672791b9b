#include "files/safesave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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
        return dialog ? QStringLiteral("The folder of this file does not exist.\n"
                                       "Please choose another folder.")
                      : QStringLiteral("The folder does not exist.");
    case SaveTargetProblem::FolderWriteProtected:
        if (!dialog)
            return QStringLiteral("The folder is write-protected.");
        [[fallthrough]];
    case SaveTargetProblem::FileWriteProtected:
        return dialog ? QStringLiteral("This file or its folder is write-protected.\n"
                                       "Please choose another file.")
                      : QStringLiteral("The file is write-protected.");
    case SaveTargetProblem::NotARegularFile:
        return dialog
                   ? QStringLiteral("This name belongs to a folder, device, pipe or socket, not a "
                                    "file.\nPlease choose another name.")
                   : QStringLiteral(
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

QString WithSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || suffix.isEmpty() ||
        path.endsWith(suffix))
        return path;
    if (suffix.startsWith(QLatin1Char('.')) && path.endsWith(QLatin1Char('.')))
        return path + suffix.mid(1);
    return path + suffix;
}

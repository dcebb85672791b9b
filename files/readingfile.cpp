#include "files/readingfile.h"

#include "files/scramble.h"
#include "files/textcodes.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kReadChunk = 4096;

ReadingFileResult WithStatus(ReadingFileStatus status) {
    ReadingFileResult result;
    result.status = status;
    return result;
}

ReadingFileSaveResult Failed(const QString& reason) {
    return {false, reason};
}

QString ProblemText(SaveTargetProblem problem) {
    switch (problem) {
    case SaveTargetProblem::None:
        break;
    case SaveTargetProblem::NoFolder:
        return QStringLiteral("The folder does not exist.");
    case SaveTargetProblem::FolderWriteProtected:
        return QStringLiteral("The folder is write-protected.");
    case SaveTargetProblem::FileWriteProtected:
        return QStringLiteral("The file is write-protected.");
    case SaveTargetProblem::NotARegularFile:
        return QStringLiteral("This is not an ordinary file but a folder, device, pipe or socket.");
    }
    return QString();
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

QByteArray FormatReadingFile(const QString& name, const QString& lineCount) {
    return ScrambleText(ToCodes(name)) + "\r\n" + ScrambleText(ToCodes(lineCount)) + "\r\n";
}

ReadingFileResult ParseReadingFile(QIODevice& device) {
    ReadingFileResult result;
    if (!device.isReadable())
        return result;

    // Fixed-size chunks and a bound per line: a huge file, or one with no CR
    // at all, costs at most two bounded lines plus one chunk.
    QByteArray lines[2];
    int line = 0;
    bool skipLf = false;
    char chunk[kReadChunk];
    while (line < 2) {
        const qint64 got = device.read(chunk, kReadChunk);
        if (got < 0)
            return result;
        if (got == 0)
            break;
        const char* p = chunk;
        const char* const end = chunk + got;
        while (p < end && line < 2) {
            if (skipLf) {
                skipLf = false;
                if (*p == '\n') {
                    ++p;
                    continue;
                }
            }
            const auto* cr = static_cast<const char*>(std::memchr(p, '\r', end - p));
            const char* const stop = cr ? cr : end;
            if (lines[line].size() + (stop - p) > kMaxReadingLineLength) {
                result.status = ReadingFileStatus::NotAReadingFile;
                return result;
            }
            lines[line].append(p, stop - p);
            if (!cr)
                break;
            ++line;
            skipLf = true;
            p = cr + 1;
        }
    }

    result.status = ReadingFileStatus::Ok;
    result.content.name = FromCodes(UnscrambleText(lines[0]));
    result.content.lineCount = FromCodes(UnscrambleText(lines[1]));
    return result;
}

ReadingFileResult LoadReadingFile(const QString& path) {
    return LoadReadingFile(QFile::encodeName(path));
}

ReadingFileResult LoadReadingFile(const QByteArray& native) {
    struct stat info;
    // Look before opening: opening a device can do things of its own.
    if (native.isEmpty() || ::stat(native.constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return WithStatus(ReadingFileStatus::Unreadable);
    if (!S_ISREG(info.st_mode))
        return WithStatus(ReadingFileStatus::NotAReadingFile);
    // The name may have changed hands since the look, so what was opened is
    // checked again; without O_NONBLOCK a pipe would hold the open until some
    // writer came.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return WithStatus(ReadingFileStatus::Unreadable);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return WithStatus(ReadingFileStatus::NotAReadingFile);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    QFile file;
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return WithStatus(ReadingFileStatus::Unreadable);
    }
    return ParseReadingFile(file);
}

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

ReadingFileSaveResult WriteReadingFile(QSaveFile& file, const QString& name,
                                       const QString& lineCount) {
    // Unbuffered, so that each write reaches the system and a full disk or a
    // size limit shows here, with the system's reason; commit() alone would
    // rename a short file into place all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(file.errorString());
    const QByteArray bytes = FormatReadingFile(name, lineCount);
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

ReadingFileSaveResult SaveReadingFile(const QString& path, const QString& name,
                                      const QString& lineCount) {
    const SaveTargetProblem problem = CheckSaveTarget(path);
    if (problem != SaveTargetProblem::None)
        return Failed(ProblemText(problem));
    QSaveFile file(path);
    return WriteReadingFile(file, name, lineCount);
}

QString KeptInReadingFile(const QString& text) {
    return FromCodes(UnscrambleText(ScrambleText(ToCodes(text))));
}

QStringList CharactersLostInReadingFile(const QString& text) {
    QStringList lost;
    QSet<QString> seen;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        i += character.size();
        if (KeptInReadingFile(character) != character && !seen.contains(character)) {
            seen.insert(character);
            lost << character;
        }
    }
    return lost;
}

bool HasReadingFileExtension(const QString& path) {
    return path.endsWith(kReadingFileSuffix.sliced(1), Qt::CaseSensitive);
}

QString WithSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || suffix.isEmpty() ||
        path.endsWith(suffix))
        return path;
    if (suffix.startsWith(QLatin1Char('.')) && path.endsWith(QLatin1Char('.')))
        return path + suffix.mid(1);
    return path + suffix;
}

QString WithDefaultSuffix(const QString& path) {
    return WithSuffix(path, QString(kReadingFileSuffix));
}

#include "files/readingfile.h"

#include "files/scramble.h"
#include "files/textcodes.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSet>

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
    if (native.isEmpty() || native.contains('\0') || ::stat(native.constData(), &info) != 0 ||
        S_ISDIR(info.st_mode))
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

SaveResult SaveReadingFile(const QString& path, const QString& name, const QString& lineCount) {
    return SaveFileSafely(path, FormatReadingFile(name, lineCount));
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

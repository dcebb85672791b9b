#include "files/readingfile.h"

#include "files/scramble.h"
#include "files/textcodes.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <cstring>

namespace {

constexpr qint64 kReadChunk = 4096;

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseReadingFile(file);
}

bool WriteReadingFile(QSaveFile& file, const QString& name, const QString& lineCount) {
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = FormatReadingFile(name, lineCount);
    if (file.write(bytes) != bytes.size()) {
        // Committing a cancelled file discards the temporary file now, not
        // whenever the caller's object goes away.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool SaveReadingFile(const QString& path, const QString& name, const QString& lineCount) {
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    // The owner-write bits, not access(): root may write anywhere, yet a
    // write-protected file or folder must still be refused.
    if (!folder.isDir() || !folder.permission(QFile::WriteOwner))
        return false;
    if (target.exists() && (target.isDir() || !target.permission(QFile::WriteOwner)))
        return false;
    QSaveFile file(path);
    return WriteReadingFile(file, name, lineCount);
}

bool HasReadingFileExtension(const QString& path) {
    return path.endsWith(QLatin1String("tvr"), Qt::CaseSensitive);
}

QString WithDefaultSuffix(const QString& path) {
    const QStringView fileName = QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('.')))
        return path;
    return path + QLatin1String(".tvr");
}

#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class QSaveFile;

// A reading file: two scrambled lines (name, line count), each ended by CR LF.

// Longest line we accept; a reading holds a typed name, so anything longer
// is not a reading file.
constexpr qsizetype kMaxReadingLineLength = 64 * 1024;

struct ReadingFileContent {
    QString name;      // unscrambled line 1, empty if missing
    QString lineCount; // unscrambled line 2, empty if missing
};

enum class ReadingFileStatus {
    Ok,              // content holds the two lines (a missing line reads as empty)
    Unreadable,      // the file could not be opened or read
    NotAReadingFile, // a line passed kMaxReadingLineLength
};

struct ReadingFileResult {
    ReadingFileStatus status = ReadingFileStatus::Unreadable;
    ReadingFileContent content;
};

// The bytes of a reading file for a name and a line-count text.
QByteArray FormatReadingFile(const QString& name, const QString& lineCount);

// Reads at most two lines from an open device, never more than the bound.
ReadingFileResult ParseReadingFile(QIODevice& device);
ReadingFileResult LoadReadingFile(const QString& path);

// Writes atomically: the target is replaced only once every byte is on disk,
// so a failed save leaves an existing file as it was and no partial file.
// A target whose owner-write bit is clear, or whose folder's is, is refused.
bool SaveReadingFile(const QString& path, const QString& name, const QString& lineCount);

// The write step of SaveReadingFile on a save file not yet opened: opens it,
// writes the reading and commits only if every byte was written; on failure
// the temporary file is discarded. Takes the file so a failing one can be injected.
bool WriteReadingFile(QSaveFile& file, const QString& name, const QString& lineCount);

// True when the last three characters of the path are exactly "tvr".
bool HasReadingFileExtension(const QString& path);

// Appends ".tvr" to a path whose file name has no extension.
QString WithDefaultSuffix(const QString& path);

#pragma once

#include "files/safesave.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>

class QIODevice;

// A reading file: two scrambled lines (name, line count), each ended by CR LF.

// How every reading file's name ends.
inline constexpr QLatin1String kReadingFileSuffix(".tvr");

// Longest line we accept; a reading holds a typed name, so anything longer
// is not a reading file.
constexpr qsizetype kMaxReadingLineLength = 64 * 1024;

struct ReadingFileContent {
    QString name;      // unscrambled line 1, empty if missing
    QString lineCount; // unscrambled line 2, empty if missing
};

enum class ReadingFileStatus {
    Ok,              // content holds the two lines (a missing line reads as empty)
    Unreadable,      // missing, a folder, or the file could not be opened or read
    NotAReadingFile, // a pipe, device or socket, or a line passed kMaxReadingLineLength
};

struct ReadingFileResult {
    ReadingFileStatus status = ReadingFileStatus::Unreadable;
    ReadingFileContent content;
};

// The bytes of a reading file for a name and a line-count text.
QByteArray FormatReadingFile(const QString& name, const QString& lineCount);

// Reads at most two lines from an open device, never more than the bound.
ReadingFileResult ParseReadingFile(QIODevice& device);
// Reads only a regular file, and never waits on the open (a pipe with no
// writer would block it for ever).
ReadingFileResult LoadReadingFile(const QString& path);
// The same for a path as the system spells it, which need not be UTF-8.
ReadingFileResult LoadReadingFile(const QByteArray& nativePath);

// Writes the reading through safe saving: the old file stays byte for byte
// unless every byte of the new one is on disk.
SaveResult SaveReadingFile(const QString& path, const QString& name, const QString& lineCount);

// A text as it reads back from a reading file: characters outside Latin-1
// come back as '?', and those the scramble cannot shift are gone.
QString KeptInReadingFile(const QString& text);

// The characters of a text that a reading file cannot keep, each listed once,
// in the order they first appear (a character beyond one UTF-16 unit is one entry).
QStringList CharactersLostInReadingFile(const QString& text);

// True when the last three characters of the path are exactly the suffix's
// letters ("tvr"); nothing else about the path is looked at.
bool HasReadingFileExtension(const QString& path);

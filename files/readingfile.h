#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>

class QIODevice;
class QSaveFile;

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

struct ReadingFileSaveResult {
    bool saved = false;
    QString reason; // why not, in the system's words where it gave any
    explicit operator bool() const { return saved; }
};

// The bytes of a reading file for a name and a line-count text.
QByteArray FormatReadingFile(const QString& name, const QString& lineCount);

// Reads at most two lines from an open device, never more than the bound.
ReadingFileResult ParseReadingFile(QIODevice& device);
// Reads only a regular file, and never waits on the open (a pipe with no
// writer would block it for ever).
ReadingFileResult LoadReadingFile(const QString& path);
// The same for a path as the system's bytes, which need not be text.
ReadingFileResult LoadReadingFile(const QByteArray& localPath);

// The owner-write rule for reading files: a file or folder whose owner-write
// bit is clear is write-protected, whoever runs the program (root included).
bool IsWriteProtected(const QString& path);

enum class SaveTargetProblem {
    None,
    NoFolder,             // the folder does not exist
    FolderWriteProtected, // the folder is write-protected
    FileWriteProtected,   // the file exists and is write-protected
    NotARegularFile,      // the name is taken by a folder, pipe, device or socket
};

// Whether a reading may be written at a path: into an existing folder that is
// not write-protected, as a new file or over a regular file that is not.
SaveTargetProblem CheckSaveTarget(const QString& path);

// Writes atomically: the target is replaced only once every byte is on disk,
// so a failed save leaves an existing file byte for byte as it was and no
// partial file. Refuses a target that CheckSaveTarget refuses.
ReadingFileSaveResult SaveReadingFile(const QString& path, const QString& name,
                                      const QString& lineCount);

// The write step of SaveReadingFile on a save file not yet opened: opens it,
// writes the reading, flushes and syncs it, and commits only if all of that
// worked; on failure the temporary file is discarded. Takes the file so a
// failing one can be injected.
ReadingFileSaveResult WriteReadingFile(QSaveFile& file, const QString& name,
                                       const QString& lineCount);

// A text as it reads back from a reading file: characters outside Latin-1
// come back as '?', and those the scramble cannot shift are gone.
QString KeptInReadingFile(const QString& text);

// The characters of a text that a reading file cannot keep, each listed once,
// in the order they first appear (a character beyond one UTF-16 unit is one entry).
QStringList CharactersLostInReadingFile(const QString& text);

// True when the last three characters of the path are exactly the suffix's
// letters ("tvr"); nothing else about the path is looked at.
bool HasReadingFileExtension(const QString& path);

// A path whose file name does not end in exactly the suffix (dot included)
// gets it; a name ending in a dot gets only what follows the suffix's dot
// ("x." becomes "x.tvr", not "x..tvr"). A path with no file name stays as it is.
QString WithSuffix(const QString& path, const QString& suffix);

// WithSuffix for reading files, so every file we save passes HasReadingFileExtension.
QString WithDefaultSuffix(const QString& path);

#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writing a file so that either every byte reaches the disk or the old file
// stays byte for byte as it was, with no partial file left behind. Knows
// nothing of what the bytes are.

// The owner-write rule: a file or folder whose owner-write bit is clear is
// write-protected, whoever runs the program (root included).
bool IsWriteProtected(const QString& path);

enum class SaveTargetProblem {
    None,
    NoFolder,             // the folder does not exist
    FolderWriteProtected, // the folder is write-protected
    FileWriteProtected,   // the file exists and is write-protected
    NotARegularFile,      // the name is taken by a folder, pipe, device or socket
};

// Whether a file may be written at a path: into an existing folder that is
// not write-protected, as a new file or over a regular file that is not.
SaveTargetProblem CheckSaveTarget(const QString& path);

// Who is told why a target is refused: the save itself reports the reason;
// a file dialog also asks for another choice.
enum class RefusalFor { Save, Dialog };

// Every refusal of a save target, worded once. Empty for None.
QString SaveRefusalText(SaveTargetProblem problem, RefusalFor audience);

struct SaveResult {
    bool saved = false;
    QString reason; // why not, in the system's words where it gave any
    explicit operator bool() const { return saved; }
};

// Refuses a target that CheckSaveTarget refuses, then writes atomically.
SaveResult SaveFileSafely(const QString& path, const QByteArray& bytes);

// The same for a path as the system spells it, which need not be UTF-8. A
// name that is not goes around QSaveFile, which takes only text, and is
// written the same way by hand: a temporary file beside it, written whole,
// synced, then renamed over it.
SaveTargetProblem CheckSaveTarget(const QByteArray& nativePath);
SaveResult SaveFileSafely(const QByteArray& nativePath, const QByteArray& bytes);

// The write step on a save file not yet opened: opens it, writes unbuffered,
// flushes and syncs, and commits only if all of that worked; on failure the
// temporary file is discarded at once. Takes the file so a failing one can be
// injected.
SaveResult WriteFileSafely(QSaveFile& file, const QByteArray& bytes);

// A path whose file name does not end in exactly the suffix (dot included)
// gets it; a name ending in a dot gets only what follows the suffix's dot
// ("x." becomes "x.tvr", not "x..tvr"). A path with no file name stays as it is.
QString WithSuffix(const QString& path, const QString& suffix);

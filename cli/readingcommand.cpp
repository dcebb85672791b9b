#include "cli/readingcommand.h"

#include "cli/output.h"
#include "core/compatibility.h"
#include "core/language.h"
#include "core/readingreport.h"
#include "core/text.h"
#include "files/readingfile.h"
#include "files/safesave.h"
#include "print/readingpage.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

QString Shown(const QByteArray& path) {
    return QFile::decodeName(path);
}

QString SystemReason(int error) {
    return qt_error_string(error);
}

// Why a file that the reader could not take cannot be read, in the system's
// words: missing, a folder, or no permission.
QString ReadFailure(const QByteArray& path) {
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return SystemReason(errno);
    if (S_ISDIR(info.st_mode))
        return SystemReason(EISDIR);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SystemReason(errno);
    ::close(fd);
    return SystemReason(EIO);
}

// The reading file as Open takes it: the suffix, a regular file, the bounded
// reader; then, unlike the window, a file with no name or a count the list
// does not hold is refused rather than shown as some other reading.
std::optional<ReadingSummary> ReadingFromFile(const QByteArray& path, QString& problem) {
    const QString shown = Shown(path);
    if (!HasReadingFileExtension(shown)) {
        problem =
            AboutFile(shown, Translated("ReadingCommand",
                                        "not a reading file (its name does not end in .tvr)"));
        return std::nullopt;
    }
    const ReadingFileResult loaded = LoadReadingFile(path);
    switch (loaded.status) {
    case ReadingFileStatus::Ok:
        break;
    case ReadingFileStatus::Unreadable:
        problem = AboutFile(shown, ReadFailure(path));
        return std::nullopt;
    case ReadingFileStatus::NotAReadingFile:
        problem = AboutFile(shown, Translated("ReadingCommand", "not a reading file"));
        return std::nullopt;
    }
    if (TrimBlanks(loaded.content.name).isEmpty()) {
        problem =
            AboutFile(shown, Translated("ReadingCommand", "not a reading file: the name is empty"));
        return std::nullopt;
    }
    const std::optional<int> count = LineCountFromText(loaded.content.lineCount);
    if (!count) {
        //: %1 is the count as the file holds it, %2 the largest count (11).
        problem = AboutFile(shown, Translated("ReadingCommand",
                                              "not a reading file: the line count '%1' is "
                                              "not a whole number from 0 to %2")
                                       .arg(loaded.content.lineCount.left(40))
                                       .arg(kLargestLineCount));
        return std::nullopt;
    }
    return SummarizeReading(loaded.content.name, *count);
}

// Whether a folder, links resolved, is a process's descriptor folder in
// /proc ("PID/fd", or "PID/task/TID/fd" for one of its threads), and whose.
bool IsDescriptorFolder(const QByteArray& folder, QByteArray& process) {
    struct statfs kind;
    if (!folder.endsWith("/fd") || ::statfs(folder.constData(), &kind) != 0 ||
        kind.f_type != PROC_SUPER_MAGIC)
        return false;
    QList<QByteArray> parts = folder.split('/');
    parts.removeLast();
    if (parts.size() >= 3 && parts.at(parts.size() - 2) == "task")
        parts.resize(parts.size() - 2);
    if (parts.isEmpty())
        return false;
    process = parts.constLast();
    return true;
}

// Where a path leads that names a descriptor, through /dev/fd, /dev/stdout,
// /proc/self/fd, /proc/PID/fd or links to any of them.
struct DescriptorLink {
    int own = -1;     // >= 0: this process's descriptor, written straight through
    QByteArray other; // else, when not empty: another process's, opened through this link
};

// Such a path reaches whatever a shell put there, often a log that already
// holds other lines: writing a new file and renaming it over the path would
// replace the log. Followed link by link; no descriptor for any other path.
DescriptorLink DescriptorNamedBy(QByteArray path) {
    const QByteArray self = QByteArray::number(::getpid());
    for (int links = 0; links < 40; ++links) {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? "/" : path.left(slash);
        const QByteArray leaf = path.mid(slash + 1);
        bool number = false;
        const int fd = leaf.toInt(&number);
        if (number && fd >= 0 && leaf == QByteArray::number(fd)) {
            if (char* real = ::realpath(folder.constData(), nullptr)) {
                const QByteArray resolved(real);
                std::free(real);
                QByteArray process;
                if (IsDescriptorFolder(resolved, process))
                    return process == self ? DescriptorLink{fd, {}}
                                           : DescriptorLink{-1, resolved + '/' + leaf};
            }
        }
        char target[PATH_MAX];
        const ssize_t size = ::readlink(path.constData(), target, sizeof target);
        if (size <= 0)
            return {};
        const QByteArray next(target, size);
        path = next.startsWith('/') ? next : folder + '/' + next;
    }
    return {};
}

// Where the bytes go: a descriptor written straight through, or a regular
// file (new or old) that is replaced only once the new one is whole.
struct Target {
    int fd = -1;      // >= 0: write through this descriptor
    bool own = false; // the descriptor was opened here and is closed after
    QByteArray file;  // otherwise: this path, saved safely
    QString shown;    // how messages name it
    int error = 0;    // why the target cannot be written
};

// Opens a path that is written as it is, never replaced: a pipe, a terminal,
// a device, another process's descriptor. A pipe with no reader is refused
// at once instead of waited on. Another process's descriptor is opened
// anew, at the start of whatever file it has: appending keeps what the file
// holds, as that process's own writes would.
void OpenStraightThrough(const QByteArray& path, bool append, Target& target) {
    const int fd = ::open(path.constData(),
                          O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0));
    const int flags = fd < 0 ? -1 : ::fcntl(fd, F_GETFL);
    if (fd < 0 || flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        target.error = errno;
        if (fd >= 0)
            ::close(fd);
        return;
    }
    target.fd = fd;
    target.own = true;
}

Target FindTarget(const QByteArray& output) {
    Target target;
    if (output.isEmpty() || output == "-") {
        target.fd = STDOUT_FILENO;
        target.shown = StandardOutputName();
        return target;
    }
    target.shown = Shown(output);
    const DescriptorLink link = DescriptorNamedBy(output);
    if (link.own >= 0) {
        target.fd = link.own;
        if (link.own == STDOUT_FILENO)
            target.shown = StandardOutputName();
        if (::fcntl(link.own, F_GETFD) == -1)
            target.error = errno;
        return target;
    }
    if (!link.other.isEmpty()) {
        OpenStraightThrough(link.other, true, target);
        return target;
    }
    struct stat info;
    if (::stat(output.constData(), &info) != 0 || S_ISREG(info.st_mode)) {
        target.file = output;
        return target;
    }
    if (S_ISDIR(info.st_mode)) {
        target.error = EISDIR;
        return target;
    }
    OpenStraightThrough(output, false, target);
    return target;
}

// The same file on both ends: the reading would be replaced by its own text.
bool SameFile(const QByteArray& input, const Target& target) {
    struct stat in;
    struct stat out;
    if (::stat(input.constData(), &in) != 0)
        return false;
    const int got =
        target.fd >= 0 ? ::fstat(target.fd, &out) : ::stat(target.file.constData(), &out);
    return got == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

// A target refused before anything is written, in the system's words.
QString Refusal(SaveTargetProblem problem) {
    switch (problem) {
    case SaveTargetProblem::None:
        break;
    case SaveTargetProblem::NoFolder:
        return SystemReason(ENOENT);
    case SaveTargetProblem::FolderWriteProtected:
    case SaveTargetProblem::FileWriteProtected:
        return SystemReason(EACCES);
    case SaveTargetProblem::NotARegularFile:
        return SystemReason(EISDIR);
    }
    return QString();
}

int Write(const Target& target, const QByteArray& bytes) {
    if (target.fd >= 0) {
        int error = WriteToDescriptor(target.fd, bytes);
        if (target.own && ::close(target.fd) != 0 && error == 0)
            error = errno;
        return error == 0 ? 0 : ReportFailure(AboutFile(target.shown, SystemReason(error)));
    }
    // The name as given, bytes and all: it need not be UTF-8.
    const SaveTargetProblem problem = CheckSaveTarget(target.file);
    if (problem != SaveTargetProblem::None)
        return ReportFailure(AboutFile(target.shown, Refusal(problem)));
    const SaveResult saved = SaveFileSafely(target.file, bytes);
    return saved ? 0 : ReportFailure(AboutFile(target.shown, saved.reason));
}

} // namespace

int RunReadingCommand(const CommandLine& line, int argc, char** argv) {
    // Before anything opens a descriptor: --output /dev/fd/N must find N as
    // the caller left it, not a number the application object took since.
    Target target = FindTarget(line.output);

    // Standard error carries our one-line messages only; Qt's own notes
    // (a missing runtime folder, say) are not the user's business here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Every form, a PDF among them, is made without a screen or a window system.
    const QCoreApplication app(argc, argv);
    Language::InstallInApplication();

    // A reading file written over with its own reading: named by the option
    // that gave it, and by --output or standard output, whichever is the file.
    const std::pair<const QByteArray*, const char*> inputs[] = {{&line.file, "file"},
                                                                {&line.withFile, "with-file"}};
    for (const auto& [input, option] : inputs) {
        if (input->isEmpty() || !SameFile(*input, target))
            continue;
        if (target.own)
            ::close(target.fd);
        //: %1 is file or with-file: the option that gave the reading file.
        const QString named = Translated("ReadingCommand", "--%1 and --output name the same file");
        //: %1 is file or with-file: the option that gave the reading file.
        const QString standard =
            Translated("ReadingCommand", "standard output is the reading file given to --%1");
        return ReportWrongUse(
            (line.output.isEmpty() ? standard : named).arg(QLatin1String(option)));
    }
    const auto refuse = [&target](const QString& what) {
        if (target.own)
            ::close(target.fd);
        return ReportFailure(what);
    };
    if (target.error != 0)
        return refuse(AboutFile(target.shown, SystemReason(target.error)));
    if (line.format == CommandLine::Format::Pdf && target.fd >= 0 && ::isatty(target.fd))
        return refuse(AboutFile(
            target.shown, Translated("ReadingCommand", "a PDF is not written to a terminal")));

    // The person from a reading file, or from a name and a count.
    QString problem;
    const auto person = [&line, &problem](const QByteArray& file, const QString& name,
                                          int count) -> std::optional<ReadingSummary> {
        if (line.fromFile)
            return ReadingFromFile(file, problem);
        std::optional<ReadingSummary> reading = SummarizeReading(name, count);
        if (!reading)
            //: %n is a count of lines no reading exists for (above 11).
            problem = Translated("ReadingCommand", "no reading for %n line(s)", nullptr, count);
        return reading;
    };
    const std::optional<ReadingSummary> reading = person(line.file, line.name, line.lineCount);
    if (!reading)
        return refuse(problem);
    std::optional<ReadingForTwo> pair;
    if (line.forTwo) {
        const std::optional<ReadingSummary> partner =
            person(line.withFile, line.withName, line.withLineCount);
        if (!partner)
            return refuse(problem);
        pair = MakeReadingForTwo(*reading, *partner);
    }

    QByteArray bytes;
    switch (line.format) {
    case CommandLine::Format::Text:
        bytes = pair ? ReadingForTwoAsText(*pair) : ReadingAsText(*reading);
        break;
    case CommandLine::Format::Json:
        bytes = pair ? ReadingForTwoAsJson(*pair) : ReadingAsJson(*reading);
        break;
    case CommandLine::Format::Pdf:
        bytes = pair ? ReadingForTwoPdf(*pair, ReadingPaperLocale())
                     : ReadingPdf(*reading, ReadingPaperLocale());
        if (bytes.isEmpty())
            return refuse(AboutFile(target.shown,
                                    Translated("ReadingCommand", "the page could not be drawn")));
        break;
    }
    return Write(target, bytes);
}

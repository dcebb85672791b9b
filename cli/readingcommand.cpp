#include "cli/readingcommand.h"

#include "core/language.h"
#include "core/readingreport.h"
#include "core/text.h"
#include "files/readingfile.h"
#include "files/safesave.h"
#include "print/readingpage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// One line on standard error, after the program's name.
int Fail(const QString& what) {
    std::fprintf(stderr, "tavrin: %s\n", VisibleText(what).toUtf8().constData());
    return 1;
}

QString Shown(const QByteArray& path) {
    return QFile::decodeName(path);
}

// The reading file as Open takes it: the suffix, a regular file, the bounded
// reader; the count as the list would select it, the first entry otherwise.
std::optional<ReadingSummary> ReadingFromFile(const QByteArray& path, QString& problem) {
    const QString shown = Shown(path);
    if (!HasReadingFileExtension(shown)) {
        problem =
            QStringLiteral("%1: not a reading file (its name does not end in .tvr)").arg(shown);
        return std::nullopt;
    }
    const ReadingFileResult loaded = LoadReadingFile(path);
    switch (loaded.status) {
    case ReadingFileStatus::Ok:
        break;
    case ReadingFileStatus::Unreadable:
        problem =
            QStringLiteral("%1: cannot be read (missing, a folder, or no permission)").arg(shown);
        return std::nullopt;
    case ReadingFileStatus::NotAReadingFile:
        problem = QStringLiteral("%1: not a reading file").arg(shown);
        return std::nullopt;
    }
    int count = 0;
    for (int entry = 0; entry <= kLargestLineCount; ++entry) {
        if (loaded.content.lineCount == QString::number(entry))
            count = entry;
    }
    return SummarizeReading(loaded.content.name, count);
}

bool WriteAllToStdout(const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(STDOUT_FILENO, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

int RunReadingCommand(const CommandLine& line, int argc, char** argv) {
    // Standard error carries our one-line messages only; Qt's own notes
    // (a missing runtime folder, say) are not the user's business here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A PDF draws text and a picture, which needs QtGui, yet never a screen.
    std::unique_ptr<QCoreApplication> app;
    if (line.format == CommandLine::Format::Pdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    Language::InstallInApplication();

    std::optional<ReadingSummary> reading;
    if (line.fromFile) {
        QString problem;
        reading = ReadingFromFile(line.file, problem);
        if (!reading)
            return Fail(problem);
    } else {
        reading = SummarizeReading(line.name, line.lineCount);
        if (!reading)
            return Fail(QStringLiteral("no reading for %1 lines").arg(line.lineCount));
    }

    if (!line.output.isEmpty() && QFile::encodeName(Shown(line.output)) != line.output)
        return Fail(
            QStringLiteral("%1: cannot write to a name that is not UTF-8").arg(Shown(line.output)));
    const QString output = Shown(line.output);

    QByteArray bytes;
    switch (line.format) {
    case CommandLine::Format::Text:
        bytes = ReadingAsText(*reading);
        break;
    case CommandLine::Format::Json:
        bytes = ReadingAsJson(*reading);
        break;
    case CommandLine::Format::Pdf: {
        const SaveResult saved = ExportReadingPdf(output, *reading, QLocale::system());
        return saved ? 0 : Fail(QStringLiteral("%1: %2").arg(output, saved.reason));
    }
    }
    if (output.isEmpty()) {
        if (!WriteAllToStdout(bytes))
            return Fail(QStringLiteral("standard output: %1").arg(qt_error_string(errno)));
        return 0;
    }
    const SaveResult saved = SaveFileSafely(output, bytes);
    return saved ? 0 : Fail(QStringLiteral("%1: %2").arg(output, saved.reason));
}

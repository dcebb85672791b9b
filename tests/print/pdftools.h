#pragma once

// Reads PDFs back with poppler's command-line tools (poppler-utils), each run
// bounded so a stuck tool fails the test instead of hanging it.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

struct ToolRun {
    bool ok = false;
    QString output;
    QString error; // why the tool could not run, or what it said
};

inline ToolRun RunPdfTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForStarted(10000)) {
        run.error = program + QStringLiteral(" did not start (install poppler-utils): ") +
                    process.errorString();
        return run;
    }
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        run.error = program + QStringLiteral(" did not finish");
        return run;
    }
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.error = QString::fromUtf8(process.readAllStandardError());
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

// A PDF held in memory, written to a temporary file for the tools.
class PdfFile {
public:
    explicit PdfFile(const QByteArray& pdf) {
        if (m_file.open()) {
            m_file.write(pdf);
            m_file.flush();
        }
    }
    QString path() const { return m_file.fileName(); }

private:
    QTemporaryFile m_file;
};

// The text in reading order, laid out as on the page.
inline ToolRun PdfText(const QString& path) {
    return RunPdfTool(QStringLiteral("pdftotext"),
                      {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                       path, QStringLiteral("-")});
}

// The words with their boxes in points: "<word xMin=.. yMin=.. xMax=.. yMax=..>".
inline ToolRun PdfWordBoxes(const QString& path) {
    return RunPdfTool(QStringLiteral("pdftotext"),
                      {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                       path, QStringLiteral("-")});
}

// pdfinfo's "Key: value" lines.
inline QMap<QString, QString> PdfInfo(const QString& path, QString* error = nullptr) {
    const ToolRun run = RunPdfTool(QStringLiteral("pdfinfo"), {path});
    QMap<QString, QString> info;
    if (!run.ok) {
        if (error)
            *error = run.error;
        return info;
    }
    for (const QString& line : run.output.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

// Lines wrap and columns interleave in extracted text, and a line may break
// after a hyphen: text is compared with all white space taken out.
inline QString WithoutSpace(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

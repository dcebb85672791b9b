#include "print/printersend.h"

#include <QSizeF>

#include <cups/cups.h>

#include <cmath>

namespace {

// The scheduler's last error in its own words. When it could not be reached
// at all, libcups's message is whatever errno held by then (often "Bad file
// descriptor"); the status and the address it tried say what happened.
QString LastCupsError() {
    const ipp_status_t status = cupsLastError();
    const char* message = cupsLastErrorString();
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || !message || !*message) {
        return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(ippErrorString(status)),
                                             QString::fromUtf8(cupsServer()));
    }
    return QString::fromUtf8(message);
}

// Whether the scheduler answers at all: a lookup without one also says the
// printer does not exist.
bool SchedulerAnswers() {
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    return cupsLastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

const char* SidesKeyword(PrinterChoice::Sides sides) {
    switch (sides) {
    case PrinterChoice::Sides::LongEdge:
        return "two-sided-long-edge";
    case PrinterChoice::Sides::ShortEdge:
        return "two-sided-short-edge";
    case PrinterChoice::Sides::OneSided:
        break;
    }
    return "one-sided";
}

// Owns the option list libcups builds.
class Options {
public:
    ~Options() { cupsFreeOptions(m_count, m_options); }
    void Add(const char* name, const QByteArray& value) {
        m_count = cupsAddOption(name, value.constData(), m_count, &m_options);
    }
    int Count() const { return m_count; }
    cups_option_t* List() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

} // namespace

QByteArray IppJobName(const QString& title) {
    // IPP's name type: 255 octets at most (RFC 8011).
    constexpr qsizetype kLongestName = 255;
    QByteArray name = title.toUtf8();
    if (name.size() <= kLongestName)
        return name;
    qsizetype cut = kLongestName;
    // Back up to the first byte of a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (uchar(name.at(cut)) & 0xC0) == 0x80)
        --cut;
    name.truncate(cut);
    return name;
}

QString IppMediaName(const QPageSize& size) {
    if (!size.isValid())
        return QString();
    // PWG measures in hundredths of a millimetre; an inch is exactly 2540 of them.
    const QSizeF defined = size.definitionSize();
    double perUnit = 0;
    switch (size.definitionUnits()) {
    case QPageSize::Millimeter:
        perUnit = 100;
        break;
    case QPageSize::Inch:
        perUnit = 2540;
        break;
    default:
        break;
    }
    const QSizeF hundredths =
        perUnit > 0 ? defined * perUnit : size.size(QPageSize::Millimeter) * 100;
    pwg_media_t* media = pwgMediaForSize(int(std::lround(hundredths.width())),
                                         int(std::lround(hundredths.height())));
    if (!media || !media->pwg)
        return QString();
    return QString::fromUtf8(media->pwg);
}

SendResult SendPdfToPrinter(const QByteArray& pdf, const QString& title,
                            const PrinterChoice& choice) {
    SendResult result;
    const QByteArray queue = choice.printer.toUtf8();
    const QByteArray name = IppJobName(title);
    Options options;
    options.Add("copies", QByteArray::number(qMax(1, choice.copies)));
    options.Add("sides", SidesKeyword(choice.sides));
    options.Add("print-color-mode", choice.colour ? "color" : "monochrome");
    if (!choice.media.isEmpty())
        options.Add("media", choice.media.toUtf8());

    // Looked up first for the scheduler's own words: creating a job for a
    // queue it does not know only says "No such file or directory".
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest) {
        const QString notFound = LastCupsError();
        result.reason = SchedulerAnswers() ? notFound : LastCupsError();
        return result;
    }
    cupsFreeDests(1, dest);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), name.constData(),
                                  options.Count(), options.List());
    if (job <= 0) {
        result.reason = LastCupsError();
        return result;
    }
    bool sent = false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, name.constData(),
                          CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE) {
        const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                                  size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
        // Finishing reads the scheduler's answer, which also closes a failed write.
        const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
        sent = written && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
    }
    if (!sent) {
        result.reason = LastCupsError();
        // A job left without its document would wait in the queue for ever.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        return result;
    }
    result.sent = true;
    result.job = job;
    return result;
}

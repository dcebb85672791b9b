#include "print/pdfdocument.h"

#include "core/language.h"
#include "core/product.h"
#include "print/pagefortwo.h"
#include "print/pagelayout.h"
#include "print/paper.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <functional>

namespace PrintPage {

namespace {

// Longer names are cut before they are measured: no page shows more.
constexpr qsizetype kLongestTitle = 600;

// The whole PDF document in memory, PDF/A-1b, with its title and creator set.
QByteArray PdfDocument(const QString& title, const QPageLayout& layout,
                       const std::function<bool(QPagedPaintDevice&)>& paint) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QPdfWriter writer(&buffer);
    // PDF/A-1b: a reading people keep opens the same in years to come.
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setPageLayout(layout);
    writer.setTitle(title);
    writer.setCreator(ReadingCreator());
    if (!paint(writer))
        return QByteArray();
    return pdf;
}

// A document made in memory, saved safely; nothing is written when it is empty.
SaveResult SavePdf(const QString& path, const QByteArray& pdf) {
    if (pdf.isEmpty())
        return SaveResult{false, Translated("ReadingPage", "The page could not be drawn.")};
    return SaveFileSafely(path, pdf);
}

// A title as a file name: what a file name cannot hold replaced, bounded, ".pdf".
QString PdfFileName(const QString& title) {
    // A file name holds at most 255 bytes; a slash would name a folder.
    constexpr qsizetype kLongestName = 200;
    QString name;
    for (qsizetype i = 0; i < title.size();) {
        const qsizetype size = title.at(i).isHighSurrogate() && i + 1 < title.size() ? 2 : 1;
        const QString character =
            title.at(i) == QLatin1Char('/') ? QString(QChar(u'\u2215')) : title.mid(i, size);
        if ((name + character).toUtf8().size() > kLongestName) {
            name += QChar(u'\u2026');
            break;
        }
        name += character;
        i += size;
    }
    return name + QLatin1String(".pdf");
}

} // namespace

QString BoundedTitle(QString title) {
    if (title.size() <= kLongestTitle)
        return title;
    qsizetype cut = kLongestTitle;
    if (title.at(cut - 1).isHighSurrogate())
        --cut;
    title.truncate(cut);
    return title + QChar(u'\u2026');
}

} // namespace PrintPage

QString ReadingCreator() {
    return QStringLiteral("%1 %2").arg(QLatin1String(kProductName), QLatin1String(kProductVersion));
}

QByteArray ReadingPdf(const ReadingSummary& reading, const QLocale& locale) {
    return ReadingPdf(reading, ReadingPageLayout(locale));
}

QByteArray ReadingPdf(const ReadingSummary& reading, const QPageLayout& layout) {
    return PrintPage::PdfDocument(
        PrintPage::BoundedTitle(ReadingTitle(reading)), layout,
        [&reading](QPagedPaintDevice& device) { return PaintReading(device, reading); });
}

QString ReadingPdfFileName(const ReadingSummary& reading) {
    return PrintPage::PdfFileName(PrintPage::BoundedTitle(ReadingTitle(reading)));
}

SaveResult ExportReadingPdf(const QString& path, const ReadingSummary& reading,
                            const QLocale& locale) {
    return PrintPage::SavePdf(path, ReadingPdf(reading, locale));
}

QString ReadingForTwoPageTitle(const ReadingForTwo& pair) {
    return PrintPage::BoundedTitle(ReadingForTwoTitle(pair));
}

QByteArray ReadingForTwoPdf(const ReadingForTwo& pair, const QLocale& locale) {
    return ReadingForTwoPdf(pair, ReadingPageLayout(locale));
}

QByteArray ReadingForTwoPdf(const ReadingForTwo& pair, const QPageLayout& layout) {
    return PrintPage::PdfDocument(
        ReadingForTwoPageTitle(pair), layout,
        [&pair](QPagedPaintDevice& device) { return PaintReadingForTwo(device, pair); });
}

QString ReadingForTwoPdfFileName(const ReadingForTwo& pair) {
    return PrintPage::PdfFileName(ReadingForTwoPageTitle(pair));
}

SaveResult ExportReadingForTwoPdf(const QString& path, const ReadingForTwo& pair,
                                  const QLocale& locale) {
    return PrintPage::SavePdf(path, ReadingForTwoPdf(pair, locale));
}

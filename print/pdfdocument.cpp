#include "print/pdfdocument.h"

#include "core/language.h"
#include "core/product.h"
#include "print/pagefortwo.h"
#include "print/pagelayout.h"
#include "print/pageparts.h"
#include "print/pagetext.h"
#include "print/paper.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <QDateTime>
#include <QRectF>

#include <functional>

namespace PrintPage {

namespace {

// Longer names are cut before they are measured: no page shows more.
constexpr qsizetype kLongestTitle = 600;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// What the document says about itself, beside its pages.
struct DocumentFacts {
    QString title;
    QStringList figures; // each picture's alternative text, in reading order
};

// The whole PDF document in memory, tagged, with its title, creator and
// language. Empty if the page could not be drawn.
QByteArray PdfDocument(const DocumentFacts& facts, const QPageLayout& layout,
                       const std::function<bool(const PageCanvas&)>& paint) {
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF inside = layout.paintRect(QPageLayout::Point);
    QByteArray pdf;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(Append, &pdf, paper.width(), paper.height());
    const QDateTime created = QDateTime::currentDateTimeUtc();
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                   facts.title.toUtf8().constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR,
                                   ReadingCreator().toUtf8().constData());
    cairo_pdf_surface_set_metadata(
        surface, CAIRO_PDF_METADATA_CREATE_DATE,
        created.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1().constData());
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, inside.left(), inside.top());
    bool drawn = false;
    {
        const PageTextContext text(Language::Code());
        const PageArea area{inside.width(), inside.height()};
        drawn = paint(PageCanvas{cr, text, area});
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    drawn = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!drawn)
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
        {PrintPage::BoundedTitle(ReadingTitle(reading)), {PrintPage::PictureText(reading.sign)}},
        layout,
        [&reading](const PrintPage::PageCanvas& canvas) { return PaintReading(canvas, reading); });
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
        {ReadingForTwoPageTitle(pair),
         {PrintPage::PictureText(pair.first.sign), PrintPage::PictureText(pair.second.sign)}},
        layout,
        [&pair](const PrintPage::PageCanvas& canvas) { return PaintReadingForTwo(canvas, pair); });
}

QString ReadingForTwoPdfFileName(const ReadingForTwo& pair) {
    return PrintPage::PdfFileName(ReadingForTwoPageTitle(pair));
}

SaveResult ExportReadingForTwoPdf(const QString& path, const ReadingForTwo& pair,
                                  const QLocale& locale) {
    return PrintPage::SavePdf(path, ReadingForTwoPdf(pair, locale));
}

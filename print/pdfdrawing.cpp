#include "print/pdfdrawing.h"

#include "core/language.h"
#include "print/pagefortwo.h"
#include "print/pagelayout.h"
#include "print/pageparts.h"
#include "print/pagetext.h"
#include "print/pdfarchive.h"
#include "print/pdfdocument.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <QDateTime>
#include <QRectF>

#include <functional>

namespace PrintPage {
namespace {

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
    // Whole seconds: the date Cairo writes has no fractions.
    QDateTime created = QDateTime::currentDateTimeUtc();
    created.setTime(QTime(created.time().hour(), created.time().minute(), created.time().second()));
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
    // What Cairo cannot write: the language, the pictures' texts and what
    // makes the file archival.
    return FinishTaggedPdf(
        pdf, ArchiveFacts{facts.title, ReadingCreator(), Language::Code(), facts.figures, created});
}

} // namespace
} // namespace PrintPage

QByteArray DrawReadingPdf(const ReadingSummary& reading, const QPageLayout& layout) {
    return PrintPage::PdfDocument(
        {PrintPage::BoundedTitle(ReadingTitle(reading)), {PrintPage::PictureText(reading.sign)}},
        layout,
        [&reading](const PrintPage::PageCanvas& canvas) { return PaintReading(canvas, reading); });
}

QByteArray DrawReadingForTwoPdf(const ReadingForTwo& pair, const QPageLayout& layout) {
    return PrintPage::PdfDocument(
        {ReadingForTwoPageTitle(pair),
         {PrintPage::PictureText(pair.first.sign), PrintPage::PictureText(pair.second.sign)}},
        layout,
        [&pair](const PrintPage::PageCanvas& canvas) { return PaintReadingForTwo(canvas, pair); });
}

PageDrawing DirectPageDrawing() {
    return PageDrawing{DrawReadingPdf, DrawReadingForTwoPdf};
}

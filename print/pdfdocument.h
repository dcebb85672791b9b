#pragma once

#include "core/compatibility.h"
#include "core/readingreport.h"
#include "files/safesave.h"

#include <QByteArray>
#include <QLocale>
#include <QPageLayout>
#include <QString>

// "Tavrin VERSION": who made a printed or exported reading, as its metadata
// and its footer say.
QString ReadingCreator();

// The whole PDF document in memory: tagged for screen readers in the chosen
// language, its text what was typed in every script, archival (PDF/A-2a),
// with its title and creator set. Laid out for the paper of the locale, or
// for a page layout a print dialog chose. Empty if it could not be drawn.
QByteArray ReadingPdf(const ReadingSummary& reading, const QLocale& locale);
// The same on a page laid out as given: the paper a print dialog ended with.
QByteArray ReadingPdf(const ReadingSummary& reading, const QPageLayout& layout);

// The file name proposed for a reading's PDF, by the export dialog and by the
// print dialog's print to file: the title, with what a file name cannot hold
// replaced, bounded, and ".pdf".
QString ReadingPdfFileName(const ReadingSummary& reading);

// Writes the PDF through safe saving: a failure leaves any old file as it was.
SaveResult ExportReadingPdf(const QString& path, const ReadingSummary& reading,
                            const QLocale& locale);

// The same for a reading for two. Its title is bounded as the page shows it,
// for the PDF and a print job.
QString ReadingForTwoPageTitle(const ReadingForTwo& pair);
QByteArray ReadingForTwoPdf(const ReadingForTwo& pair, const QLocale& locale);
QByteArray ReadingForTwoPdf(const ReadingForTwo& pair, const QPageLayout& layout);
QString ReadingForTwoPdfFileName(const ReadingForTwo& pair);
SaveResult ExportReadingForTwoPdf(const QString& path, const ReadingForTwo& pair,
                                  const QLocale& locale);

namespace PrintPage {

// The title as page and metadata show it: longer names are cut before they
// are measured, with an ellipsis, and never inside a character; what a PDF's
// metadata cannot hold becomes the replacement mark.
QString BoundedTitle(QString title);

} // namespace PrintPage

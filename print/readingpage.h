#pragma once

#include "core/compatibility.h"
#include "core/readingreport.h"
#include "files/safesave.h"

#include <QByteArray>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

class QPagedPaintDevice;

// The printed page of a reading, drawn the same way for a PDF file and for a
// printer: a heading with the sign, the name and the count beside the sign's
// picture, the 27 fields under the seven page titles, and a footer with the
// product and version. No widgets: it needs only a QGuiApplication.

// The locale whose paper a reading is printed on: the one LC_ALL names, else
// the one LC_PAPER names ("C" and "POSIX" among them), else the system's.
QLocale ReadingPaperLocale();

// Letter where the locale's country prints on it (the United States, Canada,
// Mexico and others of the Americas and the Philippines) or where it measures
// in inches; A4 elsewhere.
QPageSize ReadingPageSize(const QLocale& locale);

// The page size with the margins the reading is laid out for, portrait.
QPageLayout ReadingPageLayout(const QLocale& locale);

// "Tavrin VERSION": who made a printed or exported reading, as its metadata
// and its footer say.
QString ReadingCreator();

// Draws the reading onto a device already set up (page size, margins,
// resolution), starting new pages as needed. False if nothing could be drawn
// (no such sign, or the device refused to paint).
bool PaintReading(QPagedPaintDevice& device, const ReadingSummary& reading);

// The whole PDF document in memory, PDF/A-1b, with its title and creator set.
// Empty if the page could not be drawn.
QByteArray ReadingPdf(const ReadingSummary& reading, const QLocale& locale);

// The file name proposed for a reading's PDF, by the export dialog and by the
// print dialog's print to file: the title, with what a file name cannot hold
// replaced, bounded, and ".pdf".
QString ReadingPdfFileName(const ReadingSummary& reading);

// Writes the PDF through safe saving: a failure leaves any old file as it was.
SaveResult ExportReadingPdf(const QString& path, const ReadingSummary& reading,
                            const QLocale& locale);

// The page of a reading for two, on one sheet: both headings with their
// pictures side by side, how each sign's lists name the other, the summary,
// and each person's love and domestic life. Same fonts and rules as above.
bool PaintReadingForTwo(QPagedPaintDevice& device, const ReadingForTwo& pair);
// Its title, bounded as the page shows it, for the PDF and a print job.
QString ReadingForTwoPageTitle(const ReadingForTwo& pair);
QByteArray ReadingForTwoPdf(const ReadingForTwo& pair, const QLocale& locale);
QString ReadingForTwoPdfFileName(const ReadingForTwo& pair);
SaveResult ExportReadingForTwoPdf(const QString& path, const ReadingForTwo& pair,
                                  const QLocale& locale);

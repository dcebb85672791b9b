#include "print/readingpage.h"

#include <QPagedPaintDevice>

// Placeholder until the page is drawn.
QPageSize ReadingPageSize(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

bool PaintReading(QPagedPaintDevice&, const ReadingSummary&) {
    return false;
}

QByteArray ReadingPdf(const ReadingSummary&, const QLocale&) {
    return QByteArray();
}

SaveResult ExportReadingPdf(const QString& path, const ReadingSummary& reading,
                            const QLocale& locale) {
    return SaveFileSafely(path, ReadingPdf(reading, locale));
}

#pragma once

// The page of one reading's measures, inks and pieces, which the page for two
// shares; only the files of print/ include this.
#include <QRgb>
#include <QString>

class QImage;
class QPaintDevice;
class QPainter;
class QRectF;

namespace PrintPage {

// Measures are in points (1/72 inch) and turned into device pixels where
// drawn, so the page is the same on a 1200 dpi PDF and a 300 dpi printer.
constexpr qreal kPicturePt = 124;
constexpr qreal kHeadingGapPt = 16; // between the heading text and the picture
constexpr qreal kGutterPt = 20;     // between the two columns
constexpr qreal kFooterPt = 24;
constexpr qreal kSectionGapPt = 12;
constexpr qreal kParagraphGapPt = 4;
constexpr qreal kRowGapPt = 1.5;
constexpr qreal kCaptionPaddingPt = 8;
// Two columns need this much width each; narrower paper gets one.
constexpr qreal kNarrowestColumnPt = 200;
// The heading's title line may take this many lines before it is elided.
constexpr int kTitleLines = 3;

constexpr QRgb kInk = qRgb(33, 29, 25);
constexpr QRgb kSoftInk = qRgb(96, 84, 72);
// The window's brown, a little lighter so that it prints as brown.
constexpr QRgb kAccent = qRgb(118, 66, 24);
constexpr QRgb kRule = qRgb(212, 192, 164);

// "4 lines counted on the Mercury (little) finger".
QString CountLine(int lineCount);

// A sign's picture with its thin brown frame.
void PaintPicture(QPainter& painter, const QPaintDevice& device, const QRectF& place,
                  const QImage& picture);

// The footer at the foot of a page: who made it, and the page count where
// there is more than one page.
void PaintFooterBand(QPainter& painter, const QPaintDevice& device, int page, int pages);

} // namespace PrintPage

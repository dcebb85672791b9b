#pragma once

// The page of one reading's measures, inks and pieces, which the page for two
// shares; only the files of print/ include this.
#include "core/ascendant.h"

#include <QRgb>
#include <QString>

typedef struct _cairo cairo_t;

namespace PrintPage {

class PageTextContext;

// Measures are in points (1/72 inch), the PDF's own unit.
constexpr double kPicturePt = 124;
constexpr double kHeadingGapPt = 16; // between the heading text and the picture
constexpr double kGutterPt = 20;     // between the two columns
constexpr double kFooterPt = 24;
constexpr double kSectionGapPt = 12;
constexpr double kParagraphGapPt = 4;
constexpr double kRowGapPt = 1.5;
constexpr double kCaptionPaddingPt = 8;
// Two columns need this much width each; narrower paper gets one.
constexpr double kNarrowestColumnPt = 200;
// The heading's title line may take this many lines before it is elided.
constexpr int kTitleLines = 3;

constexpr QRgb kInk = qRgb(33, 29, 25);
constexpr QRgb kSoftInk = qRgb(96, 84, 72);
// The window's brown, a little lighter so that it prints as brown.
constexpr QRgb kAccent = qRgb(118, 66, 24);
constexpr QRgb kRule = qRgb(212, 192, 164);

// The area a page is drawn in, inside its margins, in points.
struct PageArea {
    double width = 0;
    double height = 0;
};

// "4 lines counted on the Mercury (little) finger".
QString CountLine(int lineCount);

// "Picture of Capricorn": what a reader who cannot see the picture is told.
QString PictureText(SignIndex sign);

// A sign's picture with its thin brown frame, a figure of the document's
// structure. The JPEG goes into the PDF as it is, never decoded and encoded
// again. False if the picture could not be read.
bool PaintPicture(cairo_t* cr, double x, double y, double size, SignIndex sign);

// A filled band: a rule under a heading or above the footer.
void FillBand(cairo_t* cr, double x, double y, double width, double height, QRgb color);

// The footer at the foot of a page: who made it, and the page count where
// there is more than one page.
void PaintFooterBand(cairo_t* cr, const PageTextContext& text, const PageArea& area, int page,
                     int pages);

} // namespace PrintPage

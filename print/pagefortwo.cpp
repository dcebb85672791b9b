/*
 * Draws the single page of a reading for two with Cairo, tagging each text and picture as a
 * document element. PaintReadingForTwo checks both sign profiles and the area, then a
 * PairPageMaker paints top to bottom with a running y that each Draw call advances by the height
 * it returns. Both people go through PaintPerson, which raises a shared bottom so the parts below
 * start under the taller of the two heads.
 */
#include "print/pagefortwo.h"

#include "core/compatibility.h"
#include "core/language.h"
#include "core/readingreport.h"
#include "core/signfields.h"
#include "core/signprofile.h"
#include "core/text.h"
#include "print/pageparts.h"
#include "print/pagetext.h"
#include "print/pdfdocument.h"

#include <cairo.h>

#include <algorithm>

namespace PrintPage {
namespace {

// The page of a reading for two: both headings and pictures side by side,
// how each sign's lists name the other, the summary, and each person's love
// and domestic life. It always fits one page.
class PairPageMaker {
public:
    PairPageMaker(const PageCanvas& canvas, const ReadingForTwo& pair)
        : m_cr(canvas.cr), m_text(canvas.text), m_area(canvas.area), m_pair(pair) {}

    void Paint();

private:
    // Draws a text as one element of the document at the top left given and
    // answers the height it took.
    double Draw(const char* element, const QString& text, const TextStyle& style, double x,
                double y, double width, int maxLines = 0) const;
    void PaintPerson(const ReadingSummary& reading, double x, double y, double width,
                     double& bottom) const;

    cairo_t* const m_cr;
    const PageTextContext& m_text;
    const PageArea& m_area;
    const ReadingForTwo& m_pair;
};

// Lays the text out at the given width first, so its height is known, then draws it inside the
// element's tag.
double PairPageMaker::Draw(const char* element, const QString& text, const TextStyle& style,
                           double x, double y, double width, int maxLines) const {
    const TextBlock block(m_text, text, style, width, maxLines);
    cairo_tag_begin(m_cr, element, nullptr);
    block.Draw(m_cr, x, y);
    cairo_tag_end(m_cr, element);
    return block.Height();
}

// Picture on the left, text to its right. The picture is at most 84 points and a third of the
// column, so a 240-point column gives an 80-point picture, with text starting 90 points in and 150
// wide.
void PairPageMaker::PaintPerson(const ReadingSummary& reading, double x, double y, double width,
                                double& bottom) const {
    const SignProfile* row = GetSignProfile(reading.sign);
    const double picture = std::min(84.0, width / 3);
    const double textX = x + picture + 10;
    const double textWidth = width - picture - 10;
    cairo_tag_begin(m_cr, "Sect", nullptr);
    double ty = y;
    ty +=
        Draw("H2", SignName(reading.sign), TextStyle{20, true, 24, kAccent}, textX, ty, textWidth);
    const QString vedic = FieldValue(*row, FieldNumber("vedicName"));
    // The Vedic name is shown only when it differs from the sign's own name.
    if (vedic != SignName(reading.sign))
        ty += Draw("P", vedic, TextStyle{11, false, 15, kSoftInk}, textX, ty, textWidth);
    ty += 4;
    ty += Draw("P", VisibleText(reading.name), TextStyle{11, true, 15, kInk}, textX, ty, textWidth,
               2);
    ty += 2;
    ty += Draw("P", CountLine(reading.lineCount), TextStyle{8.5, false, 12, kSoftInk}, textX, ty,
               textWidth, 2);
    PaintPicture(m_cr, x, y, picture, reading.sign);
    cairo_tag_end(m_cr, "Sect");
    // bottom only grows, so after both calls it lies under the taller of the two columns' text and
    // pictures.
    bottom = std::max({bottom, ty, y + picture});
}

void PairPageMaker::Paint() {
    const double width = m_area.width;
    cairo_tag_begin(m_cr, "Document", nullptr);
    double y = 0;
    TextStyle kicker{8, true, 12, kAccent};
    kicker.tracking = 0.15;
    //: A small heading at the top of a printed reading for two people. Capitals
    //: where the script has them.
    const TextBlock kick(m_text, Translated("ReadingPage", "READING FOR TWO"), kicker, width);
    // The kicker is measured here so the title can sit under it, but it is drawn after the title
    // so the H1 comes first in the tagged reading order.
    const double titleTop = y + kick.Height();
    // The title is the document's heading, read first.
    y = titleTop + Draw("H1", BoundedTitle(ReadingForTwoTitle(m_pair)),
                        TextStyle{12, true, 16, kInk}, 0, titleTop, width, 2);
    cairo_tag_begin(m_cr, "P", nullptr);
    kick.Draw(m_cr, 0, 0);
    cairo_tag_end(m_cr, "P");
    y += 10;

    const double gutter = kGutterPt;
    // With a 500-point area this gives two 240-point columns, the second starting at 260.
    const double column = (width - gutter) / 2;
    double bottom = y;
    PaintPerson(m_pair.first, 0, y, column, bottom);
    PaintPerson(m_pair.second, column + gutter, y, column, bottom);
    y = bottom + kSectionGapPt;
    FillBand(m_cr, 0, y, width, 1, kAccent);
    y += kSectionGapPt;

    const TextStyle regard{10, false, 14, kInk};
    // Each regard is told from one side: the first sign towards the second with firstToSecond,
    // then the reverse with secondToFirst.
    y += Draw("P", RegardText(m_pair.first.sign, m_pair.second.sign, m_pair.firstToSecond), regard,
              0, y, width);
    y += Draw("P", RegardText(m_pair.second.sign, m_pair.first.sign, m_pair.secondToFirst), regard,
              0, y, width);
    y += 4;
    y += Draw("P", SummaryText(m_pair.summary), TextStyle{11.5, true, 16, kAccent}, 0, y, width);
    y += kSectionGapPt / 2;
    FillBand(m_cr, 0, y, width, 0.6, kRule);
    y += kSectionGapPt;

    const int love = FieldNumber("loveAndDomesticLife");
    const SignProfile* rows[2] = {GetSignProfile(m_pair.first.sign),
                                  GetSignProfile(m_pair.second.sign)};
    for (int person = 0; person < 2; ++person) {
        // Each person's love and domestic life sits in that person's column, at 0 or at column
        // plus gutter, with the value one row gap under its caption.
        const double x = person * (column + gutter);
        cairo_tag_begin(m_cr, "Sect", nullptr);
        const double captionHeight =
            Draw("H3", FieldCaption(love), TextStyle{8.5, true, 12.5, kSoftInk}, x, y, column);
        Draw("P", FieldValue(*rows[person], love), TextStyle{9, false, 12.5, kInk}, x,
             y + captionHeight + kRowGapPt, column);
        cairo_tag_end(m_cr, "Sect");
    }
    cairo_tag_end(m_cr, "Document");
    // Drawn after the Document element closes. With page 0 of 1, the footer shows no page count.
    PaintFooterBand(m_cr, m_text, m_area, 0, 1);
}

} // namespace
} // namespace PrintPage

// Returns false without drawing when either sign has no profile, or the area has no width or no
// room above the footer. Otherwise it returns false only when Cairo reports an error after
// painting.
bool PaintReadingForTwo(const PrintPage::PageCanvas& canvas, const ReadingForTwo& pair) {
    if (!GetSignProfile(pair.first.sign) || !GetSignProfile(pair.second.sign) ||
        canvas.area.width <= 0 || canvas.area.height <= PrintPage::kFooterPt)
        return false;
    PrintPage::PairPageMaker(canvas, pair).Paint();
    return cairo_status(canvas.cr) == CAIRO_STATUS_SUCCESS;
}

#include "print/pagelayout.h"

#include "core/language.h"
#include "core/readingreport.h"
#include "core/signfields.h"
#include "core/signprofile.h"
#include "print/pageparts.h"
#include "print/pagetext.h"
#include "print/pdfdocument.h"

#include <cairo.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace PrintPage {
namespace {

// One unit of the flow: a line of prose, a table row, a title. Placed whole,
// one after the other down a column.
struct Piece {
    double height = 0;
    // Space above, dropped at the top of a column.
    double gapBefore = 0;
    // Goes to the next column together with the piece after it.
    bool keepWithNext = false;
    // The document's structure: elements this piece opens before it is drawn
    // and how many it closes after.
    std::vector<const char*> opens;
    int closes = 0;
    std::function<void(cairo_t*, double x, double y)> paint;
};

struct Placed {
    int page = 0;
    double x = 0;
    double y = 0;
};

// Text sizes shrink in these steps until the reading fits one page.
constexpr double kScales[] = {1.0, 0.96, 0.92, 0.88, 0.84, 0.8};

// Whether a value set on one line would take at most two lines of `width`.
// No font's letters average under a fifth of an em, so prose of more
// characters than that allows is not shaped to find out.
bool FitsTwoLines(const PageTextContext& text, const QString& value, const TextStyle& style,
                  double width) {
    if (value.size() * 0.2 * style.points > 2 * width)
        return false;
    return TextBlock(text, value, style, 0).NaturalWidth() <= 2 * width;
}

class PageMaker {
public:
    PageMaker(const PageCanvas& canvas, const ReadingSummary& reading, const SignProfile& row,
              double scale)
        : m_cr(canvas.cr), m_text(canvas.text), m_area(canvas.area), m_reading(reading), m_row(row),
          m_scale(scale) {}

    // Lays the reading out; answers how many pages it takes.
    int LayOut();
    void Paint();

private:
    TextStyle Style(double points, bool bold, double leading, QRgb color) const {
        return TextStyle{points * m_scale, bold, leading * m_scale, color};
    }
    void BuildHeading();
    void BuildSections();
    // The space above the next row or paragraph: tight under a title, wider
    // after a paragraph.
    double NextGap(double gapPt);
    void Add(Piece piece);
    void Close(int elements) { m_pieces.back().closes += elements; }
    void AddTitle(int page);
    void AddRow(int field);
    void AddParagraph(int field, bool runInCaption);

    int Flow(std::size_t first, int page, double columnHeight, std::vector<Placed>& placed) const;
    std::size_t FillColumn(std::size_t first, double top, double bottom, double x, int page,
                           std::vector<Placed>& placed) const;
    double ColumnTop(int page) const { return page == 0 ? m_headingBottom : 0; }
    double ColumnBottom() const { return m_area.height - kFooterPt; }

    void PaintHeading() const;

    cairo_t* const m_cr;
    const PageTextContext& m_text;
    const PageArea& m_area;
    const ReadingSummary& m_reading;
    const SignProfile& m_row;
    const double m_scale;

    int m_columns = 2;
    double m_columnWidth = 0;
    double m_captionWidth = 0;

    struct HeadingLine {
        std::shared_ptr<TextBlock> block;
        double top = 0;
        const char* element = "P";
    };
    // In reading order, which is not the order down the page: the title
    // first, as a heading.
    std::vector<HeadingLine> m_heading;
    double m_pictureSize = 0;
    double m_headingBottom = 0;

    std::vector<Piece> m_pieces;
    std::vector<const char*> m_pendingOpens;
    bool m_afterTitle = false;
    bool m_afterParagraph = false;
    std::vector<Placed> m_placed;
    int m_pages = 0;
};

void PageMaker::Add(Piece piece) {
    piece.opens.insert(piece.opens.begin(), m_pendingOpens.begin(), m_pendingOpens.end());
    m_pendingOpens.clear();
    m_pieces.push_back(std::move(piece));
}

void PageMaker::BuildHeading() {
    // On small paper the picture gives way to the text.
    const double picture = std::min(kPicturePt, m_area.width / 3);
    const double textWidth = m_area.width - picture - kHeadingGapPt;
    double y = 0;
    std::vector<HeadingLine> lines;
    const auto add = [&](const QString& text, const TextStyle& style, int maxLines = 0) {
        lines.push_back(
            {std::make_shared<TextBlock>(m_text, text, style, textWidth, maxLines), y, "P"});
        y += lines.back().block->Height();
    };

    TextStyle kicker = Style(8, true, 12, kAccent);
    kicker.tracking = 0.15;
    //: A small heading above the sign's name on a printed reading: the sign is the
    //: person's ascendant (lagna). Capitals where the script has them.
    add(Translated("ReadingPage", "ASCENDANT"), kicker);
    add(SignName(m_reading.sign), Style(30, true, 36, kAccent));
    // In Hindi the two names are one word: said once.
    const QString vedic = FieldValue(m_row, FieldNumber("vedicName"));
    if (vedic != SignName(m_reading.sign))
        add(vedic, Style(14, false, 19, kSoftInk));
    y += 10 * m_scale;

    // The title names the person: wrapped, and cut short with an ellipsis
    // when even three lines cannot hold it.
    add(BoundedTitle(ReadingTitle(m_reading)), Style(12, true, 16, kInk), kTitleLines);
    HeadingLine title = lines.back();
    title.element = "H1";
    lines.pop_back();
    // Room below the last title line for marks below and taller scripts.
    y += 3 * m_scale;
    add(CountLine(m_reading.lineCount), Style(9, false, 13, kSoftInk));

    m_heading.push_back(title);
    m_heading.insert(m_heading.end(), lines.begin(), lines.end());
    m_pictureSize = picture;
    m_headingBottom = std::max(y, picture) + kSectionGapPt * m_scale;
}

double PageMaker::NextGap(double gapPt) {
    const double gap = m_afterTitle ? kRowGapPt : m_afterParagraph ? kParagraphGapPt : gapPt;
    m_afterTitle = false;
    m_afterParagraph = false;
    return gap * m_scale;
}

void PageMaker::AddTitle(int page) {
    auto title = std::make_shared<TextBlock>(m_text, PageTitle(page),
                                             Style(11.5, true, 17, kAccent), m_columnWidth);
    Piece piece;
    piece.height = title->Height() + 5 * m_scale;
    piece.gapBefore = m_pieces.empty() ? 0 : kSectionGapPt * m_scale;
    piece.keepWithNext = true;
    piece.opens = {"Sect", "H2"};
    piece.closes = 1;
    m_afterTitle = true;
    const double width = m_columnWidth;
    const double ruleY = piece.height - 3 * m_scale;
    piece.paint = [title, width, ruleY](cairo_t* cr, double x, double y) {
        title->Draw(cr, x, y);
        FillBand(cr, x, y + ruleY, width, 0.6, kRule);
    };
    Add(std::move(piece));
}

void PageMaker::AddRow(int field) {
    const TextStyle valueStyle = Style(9, false, 12.5, kInk);
    const TextStyle captionStyle = Style(8.5, true, 12.5, kSoftInk);
    auto caption = std::make_shared<TextBlock>(m_text, FieldCaption(field), captionStyle,
                                               m_captionWidth - kCaptionPaddingPt * m_scale);
    auto value = std::make_shared<TextBlock>(m_text, FieldValue(m_row, field), valueStyle,
                                             m_columnWidth - m_captionWidth);
    Piece piece;
    piece.height = std::max(caption->Height(), value->Height());
    piece.gapBefore = NextGap(kRowGapPt);
    piece.opens = {"TR"};
    piece.closes = 1;
    const double valueX = m_captionWidth;
    // The smaller caption sits on the value's baseline.
    const double captionY = m_text.Ascent(valueStyle) - m_text.Ascent(captionStyle);
    piece.paint = [caption, value, captionY, valueX](cairo_t* cr, double x, double y) {
        cairo_tag_begin(cr, "TH", nullptr);
        caption->Draw(cr, x, y + captionY);
        cairo_tag_end(cr, "TH");
        cairo_tag_begin(cr, "TD", nullptr);
        value->Draw(cr, x + valueX, y);
        cairo_tag_end(cr, "TD");
    };
    Add(std::move(piece));
}

void PageMaker::AddParagraph(int field, bool runInCaption) {
    const TextStyle style = Style(9, false, 12.5, kInk);
    QString text = FieldValue(m_row, field);
    RunIn runIn;
    if (runInCaption) {
        const CaptionedText captioned = CaptionedValue(FieldCaption(field), text);
        text = captioned.text;
        runIn =
            RunIn{captioned.captionStart, captioned.captionLength, Style(9, true, 12.5, kSoftInk)};
    }
    auto block = std::make_shared<TextBlock>(m_text, text, style, m_columnWidth, 0, &runIn);
    const int count = block->LineCount();
    const double gap = NextGap(kParagraphGapPt);
    for (int i = 0; i < count; ++i) {
        Piece piece;
        piece.height = style.leading;
        piece.gapBefore = i == 0 ? gap : 0;
        // No first line alone at the foot of a column, no last line alone at its head.
        piece.keepWithNext = (i == 0 && count > 1) || (i == count - 2 && count > 2);
        if (i == 0)
            piece.opens = {"P"};
        piece.closes = i == count - 1 ? 1 : 0;
        const double slot = i * style.leading;
        piece.paint = [block, i, slot](cairo_t* cr, double x, double y) {
            block->DrawLine(cr, i, x, y - slot);
        };
        Add(std::move(piece));
    }
    m_afterParagraph = true;
}

void PageMaker::BuildSections() {
    const double gutter = kGutterPt;
    m_columns = (m_area.width - gutter) / 2 >= kNarrowestColumnPt ? 2 : 1;
    m_columnWidth = m_columns == 2 ? (m_area.width - gutter) / 2 : m_area.width;

    // One caption column for every table row, as wide as the widest caption.
    const TextStyle captionStyle = Style(8.5, true, 12.5, kSoftInk);
    for (int field = 0; field < kSignFieldCount; ++field)
        m_captionWidth = std::max(
            m_captionWidth, TextBlock(m_text, FieldCaption(field), captionStyle, 0).NaturalWidth());
    m_captionWidth = std::min(m_captionWidth + kCaptionPaddingPt * m_scale, m_columnWidth / 2);

    const TextStyle valueStyle = Style(9, false, 12.5, kInk);
    int page = -1;
    bool inTable = false;
    for (int field = 0; field < kSignFieldCount; ++field) {
        const SignField& facts = kSignFields[std::size_t(field)];
        if (facts.page != page) {
            if (page >= 0)
                Close(inTable ? 2 : 1); // the table, the section
            inTable = false;
            page = facts.page;
            AddTitle(page);
        }
        // Short values sit in the table; prose runs on after its caption,
        // which the page title already gives when the two are the same.
        if (FitsTwoLines(m_text, FieldValue(m_row, field), valueStyle,
                         m_columnWidth - m_captionWidth)) {
            if (!inTable)
                m_pendingOpens.push_back("Table");
            inTable = true;
            AddRow(field);
        } else {
            if (inTable)
                Close(1);
            inTable = false;
            AddParagraph(field, qstrcmp(facts.caption, kSignPageTitles[std::size_t(page)]) != 0);
        }
    }
    Close(inTable ? 2 : 1);
}

std::size_t PageMaker::FillColumn(std::size_t first, double top, double bottom, double x, int page,
                                  std::vector<Placed>& placed) const {
    double y = top;
    std::size_t i = first;
    while (i < m_pieces.size()) {
        const bool empty = y == top;
        // The height of this piece and those it keeps with.
        double needed = (empty ? 0 : m_pieces[i].gapBefore) + m_pieces[i].height;
        for (std::size_t j = i; m_pieces[j].keepWithNext && j + 1 < m_pieces.size(); ++j)
            needed += m_pieces[j + 1].gapBefore + m_pieces[j + 1].height;
        const double alone = (empty ? 0 : m_pieces[i].gapBefore) + m_pieces[i].height;
        if (y + needed > bottom && !empty)
            break;
        // A chain taller than a whole column breaks where it must.
        if (y + alone > bottom && !empty)
            break;
        y += empty ? 0 : m_pieces[i].gapBefore;
        placed[i] = Placed{page, x, y};
        y += m_pieces[i].height;
        ++i;
    }
    return i;
}

// Places the pieces from `first` on, page after page, each column at most
// columnHeight tall; answers the number of pages used.
int PageMaker::Flow(std::size_t first, int page, double columnHeight,
                    std::vector<Placed>& placed) const {
    std::size_t i = first;
    while (i < m_pieces.size()) {
        for (int column = 0; column < m_columns && i < m_pieces.size(); ++column) {
            const double top = ColumnTop(page);
            const double bottom = std::min(ColumnBottom(), top + columnHeight);
            i = FillColumn(i, top, bottom, column * (m_columnWidth + kGutterPt), page, placed);
        }
        ++page;
    }
    return page;
}

int PageMaker::LayOut() {
    BuildHeading();
    BuildSections();

    m_placed.assign(m_pieces.size(), Placed{});
    m_pages = Flow(0, 0, ColumnBottom(), m_placed);
    // The last page's columns end level: the shortest height that still
    // holds everything that fell onto it.
    const auto firstOnLast =
        std::find_if(m_placed.begin(), m_placed.end(),
                     [this](const Placed& p) { return p.page == m_pages - 1; }) -
        m_placed.begin();
    if (m_columns > 1) {
        std::vector<Placed> trial = m_placed;
        const double available = ColumnBottom() - ColumnTop(m_pages - 1);
        for (double height = 36; height < available; height += 3) {
            if (Flow(std::size_t(firstOnLast), m_pages - 1, height, trial) == m_pages) {
                m_placed = trial;
                break;
            }
        }
    }
    return m_pages;
}

void PageMaker::PaintHeading() const {
    for (const HeadingLine& line : m_heading) {
        cairo_tag_begin(m_cr, line.element, nullptr);
        line.block->Draw(m_cr, 0, line.top);
        cairo_tag_end(m_cr, line.element);
    }
    PaintPicture(m_cr, m_area.width - m_pictureSize, 0, m_pictureSize, m_reading.sign);
    FillBand(m_cr, 0, m_headingBottom - kSectionGapPt * m_scale / 2, m_area.width, 1, kAccent);
}

void PageMaker::Paint() {
    cairo_tag_begin(m_cr, "Document", nullptr);
    // The elements still open at a page's end close there and open again on
    // the next page, so the footer never falls inside one.
    std::vector<const char*> open;
    for (int page = 0; page < m_pages; ++page) {
        if (page > 0)
            cairo_show_page(m_cr);
        for (const char* element : open)
            cairo_tag_begin(m_cr, element, nullptr);
        if (page == 0)
            PaintHeading();
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            if (m_placed[i].page != page)
                continue;
            const Piece& piece = m_pieces[i];
            for (const char* element : piece.opens) {
                cairo_tag_begin(m_cr, element, nullptr);
                open.push_back(element);
            }
            piece.paint(m_cr, m_placed[i].x, m_placed[i].y);
            for (int closed = 0; closed < piece.closes && !open.empty(); ++closed) {
                cairo_tag_end(m_cr, open.back());
                open.pop_back();
            }
        }
        for (auto element = open.rbegin(); element != open.rend(); ++element)
            cairo_tag_end(m_cr, *element);
        PaintFooterBand(m_cr, m_text, m_area, page, m_pages);
    }
    cairo_tag_end(m_cr, "Document");
}

} // namespace
} // namespace PrintPage

bool PaintReading(const PrintPage::PageCanvas& canvas, const ReadingSummary& reading) {
    using namespace PrintPage;
    const SignProfile* row = GetSignProfile(reading.sign);
    if (!row || canvas.area.width <= 0 || canvas.area.height <= kFooterPt)
        return false;
    // The largest text that keeps the reading on one page; the smallest
    // flows over more where even that cannot.
    for (const double scale : kScales) {
        PageMaker maker(canvas, reading, *row, scale);
        if (maker.LayOut() == 1 || scale == kScales[std::size(kScales) - 1]) {
            maker.Paint();
            return cairo_status(canvas.cr) == CAIRO_STATUS_SUCCESS;
        }
    }
    return false;
}

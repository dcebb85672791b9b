#include "print/readingpage.h"

#include "core/compatibility.h"
#include "core/language.h"
#include "core/product.h"
#include "core/readingreport.h"
#include "core/signfields.h"
#include "core/signprofile.h"
#include "core/text.h"
#include "resources/signpictures.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Measures are in points (1/72 inch) and turned into device pixels where
// drawn, so the page is the same on a 1200 dpi PDF and a 300 dpi printer.
constexpr qreal kMarginMm = 16;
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
// Longer names are cut before they are measured: no page shows more.
constexpr qsizetype kLongestTitle = 600;

constexpr QRgb kInk = qRgb(33, 29, 25);
constexpr QRgb kSoftInk = qRgb(96, 84, 72);
// The window's brown, a little lighter so that it prints as brown.
constexpr QRgb kAccent = qRgb(118, 66, 24);
constexpr QRgb kRule = qRgb(212, 192, 164);

// DejaVu Sans comes with the program's package; any sans stands in, and
// for scripts it lacks (Devanagari, Tamil, Arabic shaping, emoji) the
// system's fallback fonts draw them and are embedded too. One family in two
// weights for our own text: every font embedded costs a PDF its own table of
// glyphs, which is most of the time it takes to write.
QFont PageFont(qreal points, bool bold = false) {
    QFont font;
    // Symbola before the system's fallbacks: its emoji and symbols are
    // outlines, which a PDF embeds, where a colour emoji font's pictures
    // would vanish from the page.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Symbola")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Shaped, so that Arabic joins, Indic clusters form, marks stack and
    // Latin is kerned. Ligatures would come out of a copy as one odd
    // character ("fi" as U+FB01); Qt 6.4 has no switch for that feature
    // alone, but leaves out the optional ligatures of any text with letter
    // spacing, never those a script needs. A spacing far below what shows.
    font.setLetterSpacing(QFont::PercentageSpacing, 100.05);
    // Unhinted, so lines break alike on a 300 dpi printer and a 1200 dpi PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The replacement character, which DejaVu Sans draws.
constexpr char16_t kReplacement = u'\uFFFD';

// Whether every glyph of a text has a font that draws it on the page. A
// character no font has gets glyph 0 or Qt's stand-in engine, which has no
// font tables and prints a solid bar; a colour bitmap font (its glyphs in a
// CBLC/CBDT table) prints nothing. Either leaves the text layer too.
bool EveryGlyphDrawn(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (raw.fontTable("head").isEmpty() || !raw.fontTable("CBLC").isEmpty())
            return false;
        const QVector<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end())
            return false;
    }
    return true;
}

// Where the character starting at `start` ends, with the marks, joiners and
// variation selectors that belong to it. Qt 6.4's own cluster steps can fall
// between the halves of a surrogate pair once a text holds a script no font
// has, so they are not used here.
qsizetype ClusterEnd(const QString& text, qsizetype start) {
    const auto codeAt = [&text](qsizetype at, qsizetype& size) {
        const QChar c = text.at(at);
        size =
            c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
        return size == 2 ? QChar::surrogateToUcs4(c, text.at(at + 1)) : char32_t(c.unicode());
    };
    qsizetype size = 0;
    codeAt(start, size);
    qsizetype end = start + size;
    while (end < text.size()) {
        const char32_t next = codeAt(end, size);
        const QChar::Category category = QChar::category(next);
        const bool joins =
            category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing || (next >= 0xFE00 && next <= 0xFE0F) ||
            (next >= 0x1F3FB && next <= 0x1F3FF) || next == 0x200D;
        if (!joins)
            break;
        end += size;
        // A zero-width joiner takes the character after it too.
        if (next == 0x200D && end < text.size()) {
            codeAt(end, size);
            end += size;
        }
    }
    return end;
}

// The text with each character (a whole cluster: a letter with its marks,
// an emoji sequence) that no installed font draws replaced by U+FFFD, so
// that nothing of a name vanishes or turns into a bar.
QString DrawableText(const QString& text, const QFont& font, QPaintDevice* device) {
    if (EveryGlyphDrawn(text, font, device))
        return text;
    QString drawable;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = ClusterEnd(text, start);
        const QString cluster = text.mid(start, end - start);
        drawable += EveryGlyphDrawn(cluster, font, device) ? cluster : QString(QChar(kReplacement));
        start = end;
    }
    return drawable;
}

// The title as page and metadata show it: longer names are cut before they
// are measured, with an ellipsis, and never inside a character.
QString BoundedTitle(QString title) {
    if (title.size() <= kLongestTitle)
        return title;
    qsizetype cut = kLongestTitle;
    if (title.at(cut - 1).isHighSurrogate())
        --cut;
    title.truncate(cut);
    return title + QChar(u'\u2026');
}

// "4 lines counted on the Mercury (little) finger".
QString CountLine(int lineCount) {
    //: Under the sign on a printed reading; %n is how many lines were counted (0 to 11).
    return Translated("ReadingPage", "%n line(s) counted on the Mercury (little) finger", nullptr,
                      lineCount);
}

// A text laid out in lines of `width` device pixels, `leadingPt` apart. Every
// line's baseline sits where the page's own font puts it, so a taller fallback
// font (Tamil, Devanagari) cannot push a line down into the next one.
std::shared_ptr<QTextLayout> LayOutText(QPaintDevice& device, const QString& text,
                                        const QFont& font, qreal width, qreal leadingPt,
                                        const QList<QTextLayout::FormatRange>& formats = {},
                                        int maxLines = 0) {
    auto layout = std::make_shared<QTextLayout>(text, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);
    const qreal leading = leadingPt * device.logicalDpiY() / 72.0;
    const qreal ascent = QFontMetricsF(font, &device).ascent();
    layout->beginLayout();
    for (int lines = 0; maxLines <= 0 || lines < maxLines; ++lines) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lines * leading + ascent - line.ascent()));
    }
    layout->endLayout();
    return layout;
}

// A length in points as device pixels on `device`.
qreal Points(const QPaintDevice& device, qreal points) {
    return points * device.logicalDpiY() / 72.0;
}

// A sign's picture with its thin brown frame.
void PaintPicture(QPainter& painter, const QPaintDevice& device, const QRectF& place,
                  const QImage& picture) {
    if (picture.isNull())
        return;
    painter.drawImage(place, picture);
    painter.setPen(QPen(QColor(kAccent), Points(device, 0.75)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(place);
}

// The footer at the foot of a page: who made it, and the page count where
// there is more than one page.
void PaintFooterBand(QPainter& painter, const QPaintDevice& device, int page, int pages) {
    const qreal width = device.width();
    const qreal height = device.height();
    const qreal top = height - Points(device, kFooterPt) + Points(device, 8);
    painter.fillRect(QRectF(0, top, width, Points(device, 0.6)), QColor(kRule));
    painter.setFont(PageFont(7.5));
    painter.setPen(QColor(kSoftInk));
    const QRectF band(0, top + Points(device, 3), width, height - top - Points(device, 3));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, ReadingCreator());
    if (pages > 1)
        painter.drawText(band, Qt::AlignRight | Qt::AlignTop,
                         //: In a printed reading's footer: %1 is this page's number, %2 how
                         //: many pages there are.
                         Translated("ReadingPage", "Page %1 of %2").arg(page + 1).arg(pages));
}

// One unit of the flow: a line of prose, a table row, a title. Placed whole,
// one after the other down a column.
struct Piece {
    qreal height = 0;
    // Space above, dropped at the top of a column.
    qreal gapBefore = 0;
    // Goes to the next column together with the piece after it.
    bool keepWithNext = false;
    std::function<void(QPainter&, QPointF)> paint;
};

struct Placed {
    int page = 0;
    QPointF at;
};

class PageMaker {
public:
    PageMaker(QPagedPaintDevice& device, const ReadingSummary& reading, const SignProfile& row)
        : m_device(device), m_reading(reading), m_row(row), m_width(device.width()),
          m_height(device.height()) {}

    bool Paint();

private:
    qreal Pt(qreal points) const { return points * m_device.logicalDpiY() / 72.0; }

    std::shared_ptr<QTextLayout> LayOut(const QString& text, const QFont& font, qreal width,
                                        qreal leadingPt,
                                        const QList<QTextLayout::FormatRange>& formats = {},
                                        int maxLines = 0) const;
    qreal LayoutHeight(const QTextLayout& layout, qreal leadingPt) const;
    void AddLines(const std::shared_ptr<QTextLayout>& layout, qreal leadingPt, QRgb color,
                  qreal gapBefore);

    void BuildHeading();
    void BuildSections();
    // The space above the next row or paragraph: tight under a title, wider
    // after a paragraph.
    qreal NextGap(qreal gapPt);
    void AddTitle(int page);
    void AddRow(int field);
    void AddParagraph(int field, bool runInCaption);

    int Flow(std::size_t first, int page, qreal columnHeight, std::vector<Placed>& placed) const;
    std::size_t FillColumn(std::size_t first, qreal top, qreal bottom, qreal x, int page,
                           std::vector<Placed>& placed) const;
    qreal ColumnTop(int page) const { return page == 0 ? m_headingBottom : 0; }
    qreal ColumnBottom() const { return m_height - Pt(kFooterPt); }

    void PaintHeading(QPainter& painter) const;

    QPagedPaintDevice& m_device;
    const ReadingSummary& m_reading;
    const SignProfile& m_row;
    const qreal m_width;
    const qreal m_height;

    int m_columns = 2;
    qreal m_columnWidth = 0;
    qreal m_captionWidth = 0;

    struct HeadingLine {
        std::shared_ptr<QTextLayout> layout;
        qreal top = 0;
        QRgb color = kInk;
    };
    std::vector<HeadingLine> m_heading;
    QImage m_picture;
    qreal m_pictureSize = 0;
    qreal m_headingBottom = 0;

    std::vector<Piece> m_pieces;
    bool m_afterTitle = false;
    bool m_afterParagraph = false;
};

std::shared_ptr<QTextLayout> PageMaker::LayOut(const QString& text, const QFont& font, qreal width,
                                               qreal leadingPt,
                                               const QList<QTextLayout::FormatRange>& formats,
                                               int maxLines) const {
    return LayOutText(m_device, text, font, width, leadingPt, formats, maxLines);
}

qreal PageMaker::LayoutHeight(const QTextLayout& layout, qreal leadingPt) const {
    return layout.lineCount() * Pt(leadingPt);
}

void PageMaker::AddLines(const std::shared_ptr<QTextLayout>& layout, qreal leadingPt, QRgb color,
                         qreal gapBefore) {
    const int count = layout->lineCount();
    for (int i = 0; i < count; ++i) {
        Piece piece;
        piece.height = Pt(leadingPt);
        piece.gapBefore = i == 0 ? gapBefore : 0;
        // No first line alone at the foot of a column, no last line alone at its head.
        piece.keepWithNext = (i == 0 && count > 1) || (i == count - 2 && count > 2);
        const qreal slot = i * Pt(leadingPt);
        piece.paint = [layout, i, color, slot](QPainter& painter, QPointF at) {
            painter.setPen(QColor(color));
            layout->lineAt(i).draw(&painter, at - QPointF(0, slot));
        };
        m_pieces.push_back(std::move(piece));
    }
}

void PageMaker::BuildHeading() {
    // On small paper the picture gives way to the text.
    const qreal picture = std::min(Pt(kPicturePt), m_width / 3);
    const qreal textWidth = m_width - picture - Pt(kHeadingGapPt);
    qreal y = 0;
    const auto add = [&](const QString& text, const QFont& font, qreal leadingPt, QRgb color,
                         int maxLines = 0) {
        HeadingLine line{LayOut(text, font, textWidth, leadingPt, {}, maxLines), y, color};
        y += LayoutHeight(*line.layout, leadingPt);
        m_heading.push_back(std::move(line));
    };

    QFont kicker = PageFont(8, true);
    kicker.setLetterSpacing(QFont::PercentageSpacing, 115);
    //: A small heading above the sign's name on a printed reading: the sign is the
    //: person's ascendant (lagna). Capitals where the script has them.
    add(Translated("ReadingPage", "ASCENDANT"), kicker, 12, kAccent);
    add(SignName(m_reading.sign), PageFont(30, true), 36, kAccent);
    // In Hindi the two names are one word: said once.
    const QString vedic = FieldValue(m_row, FieldNumber("vedicName"));
    if (vedic != SignName(m_reading.sign))
        add(vedic, PageFont(14), 19, kSoftInk);
    y += Pt(10);

    // The title names the person: wrapped, and cut short with an ellipsis
    // when even three lines cannot hold it.
    const QFont titleFont = PageFont(12, true);
    QString title = DrawableText(BoundedTitle(ReadingTitle(m_reading)), titleFont, &m_device);
    const auto layout = LayOut(title, titleFont, textWidth, 16, {}, kTitleLines);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    if (last.textStart() + last.textLength() < title.size()) {
        const QString elided =
            QFontMetricsF(titleFont, &m_device)
                .elidedText(title.mid(last.textStart()), Qt::ElideRight, textWidth);
        title = title.left(last.textStart()) + elided;
    }
    add(title, titleFont, 16, kInk, kTitleLines);
    // Room below the last title line for marks below and taller scripts.
    y += Pt(3);

    const QString count = CountLine(m_reading.lineCount);
    add(count, PageFont(9), 13, kSoftInk);

    m_picture = QImage(SignPicturePath(m_reading.sign, true));
    m_pictureSize = picture;
    m_headingBottom = std::max(y, m_picture.isNull() ? 0 : picture) + Pt(kSectionGapPt);
}

qreal PageMaker::NextGap(qreal gapPt) {
    const qreal gap = m_afterTitle ? kRowGapPt : m_afterParagraph ? kParagraphGapPt : gapPt;
    m_afterTitle = false;
    m_afterParagraph = false;
    return Pt(gap);
}

void PageMaker::AddTitle(int page) {
    const qreal leadingPt = 17;
    auto layout = LayOut(PageTitle(page), PageFont(11.5, true), m_columnWidth, leadingPt);
    const int lines = layout->lineCount();
    Piece piece;
    piece.height = LayoutHeight(*layout, leadingPt) + Pt(5);
    piece.gapBefore = m_pieces.empty() ? 0 : Pt(kSectionGapPt);
    piece.keepWithNext = true;
    m_afterTitle = true;
    const qreal width = m_columnWidth;
    const qreal ruleY = piece.height - Pt(3);
    const qreal hairline = Pt(0.6);
    piece.paint = [layout, lines, width, ruleY, hairline](QPainter& painter, QPointF at) {
        painter.setPen(QColor(kAccent));
        for (int i = 0; i < lines; ++i)
            layout->lineAt(i).draw(&painter, at);
        painter.fillRect(QRectF(at.x(), at.y() + ruleY, width, hairline), QColor(kRule));
    };
    m_pieces.push_back(std::move(piece));
}

void PageMaker::AddRow(int field) {
    const qreal leadingPt = 12.5;
    const QFont captionFont = PageFont(8.5, true);
    const QFont valueFont = PageFont(9);
    auto caption =
        LayOut(FieldCaption(field), captionFont, m_captionWidth - Pt(kCaptionPaddingPt), leadingPt);
    auto value =
        LayOut(FieldValue(m_row, field), valueFont, m_columnWidth - m_captionWidth, leadingPt);
    Piece piece;
    piece.height = std::max(LayoutHeight(*caption, leadingPt), LayoutHeight(*value, leadingPt));
    piece.gapBefore = NextGap(kRowGapPt);
    const QPointF valueAt(m_captionWidth, 0);
    // The smaller caption sits on the value's baseline.
    const QPointF captionAt(0, QFontMetricsF(valueFont, &m_device).ascent() -
                                   QFontMetricsF(captionFont, &m_device).ascent());
    piece.paint = [caption, value, captionAt, valueAt](QPainter& painter, QPointF at) {
        painter.setPen(QColor(kSoftInk));
        caption->draw(&painter, at + captionAt);
        painter.setPen(QColor(kInk));
        value->draw(&painter, at + valueAt);
    };
    m_pieces.push_back(std::move(piece));
}

void PageMaker::AddParagraph(int field, bool runInCaption) {
    const qreal leadingPt = 12.5;
    QString text = FieldValue(m_row, field);
    QList<QTextLayout::FormatRange> formats;
    if (runInCaption) {
        const CaptionedText captioned = CaptionedValue(FieldCaption(field), text);
        text = captioned.text;
        QTextCharFormat bold;
        bold.setFont(PageFont(8.5, true));
        bold.setForeground(QColor(kSoftInk));
        formats.append({captioned.captionStart, captioned.captionLength, bold});
    }
    AddLines(LayOut(text, PageFont(9), m_columnWidth, leadingPt, formats), leadingPt, kInk,
             NextGap(kParagraphGapPt));
    m_afterParagraph = true;
}

void PageMaker::BuildSections() {
    const qreal gutter = Pt(kGutterPt);
    m_columns = (m_width - gutter) / 2 >= Pt(kNarrowestColumnPt) ? 2 : 1;
    m_columnWidth = m_columns == 2 ? (m_width - gutter) / 2 : m_width;

    // One caption column for every table row, as wide as the widest caption.
    const QFontMetricsF captions(PageFont(8.5, true), &m_device);
    for (int field = 0; field < kSignFieldCount; ++field)
        m_captionWidth = std::max(m_captionWidth, captions.horizontalAdvance(FieldCaption(field)));
    m_captionWidth = std::min(m_captionWidth + Pt(kCaptionPaddingPt), m_columnWidth / 2);

    const QFontMetricsF values(PageFont(9), &m_device);
    int page = -1;
    for (int field = 0; field < kSignFieldCount; ++field) {
        const SignField& facts = kSignFields[std::size_t(field)];
        if (facts.page != page) {
            page = facts.page;
            AddTitle(page);
        }
        // Short values sit in the table; prose runs on after its caption,
        // which the page title already gives when the two are the same.
        const QString value = FieldValue(m_row, field);
        if (values.horizontalAdvance(value) <= 2 * (m_columnWidth - m_captionWidth))
            AddRow(field);
        else
            AddParagraph(field, qstrcmp(facts.caption, kSignPageTitles[std::size_t(page)]) != 0);
    }
}

std::size_t PageMaker::FillColumn(std::size_t first, qreal top, qreal bottom, qreal x, int page,
                                  std::vector<Placed>& placed) const {
    qreal y = top;
    std::size_t i = first;
    while (i < m_pieces.size()) {
        const bool empty = y == top;
        // The height of this piece and those it keeps with.
        qreal needed = (empty ? 0 : m_pieces[i].gapBefore) + m_pieces[i].height;
        for (std::size_t j = i; m_pieces[j].keepWithNext && j + 1 < m_pieces.size(); ++j)
            needed += m_pieces[j + 1].gapBefore + m_pieces[j + 1].height;
        const qreal alone = (empty ? 0 : m_pieces[i].gapBefore) + m_pieces[i].height;
        if (y + needed > bottom && !empty)
            break;
        // A chain taller than a whole column breaks where it must.
        if (y + alone > bottom && !empty)
            break;
        y += empty ? 0 : m_pieces[i].gapBefore;
        placed[i] = Placed{page, QPointF(x, y)};
        y += m_pieces[i].height;
        ++i;
    }
    return i;
}

// Places the pieces from `first` on, page after page, each column at most
// columnHeight tall; answers the number of pages used.
int PageMaker::Flow(std::size_t first, int page, qreal columnHeight,
                    std::vector<Placed>& placed) const {
    std::size_t i = first;
    while (i < m_pieces.size()) {
        for (int column = 0; column < m_columns && i < m_pieces.size(); ++column) {
            const qreal top = ColumnTop(page);
            const qreal bottom = std::min(ColumnBottom(), top + columnHeight);
            i = FillColumn(i, top, bottom, column * (m_columnWidth + Pt(kGutterPt)), page, placed);
        }
        ++page;
    }
    return page;
}

void PageMaker::PaintHeading(QPainter& painter) const {
    for (const HeadingLine& line : m_heading) {
        painter.setPen(QColor(line.color));
        line.layout->draw(&painter, QPointF(0, line.top));
    }
    PaintPicture(painter, m_device,
                 QRectF(m_width - m_pictureSize, 0, m_pictureSize, m_pictureSize), m_picture);
    painter.fillRect(QRectF(0, m_headingBottom - Pt(kSectionGapPt) / 2, m_width, Pt(1)),
                     QColor(kAccent));
}

bool PageMaker::Paint() {
    if (m_width <= 0 || m_height <= 0)
        return false;
    BuildHeading();
    BuildSections();

    std::vector<Placed> placed(m_pieces.size());
    const qreal full = ColumnBottom();
    const int pages = Flow(0, 0, full, placed);
    // The last page's columns end level: the shortest height that still
    // holds everything that fell onto it.
    const auto firstOnLast =
        std::find_if(placed.begin(), placed.end(),
                     [pages](const Placed& p) { return p.page == pages - 1; }) -
        placed.begin();
    if (m_columns > 1) {
        std::vector<Placed> trial = placed;
        const qreal available = ColumnBottom() - ColumnTop(pages - 1);
        for (qreal height = Pt(36); height < available; height += Pt(3)) {
            if (Flow(std::size_t(firstOnLast), pages - 1, height, trial) == pages) {
                placed = trial;
                break;
            }
        }
    }

    QPainter painter;
    if (!painter.begin(&m_device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !m_device.newPage()) {
            painter.end();
            return false;
        }
        if (page == 0)
            PaintHeading(painter);
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            if (placed[i].page == page)
                m_pieces[i].paint(painter, placed[i].at);
        }
        PaintFooterBand(painter, m_device, page, pages);
    }
    return painter.end();
}

// The page of a reading for two: both headings and pictures side by side,
// how each sign's lists name the other, the summary, and each person's love
// and domestic life. It always fits one page.
class PairPageMaker {
public:
    PairPageMaker(QPagedPaintDevice& device, const ReadingForTwo& pair)
        : m_device(device), m_pair(pair), m_width(device.width()), m_height(device.height()) {}

    bool Paint();

private:
    qreal Pt(qreal points) const { return points * m_device.logicalDpiY() / 72.0; }
    // Draws a text at the top left given and answers the height it took.
    qreal Draw(QPainter& painter, const QString& text, const QFont& font, qreal leadingPt,
               QRgb color, QPointF at, qreal width, int maxLines = 0) const;
    void PaintPerson(QPainter& painter, const ReadingSummary& reading, qreal x, qreal y,
                     qreal width, qreal& bottom) const;

    QPagedPaintDevice& m_device;
    const ReadingForTwo& m_pair;
    const qreal m_width;
    const qreal m_height;
};

qreal PairPageMaker::Draw(QPainter& painter, const QString& text, const QFont& font,
                          qreal leadingPt, QRgb color, QPointF at, qreal width,
                          int maxLines) const {
    QString shown = DrawableText(text, font, &m_device);
    auto layout = LayOutText(m_device, shown, font, width, leadingPt, {}, maxLines);
    // Cut short with an ellipsis when even the lines allowed cannot hold it.
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    if (maxLines > 0 && last.textStart() + last.textLength() < shown.size()) {
        shown = shown.left(last.textStart()) +
                QFontMetricsF(font, &m_device)
                    .elidedText(shown.mid(last.textStart()), Qt::ElideRight, width);
        layout = LayOutText(m_device, shown, font, width, leadingPt, {}, maxLines);
    }
    painter.setPen(QColor(color));
    layout->draw(&painter, at);
    return layout->lineCount() * Pt(leadingPt);
}

void PairPageMaker::PaintPerson(QPainter& painter, const ReadingSummary& reading, qreal x, qreal y,
                                qreal width, qreal& bottom) const {
    const SignProfile* row = GetSignProfile(reading.sign);
    const qreal picture = std::min(Pt(84), width / 3);
    PaintPicture(painter, m_device, QRectF(x, y, picture, picture),
                 QImage(SignPicturePath(reading.sign, true)));
    const qreal textX = x + picture + Pt(10);
    const qreal textWidth = width - picture - Pt(10);
    qreal ty = y;
    ty += Draw(painter, SignName(reading.sign), PageFont(20, true), 24, kAccent, QPointF(textX, ty),
               textWidth);
    const QString vedic = FieldValue(*row, FieldNumber("vedicName"));
    if (vedic != SignName(reading.sign))
        ty += Draw(painter, vedic, PageFont(11), 15, kSoftInk, QPointF(textX, ty), textWidth);
    ty += Pt(4);
    ty += Draw(painter, VisibleText(reading.name), PageFont(11, true), 15, kInk, QPointF(textX, ty),
               textWidth, 2);
    ty += Pt(2);
    ty += Draw(painter, CountLine(reading.lineCount), PageFont(8.5), 12, kSoftInk,
               QPointF(textX, ty), textWidth, 2);
    bottom = std::max({bottom, ty, y + picture});
}

bool PairPageMaker::Paint() {
    const SignProfile* rows[2] = {GetSignProfile(m_pair.first.sign),
                                  GetSignProfile(m_pair.second.sign)};
    if (m_width <= 0 || m_height <= 0 || !rows[0] || !rows[1])
        return false;
    QPainter painter;
    if (!painter.begin(&m_device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    qreal y = 0;
    QFont kicker = PageFont(8, true);
    kicker.setLetterSpacing(QFont::PercentageSpacing, 115);
    //: A small heading at the top of a printed reading for two people. Capitals
    //: where the script has them.
    y += Draw(painter, Translated("ReadingPage", "READING FOR TWO"), kicker, 12, kAccent,
              QPointF(0, y), m_width);
    y += Draw(painter, BoundedTitle(ReadingForTwoTitle(m_pair)), PageFont(12, true), 16, kInk,
              QPointF(0, y), m_width, 2);
    y += Pt(10);

    const qreal gutter = Pt(kGutterPt);
    const qreal column = (m_width - gutter) / 2;
    qreal bottom = y;
    PaintPerson(painter, m_pair.first, 0, y, column, bottom);
    PaintPerson(painter, m_pair.second, column + gutter, y, column, bottom);
    y = bottom + Pt(kSectionGapPt);
    painter.fillRect(QRectF(0, y, m_width, Pt(1)), QColor(kAccent));
    y += Pt(kSectionGapPt);

    y += Draw(painter, RegardText(m_pair.first.sign, m_pair.second.sign, m_pair.firstToSecond),
              PageFont(10), 14, kInk, QPointF(0, y), m_width);
    y += Draw(painter, RegardText(m_pair.second.sign, m_pair.first.sign, m_pair.secondToFirst),
              PageFont(10), 14, kInk, QPointF(0, y), m_width);
    y += Pt(4);
    y += Draw(painter, SummaryText(m_pair.summary), PageFont(11.5, true), 16, kAccent,
              QPointF(0, y), m_width);
    y += Pt(kSectionGapPt) / 2;
    painter.fillRect(QRectF(0, y, m_width, Pt(0.6)), QColor(kRule));
    y += Pt(kSectionGapPt);

    const int love = FieldNumber("loveAndDomesticLife");
    for (int person = 0; person < 2; ++person) {
        const qreal x = person * (column + gutter);
        qreal ty = y;
        ty += Draw(painter, FieldCaption(love), PageFont(8.5, true), 12.5, kSoftInk, QPointF(x, ty),
                   column);
        Draw(painter, FieldValue(*rows[person], love), PageFont(9), 12.5, kInk,
             QPointF(x, ty + Pt(kRowGapPt)), column);
    }

    PaintFooterBand(painter, m_device, 0, 1);
    return painter.end();
}

// The whole PDF document in memory, PDF/A-1b, with its title and creator set.
QByteArray PdfDocument(const QString& title, const QLocale& locale,
                       const std::function<bool(QPagedPaintDevice&)>& paint) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QPdfWriter writer(&buffer);
    // PDF/A-1b: a reading people keep opens the same in years to come.
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setPageLayout(ReadingPageLayout(locale));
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

QLocale ReadingPaperLocale() {
    for (const char* variable : {"LC_ALL", "LC_PAPER"}) {
        // "fr_CA.UTF-8@euro" names the locale fr_CA.
        const QByteArray name = qgetenv(variable).split('.').constFirst().split('@').constFirst();
        if (!name.isEmpty())
            return name == "C" || name == "POSIX" ? QLocale::c()
                                                  : QLocale(QString::fromLatin1(name));
    }
    return QLocale::system();
}

QPageSize ReadingPageSize(const QLocale& locale) {
    // The countries whose locales print on Letter, whatever their rulers say.
    static constexpr QLocale::Territory kLetter[] = {
        QLocale::UnitedStates,
        QLocale::Canada,
        QLocale::Mexico,
        QLocale::Philippines,
        QLocale::Chile,
        QLocale::Colombia,
        QLocale::Venezuela,
        QLocale::CostaRica,
        QLocale::Guatemala,
        QLocale::Panama,
        QLocale::PuertoRico,
        QLocale::ElSalvador,
        QLocale::DominicanRepublic,
        QLocale::Nicaragua,
        QLocale::Belize,
    };
    const bool letter =
        locale.measurementSystem() == QLocale::ImperialUSSystem ||
        std::find(std::begin(kLetter), std::end(kLetter), locale.territory()) != std::end(kLetter);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout ReadingPageLayout(const QLocale& locale) {
    return QPageLayout(ReadingPageSize(locale), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

QString ReadingCreator() {
    return QStringLiteral("%1 %2").arg(QLatin1String(kProductName), QLatin1String(kProductVersion));
}

bool PaintReading(QPagedPaintDevice& device, const ReadingSummary& reading) {
    const SignProfile* row = GetSignProfile(reading.sign);
    if (!row)
        return false;
    return PageMaker(device, reading, *row).Paint();
}

QByteArray ReadingPdf(const ReadingSummary& reading, const QLocale& locale) {
    return PdfDocument(
        BoundedTitle(ReadingTitle(reading)), locale,
        [&reading](QPagedPaintDevice& device) { return PaintReading(device, reading); });
}

QString ReadingPdfFileName(const ReadingSummary& reading) {
    return PdfFileName(BoundedTitle(ReadingTitle(reading)));
}

SaveResult ExportReadingPdf(const QString& path, const ReadingSummary& reading,
                            const QLocale& locale) {
    return SavePdf(path, ReadingPdf(reading, locale));
}

bool PaintReadingForTwo(QPagedPaintDevice& device, const ReadingForTwo& pair) {
    return PairPageMaker(device, pair).Paint();
}

QString ReadingForTwoPageTitle(const ReadingForTwo& pair) {
    return BoundedTitle(ReadingForTwoTitle(pair));
}

QByteArray ReadingForTwoPdf(const ReadingForTwo& pair, const QLocale& locale) {
    return PdfDocument(ReadingForTwoPageTitle(pair), locale, [&pair](QPagedPaintDevice& device) {
        return PaintReadingForTwo(device, pair);
    });
}

QString ReadingForTwoPdfFileName(const ReadingForTwo& pair) {
    return PdfFileName(ReadingForTwoPageTitle(pair));
}

SaveResult ExportReadingForTwoPdf(const QString& path, const ReadingForTwo& pair,
                                  const QLocale& locale) {
    return SavePdf(path, ReadingForTwoPdf(pair, locale));
}

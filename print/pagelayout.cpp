#include "print/pagelayout.h"

#include "core/language.h"
#include "core/readingreport.h"
#include "core/signfields.h"
#include "core/signprofile.h"
#include "print/pageparts.h"
#include "print/pagetext.h"
#include "print/pdfdocument.h"
#include "resources/signpictures.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace PrintPage {

QString CountLine(int lineCount) {
    //: Under the sign on a printed reading; %n is how many lines were counted (0 to 11).
    return Translated("ReadingPage", "%n line(s) counted on the Mercury (little) finger", nullptr,
                      lineCount);
}

namespace {

// A length in points as device pixels on `device`.
qreal Points(const QPaintDevice& device, qreal points) {
    return points * device.logicalDpiY() / 72.0;
}

} // namespace

void PaintPicture(QPainter& painter, const QPaintDevice& device, const QRectF& place,
                  const QImage& picture) {
    if (picture.isNull())
        return;
    painter.drawImage(place, picture);
    painter.setPen(QPen(QColor(kAccent), Points(device, 0.75)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(place);
}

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

namespace {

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

} // namespace

} // namespace PrintPage

bool PaintReading(QPagedPaintDevice& device, const ReadingSummary& reading) {
    const SignProfile* row = GetSignProfile(reading.sign);
    if (!row)
        return false;
    return PrintPage::PageMaker(device, reading, *row).Paint();
}

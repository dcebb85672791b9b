#include "print/pagefortwo.h"

#include "core/compatibility.h"
#include "core/language.h"
#include "core/readingreport.h"
#include "core/signfields.h"
#include "core/signprofile.h"
#include "core/text.h"
#include "print/pagelayout.h"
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

namespace PrintPage {
namespace {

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

} // namespace
} // namespace PrintPage

bool PaintReadingForTwo(QPagedPaintDevice& device, const ReadingForTwo& pair) {
    return PrintPage::PairPageMaker(device, pair).Paint();
}

#include "print/pagetext.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QRawFont>
#include <QTextOption>

#include <algorithm>

namespace PrintPage {

QFont PageFont(qreal points, bool bold) {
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

namespace {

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

} // namespace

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

std::shared_ptr<QTextLayout> LayOutText(QPaintDevice& device, const QString& text,
                                        const QFont& font, qreal width, qreal leadingPt,
                                        const QList<QTextLayout::FormatRange>& formats,
                                        int maxLines) {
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

} // namespace PrintPage

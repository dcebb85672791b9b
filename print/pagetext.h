#pragma once

#include <QRgb>
#include <QString>

#include <memory>

typedef struct _cairo cairo_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

// The text of the printed page: shaped and broken into lines by Pango, drawn
// by Cairo, so that what a reader copies out of the PDF is what was typed.
// Shared by the page of one reading and the page for two.
namespace PrintPage {

// How a piece of text is set. Sizes in points; the page is laid out in
// points too (a PDF's own unit).
struct TextStyle {
    double points = 9;
    bool bold = false;
    double leading = 12.5; // baseline to baseline
    QRgb color = 0;
    double tracking = 0; // extra space between letters, in ems
};

// A run of a text set apart in another weight and colour: the
// caption a paragraph opens with.
struct RunIn {
    qsizetype start = 0;
    qsizetype length = 0;
    TextStyle style;
};

// Where the page's text is shaped: one per document, in the reading's
// language (it picks the forms and fonts of characters several scripts share).
class PageTextContext {
public:
    explicit PageTextContext(const QString& language);
    ~PageTextContext();
    PageTextContext(const PageTextContext&) = delete;
    PageTextContext& operator=(const PageTextContext&) = delete;

    PangoContext* Context() const { return m_context; }
    // The font families in the order the page asks for them.
    const char* Families() const { return m_families.constData(); }
    // How far the page's own font rises above the baseline at this size.
    double Ascent(const TextStyle& style) const;

private:
    PangoContext* m_context = nullptr;
    QByteArray m_families;
    // The page's own font's ascent for 1 point, regular and bold: unhinted,
    // it grows with the size, and measuring it costs a shaping of sample text.
    mutable double m_ascentPerPoint[2] = {0, 0};
};

// A text laid out in lines of at most `width` points, each line's baseline
// where the page's own font puts it, so that a taller fallback font (Tamil,
// Devanagari) cannot push a line into the next. A cluster no installed font
// draws shows as the replacement mark rather than vanishing or turning into a
// box; with maxLines, what does not fit is cut with an ellipsis.
class TextBlock {
public:
    TextBlock(const PageTextContext& context, const QString& text, const TextStyle& style,
              double width, int maxLines = 0, const RunIn* runIn = nullptr);

    int LineCount() const;
    double Height() const { return LineCount() * m_style.leading; }
    // How wide the widest line is.
    double NaturalWidth() const;

    // Draws one line, or all of them, with the block's top at `top`.
    void DrawLine(cairo_t* cr, int line, double x, double top) const;
    void Draw(cairo_t* cr, double x, double top) const;

private:
    std::shared_ptr<PangoLayout> m_layout;
    TextStyle m_style;
    double m_ascent = 0;
};

// Sets the colour Cairo draws with.
void SetInk(cairo_t* cr, QRgb color);

} // namespace PrintPage

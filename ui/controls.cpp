#include "ui/controls.h"

#include "core/product.h"

#include "ui/applook.h"
#include "ui/twips.h"

#include <QGlyphRun>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

QString WithMakerName(const QString& text) {
    return text.arg(QLatin1String(kMakerName));
}

QString IndexedName(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier && !event->isAutoRepeat()) {
        click(); // as Qt does for a default button
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

PushButton* MakeButton(const char* name, const QString& caption, const QFont& font,
                       const QRect& rect, QWidget* parent) {
    auto* button = Named(new PushButton(caption, parent), QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setFont(font);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

PushButton* MakeButton(const char* name, const QString& caption, double points, const QRect& rect,
                       QWidget* parent) {
    return MakeButton(name, caption, UiFont(points, true), rect, parent);
}

QLabel* MakeLabel(const QString& name, const QString& text, const QFont& font, QWidget* parent) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QLabel* MakeTextLabel(const char* name, const QString& text, const QRect& rect, const QFont& font,
                      const QColor& color, QWidget* parent) {
    QLabel* label = MakeLabel(QString::fromLatin1(name), text, font, parent);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    SetColors(label, parent->palette().color(QPalette::Window), color, false);
    return label;
}

namespace {

// How far below its line box a line's underline reaches, drawn as Qt's painter
// draws it: half a pixel past the rounded-up offset of each font on the line,
// held within the descent where that offset lies within it. Devanagari's font
// puts its underline below its descent.
qreal UnderlineOverhang(const QTextLine& line, qreal offset, qreal descent, qreal thickness) {
    qreal drawn = qCeil(offset) + 0.5;
    if (offset <= descent)
        drawn = qMin(drawn, descent - 0.5);
    return line.ascent() + drawn + thickness / 2 - line.height();
}

// Over the fonts the line is drawn in: a font naming one family draws the
// line itself, whose measures are at hand without laying out its glyphs.
qreal UnderlineOverhang(const QTextLine& line, const QFont& font) {
    if (font.families().size() <= 1) {
        const QFontMetricsF metrics(font);
        return qMax(0.0, UnderlineOverhang(line, metrics.underlinePos(), metrics.descent(),
                                           metrics.lineWidth()));
    }
    qreal overhang = 0;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont drawn = run.rawFont();
        overhang = qMax(overhang, UnderlineOverhang(line, drawn.underlinePosition(),
                                                    drawn.descent(), drawn.lineThickness()));
    }
    return overhang;
}

// The height a text takes in a font, its lines wrapped at wrapWidth (none
// when 0), in whatever fonts its scripts fall back to, down to the last line's
// underline where the font is underlined.
int WholeTextHeight(const QString& text, const QFont& font, int wrapWidth) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (wrapWidth > 0)
            line.setLineWidth(wrapWidth);
    }
    layout.endLayout();
    if (layout.lineCount() == 0)
        return 0;
    qreal height = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        height += layout.lineAt(i).height();
    if (font.underline())
        height += UnderlineOverhang(layout.lineAt(layout.lineCount() - 1), font);
    return qCeil(height);
}

} // namespace

void KeepWholeLine(QLabel* label) {
    // The height the layout gave it, for whoever checks that it grew only
    // for taller lines and not for more of them.
    label->setProperty(kLaidOutHeight, label->height());
    // The face alone, as the layout was drawn with: its lines are the ones
    // laid out, and measuring them would only cost a start the shaping.
    if (!InScriptFont(label->font()))
        return;
    const QRect box = label->contentsRect();
    const int needed =
        WholeTextHeight(label->text(), label->font(), label->wordWrap() ? box.width() : 0) +
        label->height() - box.height();
    if (needed <= label->height())
        return;
    // A centred text grows both ways, as far as its parent's top allows; the
    // text then starts at the top, as a text that fills its label exactly does.
    const int grow = needed - label->height();
    const int top =
        label->alignment() & Qt::AlignVCenter ? qMax(0, label->y() - grow / 2) : label->y();
    label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
    label->setGeometry(label->x(), top, label->width(), needed);
}

QGroupBox* MakePanelFrame(QGroupBox* panel, const char* name, const QString& caption) {
    panel->setObjectName(QString::fromLatin1(name));
    panel->setTitle(caption);
    panel->setGeometry(TwipsRect(25, 400, 9250, 4500));
    panel->setFont(UiFont(8.25, true));
    SetColors(panel, Theme::Panel(), Theme::Text(), true);
    return panel;
}

bool IsNameKey(int keyAscii) {
    const bool letter =
        (keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z');
    return letter || keyAscii == ' ' || keyAscii == 8 || keyAscii == 127;
}

std::vector<int> TypedCodes(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return {};
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Ctrl+letter types a control character (Ctrl+V is 22) even where the
    // platform leaves the event's text empty. With Alt as well it is AltGr on
    // some keyboards, which types the text it carries.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return {key - Qt::Key_A + 1};
    std::vector<int> codes;
    const QString text = event.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        codes.push_back(unit <= 0xFF ? int(unit) : 0x100 + int(unit));
    }
    return codes;
}

bool KeyFilterRefuses(const QKeyEvent& event, const std::function<void(int& keyAscii)>& filter) {
    for (int code : TypedCodes(event)) {
        int keyAscii = code;
        filter(keyAscii);
        if (keyAscii == 0)
            return true;
    }
    return false;
}

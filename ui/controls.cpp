#include "ui/controls.h"

#include "core/product.h"

#include "ui/applook.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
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

void KeepWholeLine(QLabel* label) {
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const int margins = label->height() - label->contentsRect().height();
    const int needed = qCeil(line.height()) + margins;
    if (needed > label->height())
        label->resize(label->width(), needed);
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

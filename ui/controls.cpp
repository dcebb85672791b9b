#include "ui/controls.h"

#include "ui/applook.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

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

PushButton* MakeButton(const char* name, const char* caption, double points, const QRect& rect,
                       QWidget* parent) {
    auto* button =
        Named(new PushButton(QString::fromLatin1(caption), parent), QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setFont(UiFont(points, true));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* MakeLabel(const QString& name, const QString& text, const QFont& font, QWidget* parent) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QGroupBox* MakePanelFrame(QGroupBox* panel, const char* name, const char* caption) {
    panel->setObjectName(QString::fromLatin1(name));
    panel->setTitle(QString::fromLatin1(caption));
    panel->setGeometry(TwipsRect(25, 400, 9250, 4500));
    panel->setFont(UiFont(8.25, true));
    SetColors(panel, Theme::Panel(), Theme::Text(), true);
    return panel;
}

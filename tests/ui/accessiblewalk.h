#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QWidget>

// Every visible thing a person uses, as a screen reader walks the window.
inline void WalkAccessible(QAccessibleInterface* node, QList<QAccessibleInterface*>& found) {
    if (!node || node->state().invisible)
        return;
    found << node;
    for (int i = 0; i < node->childCount(); ++i)
        WalkAccessible(node->child(i), found);
}

// A caption as it shows: "&&" is one ampersand, a lone "&" only marks the access key.
inline QString WithoutAccessKeys(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

// The links and buttons of a shown window whose accessible name does not hold
// the words they show, so speech input could not reach them by those words.
inline QStringList LabelNotInName(QWidget& window) {
    QList<QAccessibleInterface*> nodes;
    WalkAccessible(QAccessible::queryAccessibleInterface(&window), nodes);
    QStringList faults;
    for (QAccessibleInterface* node : nodes) {
        const QAccessible::Role role = node->role();
        if (role != QAccessible::Button && role != QAccessible::CheckBox &&
            role != QAccessible::RadioButton && role != QAccessible::Link)
            continue;
        QString shown;
        if (const auto* button = qobject_cast<const QAbstractButton*>(node->object()))
            shown = WithoutAccessKeys(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(node->object()))
            shown = label->text();
        shown = shown.trimmed();
        const QString name = node->text(QAccessible::Name);
        if (shown.isEmpty() || !name.contains(shown))
            faults << QStringLiteral("%1 shows \"%2\", is named \"%3\"")
                          .arg(node->object() ? node->object()->objectName() : QString(), shown,
                               name);
    }
    return faults;
}

#include "ui/applook.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace {
const char kUiFamily[] = "DejaVu Sans";
}

QFont UiFont(double points, bool bold, bool underline, FontFace) {
    QFont font(QString::fromLatin1(kUiFamily));
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void ApplyAppLook(QApplication& app) {
    // The fixed layouts assume one known style; Fusion is on every Qt install.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setFont(UiFont(8.25));
    app.setWindowIcon(AppIcon());
}

QIcon AppIcon() {
    // QIcon reads each file only when a size of it is asked for.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/tavrin-%1.png").arg(size), QSize(size, size));
    return icon;
}

void SetColors(QWidget* widget, const QColor& background, const QColor& text, bool fillBackground) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    widget->setPalette(p);
    widget->setAutoFillBackground(fillBackground);
}

QString CaptionText(const char* caption) {
    const QString raw = QString::fromLatin1(caption);
    QString shown;
    shown.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == QLatin1Char('&') && i + 1 < raw.size())
            ++i;
        shown.append(raw.at(i));
    }
    return shown;
}

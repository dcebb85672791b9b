#pragma once

#include <QByteArray>
#include <QString>

// Shift applied to every 8-bit code; files and settings written with one value
// cannot be read with another, so it never changes.
constexpr int ScrambleOffset = 17;

// Shifts each code up by ScrambleOffset and reverses the order; a code that
// would pass 255 is dropped.
QByteArray ScrambleText(QByteArray codes);
// Shifts each code down and reverses back; a code that would fall below 0 is dropped.
QByteArray UnscrambleText(QByteArray codes);

QString ScrambleText(const QString& text);
QString UnscrambleText(const QString& text);

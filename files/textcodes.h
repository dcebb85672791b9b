#pragma once

#include <QByteArray>
#include <QString>

// The one place where text turns into 8-bit codes and back. Everything we
// store or scramble goes through Latin-1; a character outside it becomes '?'.
QByteArray ToCodes(const QString& text);
QString FromCodes(const QByteArray& codes);

/*
 * Converts text to single bytes and back, one byte per character, always through Latin-1.
 */
#include "files/textcodes.h"

QByteArray ToCodes(const QString& text) {
    QByteArray codes;
    codes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // Units up to 0xFF keep their value, so U+00E9 becomes byte 0xE9.
        if (unit <= 0xFF) {
            codes.append(static_cast<char>(unit));
            continue;
        }
        // A character beyond one UTF-16 unit is still one character: one '?'.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        codes.append('?');
    }
    return codes;
}

QString FromCodes(const QByteArray& codes) {
    return QString::fromLatin1(codes);
}

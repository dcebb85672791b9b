/*
 * Cleans text before it is shown: TrimBlanks removes only spaces at the two ends, and VisibleText
 * swaps control characters for printable symbols of the same length.
 */
#include "core/text.h"

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // For "  a\t " begin stops at 2 and end at 4, so the result is "a\t".
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

QString VisibleText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // C0 codes map in order onto the Control Pictures block, so 0x1B becomes U+241B, while C1
        // codes all become U+FFFD.
        if (code < 0x20)
            shown += QChar(char16_t(0x2400 + code)); // the Control Pictures block
        else if (code == 0x7F)
            shown += QChar(char16_t(0x2421));
        else if (code >= 0x80 && code < 0xA0)
            shown += QChar(char16_t(0xFFFD));
        else
            shown += c;
    }
    return shown;
}

#include "files/scramble.h"

#include "files/textcodes.h"

QByteArray ScrambleText(QByteArray codes) {
    QByteArray result;
    result.reserve(codes.size());
    // Walking backwards and appending puts each character in front of the
    // ones that came before it.
    for (auto it = codes.crbegin(); it != codes.crend(); ++it) {
        const int shifted = static_cast<unsigned char>(*it) + ScrambleOffset;
        // For "ab" the bytes are 98+17 and then 97+17, giving "sr"; a byte from 239 up exceeds 255
        // and is lost.
        if (shifted <= 255)
            result.append(static_cast<char>(shifted));
    }
    return result;
}

QByteArray UnscrambleText(QByteArray codes) {
    QByteArray result;
    result.reserve(codes.size());
    for (auto it = codes.crbegin(); it != codes.crend(); ++it) {
        const int shifted = static_cast<unsigned char>(*it) - ScrambleOffset;
        // ScrambleText never writes a byte below 17, so this only drops bytes from other sources.
        if (shifted >= 0)
            result.append(static_cast<char>(shifted));
    }
    return result;
}

// Characters outside Latin-1 have already become '?' here.
QString ScrambleText(const QString& text) {
    return FromCodes(ScrambleText(ToCodes(text)));
}

QString UnscrambleText(const QString& text) {
    return FromCodes(UnscrambleText(ToCodes(text)));
}

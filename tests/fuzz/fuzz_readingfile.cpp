// libFuzzer target for the reading-file reader and the text scramble.
#include "files/readingfile.h"
#include "files/scramble.h"
#include "files/textcodes.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// abort() so libFuzzer keeps the input that broke a property.
void Require(bool condition) {
    if (!condition)
        std::abort();
}

ReadingFileResult Parse(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ParseReadingFile(buffer);
}

bool SameContent(const ReadingFileContent& a, const ReadingFileContent& b) {
    return a.name == b.name && a.lineCount == b.lineCount;
}

// What the name box lets through: letters and blanks.
QString NameFrom(const QByteArray& bytes) {
    static constexpr char kAllowed[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz";
    constexpr std::size_t kCount = sizeof(kAllowed) - 1;
    QString name;
    name.reserve(bytes.size());
    for (char c : bytes)
        name.append(QLatin1Char(kAllowed[static_cast<unsigned char>(c) % kCount]));
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Any bytes get an answer from an in-memory device, and what was read
    // comes back unchanged once written out again.
    const ReadingFileResult parsed = Parse(bytes);
    Require(parsed.status != ReadingFileStatus::Unreadable);
    if (parsed.status == ReadingFileStatus::Ok) {
        Require(parsed.content.name.size() <= kMaxReadingLineLength);
        Require(parsed.content.lineCount.size() <= kMaxReadingLineLength);
        const ReadingFileResult again =
            Parse(FormatReadingFile(parsed.content.name, parsed.content.lineCount));
        Require(again.status == ReadingFileStatus::Ok);
        Require(SameContent(again.content, parsed.content));
    }

    // Every code that fits the shift survives the round trip; the others are
    // dropped, one each.
    QByteArray fitting;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) <= 255 - ScrambleOffset)
            fitting.append(c);
    }
    const QByteArray scrambled = ScrambleText(bytes);
    Require(scrambled.size() == fitting.size());
    Require(UnscrambleText(scrambled) == fitting);
    Require(ToCodes(FromCodes(bytes)) == bytes);
    const QString text = FromCodes(fitting);
    Require(UnscrambleText(ScrambleText(text)) == text);

    // A name the user could type and a count from the list read back as saved.
    if (bytes.size() <= kMaxReadingLineLength) {
        const ReadingFileContent saved{NameFrom(bytes), QString::number(size % 12)};
        const ReadingFileResult loaded = Parse(FormatReadingFile(saved.name, saved.lineCount));
        Require(loaded.status == ReadingFileStatus::Ok);
        Require(SameContent(loaded.content, saved));

        // Any name at all (as pasted text would be): what the file gives back
        // is what we promise, and the lost characters are named exactly when
        // something is lost.
        const QString pasted = QString::fromUtf8(bytes);
        const ReadingFileResult back = Parse(FormatReadingFile(pasted, QStringLiteral("7")));
        Require(back.status == ReadingFileStatus::Ok);
        Require(back.content.name == KeptInReadingFile(pasted));
        const QStringList lost = CharactersLostInReadingFile(pasted);
        Require(lost.isEmpty() == (back.content.name == pasted));
        for (const QString& character : lost)
            Require(pasted.contains(character) && lost.count(character) == 1);
    }
    return 0;
}

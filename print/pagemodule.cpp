// The drawing of a page as a module the program loads on the first page it
// makes: the only part of the program that links Pango and Cairo.
#include "core/language.h"
#include "print/pdfdrawing.h"

namespace {

// The module has its own copy of the program's texts: it speaks the
// language the program chose.
void SpeakLike(const char* language) {
    const QString code = QString::fromLatin1(language);
    if (Language::Code() != code)
        Language::Select(code);
}

} // namespace

extern "C" Q_DECL_EXPORT bool TavrinDrawReading(const ReadingSummary* reading,
                                                const QPageLayout* layout, const char* language,
                                                QByteArray* pdf) {
    SpeakLike(language);
    *pdf = DrawReadingPdf(*reading, *layout);
    return !pdf->isEmpty();
}

extern "C" Q_DECL_EXPORT bool TavrinDrawReadingForTwo(const ReadingForTwo* pair,
                                                      const QPageLayout* layout,
                                                      const char* language, QByteArray* pdf) {
    SpeakLike(language);
    *pdf = DrawReadingForTwoPdf(*pair, *layout);
    return !pdf->isEmpty();
}

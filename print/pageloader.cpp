/*
 * Wraps the drawing functions of a separately loaded module as a PageDrawing. Each call resolves
 * its entry by name, passes the program's language code, and gets back PDF bytes, or an empty
 * array when the module or entry is missing or the entry reports failure.
 */
#include "print/pageloader.h"

#include "core/language.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

QFunctionPointer Resolve(const char* name) {
    // Loaded once per process: first the private library folder relative to the binary, then the
    // binary's own folder. If both fail, the null result stays and loading is never retried.
    static QLibrary* const module = [] {
        const QString here = QCoreApplication::applicationDirPath();
        for (const QString& folder :
             {here + QLatin1String("/" TAVRIN_PRIVATE_LIBDIR_FROM_BINDIR), here}) {
            auto* candidate = new QLibrary(folder + QLatin1String("/" TAVRIN_PAGE_MODULE));
            if (candidate->load())
                return candidate;
            delete candidate;
        }
        return static_cast<QLibrary*>(nullptr);
    }();
    return module ? module->resolve(name) : nullptr;
}

template <typename Subject>
using Entry = bool (*)(const Subject*, const QPageLayout*, const char*, QByteArray*);

template <typename Subject>
QByteArray Draw(const char* name, const Subject& subject, const QPageLayout& layout) {
    const auto draw = reinterpret_cast<Entry<Subject>>(Resolve(name));
    QByteArray pdf;
    if (!draw || !draw(&subject, &layout, Language::Code().toLatin1().constData(), &pdf))
        return QByteArray();
    return pdf;
}

QByteArray LoadedReadingPdf(const ReadingSummary& reading, const QPageLayout& layout) {
    return Draw("TavrinDrawReading", reading, layout);
}

QByteArray LoadedReadingForTwoPdf(const ReadingForTwo& pair, const QPageLayout& layout) {
    return Draw("TavrinDrawReadingForTwo", pair, layout);
}

} // namespace

PageDrawing LoadedPageDrawing() {
    return PageDrawing{LoadedReadingPdf, LoadedReadingForTwoPdf};
}

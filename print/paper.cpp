/*
 * Picks the paper a reading is printed on. The locale comes from LC_ALL, else LC_PAPER, else the
 * system. That locale's territory or measurement system then chooses Letter or A4. The layout puts
 * that size in portrait with 16 mm margins on every side.
 */
#include "print/paper.h"

#include <QByteArray>
#include <QMarginsF>

#include <algorithm>
#include <iterator>

namespace {

// The margins the page is laid out within, on every side.
constexpr qreal kMarginMm = 16;

} // namespace

QLocale ReadingPaperLocale() {
    // LC_ALL is tried first because it overrides every category. An unset or empty variable gives
    // an empty name, which falls through to the next one.
    for (const char* variable : {"LC_ALL", "LC_PAPER"}) {
        // "fr_CA.UTF-8@euro" names the locale fr_CA.
        const QByteArray name = qgetenv(variable).split('.').constFirst().split('@').constFirst();
        if (!name.isEmpty())
            return name == "C" || name == "POSIX" ? QLocale::c()
                                                  : QLocale(QString::fromLatin1(name));
    }
    return QLocale::system();
}

QPageSize ReadingPageSize(const QLocale& locale) {
    // The countries whose locales print on Letter, whatever their rulers say.
    static constexpr QLocale::Territory kLetter[] = {
        QLocale::UnitedStates,
        QLocale::Canada,
        QLocale::Mexico,
        QLocale::Philippines,
        QLocale::Chile,
        QLocale::Colombia,
        QLocale::Venezuela,
        QLocale::CostaRica,
        QLocale::Guatemala,
        QLocale::Panama,
        QLocale::PuertoRico,
        QLocale::ElSalvador,
        QLocale::DominicanRepublic,
        QLocale::Nicaragua,
        QLocale::Belize,
    };
    // Either test alone gives Letter: a listed territory that measures metrically still gets
    // Letter, and so does an imperial US locale outside the list.
    const bool letter =
        locale.measurementSystem() == QLocale::ImperialUSSystem ||
        std::find(std::begin(kLetter), std::end(kLetter), locale.territory()) != std::end(kLetter);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout ReadingPageLayout(const QLocale& locale) {
    return QPageLayout(ReadingPageSize(locale), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

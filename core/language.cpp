#include "core/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// The languages whose Qt texts the Qt built against carries, and where; none
// where the build did not look (the fuzz targets).
#ifndef TAVRIN_QT_TRANSLATED
#define TAVRIN_QT_TRANSLATED ""
#define TAVRIN_QT_TRANSLATIONS_DIR ""
#endif
// The languages whose translations the build compiles in (none where it
// compiles in none: the fuzz targets).
#ifndef TAVRIN_SHIPPED_LANGUAGES
#define TAVRIN_SHIPPED_LANGUAGES ""
#endif

namespace {

std::unique_ptr<QTranslator> EnglishPlurals() {
    // English plural forms only ("%n line(s)" as "1 line", "2 lines"): the
    // sources hold the English text with %n, Qt knows English's rule.
    auto plurals = std::make_unique<QTranslator>();
    if (!plurals->load(QStringLiteral(":/i18n/tavrin_en.qm")))
        return nullptr;
    return plurals;
}

struct Loaded {
    Loaded() {
        if (auto plurals = EnglishPlurals())
            translators.push_back(std::move(plurals));
    }
    QString code = QStringLiteral("en");
    // Ours first: it carries the Qt texts of languages Qt itself lacks.
    std::vector<std::unique_ptr<QTranslator>> translators;
    bool installed = false;
    bool followsDesktop = true;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

QString PrimaryLanguage(const QString& uiLanguage) {
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

bool AsksForUntranslated() {
    const QByteArray all = qgetenv("LC_ALL");
    return all == "C" || all == "POSIX";
}

} // namespace

namespace Language {

QStringList Shipped() {
    // The build's list, not a look into the resources: reading the folder
    // there would page in every translation for its size, at every start.
    static const QStringList codes = [] {
        QStringList found = QString::fromLatin1(TAVRIN_SHIPPED_LANGUAGES)
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        found.sort();
        return found;
    }();
    return codes;
}

namespace {

QString DesktopCode() {
    if (AsksForUntranslated())
        return QStringLiteral("en");
    const QStringList shipped = Shipped();
    for (const QString& wanted : QLocale::system().uiLanguages()) {
        const QString code = PrimaryLanguage(wanted);
        if (code == QLatin1String("en") || code == QLatin1String("c") || shipped.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

} // namespace

void SelectFromDesktop() {
    Select(DesktopCode());
    Current().followsDesktop = true;
}

bool FollowsDesktop() {
    return Current().followsDesktop;
}

namespace {

// Each name in its own script, so a person who cannot read the window's
// present language still finds their own; in the order a list offers them.
const struct {
    const char* code;
    const char* name;
} kNames[] = {
    {"en", "English"}, {"hi", "हिन्दी"}, {"es", "Español"}, {"ta", "தமிழ்"},
    {"te", "తెలుగు"},   {"bn", "বাংলা"}, {"mr", "मराठी"},
};

} // namespace

QStringList Offered() {
    QStringList rest = Shipped();
    QStringList offered;
    for (const auto& entry : kNames) {
        const QString code = QString::fromLatin1(entry.code);
        if (code == QLatin1String("en") || rest.removeAll(code) > 0)
            offered << code;
    }
    rest.sort();
    return offered + rest;
}

QString OwnName(const QString& code) {
    for (const auto& entry : kNames)
        if (code == QLatin1String(entry.code))
            return QString::fromUtf8(entry.name);
    return code;
}

void Select(const QString& code) {
    Loaded& loaded = Current();
    const QString chosen = Shipped().contains(code) ? code : QStringLiteral("en");
    // The language already loaded stays as it is: a start that finds no kept
    // choice selects the desktop's language a second time.
    if (chosen == loaded.code && !loaded.translators.empty()) {
        loaded.followsDesktop = false;
        return;
    }
    if (loaded.installed) {
        for (const auto& translator : loaded.translators)
            QCoreApplication::removeTranslator(translator.get());
    }
    loaded.translators.clear();
    loaded.installed = false;
    loaded.followsDesktop = false;
    loaded.code = chosen;
    if (loaded.code == QLatin1String("en")) {
        if (auto plurals = EnglishPlurals())
            loaded.translators.push_back(std::move(plurals));
        InstallInApplication();
        return;
    }
    auto ours = std::make_unique<QTranslator>();
    if (ours->load(QStringLiteral(":/i18n/tavrin_%1.qm").arg(loaded.code)))
        loaded.translators.push_back(std::move(ours));
    // Qt's own texts (standard buttons, the file dialog) where Debian carries
    // them, as the build found: that file alone, named with its ".qm", which
    // QTranslator tries first, so it looks for no other name.
    if (QString::fromLatin1(TAVRIN_QT_TRANSLATED)
            .split(QLatin1Char(' '), Qt::SkipEmptyParts)
            .contains(loaded.code)) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral(TAVRIN_QT_TRANSLATIONS_DIR "/qtbase_") + loaded.code))
            loaded.translators.push_back(std::move(qt));
    }
    InstallInApplication();
}

QString Code() {
    return Current().code;
}

void InstallInApplication() {
    Loaded& loaded = Current();
    if (!QCoreApplication::instance() || loaded.installed)
        return;
    // Installed last is asked first: ours must win over Qt's.
    for (auto it = loaded.translators.rbegin(); it != loaded.translators.rend(); ++it)
        QCoreApplication::installTranslator(it->get());
    loaded.installed = true;
}

} // namespace Language

QString Translated(const char* context, const char* sourceText, const char* disambiguation, int n) {
    if (Current().installed && QCoreApplication::instance())
        return QCoreApplication::translate(context, sourceText, disambiguation, n);
    for (const auto& translator : Current().translators) {
        QString text = translator->translate(context, sourceText, disambiguation, n);
        if (!text.isNull()) {
            // As QCoreApplication::translate does once a translator answered.
            if (n >= 0)
                text.replace(QLatin1String("%n"), QString::number(n));
            return text;
        }
    }
    QString text = QString::fromUtf8(sourceText);
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

QString Translated(const MarkedText& text, int n) {
    return Translated(text.context, text.source, nullptr, n);
}

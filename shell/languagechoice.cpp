/*
 * Keeps the language chosen in the window, under key "Language" of section "Settings" of a
 * SettingsStore. At a start, the kept code is selected when it is "en" or a shipped language;
 * otherwise the desktop's language is. Keeping the empty code writes "System".
 */
#include "shell/languagechoice.h"

#include "core/language.h"
#include "shell/settingsstore.h"

#include <QStringList>

namespace {

const char kSection[] = "Settings";
const char kKey[] = "Language";
const char kSystem[] = "System";

} // namespace

void SelectKeptLanguage(SettingsStore& settings) {
    const std::optional<QString> kept = settings.Read(QLatin1String(kSection), QLatin1String(kKey));
    // An unreadable store is treated like a missing key, giving the empty code.
    const QString code = kept.value_or(QString());
    // English is carried without a translation of its own.
    if (code == QLatin1String("en") || Language::Shipped().contains(code))
        Language::Select(code);
    else
        Language::SelectFromDesktop();
}

bool KeepLanguage(SettingsStore& settings, const QString& code) {
    return settings.Write(QLatin1String(kSection), QLatin1String(kKey),
                          code.isEmpty() ? QLatin1String(kSystem) : code);
}

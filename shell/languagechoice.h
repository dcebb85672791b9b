#pragma once

#include <QString>

class SettingsStore;

// The language a person chose in the window, kept beside the other setting
// for the next start: key "Language" in section "Settings", holding the
// language's code. No key, or "System", follows the desktop.

// Selects the kept language when the program carries it; otherwise (no key,
// "System", a code it does not know, a store that cannot be read) the
// desktop's language, as a start without any choice has.
void SelectKeptLanguage(SettingsStore& settings);

// Keeps a choice: a language's code, or the empty text for the desktop's
// language. False when it could not be kept; the choice still holds until
// the program ends.
bool KeepLanguage(SettingsStore& settings, const QString& code);

#pragma once

#include <QString>

// The language the program speaks. It is chosen once at start, from the
// desktop's settings, before any window or command-line text is made; English
// (nothing loaded) unless the desktop asks for one the program carries.
namespace Language {

// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, first match wins. LC_ALL=C
// or POSIX asks for untranslated text, as scripts expect.
void SelectFromDesktop();

// "en", "hi", "es"; anything else selects English. Replaces any earlier
// choice, so tests can walk the languages in one process.
void Select(const QString& code);

// The chosen language's code: "en", "hi" or "es".
QString Code();

// The languages the program carries besides English: those the build
// compiled translations for.
QStringList Shipped();

// Gives the loaded translations to the application object once it exists,
// so that tr() in every window follows the choice.
void InstallInApplication();

} // namespace Language

// A text in the chosen language, usable before the application object
// exists (the command line, a start that only hands a file over).
QString Translated(const char* context, const char* sourceText);

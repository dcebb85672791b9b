#pragma once

#include <QString>

// The language the program speaks. It is chosen at start, from the desktop's
// settings or the one kept from the window's Language menu, before any window
// or command-line text is made; English (nothing loaded) unless one the
// program carries is asked for. The Language menu may choose again later.
namespace Language {

// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, first match wins. LC_ALL=C
// or POSIX asks for untranslated text, as scripts expect.
void SelectFromDesktop();

// "en", "hi", "es"; anything else selects English. Replaces any earlier
// choice, so tests can walk the languages in one process.
void Select(const QString& code);

// The chosen language's code: "en", "hi" or "es".
QString Code();

// Whether the language in use came from the desktop (SelectFromDesktop)
// rather than from a person's choice (Select).
bool FollowsDesktop();

// A language's name in its own words and script ("हिन्दी" for "hi"), as a
// person looks for it in a list; the code itself for a language unknown here.
QString OwnName(const QString& code);

// The languages the program carries besides English: those the build
// compiled translations for.
QStringList Shipped();

// English and every language carried, in the order a list offers them:
// English, then the languages of the program's readers by their number,
// then any other by its code.
QStringList Offered();

// Gives the loaded translations to the application object once it exists,
// so that tr() in every window follows the choice.
void InstallInApplication();

} // namespace Language

// A text marked for translation with its context, where the place that marks
// it is not the place that shows it: the context travels with the text, so the
// two can never name different contexts. lupdate reads Mark as translate().
struct MarkedText {
    const char* context;
    const char* source;
};
constexpr MarkedText Mark(const char* context, const char* source) {
    return {context, source};
}

// A text in the chosen language, usable before the application object
// exists (the command line, a start that only hands a file over). With a
// count n of 0 or more, %n in the text becomes the count and the language's
// own plural form is chosen; English's forms come from its plural-only
// translation, so even English is never pluralised by the code.
QString Translated(const char* context, const char* sourceText,
                   const char* disambiguation = nullptr, int n = -1);
QString Translated(const MarkedText& text, int n = -1);

#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QStringList>

class QApplication;
class QWidget;

// The dark brown theme of the main window and the about box.
namespace Theme {
inline QColor Window() {
    return QColor(85, 52, 21);
}
inline QColor Panel() {
    return QColor(51, 19, 19);
}
inline QColor Text() {
    return Qt::white;
}
} // namespace Theme

// The faces the windows were laid out with.
enum class FontFace { Verdana = 0, MsSansSerif = 1 };

// The layouts were drawn with Verdana. The font takes the face it was laid
// out with where that face is installed, otherwise its registered substitute
// DejaVu Sans, which has close metrics and is free. Sizes are in points at 96 dpi, turned into
// pixels so that text keeps its place in the fixed layouts whatever the
// screen's dpi setting.
QFont UiFont(double points, bool bold = false, bool underline = false,
             FontFace face = FontFace::Verdana);

// Whether a font draws in a script's font (see UiFont) rather than in the
// face alone.
bool InScriptFont(const QFont& font);

// The face alone, for a text that is Latin in every language (the product's
// name and version): it keeps the English look in a Hindi or Tamil window too.
QFont LatinFont(double points, bool bold = false, FontFace face = FontFace::Verdana);

// The font for a language's own name (Language::OwnName) in whatever
// window: that script's font first, as UiFont does for a window in that
// language, so an English menu can show "हिन्दी" without Qt's warnings.
QFont OwnNameFont(const QString& code, double points);

// The font of a list of languages' own names: each name's script font
// first, as Qt measures every entry of a menu in the menu's own font too.
QFont OwnNamesFont(const QStringList& codes, double points);

// Marks a widget whose font is LatinFont, or is otherwise the same in every
// language, so a change of language leaves it be.
void KeepLatinFont(QWidget* widget);

// Brings the fonts of a window and its children in line with the language in
// use: an Indic language names its script's font first (see UiFont), other
// languages do not.
void FollowLanguageInFonts(QWidget* window);

// Puts a person's choice of language in use in every open window: a code the
// program carries, or the empty text for the desktop's language. Each window
// then gets QEvent::LanguageChange and sets its texts again.
void ChooseLanguage(const QString& code);

// Style and font settings shared by every window; call once before any window.
void ApplyAppLook(QApplication& app);

// The open palm on a blue ground, loaded from resources on first use.
QIcon AppIcon();

// Background and text colours for a widget and its children.
void SetColors(QWidget* widget, const QColor& background, const QColor& text, bool fillBackground);

// A caption with access-key markers, as a label shows it: "&&" is one
// ampersand and a single "&" marks the next letter.
QString CaptionText(const QString& caption);

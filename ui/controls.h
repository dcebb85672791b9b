#pragma once

#include "core/language.h"

#include <QPushButton>
#include <QString>

#include <functional>
#include <vector>

class QColor;
class QFont;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QRect;
class QWidget;

// Gives a control a fixed object name, so tests and screen readers find it in
// every language.
template <typename W> W* Named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

template <typename W> W* Named(W* widget, const char* name) {
    return Named(widget, QString::fromLatin1(name));
}

// A text with the maker's name in place of every %1.
QString WithMakerName(const QString& text);

// The object name of a member of a control array: "lblResult_3".
QString IndexedName(const char* name, int index);

// A name box takes letters A to Z in either case, blanks, backspace and
// code 127, and nothing else.
bool IsNameKey(int keyAscii);

// What every name box says when refused, in the main window and the reading
// for two alike.
//: A message when a name box is given a key other than a letter or a blank.
constexpr MarkedText kOnlyLettersText = Mark("frmMain", "Please enter only letters");
//: A message when a reading is asked for with an empty name box.
constexpr MarkedText kEnterNameText = Mark("frmMain", "Please Enter Your Name");

// The 8-bit codes a key press types, as a key filter sees them, or none for
// keys that type nothing (navigation, focus keys). A character outside the
// 8-bit set comes out above 255, so a filter refuses it.
std::vector<int> TypedCodes(const QKeyEvent& event);

// Runs a key filter over every character a key would type, whatever the
// modifiers: the filter sets the code to 0 to refuse it, and one refusal
// refuses the whole key. True when the key must be swallowed.
bool KeyFilterRefuses(const QKeyEvent& event, const std::function<void(int& keyAscii)>& filter);

// A push button that, like on every desktop, also answers Return and Enter
// when it has the focus, without being a default button. Every push button of
// the program is one, made by MakeButton.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button in the given font; it is no default button until its window
// makes it one.
PushButton* MakeButton(const char* name, const QString& caption, const QFont& font,
                       const QRect& rect, QWidget* parent);

// A bold button of the brown windows; none of them is a default button.
PushButton* MakeButton(const char* name, const QString& caption, double points, const QRect& rect,
                       QWidget* parent);

// A plain-text label: data and captions are shown literally.
QLabel* MakeLabel(const QString& name, const QString& text, const QFont& font, QWidget* parent);

// A plain-text label that wraps inside its box, in one colour on whatever
// lies behind it.
QLabel* MakeTextLabel(const char* name, const QString& text, const QRect& rect, const QFont& font,
                      const QColor& color, QWidget* parent);

// A label keeps its width but is never lower than its text's lines and the
// last one's underline, in whatever font its script falls back to:
// Devanagari's marks, and its font's underline, reach further than Latin's.
void KeepWholeLine(QLabel* label);

// The property where KeepWholeLine leaves the height the layout gave a label.
inline constexpr char kLaidOutHeight[] = "tavrinLaidOutHeight";

// One of the two captioned panels that share the main window's middle.
QGroupBox* MakePanelFrame(QGroupBox* panel, const char* name, const QString& caption);

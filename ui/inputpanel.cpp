/*
 * Builds the group box where a person's name and line count are entered, placed in twips, and
 * passes its two buttons' clicks on as the CalculateClicked and OpenClicked signals. The
 * constructor gives every widget empty text; RetranslateUi fills them, once at the end of
 * construction and again on each language change. Key presses in the name box go through
 * eventFilter, which can hand them to the optional filter set with SetKeyFilter. The count list
 * stays empty until FillLineCounts is called.
 */
#include "ui/inputpanel.h"

#include "core/ascendant.h"
#include "core/language.h"
#include "ui/applook.h"
#include "ui/controls.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

//: The introduction above the name box.
constexpr MarkedText kIntro =
    Mark("InputPanel", "Tavrin calculates your ascendant based on the lines on your "
                       "Mercury fingers. This method is based on Indian Palmistry or "
                       "Hasta Rekha.");
//: The caption of the list of line counts (0 to 11).
constexpr MarkedText kLinesPrompt =
    Mark("InputPanel",
         "Enter the Number of vertical lines on the second and third phalanges of Mercury Finger "
         "(little finger) (Only count the strong lines)");

} // namespace

InputPanel::InputPanel(QWidget* parent) : QGroupBox(parent) {
    MakePanelFrame(this, "Frame1", QString());

    m_intro = MakeLabel(IndexedName("lblLabel", 2), QString(), UiFont(8.25, true), this);
    m_intro->setGeometry(TwipsRect(1283, 360, 6735, 645));
    m_intro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_intro->setWordWrap(true);

    m_open = MakeButton("cmdOpen", QString(), 9.75, TwipsRect(2423, 1200, 4455, 480), this);

    m_nameCaption = MakeLabel(IndexedName("lblLabel", 0), QString(), UiFont(8.25), this);
    m_nameCaption->move(TwipsPoint(2430, 2040));

    m_name = Named(new QLineEdit(this), QStringLiteral("txtName"));
    m_name->setGeometry(TwipsRect(2423, 2235, 2800, 300));
    m_name->setFont(UiFont(8.25));
    // Composed characters would slip past the key filter.
    m_name->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Lets eventFilter see the name box's key presses before the line edit handles them.
    m_name->installEventFilter(this);
    m_nameCaption->setBuddy(m_name);

    m_prompt = MakeLabel(IndexedName("lblLabel", 1), QString(), UiFont(8.25), this);
    m_prompt->setGeometry(TwipsRect(2430, 2655, 4455, 645));
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_prompt->setWordWrap(true);

    m_lines = Named(new QComboBox(this), QStringLiteral("cboLines"));
    m_lines->setGeometry(TwipsRect(2423, 3300, 650, 315));
    m_lines->setFont(UiFont(8.25));
    m_lines->setEditable(false);
    m_prompt->setBuddy(m_lines);

    m_calculate = MakeButton("cmdCalculate", QString(), 9, TwipsRect(2423, 3840, 4455, 400), this);

    // Tab goes from the name to the count, then Calculate, then Open, although Open sits above the
    // others on screen.
    setTabOrder(m_name, m_lines);
    setTabOrder(m_lines, m_calculate);
    setTabOrder(m_calculate, m_open);

    connect(m_calculate, &QPushButton::clicked, this, &InputPanel::CalculateClicked);
    connect(m_open, &QPushButton::clicked, this, &InputPanel::OpenClicked);
    // Only now do the widgets get their texts.
    RetranslateUi();
}

void InputPanel::changeEvent(QEvent* event) {
    // The base class still receives the event after the texts are redone.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QGroupBox::changeEvent(event);
}

void InputPanel::RetranslateUi() {
    //: The caption of the frame holding the name and the count.
    setTitle(Translated("InputPanel", "Personal Details"));
    m_intro->setText(Translated(kIntro));
    //: A button: opens a reading file saved before.
    m_open->setText(Translated("InputPanel", "&Open Previously Saved Reading"));
    //: The caption of the box for the person's name.
    m_nameCaption->setText(Translated("InputPanel", "Name"));
    // The caption is only moved, never sized, so its width must follow each translated text.
    m_nameCaption->adjustSize();
    // Copied after the caption's text is set, so screen readers hear the caption in the language
    // in use.
    m_name->setAccessibleName(m_nameCaption->text());
    m_prompt->setText(Translated(kLinesPrompt));
    m_lines->setAccessibleName(m_prompt->text());
    //: A button: works out the ascendant sign (lagna) from the name and count.
    m_calculate->setText(Translated("InputPanel", "&Get My Palmistry Ascendant "));
}

void InputPanel::FillLineCounts() {
    // Cleared first, so calling this again does not add the counts twice.
    m_lines->clear();
    for (int count = 0; count <= kLargestLineCount; ++count)
        m_lines->addItem(QString::number(count));
    m_lines->setCurrentIndex(0);
}

QString InputPanel::NameText() const {
    return m_name->text();
}

void InputPanel::SetNameText(const QString& text) {
    m_name->setText(text);
}

QString InputPanel::LineCountText() const {
    return m_lines->currentText();
}

bool InputPanel::SelectLineCount(const QString& text) {
    // The match is exact and case-sensitive; findText gives -1 when no entry matches, and the
    // selection then stays as it was.
    const int entry = m_lines->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry < 0)
        return false;
    m_lines->setCurrentIndex(entry);
    return true;
}

void InputPanel::FocusName() {
    m_name->setFocus();
}

QWidget* InputPanel::FirstControl() const {
    return m_name;
}

bool InputPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_name || event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // A key press that yields no typed codes is passed on to the line edit unfiltered.
    if (TypedCodes(*key).empty())
        return false;
    // Returning true swallows the key, so the line edit never sees it.
    if (m_keyFilter && KeyFilterRefuses(*key, m_keyFilter))
        return true;
    // Alt or Super with a key that is no access key would otherwise type the
    // bare character; such a combination types nothing.
    return (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
}

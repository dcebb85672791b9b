#include "ui/inputpanel.h"

#include "core/ascendant.h"
#include "core/language.h"
#include "ui/applook.h"
#include "ui/controls.h"
#include "ui/twips.h"

#include <QComboBox>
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
    //: The caption of the frame holding the name and the count.
    MakePanelFrame(this, "Frame1", Translated("InputPanel", "Personal Details"));

    QLabel* intro =
        MakeLabel(IndexedName("lblLabel", 2), Translated(kIntro), UiFont(8.25, true), this);
    intro->setGeometry(TwipsRect(1283, 360, 6735, 645));
    intro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    intro->setWordWrap(true);

    //: A button: opens a reading file saved before.
    m_open = MakeButton("cmdOpen", Translated("InputPanel", "&Open Previously Saved Reading"), 9.75,
                        TwipsRect(2423, 1200, 4455, 480), this);

    //: The caption of the box for the person's name.
    QLabel* nameCaption =
        MakeLabel(IndexedName("lblLabel", 0), Translated("InputPanel", "Name"), UiFont(8.25), this);
    nameCaption->move(TwipsPoint(2430, 2040));
    nameCaption->adjustSize();

    m_name = Named(new QLineEdit(this), QStringLiteral("txtName"));
    m_name->setGeometry(TwipsRect(2423, 2235, 2800, 300));
    m_name->setFont(UiFont(8.25));
    m_name->setAccessibleName(nameCaption->text());
    // Composed characters would slip past the key filter.
    m_name->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_name->installEventFilter(this);
    nameCaption->setBuddy(m_name);

    QLabel* prompt =
        MakeLabel(IndexedName("lblLabel", 1), Translated(kLinesPrompt), UiFont(8.25), this);
    prompt->setGeometry(TwipsRect(2430, 2655, 4455, 645));
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    prompt->setWordWrap(true);

    m_lines = Named(new QComboBox(this), QStringLiteral("cboLines"));
    m_lines->setGeometry(TwipsRect(2423, 3300, 650, 315));
    m_lines->setFont(UiFont(8.25));
    m_lines->setEditable(false);
    m_lines->setAccessibleName(prompt->text());
    prompt->setBuddy(m_lines);

    //: A button: works out the ascendant sign (lagna) from the name and count.
    m_calculate =
        MakeButton("cmdCalculate", Translated("InputPanel", "&Get My Palmistry Ascendant "), 9,
                   TwipsRect(2423, 3840, 4455, 400), this);

    setTabOrder(m_name, m_lines);
    setTabOrder(m_lines, m_calculate);
    setTabOrder(m_calculate, m_open);

    connect(m_calculate, &QPushButton::clicked, this, &InputPanel::CalculateClicked);
    connect(m_open, &QPushButton::clicked, this, &InputPanel::OpenClicked);
}

void InputPanel::FillLineCounts() {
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
    if (TypedCodes(*key).empty())
        return false;
    if (m_keyFilter && KeyFilterRefuses(*key, m_keyFilter))
        return true;
    // Alt or Super with a key that is no access key would otherwise type the
    // bare character; such a combination types nothing.
    return (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
}

#include "ui/frmReadingForTwo.h"

#include "core/language.h"
#include "core/product.h"
#include "core/signfields.h"
#include "core/text.h"
#include "ui/applook.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kColumnWidth = 4500;
// The love text is quoted whole: a box tall enough for the longest, in every language.
constexpr int kLoveHeight = 1950;

QLabel* MakeResultLabel(const QString& name, const QRect& rect, bool bold, QWidget* parent) {
    QLabel* label = MakeTextLabel("", QString(), rect, UiFont(8.25, bold), Theme::Text(), parent);
    label->setObjectName(name);
    return label;
}

} // namespace

frmReadingForTwo::frmReadingForTwo(ReadingForTwoServices services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services)) {
    setObjectName(QStringLiteral("frmReadingForTwo"));
    setWindowTitle(QLatin1String(kProductCaption));
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips(9600), Twips(7320));
    setFont(UiFont(8.25));
    SetColors(this, Theme::Window(), Theme::Text(), true);

    m_title = MakeTextLabel("lblTitle", QString(), TwipsRect(240, 120, 9120, 360), UiFont(12, true),
                            Theme::Text(), this);

    auto* people = m_peopleFrame = Named(new QGroupBox(this), "fraPeople");
    people->setGeometry(TwipsRect(120, 540, 9360, 1260));
    people->setFont(UiFont(8.25, true));
    SetColors(people, Theme::Panel(), Theme::Text(), true);

    m_results = Named(new QFrame(this), "fraResult");
    m_results->setGeometry(TwipsRect(120, 1920, 9360, 4800));
    SetColors(m_results, Theme::Panel(), Theme::Text(), true);

    for (int person = 0; person < 2; ++person)
        BuildPerson(person, people, m_results);

    m_read = MakeButton("cmdRead", QString(), 8.25, TwipsRect(7320, 330, 1860, 780), people);
    // Return in either row reads, as the main window's Calculate would.
    m_read->setDefault(true);

    for (int k = 0; k < 2; ++k) {
        m_directions[std::size_t(k)] =
            MakeResultLabel(IndexedName("lblDirection", k),
                            TwipsRect(120, 1440 + k * 270, 9120, 255), false, m_results);
    }
    m_summary = MakeResultLabel(QStringLiteral("lblSummary"), TwipsRect(120, 1980, 9120, 300), true,
                                m_results);

    m_print = MakeButton("cmdPrint", QString(), 8.25, TwipsRect(3960, 6840, 1560, 400), this);
    m_export = MakeButton("cmdExport", QString(), 8.25, TwipsRect(5580, 6840, 2220, 400), this);
    auto* close = m_close =
        MakeButton("cmdClose", QString(), 8.25, TwipsRect(7860, 6840, 1620, 400), this);

    setTabOrder(m_people[0].name, m_people[0].lines);
    setTabOrder(m_people[0].lines, m_people[1].name);
    setTabOrder(m_people[1].name, m_people[1].lines);
    setTabOrder(m_people[1].lines, m_read);
    setTabOrder(m_read, m_print);
    setTabOrder(m_print, m_export);
    setTabOrder(m_export, close);

    connect(m_read, &QPushButton::clicked, this, &frmReadingForTwo::cmdRead_Click);
    connect(m_print, &QPushButton::clicked, this, &frmReadingForTwo::cmdPrint_Click);
    connect(m_export, &QPushButton::clicked, this, &frmReadingForTwo::cmdExport_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
    Prepare(std::nullopt);
}

void frmReadingForTwo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void frmReadingForTwo::RetranslateUi() {
    //: The dialog's heading: a reading of two people's signs together.
    m_title->setText(Translated("ReadingForTwo", "Reading for Two"));
    //: The caption of the frame holding the two people's names and counts.
    m_peopleFrame->setTitle(Translated("ReadingForTwo", "Two People"));
    //: A button: finds both people's signs and shows how they regard each other.
    m_read->setText(Translated("ReadingForTwo", "&Read Both Signs"));
    //: A button: prints the reading for two.
    m_print->setText(Translated("ReadingForTwo", "&Print..."));
    //: A button: saves the reading for two as a PDF file.
    m_export->setText(Translated("ReadingForTwo", "Export as P&DF..."));
    //: A button: closes the dialog.
    m_close->setText(Translated("ReadingForTwo", "&Close"));

    PersonRow& first = m_people[0];
    PersonRow& second = m_people[1];
    //: A row's caption: the first of the two people.
    first.who->setText(Translated("ReadingForTwo", "First person"));
    //: A row's caption: the second of the two people.
    second.who->setText(Translated("ReadingForTwo", "Second person"));
    //: Read out for the first person's name box.
    first.name->setAccessibleName(Translated("ReadingForTwo", "First person: Name"));
    //: Read out for the second person's name box.
    second.name->setAccessibleName(Translated("ReadingForTwo", "Second person: Name"));
    //: Read out for the first person's list of line counts.
    first.lines->setAccessibleName(Translated("ReadingForTwo", "First person: Lines"));
    //: Read out for the second person's list of line counts.
    second.lines->setAccessibleName(Translated("ReadingForTwo", "Second person: Lines"));
    for (PersonRow& row : m_people) {
        //: A caption before the box for a person's name.
        row.nameCaption->setText(Translated("ReadingForTwo", "Name"));
        //: A caption before the list of how many lines a person counted.
        row.linesCaption->setText(Translated("ReadingForTwo", "Lines"));
    }
    if (m_shown)
        ShowPair(*m_shown);
}

void frmReadingForTwo::BuildPerson(int person, QWidget* inputs, QWidget* results) {
    PersonRow& row = m_people[std::size_t(person)];
    const int top = 330 + person * 450;
    QLabel* who = row.who =
        MakeLabel(IndexedName("lblPerson", person), QString(), UiFont(8.25, true), inputs);
    who->setGeometry(TwipsRect(120, top + 30, 1800, 255));
    QLabel* nameCaption = row.nameCaption =
        MakeLabel(IndexedName("lblName", person), QString(), UiFont(8.25), inputs);
    nameCaption->setGeometry(TwipsRect(1980, top + 30, 780, 255));
    row.name = Named(new QLineEdit(inputs), IndexedName("txtName", person));
    row.name->setGeometry(TwipsRect(2820, top, 2700, 300));
    row.name->setFont(UiFont(8.25));
    // Composed characters would slip past the key filter.
    row.name->setAttribute(Qt::WA_InputMethodEnabled, false);
    row.name->installEventFilter(this);
    nameCaption->setBuddy(row.name);

    QLabel* linesCaption = row.linesCaption =
        MakeLabel(IndexedName("lblLines", person), QString(), UiFont(8.25), inputs);
    linesCaption->setGeometry(TwipsRect(5640, top + 30, 840, 255));
    row.lines = Named(new QComboBox(inputs), IndexedName("cboLines", person));
    row.lines->setGeometry(TwipsRect(6540, top, 650, 315));
    row.lines->setFont(UiFont(8.25));
    row.lines->setEditable(false);
    for (int count = 0; count <= kLargestLineCount; ++count)
        row.lines->addItem(QString::number(count));
    linesCaption->setBuddy(row.lines);

    // A new name or count makes the last result stale.
    connect(row.name, &QLineEdit::textEdited, this, [this] { ClearResult(); });
    connect(row.lines, &QComboBox::activated, this, [this] { ClearResult(); });

    const int left = 120 + person * (kColumnWidth + 120);
    row.picture = Named(new QLabel(results), IndexedName("picSign", person));
    row.picture->setGeometry(TwipsRect(left, 120, 1200, 1200));
    row.heading =
        MakeResultLabel(IndexedName("lblHeading", person),
                        TwipsRect(left + 1320, 240, kColumnWidth - 1320, 900), true, results);
    row.loveCaption = MakeResultLabel(IndexedName("lblLoveCaption", person),
                                      TwipsRect(left, 2460, kColumnWidth, 255), true, results);
    row.love = MakeResultLabel(IndexedName("lblLove", person),
                               TwipsRect(left, 2730, kColumnWidth, kLoveHeight), false, results);
}

void frmReadingForTwo::Prepare(const std::optional<ReadingSummary>& shown) {
    for (PersonRow& row : m_people) {
        row.name->clear();
        row.lines->setCurrentIndex(0);
    }
    if (shown) {
        m_people[0].name->setText(shown->name);
        m_people[0].lines->setCurrentIndex(shown->lineCount);
    }
    ClearResult();
    (shown ? m_people[1].name : m_people[0].name)->setFocus();
}

void frmReadingForTwo::ClearResult() {
    m_shown.reset();
    m_results->setVisible(false);
    m_print->setEnabled(false);
    m_export->setEnabled(false);
}

void frmReadingForTwo::txtName_KeyPress(int& keyAscii, int person) {
    if (IsNameKey(keyAscii))
        return;
    keyAscii = 0;
    m_services.messages.Error(this, Translated(kOnlyLettersText));
    m_people[std::size_t(person)].name->setFocus();
}

void frmReadingForTwo::cmdRead_Click() {
    std::array<ReadingSummary, 2> readings;
    for (int person = 0; person < 2; ++person) {
        const PersonRow& row = m_people[std::size_t(person)];
        // As the main window validates: only an empty box is refused.
        if (row.name->text().isEmpty()) {
            m_services.messages.Error(this, Translated(kEnterNameText));
            row.name->setFocus();
            return;
        }
        const std::optional<ReadingSummary> reading =
            SummarizeReading(row.name->text(), row.lines->currentIndex());
        if (!reading)
            return;
        readings[std::size_t(person)] = *reading;
    }
    ShowPair(MakeReadingForTwo(readings[0], readings[1]));
}

void frmReadingForTwo::ShowPair(const ReadingForTwo& pair) {
    const int love = FieldNumber("loveAndDomesticLife");
    if (love < 0)
        return;
    for (int person = 0; person < 2; ++person) {
        const ReadingSummary& reading = person == 0 ? pair.first : pair.second;
        const SignProfile* row = GetSignProfile(reading.sign);
        PersonRow& shown = m_people[std::size_t(person)];
        const QPixmap picture = m_images.Picture(reading.sign + 1);
        shown.picture->setPixmap(
            picture.scaled(picture.size() * 2 / 5, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        shown.picture->setAccessibleName(SignName(reading.sign));
        // A name of any length keeps to its line, so the sign below stays in view.
        const QString name = QFontMetrics(shown.heading->font())
                                 .elidedText(VisibleText(reading.name), Qt::ElideRight,
                                             shown.heading->contentsRect().width());
        //: Under a person's name in a reading for two. %1 is their sign's name,
        //: %2 how many lines they counted ("4 lines").
        shown.heading->setText(name + QLatin1Char('\n') +
                               Translated("ReadingForTwo", "%1 (%2)")
                                   .arg(SignName(reading.sign), LineCountText(reading.lineCount)));
        shown.loveCaption->setText(FieldCaption(love));
        shown.love->setText(row ? FieldValue(*row, love) : QString());
    }
    m_directions[0]->setText(RegardText(pair.first.sign, pair.second.sign, pair.firstToSecond));
    m_directions[1]->setText(RegardText(pair.second.sign, pair.first.sign, pair.secondToFirst));
    m_summary->setText(SummaryText(pair.summary));
    m_results->setVisible(true);
    m_print->setEnabled(true);
    m_export->setEnabled(true);
    m_shown = pair;
}

void frmReadingForTwo::cmdPrint_Click() {
    if (m_shown && m_services.print)
        m_services.print(this, *m_shown);
}

void frmReadingForTwo::cmdExport_Click() {
    if (m_shown && m_services.exportPdf)
        m_services.exportPdf(this, *m_shown);
}

bool frmReadingForTwo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (int person = 0; person < 2; ++person) {
            if (watched != m_people[std::size_t(person)].name)
                continue;
            const auto* key = static_cast<const QKeyEvent*>(event);
            // The dialog's own keys: Return reads, Esc closes.
            const bool dialogKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                   key->key() == Qt::Key_Escape;
            if (dialogKey || TypedCodes(*key).empty())
                return false;
            return KeyFilterRefuses(
                *key, [this, person](int& keyAscii) { txtName_KeyPress(keyAscii, person); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

#include "ui/resultpanel.h"

#include "core/language.h"
#include "core/signfields.h"
#include "ui/applook.h"
#include "ui/controls.h"
#include "ui/tabstrip.h"
#include "ui/twips.h"

#include <QEvent>
#include <QLabel>

namespace {

// The tab after the pages stands for the about box.
//: The last tab of the result pages: opens the about box.
constexpr MarkedText kAboutTabCaption = Mark("ResultPanel", "About Software");

constexpr int kCaptionLeft = 210;
constexpr int kValueColumn = 2760;
constexpr int kBoxWidth = 5750;

// Where each field of a profile sits on its page (twips), in field order, and
// its caption's tooltip. A value with a box height wraps inside a box
// kBoxWidth wide; the others are one line that grows to the right.
struct ResultField {
    int captionTop;
    int valueLeft, valueTop;
    int boxHeight;
    MarkedText tooltip;
};

const ResultField kResultFields[kSignFieldCount] = {
    {165, kValueColumn, 165, 0, {}},
    {413, kValueColumn, 413, 0, {}},
    {661, kValueColumn, 661, 0, {}},
    {909, kValueColumn, 909, 0, {}},
    {1157, kValueColumn, 1157, 0, {}},
    {1405, kValueColumn, 1405, 0, {}},
    {1653, kValueColumn, 1653, 0,
     Mark("ResultPanel", "This signifies the attitude of the people under this sign.")},
    {1901, kValueColumn, 1901, 0,
     Mark("ResultPanel",
          "The male rashis are more dynamic in nature while the female rashis are passive by "
          "nature.")},
    {2149, kValueColumn, 2149, 0,
     Mark("ResultPanel", "This classifies the signs on basis of fertility.")},
    {2397, kValueColumn, 2397, 0,
     Mark("ResultPanel",
          "This classifies the sign based on caste into Brahmana (the seeker and teacher of "
          "knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) "
          "and the Sudras (the workers).")},
    {2645, kValueColumn, 2645, 0,
     Mark("ResultPanel",
          "This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), "
          "Garbha (Inside).")},
    {2893, kValueColumn, 2893, 0,
     Mark("ResultPanel",
          "This classifies the sign based on constituent making into Dhatu (Mineral), Moola "
          "(Vegetable) and Jeeva (Animal). ")},
    {3150, kValueColumn, 3150, 0,
     Mark("ResultPanel", "This shows the parts of the bodies that the different signs represent.")},
    {165, kCaptionLeft, 360, 0,
     Mark("ResultPanel", "This signifies the general stature of people born under this sign. ")},
    {675, kCaptionLeft, 870, 795,
     Mark("ResultPanel", "This signifies the physical appearance of people born under this sign.")},
    {165, kCaptionLeft, 360, 2750,
     Mark("ResultPanel", "This signifies the human nature of people born under this sign. ")},
    {165, kCaptionLeft, 360, 1035,
     Mark("ResultPanel", "This shows their career interests and financial habits.")},
    {165, kCaptionLeft, 360, 1215, Mark("ResultPanel", "This signifies born under this sign.")},
    {1635, kCaptionLeft, 1830, 0,
     Mark("ResultPanel",
          "This signifies the other rashis/ moon signs that are compatible with this sign.")},
    {2145, kCaptionLeft, 2340, 0,
     Mark("ResultPanel",
          "This signifies the other rashis/ moon signs that are not compatible with this sign.")},
    {165, kCaptionLeft, 360, 675,
     Mark("ResultPanel", "This signifies the health issues of people born under this rashi.")},
    {165, kValueColumn, 165, 0,
     Mark("ResultPanel", "This signifies the lucky days for people born under this sign.")},
    {480, kValueColumn, 480, 0,
     Mark("ResultPanel", "This signifies the lucky numbers for people born under this sign.")},
    {795, kValueColumn, 795, 0,
     Mark("ResultPanel", "This signifies the lucky directions for people born under this sign.")},
    {1110, kValueColumn, 1110, 0,
     Mark("ResultPanel", "This signifies the lucky colors for people born under this sign.")},
    {1425, kValueColumn, 1440, 0,
     Mark("ResultPanel", "This signifies the lucky gemstones for people born under this sign.")},
    {1740, kValueColumn, 1740, 0,
     Mark("ResultPanel",
          "This shows the best period of the day when people of this sign are more active.")},
};

// What each sign's picture shows, for screen readers, in sign order: one text
// each, so every language words the name and the symbol its own way.
const MarkedText kPictureNames[kSignCount] = {
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Aries, the ram"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Taurus, the bull"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Gemini, the twins"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Cancer, the crab"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Leo, the lion"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Virgo, the virgin"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Libra, the balance"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Scorpio, the scorpion"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Sagittarius, the archer"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Capricorn, the crocodile"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Aquarius, the water carrier"),
    //: Read out for the sign's picture: the sign's name, then what the picture shows.
    Mark("ResultPanel", "Pisces, the double fish"),
};

// The caption label of field k is lblLabels (k + 26) mod 27: "Vedic Name" came last.
int CaptionLabelOf(int field) {
    return (field + kSignFieldCount - 1) % kSignFieldCount;
}

} // namespace

ResultPanel::ResultPanel(QWidget* parent) : QGroupBox(parent) {
    MakePanelFrame(this, "Frame2", QString());

    m_tabs = Named(new TabStrip(TabCaptions(), 2, this), QStringLiteral("TS"));
    m_tabs->setGeometry(TwipsRect(0, 240, 9255, 660));
    m_tabs->setFont(UiFont(8.25, true));
    connect(m_tabs, &TabStrip::clicked, this, &ResultPanel::TabPicked);

    BuildPages();

    m_picture = Named(new QLabel(this), QStringLiteral("picSunSign"));
    m_picture->setGeometry(TwipsRect(6200, 930, 3000, 3000));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_save = MakeButton("cmdSave", QString(), 8.25, TwipsRect(7080, 4035, 1000, 400), this);
    m_back = MakeButton("cmdBack", QString(), 8.25, TwipsRect(8160, 4035, 1000, 400), this);
    setTabOrder(m_save, m_back);
    setTabOrder(m_back, m_tabs);
    connect(m_save, &QPushButton::clicked, this, &ResultPanel::SaveClicked);
    connect(m_back, &QPushButton::clicked, this, &ResultPanel::BackClicked);
    RetranslateUi();
}

QStringList ResultPanel::TabCaptions() const {
    QStringList captions;
    for (int page = 0; page < kSignPageCount; ++page)
        captions << PageTitle(page);
    captions << Translated(kAboutTabCaption);
    return captions;
}

void ResultPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QGroupBox::changeEvent(event);
}

void ResultPanel::RetranslateUi() {
    //: The caption of the frame that holds a reading's pages.
    setTitle(Translated("ResultPanel", "Tavrin Results"));
    m_tabs->SetCaptions(TabCaptions());
    //: A button: saves the reading on screen to a reading file.
    m_save->setText(Translated("ResultPanel", "&Save"));
    //: A button: leaves the reading and goes back to the name and count.
    m_back->setText(Translated("ResultPanel", "&Back"));
    for (int field = 0; field < kSignFieldCount; ++field) {
        const ResultField& info = kResultFields[field];
        const QString caption = FieldCaption(field);
        QLabel* label = m_captions[std::size_t(field)];
        label->setText(caption);
        label->adjustSize();
        if (info.tooltip.source)
            label->setToolTip(Translated(info.tooltip));
        // A screen reader reads the value as its name and the caption as what it is.
        m_values[std::size_t(field)]->setAccessibleDescription(caption);
    }
    if (m_shown)
        ShowFields(*m_shown);
    if (m_pictureNumber >= 1 && m_pictureNumber <= kSignCount)
        m_picture->setAccessibleName(Translated(kPictureNames[m_pictureNumber - 1]));
}

void ResultPanel::BuildPages() {
    for (int page = 0; page < kSignPageCount; ++page) {
        auto* frame = Named(new QFrame(this), IndexedName("fraDisplay", page));
        frame->setGeometry(TwipsRect(60, page == 0 ? 915 : 920, 6100, 3500));
        frame->setFrameShape(QFrame::NoFrame);
        SetColors(frame, Theme::Panel(), Theme::Text(), true);
        m_pages[std::size_t(page)] = frame;
    }

    for (int field = 0; field < kSignFieldCount; ++field) {
        const ResultField& info = kResultFields[field];
        const SignField& facts = kSignFields[std::size_t(field)];
        QFrame* page = m_pages[std::size_t(facts.page)];
        QLabel* label = MakeLabel(IndexedName("lblLabels", CaptionLabelOf(field)), QString(),
                                  UiFont(8.25, true), page);
        label->move(TwipsPoint(kCaptionLeft, info.captionTop));
        m_captions[std::size_t(field)] = label;

        // Values are data: shown literally, an ampersand stays an ampersand.
        QLabel* value =
            MakeLabel(IndexedName("lblResult", field), QString(), UiFont(8.25, field == 0), page);
        label->setBuddy(value);
        if (info.boxHeight > 0) {
            value->setGeometry(TwipsRect(info.valueLeft, info.valueTop, kBoxWidth, info.boxHeight));
            value->setWordWrap(true);
            value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            value->move(TwipsPoint(info.valueLeft, info.valueTop));
        }
        m_values[std::size_t(field)] = value;
    }
}

void ResultPanel::ShowFields(const SignProfile& row) {
    m_shown = row;
    for (int field = 0; field < kSignFieldCount; ++field) {
        QLabel* label = m_values[std::size_t(field)];
        label->setText(FieldValue(row, field));
        // One-line values grow to the right; boxes keep their size.
        if (!label->wordWrap())
            label->adjustSize();
    }
}

void ResultPanel::ShowPicture(int number) {
    const QPixmap picture = m_images.Picture(number);
    if (picture.isNull())
        return;
    m_picture->setPixmap(picture);
    m_pictureNumber = number;
    if (number >= 1 && number <= kSignCount)
        m_picture->setAccessibleName(Translated(kPictureNames[number - 1]));
}

void ResultPanel::SelectTab(int tab) {
    m_tabs->SetSelectedIndex(tab);
}

int ResultPanel::SelectedTab() const {
    return m_tabs->SelectedIndex();
}

void ResultPanel::RaisePage(int page) {
    if (page < 0 || page >= kSignPageCount)
        return;
    for (int i = 0; i < kSignPageCount; ++i)
        m_pages[std::size_t(i)]->setVisible(i == page);
    m_pages[std::size_t(page)]->raise();
}

int ResultPanel::FrontPage() const {
    for (int i = 0; i < kSignPageCount; ++i)
        if (!m_pages[std::size_t(i)]->isHidden())
            return i;
    return -1;
}

QWidget* ResultPanel::FirstControl() const {
    return m_save;
}

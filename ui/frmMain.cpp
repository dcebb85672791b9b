#include "ui/frmMain.h"
#include "ui/applook.h"
#include "ui/dialogs.h"
#include "ui/linklabel.h"
#include "ui/modTavrin.h"
#include "ui/tabstrip.h"
#include "ui/twips.h"

#include "core/reading.h"
#include "core/signprofile.h"
#include "files/readingfile.h"
#include "web/weblinks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

const char kLinesPrompt[] =
    "Enter the Number of vertical lines on the second and third phalanges of Mercury Finger "
    "(little finger) (Only count the strong lines)";
const char kIntro[] = "Tavrin calculates your ascendant based on the lines on your Mercury "
                      "fingers. This method is based on Indian Palmistry or Hasta Rekha.";
const char kForum[] = "Talk palmistry with us! Join the free Velmora discussion forum at "
                      "www.velmora.com";
const char kCobrand[] =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
    "your site's name &&  link here. See \"Help\" for details. Click Here for more info on "
    "co-branding.";
const char kFullBrand[] =
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. Click here for more details.";

const char* const kTabCaptions[] = {
    "Sign Characteristics", "Physique And Looks",     "Human Nature",
    "Career And Finance",   "Love And Compatibility", "Health",
    "Lucky Features",       "About Software",
};

// Where each field's caption and value sit on its page, in twips. A value
// with a box height wraps inside a 5750-wide box; the others are one line
// that grows to the right.
struct FieldPlace {
    int captionLeft, captionTop;
    int valueLeft, valueTop;
    int boxHeight;
    const char* tooltip;
};

constexpr int kRowLeft = 210;
constexpr int kValueColumn = 2760;
constexpr int kBoxWidth = 5750;

const FieldPlace kFieldPlaces[frmMain::kResultCount] = {
    {kRowLeft, 165, kValueColumn, 165, 0, nullptr},
    {kRowLeft, 413, kValueColumn, 413, 0, nullptr},
    {kRowLeft, 661, kValueColumn, 661, 0, nullptr},
    {kRowLeft, 909, kValueColumn, 909, 0, nullptr},
    {kRowLeft, 1157, kValueColumn, 1157, 0, nullptr},
    {kRowLeft, 1405, kValueColumn, 1405, 0, nullptr},
    {kRowLeft, 1653, kValueColumn, 1653, 0,
     "This signifies the attitude of the people under this sign."},
    {kRowLeft, 1901, kValueColumn, 1901, 0,
     "The male rashis are more dynamic in nature while the female rashis are passive by "
     "nature."},
    {kRowLeft, 2149, kValueColumn, 2149, 0, "This classifies the signs on basis of fertility."},
    {kRowLeft, 2397, kValueColumn, 2397, 0,
     "This classifies the sign based on caste into Brahmana (the seeker and teacher of "
     "knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) "
     "and the Sudras (the workers)."},
    {kRowLeft, 2645, kValueColumn, 2645, 0,
     "This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), "
     "Garbha (Inside)."},
    {kRowLeft, 2893, kValueColumn, 2893, 0,
     "This classifies the sign based on constituent making into Dhatu (Mineral), Moola "
     "(Vegetable) and Jeeva (Animal). "},
    {kRowLeft, 3150, kValueColumn, 3150, 0,
     "This shows the parts of the bodies that the different signs represent."},
    {kRowLeft, 165, kRowLeft, 360, 0,
     "This signifies the general stature of people born under this sign. "},
    {kRowLeft, 675, kRowLeft, 870, 795,
     "This signifies the physical appearance of people born under this sign."},
    {kRowLeft, 165, kRowLeft, 360, 2750,
     "This signifies the human nature of people born under this sign. "},
    {kRowLeft, 165, kRowLeft, 360, 1035, "This shows their career interests and financial habits."},
    {kRowLeft, 165, kRowLeft, 360, 1215, "This signifies born under this sign."},
    {kRowLeft, 1635, kRowLeft, 1830, 0,
     "This signifies the other rashis/ moon signs that are compatible with this sign."},
    {kRowLeft, 2145, kRowLeft, 2340, 0,
     "This signifies the other rashis/ moon signs that are not compatible with this sign."},
    {kRowLeft, 165, kRowLeft, 360, 675,
     "This signifies the health issues of people born under this rashi."},
    {kRowLeft, 165, kValueColumn, 165, 0,
     "This signifies the lucky days for people born under this sign."},
    {kRowLeft, 480, kValueColumn, 480, 0,
     "This signifies the lucky numbers for people born under this sign."},
    {kRowLeft, 795, kValueColumn, 795, 0,
     "This signifies the lucky directions for people born under this sign."},
    {kRowLeft, 1110, kValueColumn, 1110, 0,
     "This signifies the lucky colors for people born under this sign."},
    {kRowLeft, 1425, kValueColumn, 1440, 0,
     "This signifies the lucky gemstones for people born under this sign."},
    {kRowLeft, 1740, kValueColumn, 1740, 0,
     "This shows the best period of the day when people of this sign are more active."},
};

// The caption of field k is lblLabels((k + 26) mod 27): "Vedic Name" came last.
int captionLabelOf(int field) {
    return (field + frmMain::kResultCount - 1) % frmMain::kResultCount;
}

QString indexedName(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QGroupBox* makePanel(const char* name, const char* caption, QWidget* parent) {
    auto* panel =
        named(new QGroupBox(QString::fromLatin1(caption), parent), QString::fromLatin1(name));
    panel->setGeometry(TwipsRect(25, 400, 9250, 4500));
    panel->setFont(UiFont(8.25, true));
    SetColors(panel, Theme::Panel(), Theme::Text(), true);
    return panel;
}

QPushButton* makeButton(const char* name, const char* caption, double points, const QRect& rect,
                        QWidget* parent) {
    auto* button =
        named(new QPushButton(QString::fromLatin1(caption), parent), QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setFont(UiFont(points, true));
    // No button answers Enter or Esc in this window.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* makeLabel(const QString& name, const QString& text, const QFont& font, QWidget* parent) {
    auto* label = named(new QLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

// The 8-bit character code a key press types, or -1 when it types nothing
// the filter should see (navigation, access keys, focus keys).
int typedCode(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return -1;
    const int key = event.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return -1;
    // Ctrl+letter types a control character (Ctrl+V is 22) even where the
    // platform leaves the event's text empty.
    if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty())
        return -1;
    const char16_t code = text.at(0).unicode();
    // Anything outside the 8-bit set is refused like any other stray code.
    return code <= 0xFF ? int(code) : 0x100 + int(code);
}

} // namespace

frmMain::frmMain(Reading& reading, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), m_reading(reading), m_services(std::move(services)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tavrin v1.0"));
    setWindowIcon(AppIcon());
    // Fixed single border: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont(8.25));
    SetColors(this, Theme::Window(), Theme::Text(), true);

    auto* client = named(new QWidget(this), QStringLiteral("client"));
    client->setFixedSize(Twips(9300), Twips(5505));
    setCentralWidget(client);

    buildMenus();
    Label8 = named(new LinkLabel(QString::fromLatin1(kForum), client), QStringLiteral("Label8"));
    Label8->setGeometry(TwipsRect(2150, 0, 5000, 400));
    Label8->setFont(UiFont(8.25, true, true));
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setWordWrap(true);
    connect(Label8, &LinkLabel::clicked, this, &frmMain::Label8_Click);

    buildResultPanel(client);
    buildInputPanel(client);
    buildBrandStrip(client);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
    txtName->setFocus();
    if (const QScreen* screen = this->screen()) {
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmMain::buildMenus() {
    // The menu bar keeps the desktop's colours, not the window's brown.
    const QPalette desktop = QApplication::palette(menuBar());
    SetColors(menuBar(), desktop.color(QPalette::Window), desktop.color(QPalette::WindowText),
              true);
    mnuFile = named(menuBar()->addMenu(QStringLiteral("&File")), QStringLiteral("mnuFile"));
    mnuCalculate = named(mnuFile->addAction(QStringLiteral("Get My &Rasi Chart")),
                         QStringLiteral("mnuCalculate"));
    named(mnuFile->addSeparator(), QStringLiteral("mnuFileSep"));
    mnuExit = named(mnuFile->addAction(QStringLiteral("&Exit")), QStringLiteral("mnuExit"));

    mnuHelp = named(menuBar()->addMenu(QStringLiteral("&Help")), QStringLiteral("mnuHelp"));
    mnuOnline =
        named(mnuHelp->addAction(QStringLiteral("&Online Help")), QStringLiteral("mnuOnline"));
    mnuVisit =
        named(mnuHelp->addAction(QStringLiteral("&Visit Us Online")), QStringLiteral("mnuVisit"));
    named(mnuHelp->addSeparator(), QStringLiteral("mnuHelpSep1"));
    mnuUpdate = named(mnuHelp->addAction(QStringLiteral("Check for Software &Update")),
                      QStringLiteral("mnuUpdate"));
    named(mnuHelp->addSeparator(), QStringLiteral("mnuHelpSep2"));
    mnuAbout =
        named(mnuHelp->addAction(QStringLiteral("&About Software")), QStringLiteral("mnuAbout"));
    mnuDonate = named(menuBar()->addAction(QStringLiteral("Donate")), QStringLiteral("mnuDonate"));

    connect(mnuCalculate, &QAction::triggered, this, &frmMain::cmdCalculate_Click);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuOnline, &QAction::triggered, this, [this] { m_services.web.OpenOnlineHelp(); });
    connect(mnuVisit, &QAction::triggered, this, [this] { m_services.web.OpenHomePage(); });
    connect(mnuUpdate, &QAction::triggered, this, [this] { m_services.web.OpenDownloadPage(); });
    connect(mnuDonate, &QAction::triggered, this, [this] { m_services.web.OpenDonatePage(); });
    connect(mnuAbout, &QAction::triggered, this, [this] {
        if (m_services.showAbout)
            m_services.showAbout(this);
    });
}

void frmMain::buildInputPanel(QWidget* client) {
    Frame1 = makePanel("Frame1", "Personal Details", client);

    lblLabel[2] = makeLabel(indexedName("lblLabel", 2), QString::fromLatin1(kIntro),
                            UiFont(8.25, true), Frame1);
    lblLabel[2]->setGeometry(TwipsRect(1283, 360, 6735, 645));
    lblLabel[2]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblLabel[2]->setWordWrap(true);

    cmdOpen = makeButton("cmdOpen", "&Open Previously Saved Reading", 9.75,
                         TwipsRect(2423, 1200, 4455, 480), Frame1);

    lblLabel[0] =
        makeLabel(indexedName("lblLabel", 0), QStringLiteral("Name"), UiFont(8.25), Frame1);
    lblLabel[0]->move(TwipsPoint(2430, 2040));
    lblLabel[0]->adjustSize();

    txtName = named(new QLineEdit(Frame1), QStringLiteral("txtName"));
    txtName->setGeometry(TwipsRect(2423, 2235, 2800, 300));
    txtName->setFont(UiFont(8.25));
    // Composed characters would slip past the key filter.
    txtName->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtName->installEventFilter(this);

    lblLabel[1] = makeLabel(indexedName("lblLabel", 1), QString::fromLatin1(kLinesPrompt),
                            UiFont(8.25), Frame1);
    lblLabel[1]->setGeometry(TwipsRect(2430, 2655, 4455, 645));
    lblLabel[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLabel[1]->setWordWrap(true);

    cboLines = named(new QComboBox(Frame1), QStringLiteral("cboLines"));
    cboLines->setGeometry(TwipsRect(2423, 3300, 650, 315));
    cboLines->setFont(UiFont(8.25));
    cboLines->setEditable(false);

    cmdCalculate = makeButton("cmdCalculate", "&Get My Palmistry Ascendant ", 9,
                              TwipsRect(2423, 3840, 4455, 400), Frame1);

    setTabOrder(txtName, cboLines);
    setTabOrder(cboLines, cmdCalculate);
    setTabOrder(cmdCalculate, cmdOpen);

    connect(cmdCalculate, &QPushButton::clicked, this, &frmMain::cmdCalculate_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
}

void frmMain::buildResultPanel(QWidget* client) {
    Frame2 = makePanel("Frame2", "Tavrin Results", client);

    QStringList captions;
    for (const char* caption : kTabCaptions)
        captions << QString::fromLatin1(caption);
    TS = named(new TabStrip(captions, 2, Frame2), QStringLiteral("TS"));
    TS->setGeometry(TwipsRect(0, 240, 9255, 660));
    TS->setFont(UiFont(8.25, true));
    connect(TS, &TabStrip::clicked, this, &frmMain::TS_Click);

    for (int page = 0; page < kPageCount; ++page) {
        auto* frame = named(new QFrame(Frame2), indexedName("fraDisplay", page));
        frame->setGeometry(TwipsRect(60, page == 0 ? 915 : 920, 6100, 3500));
        frame->setFrameShape(QFrame::NoFrame);
        SetColors(frame, Theme::Panel(), Theme::Text(), true);
        fraDisplay[std::size_t(page)] = frame;
    }

    for (int field = 0; field < kResultCount; ++field) {
        const FieldPlace& place = kFieldPlaces[field];
        QFrame* page = fraDisplay[std::size_t(kSignFields[std::size_t(field)].page)];

        const int captionIndex = captionLabelOf(field);
        QLabel* caption = makeLabel(indexedName("lblLabels", captionIndex),
                                    QString::fromLatin1(kSignFields[std::size_t(field)].caption),
                                    UiFont(8.25, true), page);
        caption->move(TwipsPoint(place.captionLeft, place.captionTop));
        caption->adjustSize();
        if (place.tooltip)
            caption->setToolTip(QString::fromLatin1(place.tooltip));
        lblLabels[std::size_t(captionIndex)] = caption;

        // Values are data: shown literally, an ampersand stays an ampersand.
        QLabel* value =
            makeLabel(indexedName("lblResult", field), QString(), UiFont(8.25, field == 0), page);
        if (place.boxHeight > 0) {
            value->setGeometry(
                TwipsRect(place.valueLeft, place.valueTop, kBoxWidth, place.boxHeight));
            value->setWordWrap(true);
            value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            value->move(TwipsPoint(place.valueLeft, place.valueTop));
        }
        lblResult[std::size_t(field)] = value;
    }

    picSunSign = named(new QLabel(Frame2), QStringLiteral("picSunSign"));
    picSunSign->setGeometry(TwipsRect(6200, 930, 3000, 3000));
    picSunSign->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdSave = makeButton("cmdSave", "&Save", 8.25, TwipsRect(7080, 4035, 1000, 400), Frame2);
    cmdBack = makeButton("cmdBack", "&Back", 8.25, TwipsRect(8160, 4035, 1000, 400), Frame2);
    setTabOrder(cmdSave, cmdBack);
    setTabOrder(cmdBack, TS);

    connect(cmdSave, &QPushButton::clicked, this, &frmMain::cmdSave_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);
}

void frmMain::buildBrandStrip(QWidget* client) {
    fraFullBrand = named(new QGroupBox(client), QStringLiteral("fraFullBrand"));
    fraFullBrand->setGeometry(TwipsRect(25, 4905, 9250, 600));
    SetColors(fraFullBrand, Theme::Window(), Theme::Text(), true);

    const auto makeOffer = [this](const char* name, const QString& text) {
        auto* label = named(new LinkLabel(text, fraFullBrand), QString::fromLatin1(name));
        label->setGeometry(TwipsRect(120, 120, 9000, 450));
        label->setFont(UiFont(8.25, true, true));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        // Opaque, so whichever offer lies in front hides the other.
        SetColors(label, Theme::Window(), Theme::Text(), true);
        return label;
    };
    lblCobrand = makeOffer("lblCobrand", CaptionText(kCobrand));
    lblFullBrand = makeOffer("lblFullBrand", QString::fromLatin1(kFullBrand));
    connect(lblCobrand, &LinkLabel::clicked, this, &frmMain::lblCobrand_Click);
    connect(lblFullBrand, &LinkLabel::clicked, this, &frmMain::lblFullBrand_Click);
    BringOfferToFront(BrandOffer::FullBrand);
}

void frmMain::Form_Load() {
    cboLines->clear();
    for (int count = 0; count <= 11; ++count)
        cboLines->addItem(QString::number(count));
    cboLines->setCurrentIndex(0);
    RaisePanel(Frame1);
}

void frmMain::RaisePanel(QGroupBox* panel) {
    QGroupBox* other = panel == Frame1 ? Frame2 : Frame1;
    const QWidget* focus = QApplication::focusWidget();
    const bool focusLeaves = focus && other->isAncestorOf(focus);
    // Hidden rather than only covered, so the keyboard cannot reach the
    // controls of the panel behind.
    panel->raise();
    panel->show();
    other->hide();
    // Keyboard users continue on the first control of the panel they now see.
    if (focusLeaves)
        (panel == Frame1 ? static_cast<QWidget*>(txtName) : cmdSave)->setFocus();
}

QGroupBox* frmMain::FrontPanel() const {
    return Frame1->isHidden() ? Frame2 : Frame1;
}

void frmMain::RaisePage(int page) {
    if (page < 0 || page >= kPageCount)
        return;
    for (int i = 0; i < kPageCount; ++i)
        fraDisplay[std::size_t(i)]->setVisible(i == page);
    fraDisplay[std::size_t(page)]->raise();
}

int frmMain::FrontPage() const {
    for (int i = 0; i < kPageCount; ++i)
        if (!fraDisplay[std::size_t(i)]->isHidden())
            return i;
    return -1;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtName && event->type() == QEvent::KeyPress) {
        int code = typedCode(*static_cast<QKeyEvent*>(event));
        if (code >= 0) {
            txtName_KeyPress(code);
            if (code == 0)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::txtName_KeyPress(int& keyAscii) {
    const bool letter =
        (keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z');
    if (letter || keyAscii == ' ' || keyAscii == 8 || keyAscii == 127)
        return;
    keyAscii = 0;
    m_services.messages.Error(this, QStringLiteral("Please enter only letters"));
    txtName->setFocus();
}

bool frmMain::ValidateInput() {
    if (!txtName->text().isEmpty())
        return true;
    m_services.messages.Error(this, QStringLiteral("Please Enter Your Name"));
    txtName->setFocus();
    return false;
}

void frmMain::cmdCalculate_Click() {
    if (!ValidateInput())
        return;
    m_reading.Update(txtName->text(), cboLines->currentText());
    ShowReading(*this, m_reading.signIndex());
}

void frmMain::cmdBack_Click() {
    RaisePanel(Frame1);
}

namespace {

FileDialogRequest readingFileRequest(FileDialogRequest::Mode mode, const QString& title) {
    FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.filter = QStringLiteral("Tavrin (*%1)|*%1").arg(kReadingFileSuffix);
    request.defaultSuffix = QString(kReadingFileSuffix.sliced(1));
    return request;
}

const QString kCheckFile = QStringLiteral("Please Check The File.");

} // namespace

void frmMain::cmdOpen_Click() {
    const QString path =
        m_services.files.Ask(this, readingFileRequest(FileDialogRequest::Mode::Open,
                                                      QStringLiteral("Select the source file")));
    if (path.isEmpty())
        return;
    OpenReading(path);
}

void frmMain::OpenReading(const QString& path) {
    if (!HasReadingFileExtension(path)) {
        m_services.messages.Error(this, kCheckFile);
        return;
    }
    // A file we cannot read, or one that is plainly no reading, loads nothing.
    const ReadingFileResult loaded = LoadReadingFile(path);
    if (loaded.status != ReadingFileStatus::Ok) {
        m_services.messages.Error(this, kCheckFile);
        return;
    }
    txtName->setText(loaded.content.name);
    const int entry =
        cboLines->findText(loaded.content.lineCount, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        cboLines->setCurrentIndex(entry);
    m_reading.Update(txtName->text(), cboLines->currentText());
    ShowReading(*this, m_reading.signIndex());
}

void frmMain::cmdSave_Click() {
    // Asked before the dialog, so that saying no costs nothing.
    if (!ConfirmNameForReadingFile(m_services.messages, this, m_reading.name()))
        return;
    const QString chosen =
        m_services.files.Ask(this, readingFileRequest(FileDialogRequest::Mode::Save, AppTitle()));
    if (chosen.isEmpty())
        return;
    const QString path = WithDefaultSuffix(chosen);
    const ReadingFileSaveResult saved =
        SaveReadingFile(path, m_reading.name(), TrimBlanks(cboLines->currentText()));
    if (!saved) {
        m_services.messages.Error(this,
                                  QStringLiteral("The reading could not be saved to\n%1\n\n%2")
                                      .arg(QDir::toNativeSeparators(path), saved.reason));
    }
}

void frmMain::TS_Click() {
    const int selected = TS->selectedIndex();
    if (selected >= 0 && selected < kPageCount) {
        RaisePage(selected);
        return;
    }
    // The last tab has no page: it opens the about box over the current page.
    if (m_services.showAbout)
        m_services.showAbout(this);
}

void frmMain::Label8_Click() {
    m_services.web.OpenHomePage();
}
void frmMain::lblCobrand_Click() {
    m_services.web.OpenCoBrandPage();
}
void frmMain::lblFullBrand_Click() {
    m_services.web.OpenFullBrandPage();
}

void frmMain::BringOfferToFront(BrandOffer offer) {
    LinkLabel* front = offer == BrandOffer::CoBrand ? lblCobrand : lblFullBrand;
    LinkLabel* back = offer == BrandOffer::CoBrand ? lblFullBrand : lblCobrand;
    // Hidden as well as covered, so only the offer in front takes clicks and focus.
    front->raise();
    front->show();
    back->hide();
}

frmMain::BrandOffer frmMain::FrontOffer() const {
    return lblCobrand->isHidden() ? BrandOffer::FullBrand : BrandOffer::CoBrand;
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Form_Unload: never cancels the close.
    if (m_services.onUnload)
        m_services.onUnload();
    event->accept();
}

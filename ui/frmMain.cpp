#include "ui/frmMain.h"

#include "core/language.h"
#include "core/product.h"
#include "core/reading.h"
#include "core/text.h"
#include "files/readingfile.h"
#include "print/readingpage.h"
#include "ui/applook.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/frmReadingForTwo.h"
#include "ui/inputpanel.h"
#include "ui/linklabel.h"
#include "ui/printers.h"
#include "ui/resultpanel.h"
#include "ui/twips.h"
#include "web/weblinks.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

namespace {

// The forum invitation names the home site the build points at.
QString ForumText() {
    //: A link above the window's panels. %1 is the maker's name (Velmora), %2 the
    //: home site's host name (www.velmora.example).
    return Translated("frmMain", "Talk palmistry with us! Join the free %1 discussion forum at %2")
        .arg(QLatin1String(kMakerName), HomeSiteHost());
}
//: A link at the foot of the window offering a copy that carries the reader's
//: own site's name. The English keeps two doubled blanks; a translation
//: needs none.
constexpr MarkedText kCobrand =
    Mark("frmMain",
         "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
         "your site's name &&  link here. See \"Help\" for details. Click Here for more info on "
         "co-branding.");
//: A link at the foot of the window offering a copy branded for one's website.
constexpr MarkedText kFullBrand =
    Mark("frmMain",
         "Home Business Opportunity. Start your own Internet business and make money online. Get "
         "this software fully branded for your website. Click here for more details.");

QString CheckFileText() {
    return Translated("frmMain", "Please Check The File.");
}

// The invitation, grown for a taller script, reaches over the panel's top.
void KeepInFront(QWidget* invitation, const QWidget* panel) {
    if (invitation->geometry().intersects(panel->geometry()))
        invitation->raise();
}

// Laid out afresh: a text in a taller script grows its label, once measured.
void PlaceLink(LinkLabel* label, const QRect& rect, const QString& text, bool measure = true) {
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    label->setText(text);
    if (measure)
        KeepWholeLine(label);
}

FileDialogRequest ReadingFileRequest(FileDialogRequest::Mode mode, const QString& title) {
    FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.filter =
        QStringLiteral("%1 (*%2)|*%2").arg(QLatin1String(kProductName), kReadingFileSuffix);
    request.defaultSuffix = QString(kReadingFileSuffix.sliced(1));
    return request;
}

} // namespace

frmMain::frmMain(Reading& reading, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), m_reading(reading), m_services(std::move(services)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QLatin1String(kProductCaption));
    // Fixed single border: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont(8.25));
    SetColors(this, Theme::Window(), Theme::Text(), true);

    auto* client = m_client = Named(new QWidget(this), QStringLiteral("client"));
    client->setFixedSize(Twips(9300), Twips(5505));
    setCentralWidget(client);

    BuildMenus();
    m_forum = Named(new LinkLabel(QString(), client), QStringLiteral("Label8"));
    m_forum->setFont(UiFont(8.25, true, true));
    m_forum->setWordWrap(true);
    connect(m_forum, &LinkLabel::clicked, this, &frmMain::Label8_Click);

    m_input = new InputPanel(client);
    m_input->SetKeyFilter([this](int& keyAscii) { txtName_KeyPress(keyAscii); });
    connect(m_input, &InputPanel::CalculateClicked, this, &frmMain::cmdCalculate_Click);
    connect(m_input, &InputPanel::OpenClicked, this, &frmMain::cmdOpen_Click);

    BuildBrandStrip(client);
    RetranslateUi();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
    m_input->FocusName();
    if (const QScreen* screen = this->screen()) {
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmMain::BuildMenus() {
    // The menu bar keeps the desktop's colours, not the window's brown.
    const QPalette desktop = QApplication::palette(menuBar());
    SetColors(menuBar(), desktop.color(QPalette::Window), desktop.color(QPalette::WindowText),
              true);
    const auto addItem = [](QMenu* menu, const char* name) {
        return Named(menu->addAction(QString()), QString::fromLatin1(name));
    };
    m_file = Named(menuBar()->addMenu(QString()), QStringLiteral("mnuFile"));
    m_calculate = addItem(m_file, "mnuCalculate");
    m_print = addItem(m_file, "mnuPrint");
    m_print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_exportPdf = addItem(m_file, "mnuExportPdf");
    m_forTwo = addItem(m_file, "mnuReadingForTwo");
    m_print->setEnabled(false);
    m_exportPdf->setEnabled(false);
    Named(m_file->addSeparator(), QStringLiteral("mnuFileSep"));
    m_exit = addItem(m_file, "mnuExit");

    BuildLanguageMenu();

    m_help = Named(menuBar()->addMenu(QString()), QStringLiteral("mnuHelp"));
    m_online = addItem(m_help, "mnuOnline");
    m_visit = addItem(m_help, "mnuVisit");
    Named(m_help->addSeparator(), QStringLiteral("mnuHelpSep1"));
    m_update = addItem(m_help, "mnuUpdate");
    Named(m_help->addSeparator(), QStringLiteral("mnuHelpSep2"));
    m_about = addItem(m_help, "mnuAbout");
    m_donate = Named(menuBar()->addAction(QString()), QStringLiteral("mnuDonate"));

    connect(m_calculate, &QAction::triggered, this, &frmMain::cmdCalculate_Click);
    connect(m_print, &QAction::triggered, this, &frmMain::mnuPrint_Click);
    connect(m_exportPdf, &QAction::triggered, this, &frmMain::mnuExportPdf_Click);
    connect(m_forTwo, &QAction::triggered, this, &frmMain::mnuReadingForTwo_Click);
    connect(m_exit, &QAction::triggered, this, &QWidget::close);
    connect(m_online, &QAction::triggered, this, [this] { m_services.web.OpenOnlineHelp(); });
    connect(m_visit, &QAction::triggered, this, [this] { m_services.web.OpenHomePage(); });
    connect(m_update, &QAction::triggered, this, [this] { m_services.web.OpenDownloadPage(); });
    connect(m_donate, &QAction::triggered, this, [this] { m_services.web.OpenDonatePage(); });
    connect(m_about, &QAction::triggered, this, [this] {
        if (m_services.showAbout)
            m_services.showAbout(this);
    });
}

void frmMain::BuildLanguageMenu() {
    m_language = Named(menuBar()->addMenu(QString()), QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(m_language);
    group->setExclusive(true);
    const auto addChoice = [this, group](const QString& name, const QString& code) {
        QAction* choice = Named(m_language->addAction(QString()), name);
        choice->setCheckable(true);
        choice->setData(code);
        group->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, code] { mnuLanguage_Click(code); });
        return choice;
    };
    // The same in every language: it shows every language's own name.
    KeepLatinFont(m_language);
    m_system = addChoice(QStringLiteral("mnuLanguageSystem"), QString());
    Named(m_language->addSeparator(), QStringLiteral("mnuLanguageSep"));
    // English is the program's own text; the others are whatever the build carries.
    for (const QString& code : Language::Offered()) {
        // A language's own name reads the same whatever the window's language.
        QAction* choice = addChoice(QStringLiteral("mnuLanguage_") + code, code);
        choice->setText(Language::OwnName(code));
        choice->setFont(OwnNameFont(code, 8.25));
    }
    CheckLanguageInUse();
}

void frmMain::CheckLanguageInUse() {
    const QString code = Language::FollowsDesktop() ? QString() : Language::Code();
    for (QAction* choice : m_language->actions())
        if (choice->isCheckable())
            choice->setChecked(choice->data().toString() == code);
}

void frmMain::mnuLanguage_Click(const QString& code) {
    ChooseLanguage(code);
    if (m_services.keepLanguage)
        m_services.keepLanguage(code);
}

void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

void frmMain::RetranslateUi() {
    //: The menu bar's File menu.
    m_file->setTitle(Translated("frmMain", "&File"));
    //: A File menu item: works out the ascendant sign (rasi) from the name and count.
    m_calculate->setText(Translated("frmMain", "Get My &Rasi Chart"));
    //: A File menu item: prints the reading on screen.
    m_print->setText(Translated("frmMain", "&Print Reading..."));
    //: A File menu item: saves the reading on screen as a PDF file.
    m_exportPdf->setText(Translated("frmMain", "Export Reading as P&DF..."));
    //: A File menu item: opens the dialog that reads two people's signs together.
    m_forTwo->setText(Translated("frmMain", "Reading for &Two..."));
    //: A File menu item: closes the window (the program then says goodbye).
    m_exit->setText(Translated("frmMain", "&Exit"));

    //: The menu bar's Language menu: chooses the language of the program's windows.
    m_language->setTitle(Translated("frmMain", "&Language"));
    //: A Language menu item: the program speaks the desktop's language, as it
    //: does unless a person chooses one; the items below it are the languages
    //: by their own names.
    m_system->setText(Translated("frmMain", "&System"));
    // The window's own script's font comes first, as "System" is in that
    // language; the others follow in the menu's order, Hindi's before
    // Bengali's, whose font also holds the danda Devanagari texts share.
    QStringList codes = Language::Offered();
    codes.move(codes.indexOf(Language::Code()), 0);
    m_language->setFont(OwnNamesFont(codes, 8.25));
    m_system->setFont(UiFont(8.25));
    CheckLanguageInUse();

    //: The menu bar's Help menu.
    m_help->setTitle(Translated("frmMain", "&Help"));
    //: A Help menu item: opens the program's help pages in the web browser.
    m_online->setText(Translated("frmMain", "&Online Help"));
    //: A Help menu item: opens the maker's home page in the web browser.
    m_visit->setText(Translated("frmMain", "&Visit Us Online"));
    //: A Help menu item: opens the download page to look for a newer version.
    m_update->setText(Translated("frmMain", "Check for Software &Update"));
    //: A Help menu item: shows the about box.
    m_about->setText(Translated("frmMain", "&About Software"));
    //: A menu bar item of its own (a verb): opens the page for giving money to the maker.
    m_donate->setText(Translated("frmMain", "Donate"));

    PlaceLink(m_forum, TwipsRect(2150, 0, 5000, 400), ForumText());
    PlaceOffer(BrandOffer::CoBrand);
    PlaceOffer(BrandOffer::FullBrand);
    if (m_input)
        KeepInFront(m_forum, FrontPanel() == Panel::Input ? static_cast<QWidget*>(m_input)
                                                          : static_cast<QWidget*>(m_results));
}

void frmMain::BuildBrandStrip(QWidget* client) {
    auto* strip = Named(new QGroupBox(client), QStringLiteral("fraFullBrand"));
    strip->setGeometry(TwipsRect(25, 4905, 9250, 600));
    SetColors(strip, Theme::Window(), Theme::Text(), true);

    const auto makeOffer = [strip](const char* name, const QString& text) {
        auto* label = Named(new LinkLabel(text, strip), QString::fromLatin1(name));
        label->setFont(UiFont(8.25, true, true));
        label->setWordWrap(true);
        // Opaque, so whichever offer lies in front hides the other.
        SetColors(label, Theme::Window(), Theme::Text(), true);
        return label;
    };
    m_cobrand = makeOffer("lblCobrand", QString());
    m_fullBrand = makeOffer("lblFullBrand", QString());
    connect(m_cobrand, &LinkLabel::clicked, this, &frmMain::lblCobrand_Click);
    connect(m_fullBrand, &LinkLabel::clicked, this, &frmMain::lblFullBrand_Click);
    ShowOffer(BrandOffer::FullBrand);
}

LinkLabel* frmMain::OfferLabel(BrandOffer offer) const {
    return offer == BrandOffer::CoBrand ? m_cobrand : m_fullBrand;
}

void frmMain::PlaceOffer(BrandOffer offer) {
    const QString text =
        offer == BrandOffer::CoBrand ? CaptionText(Translated(kCobrand)) : Translated(kFullBrand);
    // The offer behind is measured when it comes to the front: measuring it
    // for a taller script would cost a start the shaping of a text nobody sees.
    PlaceLink(OfferLabel(offer), TwipsRect(120, 120, 9000, 450), text, offer == FrontOffer());
}

void frmMain::Form_Load() {
    m_input->FillLineCounts();
    RaisePanel(Panel::Input);
}

ResultPanel& frmMain::Results() {
    if (!m_results) {
        m_results = new ResultPanel(m_client);
        m_results->hide();
        connect(m_results, &ResultPanel::TabPicked, this, &frmMain::TS_Click);
        connect(m_results, &ResultPanel::SaveClicked, this, &frmMain::cmdSave_Click);
        connect(m_results, &ResultPanel::BackClicked, this, &frmMain::cmdBack_Click);
    }
    return *m_results;
}

void frmMain::RaisePanel(Panel which) {
    m_print->setEnabled(which == Panel::Results);
    m_exportPdf->setEnabled(which == Panel::Results);
    if (which == Panel::Input && !m_results) {
        m_input->show();
        KeepInFront(m_forum, m_input);
        return;
    }
    QGroupBox* panel = which == Panel::Input ? static_cast<QGroupBox*>(m_input) : &Results();
    QGroupBox* other = which == Panel::Input ? static_cast<QGroupBox*>(m_results) : m_input;
    const QWidget* focus = QApplication::focusWidget();
    const bool focusLeaves = focus && other->isAncestorOf(focus);
    // Hidden rather than only covered, so the keyboard cannot reach the
    // controls of the panel behind.
    panel->raise();
    KeepInFront(m_forum, panel);
    panel->show();
    other->hide();
    // Keyboard users continue on the first control of the panel they now see.
    if (focusLeaves)
        (which == Panel::Input ? m_input->FirstControl() : m_results->FirstControl())->setFocus();
}

frmMain::Panel frmMain::FrontPanel() const {
    return m_input->isHidden() ? Panel::Results : Panel::Input;
}

void frmMain::txtName_KeyPress(int& keyAscii) {
    if (IsNameKey(keyAscii))
        return;
    keyAscii = 0;
    m_services.messages.Error(this, Translated(kOnlyLettersText));
    m_input->FocusName();
}

bool frmMain::ValidateInput() {
    if (!m_input->NameText().isEmpty())
        return true;
    m_services.messages.Error(this, Translated(kEnterNameText));
    m_input->FocusName();
    return false;
}

void frmMain::cmdCalculate_Click() {
    if (!ValidateInput())
        return;
    m_reading.Update(m_input->NameText(), m_input->LineCountText());
    ShowReading(*this, m_reading.Sign());
}

void frmMain::cmdBack_Click() {
    RaisePanel(Panel::Input);
}

void frmMain::cmdOpen_Click() {
    const QString path = m_services.files.Ask(
        this, ReadingFileRequest(FileDialogRequest::Mode::Open,
                                 //: The title of the file dialog that opens a reading file.
                                 Translated("frmMain", "Select the source file")));
    if (path.isEmpty())
        return;
    OpenReading(QFile::encodeName(path));
}

void frmMain::OpenReading(const QByteArray& localPath) {
    // The suffix's letters are plain ASCII: bytes that are not never match.
    if (!HasReadingFileExtension(QString::fromLatin1(localPath.right(3)))) {
        m_services.messages.Error(this, CheckFileText());
        return;
    }
    // A file we cannot read, or one that is plainly no reading, loads nothing.
    const ReadingFileResult loaded = LoadReadingFile(localPath);
    if (loaded.status != ReadingFileStatus::Ok) {
        m_services.messages.Error(this, CheckFileText());
        return;
    }
    m_input->SetNameText(loaded.content.name);
    m_input->SelectLineCount(loaded.content.lineCount);
    m_reading.Update(m_input->NameText(), m_input->LineCountText());
    ShowReading(*this, m_reading.Sign());
}

void frmMain::cmdSave_Click() {
    // Asked before the dialog, so that saying no costs nothing.
    if (!ConfirmNameForReadingFile(m_services.messages, this, m_reading.Name()))
        return;
    // The dialog answers with the suffix already on the name.
    const QString path =
        m_services.files.Ask(this, ReadingFileRequest(FileDialogRequest::Mode::Save, AppTitle()));
    if (path.isEmpty())
        return;
    const SaveResult saved =
        SaveReadingFile(path, m_reading.Name(), TrimBlanks(m_input->LineCountText()));
    if (!saved) {
        //: %1 is the file's full path, %2 the reason in the system's words.
        m_services.messages.Error(
            this, Translated("frmMain", "The reading could not be saved to\n%1\n\n%2")
                      .arg(QDir::toNativeSeparators(path), saved.reason));
    }
}

ReadingSummary frmMain::ShownReading() const {
    return ReadingSummary{m_reading.Name(), TrimBlanks(m_input->LineCountText()).toInt(),
                          m_reading.Sign()};
}

void frmMain::PrintPage(QWidget* parent, const PrintJob& job) {
    if (m_services.printers.Print(parent, job) == Printers::Outcome::Failed)
        m_services.messages.Error(parent,
                                  Translated("frmMain", "The reading could not be printed."));
}

void frmMain::ExportPage(QWidget* parent, const QString& proposedName,
                         const std::function<SaveResult(const QString& path)>& write) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    //: The title of the file dialog that saves a reading as a PDF file.
    request.title = Translated("frmMain", "Export Reading as PDF");
    request.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    request.defaultSuffix = QStringLiteral("pdf");
    request.proposedName = proposedName;
    // The dialog answers with the suffix already on the name.
    const QString path = m_services.files.Ask(parent, request);
    if (path.isEmpty())
        return;
    const SaveResult saved = write(path);
    if (!saved) {
        //: %1 is the file's full path, %2 the reason in the system's words.
        m_services.messages.Error(
            parent, Translated("frmMain", "The reading could not be exported to\n%1\n\n%2")
                        .arg(QDir::toNativeSeparators(path), saved.reason));
    }
}

void frmMain::mnuPrint_Click() {
    if (FrontPanel() != Panel::Results)
        return;
    const ReadingSummary reading = ShownReading();
    PrintJob job;
    job.title = ReadingTitle(reading);
    job.fileName = ReadingPdfFileName(reading);
    job.creator = ReadingCreator();
    job.layout = ReadingPageLayout(ReadingPaperLocale());
    job.pdf = [reading](const QPageLayout& layout) { return ReadingPdf(reading, layout); };
    PrintPage(this, job);
}

void frmMain::mnuExportPdf_Click() {
    if (FrontPanel() != Panel::Results)
        return;
    const ReadingSummary reading = ShownReading();
    ExportPage(this, ReadingPdfFileName(reading), [reading](const QString& path) {
        return ExportReadingPdf(path, reading, ReadingPaperLocale());
    });
}

frmReadingForTwo& frmMain::ReadingForTwoDialog() {
    if (!m_readingForTwo) {
        const auto print = [this](QWidget* parent, const ReadingForTwo& pair) {
            PrintJob job;
            job.title = ReadingForTwoPageTitle(pair);
            job.fileName = ReadingForTwoPdfFileName(pair);
            job.creator = ReadingCreator();
            job.layout = ReadingPageLayout(ReadingPaperLocale());
            job.pdf = [pair](const QPageLayout& layout) { return ReadingForTwoPdf(pair, layout); };
            PrintPage(parent, job);
        };
        const auto exportPdf = [this](QWidget* parent, const ReadingForTwo& pair) {
            ExportPage(parent, ReadingForTwoPdfFileName(pair), [pair](const QString& path) {
                return ExportReadingForTwoPdf(path, pair, ReadingPaperLocale());
            });
        };
        m_readingForTwo = new frmReadingForTwo(
            ReadingForTwoServices{m_services.messages, print, exportPdf}, this);
    }
    return *m_readingForTwo;
}

void frmMain::mnuReadingForTwo_Click() {
    frmReadingForTwo& dialog = ReadingForTwoDialog();
    dialog.Prepare(FrontPanel() == Panel::Results ? std::optional<ReadingSummary>(ShownReading())
                                                  : std::nullopt);
    if (m_services.showModal)
        m_services.showModal(dialog);
}

void frmMain::TS_Click() {
    const int selected = Results().SelectedTab();
    if (selected >= 0 && selected < kSignPageCount) {
        Results().RaisePage(selected);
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
    if (offer == FrontOffer())
        return;
    ShowOffer(offer);
    PlaceOffer(offer);
}

void frmMain::ShowOffer(BrandOffer offer) {
    LinkLabel* front = OfferLabel(offer);
    LinkLabel* back =
        OfferLabel(offer == BrandOffer::CoBrand ? BrandOffer::FullBrand : BrandOffer::CoBrand);
    // Hidden as well as covered, so only the offer in front takes clicks.
    front->raise();
    front->show();
    back->hide();
}

frmMain::BrandOffer frmMain::FrontOffer() const {
    return m_cobrand->isHidden() ? BrandOffer::FullBrand : BrandOffer::CoBrand;
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Form_Unload: never cancels the close.
    if (m_services.onUnload)
        m_services.onUnload();
    event->accept();
}

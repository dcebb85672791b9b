#include "shell/startup.h"

#include "core/language.h"
#include "core/random.h"

#include "shell/languagechoice.h"
#include "shell/singleinstance.h"
#include "shell/updatereminder.h"
#include "ui/dialogs.h"
#include "ui/frmAbout.h"
#include "ui/frmExitScreen.h"
#include "ui/frmMain.h"
#include "ui/printers.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <unistd.h>

namespace {

//: Said when the program is started while it already runs.
constexpr MarkedText kAlreadyRunning = Mark("Startup", "Application is already running");
//: Said on standard error when there is no screen to show the window on;
//: --reading and --file are options and stay as they are.
constexpr MarkedText kNoDisplay =
    Mark("Startup", "no display for the window; --reading or --file print a reading without one");
// Waiting files beyond this are refused; their senders say so.
constexpr std::size_t kMaxHandedFiles = 256;
// A modal window that none of our services opened is looked at again after this.
constexpr int kModalRetryMs = 250;
// Instances that end while this start hands over, one after another, before it gives up.
constexpr int kMostInstancesEnded = 4;

// A path from the command line made absolute against the current folder, in
// bytes, so that a name that is not text stays the same name.
QByteArray AbsolutePath(const QByteArray& path) {
    if (path.startsWith('/'))
        return path;
    char* folder = ::getcwd(nullptr, 0);
    if (!folder)
        return path;
    QByteArray absolute = QByteArray(folder) + '/' + path;
    std::free(folder);
    return absolute;
}

} // namespace

// Counts a modal window for as long as it is open; when the last one closes,
// the files that waited for it get their turn.
class Startup::ModalScope {
public:
    explicit ModalScope(Startup& startup) : m_startup(startup) { ++m_startup.m_modalDepth; }
    ~ModalScope() {
        if (--m_startup.m_modalDepth == 0 && !m_startup.m_handedFiles.empty())
            m_startup.ScheduleHandedFiles();
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    Startup& m_startup;
};

class Startup::CountedMessageBoxes : public MessageBoxes {
public:
    CountedMessageBoxes(Startup& startup, MessageBoxes& boxes)
        : m_startup(startup), m_boxes(boxes) {}
    QMessageBox::StandardButton Show(QWidget* parent, const QString& text, Icon icon,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton) override {
        const ModalScope scope(m_startup);
        return m_boxes.Show(parent, text, icon, buttons, defaultButton);
    }

private:
    Startup& m_startup;
    MessageBoxes& m_boxes;
};

class Startup::CountedFileDialogs : public FileDialogs {
public:
    CountedFileDialogs(Startup& startup, FileDialogs& dialogs)
        : m_startup(startup), m_dialogs(dialogs) {}
    QString Ask(QWidget* parent, const FileDialogRequest& request) override {
        const ModalScope scope(m_startup);
        return m_dialogs.Ask(parent, request);
    }

private:
    Startup& m_startup;
    FileDialogs& m_dialogs;
};

class Startup::CountedPrinters : public Printers {
public:
    CountedPrinters(Startup& startup, Printers& printers)
        : m_startup(startup), m_printers(printers) {}
    Outcome Print(QWidget* parent, const PrintJob& job) override {
        const ModalScope scope(m_startup);
        return m_printers.Print(parent, job);
    }

private:
    Startup& m_startup;
    Printers& m_printers;
};

Startup::Startup(Reading& reading, StartupServices services)
    : m_reading(reading), m_services(std::move(services)),
      m_messages(std::make_unique<CountedMessageBoxes>(*this, m_services.messages)),
      m_files(std::make_unique<CountedFileDialogs>(*this, m_services.files)),
      m_printers(std::make_unique<CountedPrinters>(*this, m_services.printers)),
      m_handedTurn(std::make_unique<QTimer>()) {
    m_handedTurn->setSingleShot(true);
    QObject::connect(m_handedTurn.get(), &QTimer::timeout, m_handedTurn.get(),
                     [this] { OpenHandedFiles(); });
}

Startup::~Startup() = default;

void Startup::StartApplication(const HandedFile& launch) {
    // Files handed over before the main window is shown wait for it.
    m_services.instance.Listen([this](const HandedFile& file) { return TakeHandedFile(file); });

    m_services.random.Seed(m_services.clock.Ticks());

    RunUpdateReminder(
        {m_services.settings, *m_messages, m_services.web, m_services.clock, m_services.locale});

    m_main = std::make_unique<frmMain>(
        m_reading, MainWindowServices{
                       *m_messages, *m_files, *m_printers, m_services.web,
                       [this](QWidget* parent) {
                           const ModalScope scope(*this);
                           ShowAboutBox(parent, m_services.web);
                       },
                       [this] { ShowExitScreen(); },
                       [this](QDialog& dialog) {
                           const ModalScope scope(*this);
                           dialog.exec();
                       },
                       [this](const QString& code) { KeepLanguage(m_services.settings, code); }});
    m_main->show();

    CoBrand_Randomize();

    // The file named at launch comes first, before any handed over meanwhile.
    if (!launch.path.isEmpty())
        m_handedFiles.push_front(HandedFile{AbsolutePath(launch.path), {}, {}});
    OpenHandedFiles();
}

QString NoDisplayText() {
    return Translated(kNoDisplay);
}

std::optional<int> ClaimOrHandOver(const HandedFile& launch, LaunchServices services) {
    HandedFile file = launch;
    file.path = AbsolutePath(launch.path);
    HandOverResult result;
    for (int ended = 0;; ++ended) {
        const ClaimResult claim = services.instance.Claim();
        if (claim.status == ClaimResult::Status::Unknown) {
            //: %1 is a folder, %2 the system's reason it cannot be used.
            const QString text =
                Translated("Startup", "cannot make sure that only one Tavrin runs: %1: %2")
                    .arg(claim.where, claim.problem);
            services.printError(text);
            services.endLaunchFeedback(launch.startupId);
            services.showBox(text, MessageBoxes::Icon::Error);
            return EXIT_FAILURE;
        }
        if (claim.status == ClaimResult::Status::Claimed) {
            if (services.displayReachable)
                return std::nullopt;
            // No window to open the file in; the place is left to others.
            services.instance.Release();
            if (ended == 0) {
                services.printError(NoDisplayText());
                return EXIT_FAILURE;
            }
            break;
        }
        // A plain second start is refused, with or without a display.
        if (launch.path.isEmpty()) {
            services.endLaunchFeedback(launch.startupId);
            if (!services.showBox(Translated(kAlreadyRunning), MessageBoxes::Icon::Information))
                services.printError(Translated(kAlreadyRunning));
            return EXIT_SUCCESS;
        }
        result = services.instance.HandOver(file);
        // Taken: the running instance ends this launch's feedback as it takes the file.
        if (result.status == HandOverResult::Status::Taken)
            return EXIT_SUCCESS;
        if (result.status != HandOverResult::Status::InstanceEnded || ended == kMostInstancesEnded)
            break;
    }
    //: %1 is the reading file's path, %2 the reason, a clause such as "it does not
    //: answer" (HandOver).
    const QString text =
        Translated("Startup",
                   "The reading %1 could not be handed to the Tavrin already running: %2.")
            .arg(QFile::decodeName(file.path), result.problem);
    services.printError(text);
    // This start shows no window of its own to end its launch feedback.
    services.endLaunchFeedback(launch.startupId);
    services.showBox(text, MessageBoxes::Icon::Error);
    return EXIT_FAILURE;
}

void Startup::CoBrand_Randomize() {
    intCoBrandRandomNumber = qint16(m_services.random.Draw(1, 6));
    if (!m_main)
        return;
    if (intCoBrandRandomNumber % 2 == 0)
        m_main->BringOfferToFront(frmMain::BrandOffer::FullBrand);
    else
        m_main->BringOfferToFront(frmMain::BrandOffer::CoBrand);
}

void Startup::ShowExitScreen() {
    if (m_exitScreen || m_ended)
        return;
    // No parent: it outlives the main window, which closes right after.
    m_exitScreen = std::make_unique<frmExitScreen>(
        ExitScreenServices{*m_messages, m_services.web, m_services.random, m_services.placement,
                           [this] { EndApplication(); }});
    m_exitScreen->ShowModeless();
}

bool Startup::TakeHandedFile(const HandedFile& file) {
    if (m_ended || m_handedFiles.size() >= kMaxHandedFiles)
        return false;
    const bool waits = !m_main || m_modalDepth > 0 || QApplication::activeModalWidget();
    if (waits) {
        AskAttention(file);
        // Its launch tokens are spent; the main window comes to the front
        // later as the window whose dialog has closed.
        m_handedFiles.push_back(HandedFile{file.path, {}, {}});
    } else {
        m_handedFiles.push_back(file);
    }
    ScheduleHandedFiles();
    return true;
}

void Startup::AskAttention(const HandedFile& file) {
    QWidget* front = QApplication::activeModalWidget();
    if (!front && m_exitScreen && m_exitScreen->isVisible())
        front = m_exitScreen.get();
    if (!front && m_main)
        front = m_main.get();
    if (front && m_services.askAttention)
        m_services.askAttention(*front, file);
}

void Startup::ScheduleHandedFiles() {
    if (!m_handedTurn->isActive())
        m_handedTurn->start(0);
}

void Startup::OpenHandedFiles() {
    while (!m_handedFiles.empty() && !m_ended && m_main && m_modalDepth == 0) {
        // A modal window opened some other way: their turn comes when it
        // is hidden, and in any case it is looked at again in a while.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QWindow* window = modal->windowHandle();
            if (window && window != m_watchedModal) {
                m_watchedModal = window;
                QObject::connect(window, &QWindow::visibleChanged, m_handedTurn.get(),
                                 [this](bool visible) {
                                     if (!visible)
                                         m_handedTurn->start(0);
                                 });
            }
            m_handedTurn->start(kModalRetryMs);
            return;
        }
        const HandedFile file = m_handedFiles.front();
        m_handedFiles.pop_front();
        PresentMainWindow(file);
        m_main->OpenReading(file.path);
    }
}

void Startup::PresentMainWindow(const HandedFile& file) {
    // Back from the exit screen: it goes without ending the program, and
    // comes again when the main window closes again.
    if (m_exitScreen) {
        m_exitScreen->hide();
        m_exitScreen.release()->deleteLater();
    }
    if (m_main->isMinimized())
        m_main->showNormal();
    else
        m_main->show();
    m_main->raise();
    if (m_services.askAttention)
        m_services.askAttention(*m_main, file);
}

void Startup::EndApplication(int status) {
    if (m_ended)
        return;
    // Later starts, and those waiting for an answer, learn at once that this
    // one is ending, and may claim the place themselves.
    m_services.instance.Release();
    for (;;) {
        // Windows may come and go while others close, so look again each time.
        QWidget* next = nullptr;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            const bool closing =
                std::find(m_closing.begin(), m_closing.end(), window) != m_closing.end();
            if (window->isVisible() && !closing) {
                next = window;
                break;
            }
        }
        if (!next)
            break;
        // Remembered before closing: a close handler that comes back here
        // leaves this window alone and closes the rest.
        m_closing.emplace_back(next);
        next->close();
        // An inner call has ended the process; this one does not go on.
        if (m_ended)
            return;
    }
    m_ended = true;
    m_services.endProcess(status);
}

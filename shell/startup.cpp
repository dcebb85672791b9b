#include "shell/startup.h"

#include "core/random.h"

#include "shell/singleinstance.h"
#include "shell/updatereminder.h"
#include "ui/dialogs.h"
#include "ui/frmAbout.h"
#include "ui/frmExitScreen.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

const char kAlreadyRunning[] = "Application is already running";

} // namespace

Startup::Startup(Reading& reading, StartupServices services)
    : m_reading(reading), m_services(std::move(services)) {}

Startup::~Startup() = default;

void Startup::StartApplication(const QString& fileToOpen) {
    if (!m_services.instance.Claim()) {
        // A file goes to the instance that runs; a plain second start is refused.
        if (!fileToOpen.isEmpty() &&
            m_services.instance.HandOver(QFileInfo(fileToOpen).absoluteFilePath())) {
            EndApplication();
            return;
        }
        m_services.messages.Show(nullptr, QLatin1String(kAlreadyRunning),
                                 MessageBoxes::Icon::Information, QMessageBox::Ok, QMessageBox::Ok);
        EndApplication();
        return;
    }
    // Files handed over before the main window is shown wait for it.
    m_services.instance.Listen([this](const QString& path) { OpenHandedFile(path); });

    m_services.random.Seed(m_services.clock.Ticks());

    RunUpdateReminder({m_services.settings, m_services.messages, m_services.web, m_services.clock,
                       m_services.locale});

    m_main = std::make_unique<frmMain>(
        m_reading, MainWindowServices{
                       m_services.messages, m_services.files, m_services.printers, m_services.web,
                       [this](QWidget* parent) { ShowAboutBox(parent, m_services.web); },
                       [this] { ShowExitScreen(); }});
    m_main->show();

    CoBrand_Randomize();

    if (!fileToOpen.isEmpty())
        m_main->OpenReading(fileToOpen);
    const QStringList waiting = std::exchange(m_waitingFiles, QStringList());
    for (const QString& path : waiting)
        OpenHandedFile(path);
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
        ExitScreenServices{m_services.messages, m_services.web, m_services.random,
                           m_services.placement, [this] { EndApplication(); }});
    m_exitScreen->ShowModeless();
}

void Startup::OpenHandedFile(const QString& path) {
    // There is no way back to the main window once the exit screen is up.
    if (m_ended || m_exitScreen)
        return;
    if (!m_main) {
        m_waitingFiles << path;
        return;
    }
    if (m_main->isMinimized())
        m_main->showNormal();
    else
        m_main->show();
    m_main->raise();
    m_main->activateWindow();
    m_main->OpenReading(path);
}

void Startup::EndApplication() {
    if (m_ended)
        return;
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
    m_services.endProcess();
}

#include "shell/application.h"

#include "core/language.h"
#include "core/random.h"
#include "core/reading.h"
#include "shell/settingsstore.h"
#include "shell/singleinstance.h"
#include "shell/startup.h"
#include "shell/updatereminder.h"
#include "ui/applook.h"
#include "ui/dialogs.h"
#include "ui/frmExitScreen.h"
#include "ui/printers.h"
#include "ui/windowplacement.h"
#include "web/weblinks.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

#include <unistd.h>

namespace {

// With TAVRIN_MESSAGES_TO_STDERR=1 every message box prints its text to
// standard error and answers at once with its default button, as if Enter had
// been pressed. Scripts and the process tests use it to run the real program
// without anyone at the screen.
class StderrMessageBoxes : public MessageBoxes {
public:
    QMessageBox::StandardButton Show(QWidget*, const QString& text, Icon,
                                     QMessageBox::StandardButtons,
                                     QMessageBox::StandardButton defaultButton) override {
        std::fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        return defaultButton;
    }
};

[[noreturn]] void EndProcess(int status) {
    // Settings are synced when written and files saved at once; nothing else
    // needs to outlive the windows.
    std::fflush(nullptr);
    ::_exit(status);
}

void PrintError(const QString& text) {
    std::fprintf(stderr, "tavrin: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

int RunApplication(int argc, char** argv, const QByteArray& file) {
    // Read before the window system plugin takes them for this process's own
    // window: a start that hands over passes them on instead.
    HandedFile launch;
    launch.startupId = qgetenv("DESKTOP_STARTUP_ID");
    launch.activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    launch.path = file;
    QApplication app(argc, argv);
    Language::InstallInApplication();
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRIN_APP_ID));
    // The process ends through EndApplication, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyAppLook(app);

    QtMessageBoxes screenMessages;
    StderrMessageBoxes printedMessages;
    MessageBoxes& messages = qEnvironmentVariableIntValue("TAVRIN_MESSAGES_TO_STDERR") == 1
                                 ? static_cast<MessageBoxes&>(printedMessages)
                                 : screenMessages;
    QtFileDialogs files(messages);
    QtPrinters printers;
    DesktopBrowserOpener browser;
    WebLinks web(browser);
    QtSettingsStore settings = QtSettingsStore::ForApplication(SettingsApplicationName());
    SystemClock clock;
    StdRandomSource random;
    QtWindowPlacement placement;
    LocalInstanceGuard instance(LocalInstanceGuard::DefaultFolder(QStringLiteral(TAVRIN_APP_ID)));

    Startup startup(CurrentReading(), StartupServices{messages, files, printers, web, settings,
                                                      clock, random, instance, placement,
                                                      QLocale::system(), PrintError, EndProcess});
    startup.StartApplication(launch);
    return app.exec();
}

#include "shell/application.h"

#include "core/language.h"
#include "core/product.h"
#include "core/random.h"
#include "core/reading.h"
#include "core/text.h"
#include "shell/launchfeedback.h"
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
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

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

// Qt ends the process with abort() when its window system cannot be reached
// (an X server out of connections, a display gone, no such window system).
// While the application object is made, what Qt says is held back: if it
// gives up, the start says its own line instead, if any, and ends with a
// failing status.
struct ApplicationMaking {
    static inline QtMessageHandler previous = nullptr;
    static inline std::vector<std::tuple<QtMsgType, QString, QString>> held;
    static inline QString lineOnFailure;
    static inline QString platformNamedBy;

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            if (!lineOnFailure.isEmpty())
                PrintError(MissingPlatformText().value_or(lineOnFailure));
            EndProcess(EXIT_FAILURE);
        }
        held.emplace_back(type, QString::fromUtf8(context.category), text);
    }

    // Where Qt found no plugin for the window system asked for, that is the
    // cause rather than the display.
    static std::optional<QString> MissingPlatformText() {
        static const QLatin1String notFound("Could not find the Qt platform plugin \"");
        for (const auto& [type, category, text] : held) {
            if (!text.startsWith(notFound))
                continue;
            const QString name = text.mid(notFound.size()).section(QLatin1Char('"'), 0, 0);
            if (platformNamedBy.isEmpty())
                //: %1 is the name of a window system, such as xcb or wayland.
                return Translated("Startup", "the window system \"%1\" is not installed")
                    .arg(VisibleText(name));
            //: %1 is the name of a window system, such as xcb or wayland; %2 is
            //: the option or variable that named it, -platform or QT_QPA_PLATFORM.
            return Translated("Startup", "the window system \"%1\" named by %2 is not installed")
                .arg(VisibleText(name), platformNamedBy);
        }
        return std::nullopt;
    }
};

// The application object; `lineOnFailure` is said when the window system
// cannot be reached.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv,
                                              const QString& lineOnFailure) {
    ApplicationMaking::lineOnFailure = lineOnFailure;
    ApplicationMaking::previous = qInstallMessageHandler(ApplicationMaking::Handle);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(ApplicationMaking::previous);
    for (const auto& [type, category, text] : ApplicationMaking::held) {
        // Qt looks in the runtime folder for a Wayland display and warns when
        // none is set; Tavrin keeps its own places elsewhere then, and a start
        // that works says nothing.
        if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
            continue;
        const QByteArray name = category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, name.constData());
        qt_message_output(type, context, text);
    }
    ApplicationMaking::held.clear();
    Language::InstallInApplication();
    QApplication::setApplicationName(QLatin1String(kProductName));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRIN_APP_ID));
    return app;
}

} // namespace

int RunApplication(int argc, char** argv, const WindowLaunch& window) {
    ApplicationMaking::platformNamedBy = window.platformNamedBy;
    const bool displayReachable = window.displayReachable;
    // Read before the window system plugin takes them for this process's own
    // window: a start that hands over passes them on instead.
    HandedFile launch;
    launch.startupId = qgetenv("DESKTOP_STARTUP_ID");
    launch.activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    launch.path = window.file;
    const bool printedMessages = qEnvironmentVariableIntValue("TAVRIN_MESSAGES_TO_STDERR") == 1;
    LocalInstanceGuard instance(LocalInstanceGuard::DefaultFolder(QStringLiteral(TAVRIN_APP_ID)));

    // A start that does not become the instance connects to the display only
    // to show a box, and only when no other such start shows one.
    std::unique_ptr<QApplication> boxApp;
    const auto showBox = [&](const QString& text, MessageBoxes::Icon icon) {
        if (printedMessages) {
            StderrMessageBoxes().Show(nullptr, text, icon, QMessageBox::Ok, QMessageBox::Ok);
            return true;
        }
        // A box on a screen nobody sees would wait for ever.
        if (!window.boxesSeen || !instance.ClaimMessageBox())
            return false;
        // An error has been said on standard error already; a notice has not.
        boxApp = MakeApplication(argc, argv, icon == MessageBoxes::Icon::Error ? QString() : text);
        ApplyAppLook(*boxApp);
        QtMessageBoxes().Show(nullptr, text, icon, QMessageBox::Ok, QMessageBox::Ok);
        return true;
    };
    if (const std::optional<int> status =
            ClaimOrHandOver(launch, LaunchServices{instance, displayReachable, showBox, PrintError,
                                                   EndLaunchFeedback}))
        EndProcess(*status);

    const std::unique_ptr<QApplication> app = MakeApplication(argc, argv, NoDisplayText());
    // The process ends through EndApplication, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyAppLook(*app);

    QtMessageBoxes screenMessages;
    StderrMessageBoxes printedMessageBoxes;
    MessageBoxes& messages =
        printedMessages ? static_cast<MessageBoxes&>(printedMessageBoxes) : screenMessages;
    QtFileDialogs files(messages);
    QtPrinters printers;
    DesktopBrowserOpener browser;
    WebLinks web(browser);
    QtSettingsStore settings = QtSettingsStore::ForApplication(SettingsApplicationName());
    SystemClock clock;
    StdRandomSource random;
    QtWindowPlacement placement;

    Startup startup(CurrentReading(),
                    StartupServices{messages, files, printers, web, settings, clock, random,
                                    instance, placement, QLocale::system(), PrintError, EndProcess,
                                    [](QWidget& window, const HandedFile& handed) {
                                        AskForAttention(window, handed.startupId,
                                                        handed.activationToken);
                                    }});
    startup.StartApplication(launch);
    return app->exec();
}

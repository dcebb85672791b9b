#pragma once

#include "shell/singleinstance.h"
#include "ui/dialogs.h"

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class QTimer;
class RandomSource;
class FileDialogs;
class Printers;
class Reading;
class SettingsStore;
class WebLinks;
class WindowPlacement;
class frmExitScreen;
class frmMain;

// What start-up and shutdown need from the rest of the program.
struct StartupServices {
    MessageBoxes& messages;
    FileDialogs& files;
    Printers& printers;
    WebLinks& web;
    SettingsStore& settings;
    Clock& clock;
    RandomSource& random;
    InstanceGuard& instance;
    // Puts the exit screen on top without taking the focus.
    WindowPlacement& placement;
    // Whose short date pattern the update reminder's date follows.
    QLocale locale;
    // Tells whoever started the program, in one line, why it gave up.
    std::function<void(const QString&)> printError;
    // Ends the process at once with an exit status; never returns in the program.
    std::function<void(int status)> endProcess;
    // Asks the desktop to bring a window to the front on behalf of a launch,
    // or to mark it as wanting attention where it will not.
    std::function<void(QWidget& window, const HandedFile& launch)> askAttention;
};

// What a start needs before any application object exists.
struct LaunchServices {
    InstanceGuard& instance;
    // A window could be shown: a display, or a window system that needs none.
    bool displayReachable = false;
    // Shows a message box, unless another start shows one now; false when
    // it showed none. One whose display fails after all ends the process
    // with a failing status (saying the text, unless it is an error, which
    // has been said already).
    std::function<bool(const QString& text, MessageBoxes::Icon icon)> showBox;
    // Tells whoever started the program, in one line, why it gave up.
    std::function<void(const QString&)> printError;
    // Ends the launch feedback of a start that shows no window of its own.
    std::function<void(const QByteArray& startupId)> endLaunchFeedback;
};

// The single-instance rule, before any application object and so without a
// display: nothing when this start is the instance and goes on to the window.
// Otherwise the file named at launch (its path as given, relative or not) and
// the launch tokens are handed to the running instance, or the start is
// refused, and the answer is the exit status this start ends with. A start
// whose instance ends meanwhile claims the place and opens the file itself.
std::optional<int> ClaimOrHandOver(const HandedFile& launch, LaunchServices services);

// What a start that cannot reach any display says, in one line.
QString NoDisplayText();

// The start-up object: lives from launch until the process ends.
class Startup {
public:
    Startup(Reading& reading, StartupServices services);
    ~Startup();

    // In the start that has claimed the instance (ClaimOrHandOver): listens
    // for hand-overs, then random seed, update reminder, main window, offer.
    // A reading file named at launch (its path as given, relative or not) is
    // opened once the main window is shown.
    void StartApplication(const HandedFile& launch = HandedFile());
    // Draws 1 to 6: even puts the full-brand offer in front, odd the co-brand one.
    void CoBrand_Randomize();
    // Closes every open window, then ends the process. Safe to enter again
    // from a close handler it set off.
    void EndApplication(int status = 0);

    frmMain* MainWindow() const { return m_main.get(); }
    frmExitScreen* ExitScreen() const { return m_exitScreen.get(); }
    qint16 CoBrandRandomNumber() const { return intCoBrandRandomNumber; }

private:
    class ModalScope;
    class CountedMessageBoxes;
    class CountedFileDialogs;
    class CountedPrinters;

    // Files handed over wait in a queue and are opened one at a time, on the
    // main window's own turn: never under a modal window (its work would
    // change under it, and messages would stack), only once it has closed.
    bool TakeHandedFile(const HandedFile& file);
    void ScheduleHandedFiles();
    void OpenHandedFiles();
    // Brings the main window to the front, back from the exit screen if need be.
    void PresentMainWindow(const HandedFile& file);
    // A file that has to wait still asks for attention at once, through
    // whatever window is in front.
    void AskAttention(const HandedFile& file);
    // The main window's unload: the exit screen, shown without waiting.
    void ShowExitScreen();

    Reading& m_reading;
    StartupServices m_services;
    std::unique_ptr<frmMain> m_main;
    std::unique_ptr<frmExitScreen> m_exitScreen;
    std::unique_ptr<CountedMessageBoxes> m_messages;
    std::unique_ptr<CountedFileDialogs> m_files;
    std::unique_ptr<CountedPrinters> m_printers;
    qint16 intCoBrandRandomNumber = 0;
    std::deque<HandedFile> m_handedFiles;
    // The main window's next turn for them; goes with this object.
    std::unique_ptr<QTimer> m_handedTurn;
    // A modal window opened some other way, whose closing brings their turn.
    QPointer<QWindow> m_watchedModal;
    int m_modalDepth = 0;
    std::vector<QPointer<QWidget>> m_closing;
    bool m_ended = false;
};

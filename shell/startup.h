#pragma once

#include "shell/singleinstance.h"

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class Clock;
class QTimer;
class RandomSource;
class FileDialogs;
class MessageBoxes;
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
};

// The start-up object: lives from launch until the process ends.
class Startup {
public:
    Startup(Reading& reading, StartupServices services);
    ~Startup();

    // Single-instance rule, random seed, update reminder, main window, offer.
    // A reading file named at launch (its path as given, relative or not) is
    // opened once the main window is shown; when another instance runs, the
    // file and the launch tokens are handed to it instead, and the process
    // ends with a failing status if it would not take them.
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

    void HandOverAndEnd(const HandedFile& launch);
    // Files handed over wait in a queue and are opened one at a time, on the
    // main window's own turn: never under a modal window (its work would
    // change under it, and messages would stack), only once it has closed.
    bool TakeHandedFile(const HandedFile& file);
    void ScheduleHandedFiles();
    void OpenHandedFiles();
    // Brings the main window to the front, back from the exit screen if need be.
    void PresentMainWindow(const HandedFile& file);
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

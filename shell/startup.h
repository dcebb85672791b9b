#pragma once

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Clock;
class RandomSource;
class FileDialogs;
class InstanceGuard;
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
    // Ends the process at once; never returns in the program.
    std::function<void()> endProcess;
};

// The start-up object: lives from launch until the process ends.
class Startup {
public:
    Startup(Reading& reading, StartupServices services);
    ~Startup();

    // Single-instance rule, random seed, update reminder, main window, offer.
    // A reading file named at launch is opened once the main window is shown;
    // when another instance runs, the file is handed to it instead.
    void StartApplication(const QString& fileToOpen = QString());
    // Draws 1 to 6: even puts the full-brand offer in front, odd the co-brand one.
    void CoBrand_Randomize();
    // Closes every open window, then ends the process. Safe to enter again
    // from a close handler it set off.
    void EndApplication();

    frmMain* MainWindow() const { return m_main.get(); }
    frmExitScreen* ExitScreen() const { return m_exitScreen.get(); }
    qint16 CoBrandRandomNumber() const { return intCoBrandRandomNumber; }

private:
    void OpenHandedFile(const QString& path);
    // The main window's unload: the exit screen, shown without waiting.
    void ShowExitScreen();

    Reading& m_reading;
    StartupServices m_services;
    std::unique_ptr<frmMain> m_main;
    std::unique_ptr<frmExitScreen> m_exitScreen;
    qint16 intCoBrandRandomNumber = 0;
    QStringList m_waitingFiles;
    std::vector<QPointer<QWidget>> m_closing;
    bool m_ended = false;
};

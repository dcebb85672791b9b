#pragma once

#include <QByteArray>
#include <QString>

// What the command line asks for, worked out before any application object
// exists, so that a reading printed for a script needs no display.
struct CommandLine {
    enum class Mode {
        Window,   // the window, with at most one reading file to open
        Help,     // text holds the help
        Version,  // text holds the version, copyright and licence
        WrongUse, // text holds what is wrong, one line
        Reading,  // a reading printed or written without a window
    };
    enum class Format { Text, Json, Pdf };

    Mode mode = Mode::Window;
    QString text;
    // The window's file, or the reading file of --file: the bytes as given,
    // so a name that is not UTF-8 still opens.
    QByteArray file;
    // --reading and --lines, when no --file is given.
    bool fromFile = false;
    QString name;
    int lineCount = 0;
    // A reading for two: the second person by --with and --with-lines, or
    // by --with-file beside --file.
    bool forTwo = false;
    QString withName;
    int withLineCount = 0;
    QByteArray withFile;
    Format format = Format::Text;
    // Empty: standard output. Bytes as given.
    QByteArray output;
    // The code --language chose, already selected; empty: the desktop's.
    QString language;
    // Qt's -platform and -display values for the window, empty when not given.
    QByteArray platform;
    QByteArray display;
};

// Reads argv without changing it. Qt's own window options (-platform,
// -style, -display and the like) are left to the application object in the
// window's mode, and are wrong use in the others. A good --language beside a
// reading is selected here, before the reading's other options are checked,
// so that all the run says is in it; a bad one is said in the desktop's.
CommandLine ParseCommandLine(int argc, char** argv);

// Where the window would be shown, as -platform (or else QT_QPA_PLATFORM),
// -display, DISPLAY and WAYLAND_DISPLAY say.
struct WindowSystem {
    // A window could be shown: the window system needs no display, as
    // offscreen does, or the display it needs is named.
    bool reachable = false;
    // What is shown reaches a screen a person looks at: not offscreen or minimal.
    bool seen = false;
    // "-platform" or "QT_QPA_PLATFORM" where one of them names the window
    // system, empty where Qt chooses.
    QString namedBy;
};
WindowSystem FindWindowSystem(const CommandLine& line);

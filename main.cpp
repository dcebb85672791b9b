#include "cli/commandline.h"
#include "cli/output.h"
#include "cli/readingcommand.h"
#include "cli/standardstreams.h"
#include "print/pageloader.h"
#include "shell/application.h"
#include "shell/languagechoice.h"
#include "shell/settingsstore.h"

#include <unistd.h>

int main(int argc, char** argv) {
    // First of all: a closed standard stream must not lend its number to the
    // next file opened, which would then receive our output or messages.
    GuardStandardStreams();
    // Once, before any text a person reads is made: the language chosen in
    // the window last time, or the desktop's. The window, everything said
    // before it (a hand-over, a missing display) and the command line speak
    // it alike; --language still overrides it for a reading.
    {
        QtSettingsStore settings = QtSettingsStore::ForApplication(SettingsApplicationName());
        SelectKeptLanguage(settings);
    }
    // A page is drawn by a module loaded when the first one is made.
    UsePageDrawing(LoadedPageDrawing());
    // Read before any application object exists: only the window needs a display.
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.mode) {
    case CommandLine::Mode::Help:
    case CommandLine::Mode::Version: {
        const int error = WriteToDescriptor(STDOUT_FILENO, line.text.toUtf8());
        return error == 0 ? 0
                          : ReportFailure(AboutFile(StandardOutputName(), qt_error_string(error)));
    }
    case CommandLine::Mode::WrongUse:
        return ReportWrongUse(line.text);
    case CommandLine::Mode::Reading:
        return RunReadingCommand(line, argc, argv);
    case CommandLine::Mode::Window:
        break;
    }
    const WindowSystem windows = FindWindowSystem(line);
    return RunApplication(
        argc, argv, WindowLaunch{line.file, windows.reachable, windows.seen, windows.namedBy});
}

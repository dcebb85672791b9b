#include "cli/commandline.h"
#include "cli/readingcommand.h"
#include "core/language.h"
#include "shell/application.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Once, before any text a person reads is made.
    Language::SelectFromDesktop();
    // Read before any application object exists: only the window needs a display.
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.mode) {
    case CommandLine::Mode::Help:
    case CommandLine::Mode::Version:
        std::fputs(line.text.toUtf8().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Mode::WrongUse:
        std::fprintf(stderr, "tavrin: %s (see 'tavrin --help')\n", line.text.toUtf8().constData());
        return 2;
    case CommandLine::Mode::Reading:
        return RunReadingCommand(line, argc, argv);
    case CommandLine::Mode::Window:
        break;
    }
    return RunApplication(argc, argv, line.file, WindowSystemReachable(line));
}

#pragma once

#include "cli/commandline.h"

// Prints or writes a reading without a window: text or JSON on standard
// output or into a file, or a PDF file. Needs no display, takes no
// single-instance lock, runs no update reminder and writes no settings.
// Answers the exit status: 0 done, 1 a file could not be read or written.
int RunReadingCommand(const CommandLine& line, int argc, char** argv);

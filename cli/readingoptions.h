#pragma once

#include "cli/arguments.h"
#include "cli/commandline.h"

// The reading modes' options, once --reading or --file is given and nothing
// beside it belongs to the window.
namespace Cli {

// "en" and the languages the program carries, sorted.
QStringList LanguageCodes();

// --language CODE's code when it is one of those, else the wrong use.
CommandLine ReadingLanguage(const Options& options);

// --reading NAME --lines N, and --with NAME2 --with-lines M for two.
CommandLine ReadingByName(const Options& options);

// --file READING.tvr, and --with-file READING2.tvr for two.
CommandLine ReadingFromFile(const Options& options, const Arguments& args);

// --format and --output, added to a reading worked out so far.
CommandLine ReadingOutput(const Options& options, const Arguments& args, CommandLine line);

} // namespace Cli

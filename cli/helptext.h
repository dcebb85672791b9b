#pragma once

#include <QString>

// The texts of the help's and the version's modes, in the chosen language.

// The usage, what the program does and each option, wrapped to a terminal's 80
// columns whatever the language.
QString HelpText();

// Name and version, then the copyright and the licence.
QString VersionText();

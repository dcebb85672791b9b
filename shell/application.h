#pragma once

#include <QByteArray>

// The reading file named on the command line, as the bytes it was given in
// (a file name need not be text); empty when there is none. The desktop
// passes at most one file; further arguments are not ours.
QByteArray FileArgument(int argc, char** argv);

// Runs the program: takes an optional reading file to open as its one
// argument, and returns only if the event loop ends by itself.
int RunApplication(int argc, char** argv);

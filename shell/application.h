#pragma once

// Runs the program: takes an optional reading file to open as its one
// argument, and returns only if the event loop ends by itself.
int RunApplication(int argc, char** argv);

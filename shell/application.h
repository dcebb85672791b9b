#pragma once

// Runs the program: creates the application, shows the main window and
// returns the exit code once it ends.
int RunApplication(int argc, char** argv);

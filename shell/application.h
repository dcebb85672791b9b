#pragma once

#include <QByteArray>

// Runs the window: opens the reading file named by its bytes (none when
// empty) once the window is shown, and returns only if the event loop ends
// by itself. Qt's own options in argv are taken by the application object.
int RunApplication(int argc, char** argv, const QByteArray& file);

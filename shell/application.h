#pragma once

#include <QByteArray>

// Runs the window: opens the reading file named by its bytes (none when
// empty) once the window is shown, and returns only if the event loop ends
// by itself. Another instance running, the file is handed to it instead,
// before any application object exists; `displayReachable` tells whether a
// window could be shown at all. Qt's own options in argv are taken by the
// application object.
int RunApplication(int argc, char** argv, const QByteArray& file, bool displayReachable);

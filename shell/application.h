#pragma once

#include <QByteArray>
#include <QString>

// What a start of the window knows before any application object exists.
struct WindowLaunch {
    // The reading file named at launch, its bytes as given; empty for none.
    QByteArray file;
    // A window could be shown at all.
    bool displayReachable = false;
    // A message box would reach a screen a person looks at.
    bool boxesSeen = false;
    // "-platform" or "QT_QPA_PLATFORM" where one names the window system.
    QString platformNamedBy;
};

// Runs the window: opens the reading file once the window is shown, and
// returns only if the event loop ends by itself. Another instance running,
// the file is handed to it instead, before any application object exists.
// Qt's own options in argv are taken by the application object.
int RunApplication(int argc, char** argv, const WindowLaunch& launch);

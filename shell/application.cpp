#include "application.h"

#include "applook.h"
#include "dialogs.h"
#include "frmMain.h"
#include "reading.h"
#include "weblinks.h"

#include <QApplication>

int RunApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    QApplication::setDesktopFileName(QStringLiteral("tavrin"));
    ApplyAppLook(app);

    QtMessageBoxes messages;
    QtFileDialogs files(messages);
    DesktopBrowserOpener browser;
    WebLinks web(browser);

    frmMain window(CurrentReading(), MainWindowServices{messages, files, web, {}, {}});
    window.show();
    return app.exec();
}

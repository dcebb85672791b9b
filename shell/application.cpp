#include "shell/application.h"

#include "core/reading.h"
#include "ui/applook.h"
#include "ui/dialogs.h"
#include "ui/frmMain.h"
#include "web/weblinks.h"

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

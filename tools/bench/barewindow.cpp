// The yardstick for start-up: a plain Qt main window of the same size, title
// and menu bar, with one label, doing nothing else.
#include "core/product.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QLatin1String(kProductCaption));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto* client = new QWidget(&window);
    client->setFixedSize(620, 367);
    auto* label = new QLabel(QStringLiteral("Name"), client);
    label->move(160, 136);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}

// The floor for a PDF on the command line: a bare offscreen QGuiApplication
// program that writes a one-line PDF with QPdfWriter.
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("Tavrin reading"));
    return painter.end() ? 0 : 1;
}

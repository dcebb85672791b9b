// Runs the single-instance guard alone, for the process tests, and prints what
// happens, one line each:
//   tavrin-instance-probe FOLDER [--spawn-child] [FILE]
// "first" (then "child PID" and "file HEX" for each path handed over),
// "running", "handed" or "not handed".
#include "shell/singleinstance.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

namespace {

void Print(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return 2;
    LocalInstanceGuard guard(args.takeFirst());
    const bool spawnChild = args.removeAll(QStringLiteral("--spawn-child")) > 0;
    const QString file = args.value(0);
    if (!guard.Claim()) {
        if (file.isEmpty())
            Print("running");
        else
            Print(guard.HandOver(file) ? "handed" : "not handed");
        return 0;
    }
    Print("first");
    if (spawnChild) {
        // Stands for a browser started from the program that outlives it.
        qint64 pid = 0;
        QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("60")}, QString(), &pid);
        Print("child " + QByteArray::number(pid));
    }
    guard.Listen([](const QString& path) { Print("file " + path.toUtf8().toHex()); });
    return app.exec();
}

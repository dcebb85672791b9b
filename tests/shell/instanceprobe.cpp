// Runs the single-instance guard alone, for the process tests, and prints what
// happens, one line each:
//   tavrin-instance-probe FOLDER [--spawn-child] [--refuse] [--end-unanswered] [FILE]
// "first" (then "child PID", and "file HEX" for each path handed over, with
// " HEX HEX" for its launch tokens when it has any), "running", "handed",
// "ended" or "not handed: WHY". A later start passes DESKTOP_STARTUP_ID and
// XDG_ACTIVATION_TOKEN on. The file's name is taken as the bytes given.
// With --refuse the first instance answers every hand-over that it could not
// take the file; with --end-unanswered it ends as it reads the first one,
// without an answer, as an instance that is closing does.
#include "shell/singleinstance.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

void Print(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    LocalInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    bool spawnChild = false;
    bool refuse = false;
    bool endUnanswered = false;
    HandedFile file;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--spawn-child") == 0)
            spawnChild = true;
        else if (std::strcmp(argv[i], "--refuse") == 0)
            refuse = true;
        else if (std::strcmp(argv[i], "--end-unanswered") == 0)
            endUnanswered = true;
        else
            file.path = argv[i];
    }
    const ClaimResult claim = guard.Claim();
    if (claim.status == ClaimResult::Status::Unknown) {
        Print("unknown: " + claim.problem.toUtf8());
        return 0;
    }
    if (claim.status == ClaimResult::Status::Running) {
        if (file.path.isEmpty()) {
            Print("running");
            return 0;
        }
        file.startupId = qgetenv("DESKTOP_STARTUP_ID");
        file.activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
        const HandOverResult result = guard.HandOver(file);
        if (result.status == HandOverResult::Status::Taken)
            Print("handed");
        else if (result.status == HandOverResult::Status::InstanceEnded)
            Print("ended");
        else
            Print("not handed: " + result.problem.toUtf8());
        return 0;
    }
    Print("first");
    if (spawnChild) {
        // Stands for a browser started from the program that outlives it.
        qint64 pid = 0;
        QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("60")}, QString(), &pid);
        Print("child " + QByteArray::number(pid));
    }
    guard.Listen([refuse, endUnanswered](const HandedFile& handed) {
        QByteArray line = "file " + handed.path.toHex();
        if (!handed.startupId.isEmpty() || !handed.activationToken.isEmpty())
            line += ' ' + handed.startupId.toHex() + ' ' + handed.activationToken.toHex();
        Print(line);
        if (endUnanswered)
            ::_exit(0);
        return !refuse;
    });
    return app.exec();
}

// Reader benchmark: how long opening a file takes and how much memory it
// needs, for hostile files such as a multi-gigabyte one without any CR.
//   tavrin-loadfile FILE...
#include "files/readingfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <sys/resource.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    for (const QString& path : app.arguments().mid(1)) {
        QElapsedTimer timer;
        timer.start();
        const ReadingFileResult result = LoadReadingFile(path);
        const qint64 micros = timer.nsecsElapsed() / 1000;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        out << path << ": status " << int(result.status) << ", " << micros << " us, peak RSS "
            << usage.ru_maxrss / 1024 << " MiB\n";
    }
    return 0;
}

#include "cli/output.h"

#include "cli/standardstreams.h"
#include "core/language.h"
#include "core/text.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace {

void Say(const QString& line) {
    const QByteArray bytes = VisibleText(line).toUtf8() + '\n';
    // Standard error may be gone; nothing more can be said then.
    (void)WriteToDescriptor(STDERR_FILENO, "tavrin: " + bytes);
}

} // namespace

int ReportFailure(const QString& what) {
    Say(what);
    return 1;
}

int ReportWrongUse(const QString& what) {
    //: Ends a message about wrong use; %1 is what is wrong. 'tavrin --help' is a command.
    Say(Translated("ReadingCommand", "%1 (see 'tavrin --help')").arg(what));
    return 2;
}

QString AboutFile(const QString& file, const QString& reason) {
    //: A message about a file: %1 is the file's name, %2 what is wrong with it.
    return Translated("ReadingCommand", "%1: %2").arg(file, reason);
}

QString StandardOutputName() {
    //: Names standard output in messages where a file's name would stand.
    return Translated("ReadingCommand", "standard output");
}

int WriteToDescriptor(int fd, const QByteArray& bytes) {
    if (StandardStreamWasClosed(fd))
        return EBADF;
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        done += written;
    }
    return 0;
}

#pragma once

// Settings files in the states that used to hold start-up: the lock QSettings
// takes beside the file made something it cannot take, or the file itself
// huge or endless.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Puts one kind of trouble in place for the settings file at a path:
// "lock folder", "lock fifo", "lock zero" (a link to /dev/zero), "lock live"
// (held by this process until it ends), "lock live shared" (the same, held
// shared, as a reader would), "huge" (a sparse file of hugeSize bytes) or "zero"
// (the file itself a link to /dev/zero). True when it is in place.
inline bool MakeSettingsTrouble(const QString& trouble, const QByteArray& settings,
                                qint64 hugeSize) {
    const QByteArray lock = settings + ".lock";
    if (trouble == QLatin1String("lock folder"))
        return ::mkdir(lock.constData(), 0700) == 0;
    if (trouble == QLatin1String("lock fifo"))
        return ::mkfifo(lock.constData(), 0600) == 0;
    if (trouble == QLatin1String("lock zero"))
        return ::symlink("/dev/zero", lock.constData()) == 0;
    if (trouble.startsWith(QLatin1String("lock live"))) {
        // Held the kernel's way, as a live writer or reader holds it, for as
        // long as this process lives.
        const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        const int how = trouble.endsWith(QLatin1String("shared")) ? LOCK_SH : LOCK_EX;
        return fd >= 0 && ::flock(fd, how | LOCK_NB) == 0;
    }
    if (trouble == QLatin1String("huge")) {
        QFile file(QFile::decodeName(settings));
        return file.open(QIODevice::Append) && file.resize(hugeSize);
    }
    if (trouble == QLatin1String("zero")) {
        QFile::remove(QFile::decodeName(settings));
        return ::symlink("/dev/zero", settings.constData()) == 0;
    }
    return false;
}

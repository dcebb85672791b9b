#include "shell/settingsstore.h"

#include "core/product.h"
#include "shell/inireader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folder of the native store that holds the application's file: the product's name.
constexpr const char* kOrganization = kProductName;
// The lock beside the file, named as QSettings names its own.
const char kLockSuffix[] = ".lock";
// Room kept for the file beyond its present size when checking ahead.
constexpr qint64 kRoomToGrow = 4096;

// QSettings reads '/' and '\' in a key as group separators. Escaping them
// (and '%', so the escape stays reversible) keeps any key one key.
QString EscapedKey(const QString& key) {
    QString escaped;
    escaped.reserve(key.size());
    for (const QChar c : key) {
        if (c == QLatin1Char('%'))
            escaped += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            escaped += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            escaped += QLatin1String("%5C");
        else
            escaped += c;
    }
    return escaped;
}

// The bytes of a regular file of at most `bound` bytes; an empty text when
// there is no file. Never waits on the open (a FIFO there would block it) and
// never reads past the bound, so a huge or endless file costs nothing.
std::optional<QByteArray> ReadBounded(const QByteArray& path, qint64 bound) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    struct stat info {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= bound) {
        QByteArray buffer(bound + 1, Qt::Uninitialized);
        qint64 done = 0;
        for (;;) {
            const ssize_t count = ::read(fd, buffer.data() + done, std::size_t(bound + 1 - done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                if (count == 0)
                    bytes = buffer.left(done);
                break;
            }
            done += count;
            // Grown past the bound since the look: treated as unreadable.
            if (done > bound)
                break;
        }
    }
    ::close(fd);
    return bytes;
}

// The lock beside the settings file: flock() on it, never waited for, so the
// kernel frees it with its holder however that ends, and no process number
// in it can make it look held. Anything else in its place (a folder, a FIFO,
// a link) makes the write fail at once. The file stays: removing it would let
// two writers lock two different files.
class SettingsLock {
public:
    explicit SettingsLock(const QByteArray& settingsPath) {
        const QByteArray path = settingsPath + kLockSuffix;
        m_fd = ::open(path.constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (m_fd < 0)
            return;
        struct stat info {};
        m_held = ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~SettingsLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    bool Held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

// Whether a file of `size` bytes can be made in a folder: writable, and with
// the room for it. An unnamed file, gone again when closed.
bool RoomFor(const QByteArray& folder, qint64 size) {
    int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    QByteArray named;
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
        // A file system without unnamed files: a named one, removed at once.
        named = folder + "/.tavrin-room-XXXXXX";
        fd = ::mkostemp(named.data(), O_CLOEXEC);
        if (fd >= 0)
            ::unlink(named.constData());
    }
    if (fd < 0)
        return false;
    const bool room = ::posix_fallocate(fd, 0, off_t(size)) == 0;
    ::close(fd);
    return room;
}

// QSettings reads and writes only files, and reads them whole, waiting on the
// lock when it writes. It is given a private copy of what we read within the
// bound, so it never meets the real file.
class ScratchSettings {
public:
    explicit ScratchSettings(const QByteArray& bytes) {
        if (!m_folder.isValid())
            return;
        QFile file(Path());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return;
        file.close();
        m_settings.emplace(Path(), QSettings::IniFormat);
        if (m_settings->status() != QSettings::NoError)
            m_settings.reset();
    }
    QSettings* Settings() { return m_settings ? &*m_settings : nullptr; }
    // The file as QSettings has written it.
    std::optional<QByteArray> Bytes() {
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError)
            return std::nullopt;
        return ReadBounded(QFile::encodeName(Path()), QtSettingsStore::kMaxSettingsBytes);
    }

private:
    QString Path() const { return m_folder.filePath(QStringLiteral("settings.conf")); }

    QTemporaryDir m_folder;
    std::optional<QSettings> m_settings;
};

} // namespace

QtSettingsStore QtSettingsStore::ForApplication(const QString& applicationName) {
    // Where QSettings keeps a user's native settings on this platform:
    // $XDG_CONFIG_HOME/ORGANIZATION/APPLICATION.conf, in its INI format.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return InFile(QString());
    return InFile(folder + QLatin1Char('/') + QLatin1String(kOrganization) + QLatin1Char('/') +
                  applicationName + QLatin1String(".conf"));
}

QtSettingsStore QtSettingsStore::InFile(const QString& path) {
    return QtSettingsStore(path);
}

std::optional<QString> QtSettingsStore::Read(const QString& section, const QString& key) {
    if (m_path.isEmpty())
        return std::nullopt;
    const auto bytes = ReadBounded(QFile::encodeName(m_path), kMaxSettingsBytes);
    if (!bytes)
        return std::nullopt;
    if (bytes->isEmpty())
        return QString();
    // Read from the bytes in memory: a copy on disk for QSettings to parse
    // would cost a start a folder made and removed.
    // QSettings names a key of a group "group/key", of no group just "key".
    const QString name = section.isEmpty()
                             ? EscapedKey(key)
                             : EscapedKey(section) + QLatin1Char('/') + EscapedKey(key);
    // Only text is ours; anything else (a list, a byte array) was not written by us.
    return IniTextValue(*bytes, name);
}

bool QtSettingsStore::Write(const QString& section, const QString& key, const QString& value) {
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).path()))
        return false;
    const QByteArray path = QFile::encodeName(m_path);
    const SettingsLock lock(path);
    if (!lock.Held())
        return false;
    const auto bytes = ReadBounded(path, kMaxSettingsBytes);
    if (!bytes)
        return false;
    ScratchSettings scratch(*bytes);
    QSettings* settings = scratch.Settings();
    if (!settings)
        return false;
    settings->beginGroup(EscapedKey(section));
    settings->setValue(EscapedKey(key), value);
    settings->endGroup();
    const auto written = scratch.Bytes();
    if (!written)
        return false;
    // Replaced whole, never left half written.
    QSaveFile file(m_path);
    return file.open(QIODevice::WriteOnly) && file.write(*written) == written->size() &&
           file.commit();
}

bool QtSettingsStore::CanWrite() {
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).path()))
        return false;
    const QByteArray path = QFile::encodeName(m_path);
    const SettingsLock lock(path);
    if (!lock.Held())
        return false;
    const auto bytes = ReadBounded(path, kMaxSettingsBytes);
    return bytes &&
           RoomFor(QFile::encodeName(QFileInfo(m_path).path()), bytes->size() + kRoomToGrow);
}

QString SettingsApplicationName() {
    // Before the application object exists (the kept language is read first)
    // the executable is found as Qt itself finds it.
    const QString path = QCoreApplication::instance()
                             ? QCoreApplication::applicationFilePath()
                             : QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString name = QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("tavrin") : name;
}

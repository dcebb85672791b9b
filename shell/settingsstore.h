#pragma once

#include <QString>

#include <optional>

// The per-user settings store: text values addressed by section and key under
// one application name.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored value, the empty text when there is none, nothing when the
    // store cannot be read.
    virtual std::optional<QString> Read(const QString& section, const QString& key) = 0;
    // True once the value is safely stored.
    virtual bool Write(const QString& section, const QString& key, const QString& value) = 0;
    // Whether a write would be kept if made now: the lock can be taken and
    // the place takes the file. Writes nothing.
    virtual bool CanWrite() = 0;
};

// QSettings in the native per-user place, or in one INI file. Never waits:
// a file that is not a regular one, or larger than kMaxSettingsBytes, cannot
// be read; a lock beside it (flock) that cannot be taken at once, or a
// folder that cannot be written, makes the write fail.
class QtSettingsStore : public SettingsStore {
public:
    static QtSettingsStore ForApplication(const QString& applicationName);
    static QtSettingsStore InFile(const QString& path);

    std::optional<QString> Read(const QString& section, const QString& key) override;
    bool Write(const QString& section, const QString& key, const QString& value) override;
    bool CanWrite() override;

    // The settings take a few dozen bytes; a file far beyond that is not ours.
    static constexpr qint64 kMaxSettingsBytes = 64 * 1024;

private:
    explicit QtSettingsStore(QString path) : m_path(std::move(path)) {}

    QString m_path;
};

// The application name of the program's settings: the executable's file name
// without its extension, so a renamed copy starts afresh.
QString SettingsApplicationName();

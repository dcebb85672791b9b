#include "shell/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

// Folder of the native store that holds the application's file.
const char kOrganization[] = "Tavrin";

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

// QSettings opens its file without checking what it is; a FIFO or a device
// there would hold up start-up for good.
std::unique_ptr<QSettings> Open(const QString& path) {
    const QFileInfo file(path);
    if (path.isEmpty() || (file.exists() && !file.isFile()))
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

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
    auto settings = Open(m_path);
    if (!settings)
        return std::nullopt;
    settings->beginGroup(EscapedKey(section));
    const QVariant value = settings->value(EscapedKey(key));
    settings->endGroup();
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    // Only text is ours; anything else (a list, a byte array) was not written by us.
    if (value.isValid() && value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool QtSettingsStore::Write(const QString& section, const QString& key, const QString& value) {
    auto settings = Open(m_path);
    if (!settings || settings->status() != QSettings::NoError || !settings->isWritable())
        return false;
    settings->beginGroup(EscapedKey(section));
    settings->setValue(EscapedKey(key), value);
    settings->endGroup();
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString SettingsApplicationName() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? QStringLiteral("tavrin") : name;
}

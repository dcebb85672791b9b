#include "shell/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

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

std::unique_ptr<QSettings> Open(const QString& application, const QString& path) {
    if (!path.isEmpty())
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QLatin1String(kOrganization), application);
}

} // namespace

QtSettingsStore QtSettingsStore::ForApplication(const QString& applicationName) {
    return QtSettingsStore(applicationName, QString());
}

QtSettingsStore QtSettingsStore::InFile(const QString& path) {
    return QtSettingsStore(QString(), path);
}

std::optional<QString> QtSettingsStore::Read(const QString& section, const QString& key) {
    auto settings = Open(m_application, m_path);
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
    auto settings = Open(m_application, m_path);
    if (settings->status() != QSettings::NoError || !settings->isWritable())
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

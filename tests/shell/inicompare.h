#pragma once

// What QSettings itself (IniFormat) reads from INI bytes, for checking the
// program's own reader against it: the test and the fuzz target share it.

#include "shell/inireader.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

// A value serialised by QDataStream, which the program's reader declines to
// decode: QSettings decodes it, so the two may differ there by design.
inline bool IsSerialisedValue(const QString& raw) {
    return raw.endsWith(QLatin1Char(')')) && (raw.startsWith(QLatin1String("@Variant(")) ||
                                              raw.startsWith(QLatin1String("@DateTime(")));
}

// Whether any value of the bytes is a serialised one. QSettings decodes those
// as it parses, and a hostile one can make it allocate without bound.
inline bool HasSerialisedValue(QByteArrayView bytes) {
    const auto entries = IniEntries(bytes);
    if (!entries)
        return bytes.contains("Variant(") || bytes.contains("DateTime(");
    for (const IniRawValue& value : *entries)
        if (IsSerialisedValue(value.text))
            return true;
    return false;
}

// QSettings' answers for the given names, as the program's store used to
// read them: nothing for an unreadable file or a value that is not text.
struct QtIniReading {
    bool readable = false;
    QStringList keys;
    QList<std::optional<QString>> values;
};

inline std::optional<QtIniReading>
ReadWithQSettings(const QByteArray& bytes, const QStringList& names, const QString& folder) {
    // A new name each time: QSettings keeps files it has parsed, and a file
    // of the same size rewritten within its clock's step would look unchanged.
    static int count = 0;
    const QString path = QDir(folder).filePath(QStringLiteral("compare-%1.ini").arg(++count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return std::nullopt;
    file.close();
    QtIniReading reading;
    {
        QSettings settings(path, QSettings::IniFormat);
        reading.readable = settings.status() == QSettings::NoError;
        if (reading.readable) {
            reading.keys = settings.allKeys();
            for (const QString& name : names) {
                // Listed keys only, as the store looked them up.
                const QVariant value =
                    reading.keys.contains(name) ? settings.value(name) : QVariant();
                if (value.isValid() && value.typeId() != QMetaType::QString)
                    reading.values.append(std::nullopt);
                else
                    reading.values.append(value.toString());
            }
        }
    }
    QFile::remove(path);
    return reading;
}

// The first name on which the program's reader and QSettings disagree, as a
// line to show; empty where they agree on every key QSettings lists and on
// each of `extraNames`.
inline QString IniDisagreement(const QByteArray& bytes, const QString& folder,
                               const QStringList& extraNames = {}) {
    const auto entries = IniEntries(bytes);
    QStringList names = extraNames;
    {
        const auto first = ReadWithQSettings(bytes, {}, folder);
        if (!first)
            return QStringLiteral("cannot write the file for QSettings");
        if (first->readable != entries.has_value())
            return QStringLiteral("readable: QSettings %1, ours %2")
                .arg(first->readable)
                .arg(entries.has_value());
        if (!first->readable)
            return QString();
        if (first->keys != entries->keys())
            return QStringLiteral("keys: QSettings [%1], ours [%2]")
                .arg(first->keys.join(QLatin1Char('|')), entries->keys().join(QLatin1Char('|')));
        names += first->keys;
    }
    const auto reading = ReadWithQSettings(bytes, names, folder);
    if (!reading)
        return QStringLiteral("cannot write the file for QSettings");
    const auto shown = [](const std::optional<QString>& value) {
        return value ? QStringLiteral("\"%1\"").arg(*value) : QStringLiteral("(not text)");
    };
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto raw = entries->value(names[i]);
        if (IsSerialisedValue(raw.text))
            continue;
        const std::optional<QString> ours = IniTextValue(bytes, names[i]);
        if (ours != reading->values[i])
            return QStringLiteral("key \"%1\": QSettings %2, ours %3")
                .arg(names[i], shown(reading->values[i]), shown(ours));
    }
    return QString();
}

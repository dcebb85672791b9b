#pragma once

#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <optional>

// Reads one value of a settings file in QSettings' INI format from the bytes
// themselves, giving what QSettings (IniFormat, Qt 6.4) gives for it, so a
// start needs no copy of the file on disk for QSettings to parse.
//
// `name` is the key as QSettings names it: "group/key", or "key" at the top.
// The value's text; the empty text where the file has no such key; nothing
// where the file cannot be read as settings (a group line without its "]")
// or the value is not text (a list, a byte array, a variant, a rectangle,
// a size or a point).
std::optional<QString> IniTextValue(QByteArrayView bytes, const QString& name);

// A value's text as unescaped from the file, before QSettings makes a value
// of it, and whether a comma outside quotes made it a list.
struct IniRawValue {
    QString text;
    bool list = false;
};

// Every key of the file by the name QSettings gives it, a key met again
// taking the later value; nothing where QSettings finds the file unreadable.
std::optional<QMap<QString, IniRawValue>> IniEntries(QByteArrayView bytes);

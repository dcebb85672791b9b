#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <vector>

// JSON written with its members in the order given, which is the order
// scripts and people read them in (QJsonObject would sort them), indented
// four blanks a level.

struct JsonMember {
    const char* key;
    QByteArray value; // already written
};

// A single value as JSON writes it, escapes and all.
QByteArray JsonValue(const QJsonValue& value);

QByteArray JsonIndent(int depth);

// An object or an array whose members are already written, at this depth.
QByteArray JsonObject(const std::vector<JsonMember>& members, int depth);
QByteArray JsonArray(const std::vector<QByteArray>& items, int depth);

/*
 * Writes JSON with members in the caller's order: JsonValue escapes one value through Qt's writer,
 * and JsonObject and JsonArray join pieces already written, each member indented one level below
 * depth.
 */
#include "core/orderedjson.h"

#include <QJsonArray>
#include <QJsonDocument>

QByteArray JsonValue(const QJsonValue& value) {
    // Qt writes only whole documents, so the value goes into a one-item array and the brackets are
    // cut off: ["a"] becomes "a".
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray JsonIndent(int depth) {
    return QByteArray(4 * depth, ' ');
}

QByteArray JsonObject(const std::vector<JsonMember>& members, int depth) {
    QByteArray out = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += JsonIndent(depth + 1) + JsonValue(QLatin1String(members[i].key)) + ": " +
               members[i].value + (i + 1 < members.size() ? ",\n" : "\n");
    }
    return out + JsonIndent(depth) + '}';
}

QByteArray JsonArray(const std::vector<QByteArray>& items, int depth) {
    QByteArray out = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += JsonIndent(depth + 1) + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return out + JsonIndent(depth) + ']';
}

#include "core/readingreport.h"

#include "core/language.h"
#include "core/product.h"
#include "core/reading.h"
#include "core/signfields.h"
#include "core/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <vector>

std::optional<ReadingSummary> SummarizeReading(const QString& name, int lineCount) {
    if (lineCount < 0 || lineCount > kLargestLineCount)
        return std::nullopt;
    const std::optional<SignIndex> sign = ComputeAscendant(std::int16_t(lineCount));
    if (!sign)
        return std::nullopt;
    return ReadingSummary{TrimBlanks(name), lineCount, *sign};
}

std::optional<int> LineCountFromText(const QString& text) {
    for (int count = 0; count <= kLargestLineCount; ++count) {
        if (text == QString::number(count))
            return count;
    }
    return std::nullopt;
}

QString ReadingTitle(const ReadingSummary& reading) {
    return Translated("ReadingReport", "%1 reading for %2")
        .arg(QLatin1String(kProductName), VisibleText(reading.name));
}

QString LineCountText(int lineCount) {
    return (lineCount == 1 ? Translated("ReadingReport", "%1 line")
                           : Translated("ReadingReport", "%1 lines"))
        .arg(lineCount);
}

QString ReadingHeading(const ReadingSummary& reading) {
    return QStringLiteral("%1 (%2): %3")
        .arg(ReadingTitle(reading), LineCountText(reading.lineCount), SignName(reading.sign));
}

QByteArray ReadingAsText(const ReadingSummary& reading) {
    const SignProfile* row = GetSignProfile(reading.sign);
    if (!row)
        return QByteArray();
    QString text = ReadingHeading(reading) + QLatin1Char('\n');
    int page = -1;
    for (int field = 0; field < kSignFieldCount; ++field) {
        const SignField& facts = kSignFields[std::size_t(field)];
        if (facts.page != page) {
            page = facts.page;
            text += QLatin1Char('\n') + PageTitle(page) + QLatin1Char('\n');
        }
        text +=
            FieldCaption(field) + QLatin1String(": ") + FieldValue(*row, field) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

namespace {

// One member of a JSON object: its key and its value, already written.
struct JsonMember {
    const char* key;
    QByteArray value;
};

// A value as JSON writes it, escapes and all.
QByteArray JsonValue(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray Indent(int depth) {
    return QByteArray(4 * depth, ' ');
}

// An object with its members in the order given, which is the order scripts
// and people read them in; QJsonObject would sort them.
QByteArray JsonObject(const std::vector<JsonMember>& members, int depth) {
    QByteArray out = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += Indent(depth + 1) + JsonValue(QLatin1String(members[i].key)) + ": " +
               members[i].value + (i + 1 < members.size() ? ",\n" : "\n");
    }
    return out + Indent(depth) + '}';
}

} // namespace

QByteArray ReadingAsJson(const ReadingSummary& reading) {
    const SignProfile* row = GetSignProfile(reading.sign);
    if (!row)
        return QByteArray();
    QByteArray fields = "[\n";
    for (int field = 0; field < kSignFieldCount; ++field) {
        const SignField& facts = kSignFields[std::size_t(field)];
        fields +=
            Indent(2) +
            JsonObject(
                {
                    {"key", JsonValue(QLatin1String(facts.key))},
                    {"page", JsonValue(PageTitle(facts.page))},
                    {"caption", JsonValue(FieldCaption(field))},
                    {"value", JsonValue(FieldValue(*row, field))},
                },
                2) +
            (field + 1 < kSignFieldCount ? ",\n" : "\n");
    }
    fields += Indent(1) + ']';
    // The documented order: the scalars first, then the fields.
    return JsonObject(
               {
                   {"name", JsonValue(reading.name)},
                   {"lines", JsonValue(reading.lineCount)},
                   {"sign", JsonValue(QLatin1String(row->EnglishName))},
                   {"fields", fields},
               },
               0) +
           '\n';
}

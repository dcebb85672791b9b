#include "core/readingreport.h"

#include "core/language.h"
#include "core/orderedjson.h"
#include "core/product.h"
#include "core/reading.h"
#include "core/signfields.h"
#include "core/text.h"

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

QByteArray ReadingAsJson(const ReadingSummary& reading) {
    const SignProfile* row = GetSignProfile(reading.sign);
    if (!row)
        return QByteArray();
    std::vector<QByteArray> fields;
    for (int field = 0; field < kSignFieldCount; ++field) {
        const SignField& facts = kSignFields[std::size_t(field)];
        fields.push_back(JsonObject(
            {
                {"key", JsonValue(QLatin1String(facts.key))},
                {"page", JsonValue(PageTitle(facts.page))},
                {"caption", JsonValue(FieldCaption(field))},
                {"value", JsonValue(FieldValue(*row, field))},
            },
            2));
    }
    // The documented order: the scalars first, then the fields.
    return JsonObject(
               {
                   {"name", JsonValue(reading.name)},
                   {"lines", JsonValue(reading.lineCount)},
                   {"sign", JsonValue(QLatin1String(row->EnglishName))},
                   {"language", JsonValue(Language::Code())},
                   {"fields", JsonArray(fields, 1)},
               },
               0) +
           '\n';
}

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
    //: A reading's title. %1 is the product's name (Tavrin), %2 the person's name.
    return Translated("ReadingReport", "%1 reading for %2")
        .arg(QLatin1String(kProductName), VisibleText(reading.name));
}

QString LineCountText(int lineCount) {
    //: How many lines were counted on the little finger; %n is the count (0 to 11).
    return Translated("ReadingReport", "%n line(s)", nullptr, lineCount);
}

QString ReadingHeading(const ReadingSummary& reading) {
    //: The first line of a reading as text. %1 is the title ("Tavrin reading for
    //: Asha"), %2 the count of lines ("4 lines"), %3 the ascendant sign's name.
    return Translated("ReadingReport", "%1 (%2): %3")
        .arg(ReadingTitle(reading), LineCountText(reading.lineCount), SignName(reading.sign));
}

CaptionedText CaptionedValue(const QString& caption, const QString& value) {
    //: A field of a reading on one line, as text and on the page (where the
    //: caption and what surrounds it are bold). %1 is the field's caption
    //: ("Vedic Name"), %2 its value ("Makara").
    const QString pattern = Translated("ReadingReport", "%1: %2");
    CaptionedText result;
    const qsizetype captionAt = pattern.indexOf(QLatin1String("%1"));
    const qsizetype valueAt = pattern.indexOf(QLatin1String("%2"));
    if (captionAt < 0 || valueAt < 0) {
        result.text = caption + value;
        result.captionLength = int(caption.size());
        return result;
    }
    result.text = pattern;
    // Right to left, so the first position stays where it was found.
    if (captionAt < valueAt) {
        result.text.replace(valueAt, 2, value).replace(captionAt, 2, caption);
        // The caption with the punctuation that leads to the value.
        result.captionLength = int(valueAt - 2 + caption.size());
    } else {
        result.text.replace(captionAt, 2, caption).replace(valueAt, 2, value);
        result.captionStart = int(captionAt - 2 + value.size());
        result.captionLength = int(result.text.size()) - result.captionStart;
    }
    return result;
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
            CaptionedValue(FieldCaption(field), FieldValue(*row, field)).text + QLatin1Char('\n');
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

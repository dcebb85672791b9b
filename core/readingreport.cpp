#include "core/readingreport.h"

#include "core/language.h"
#include "core/product.h"
#include "core/reading.h"
#include "core/signfields.h"
#include "core/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

std::optional<ReadingSummary> SummarizeReading(const QString& name, int lineCount) {
    if (lineCount < 0 || lineCount > kLargestLineCount)
        return std::nullopt;
    const std::optional<SignIndex> sign = ComputeAscendant(std::int16_t(lineCount));
    if (!sign)
        return std::nullopt;
    return ReadingSummary{TrimBlanks(name), lineCount, *sign};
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
    QJsonArray fields;
    for (int field = 0; field < kSignFieldCount; ++field) {
        const SignField& facts = kSignFields[std::size_t(field)];
        fields.append(QJsonObject{
            {QStringLiteral("key"), QLatin1String(facts.key)},
            {QStringLiteral("page"), PageTitle(facts.page)},
            {QStringLiteral("caption"), FieldCaption(field)},
            {QStringLiteral("value"), FieldValue(*row, field)},
        });
    }
    const QJsonObject object{
        {QStringLiteral("name"), reading.name},
        {QStringLiteral("lines"), reading.lineCount},
        {QStringLiteral("sign"), QLatin1String(row->EnglishName)},
        {QStringLiteral("fields"), fields},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

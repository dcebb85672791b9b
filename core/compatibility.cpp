/*
 * Decides how two ascendant signs regard each other from the profile table's lists, and renders a
 * reading for two as text or JSON. RegardOf reads one direction and Summarize folds both
 * directions into a PairSummary. MakeReadingForTwo runs both for two ReadingSummary values, and
 * the text and JSON writers read that struct together with each sign's profile row. Sentences come
 * out in the chosen language, while the JSON uses English sign names and the fixed keys from
 * RegardKey and SummaryKey.
 */
#include "core/compatibility.h"

#include "core/language.h"
#include "core/orderedjson.h"
#include "core/product.h"
#include "core/signfields.h"
#include "core/signprofile.h"
#include "core/text.h"

#include <QStringList>

namespace {

// The lists hold English names separated by ", ", as the table writes them.
bool Lists(const char* list, SignIndex sign) {
    const SignProfile* named = GetSignProfile(sign);
    // A null list or a sign with no profile row lists nothing. After the list is split on ", ",
    // only a whole entry equal to the English name matches, so "Leo, Virgo" contains Virgo but not
    // "Vir".
    if (!list || !named)
        return false;
    const QStringList names = QString::fromLatin1(list).split(QStringLiteral(", "));
    return names.contains(QLatin1String(named->EnglishName));
}

} // namespace

Regard RegardOf(SignIndex from, SignIndex to) {
    const SignProfile* row = GetSignProfile(from);
    // A from-sign outside the table regards every sign as Unlisted; a to-sign outside it fails
    // inside Lists and also comes out Unlisted.
    if (!row)
        return Regard::Unlisted;
    // Compatible is tried first, so a sign that appears in both of a row's lists counts as
    // compatible.
    if (Lists(row->CompatibleWith, to))
        return Regard::Compatible;
    if (Lists(row->NotCompatibleWith, to))
        return Regard::NotCompatible;
    return Regard::Unlisted;
}

PairSummary Summarize(Regard firstToSecond, Regard secondToFirst) {
    // Equal verdicts map straight to Both, BothNot or Neither.
    if (firstToSecond == secondToFirst) {
        switch (firstToSecond) {
        case Regard::Compatible:
            return PairSummary::Both;
        case Regard::NotCompatible:
            return PairSummary::BothNot;
        case Regard::Unlisted:
            return PairSummary::Neither;
        }
    }
    // For unequal verdicts, OneWay needs one Compatible and the other Unlisted, and every other
    // pair is Mixed. For example, (Compatible, Unlisted) gives OneWay, while (NotCompatible,
    // Unlisted) and (Compatible, NotCompatible) give Mixed.
    const bool oneCompatible =
        firstToSecond == Regard::Compatible || secondToFirst == Regard::Compatible;
    const bool oneSilent = firstToSecond == Regard::Unlisted || secondToFirst == Regard::Unlisted;
    return oneCompatible && oneSilent ? PairSummary::OneWay : PairSummary::Mixed;
}

const char* RegardKey(Regard regard) {
    switch (regard) {
    case Regard::Compatible:
        return "compatible";
    case Regard::NotCompatible:
        return "notCompatible";
    case Regard::Unlisted:
        return "unlisted";
    }
    // Reached only for a value outside the enum's three members.
    return "unlisted";
}

const char* SummaryKey(PairSummary summary) {
    switch (summary) {
    case PairSummary::Both:
        return "both";
    case PairSummary::OneWay:
        return "oneWay";
    case PairSummary::Neither:
        return "neither";
    case PairSummary::BothNot:
        return "bothNot";
    case PairSummary::Mixed:
        return "mixed";
    }
    // Reached only for a value outside the enum's five members.
    return "mixed";
}

QString RegardText(SignIndex from, SignIndex to, Regard regard) {
    // The text starts with a null source, so a regard outside the three cases yields an empty
    // string rather than a sentence.
    MarkedText text{};
    switch (regard) {
    case Regard::Compatible:
        //: %1 and %2 are two signs' names: %1's profile names %2 among its compatible signs.
        text = Mark("ReadingForTwo", "%1 lists %2 as compatible.");
        break;
    case Regard::NotCompatible:
        //: %1 and %2 are two signs' names: %1's profile names %2 among its incompatible signs.
        text = Mark("ReadingForTwo", "%1 lists %2 as not compatible.");
        break;
    case Regard::Unlisted:
        //: %1 and %2 are two signs' names: %1's profile names %2 in neither of its two lists.
        text = Mark("ReadingForTwo", "%1 names %2 in neither of its lists.");
        break;
    }
    // Translated turns the marked source into the chosen language, and the two sign names are
    // filled in afterwards, first the from-sign and then the to-sign.
    return text.source ? Translated(text).arg(SignName(from), SignName(to)) : QString();
}

QString SummaryText(PairSummary summary) {
    switch (summary) {
    case PairSummary::Both:
        return Translated("ReadingForTwo", "Compatible both ways: each sign lists the other.");
    case PairSummary::OneWay:
        return Translated(
            "ReadingForTwo",
            "Compatible one way only: one sign lists the other, which does not list it back.");
    case PairSummary::Neither:
        return Translated("ReadingForTwo", "Neither sign lists the other.");
    case PairSummary::BothNot:
        return Translated("ReadingForTwo",
                          "Not compatible both ways: each sign lists the other as not compatible.");
    case PairSummary::Mixed:
        return Translated("ReadingForTwo", "Mixed: the two signs' lists disagree.");
    }
    return QString();
}

ReadingForTwo MakeReadingForTwo(const ReadingSummary& first, const ReadingSummary& second) {
    // summary starts as a placeholder and is then computed from the two directions just stored.
    ReadingForTwo pair{first, second, RegardOf(first.sign, second.sign),
                       RegardOf(second.sign, first.sign), PairSummary::Neither};
    pair.summary = Summarize(pair.firstToSecond, pair.secondToFirst);
    return pair;
}

QString ReadingForTwoTitle(const ReadingForTwo& pair) {
    //: A reading for two's title. %1 is the product's name (Tavrin), %2 and %3
    //: the two people's names.
    return Translated("ReadingForTwo", "%1 reading for %2 and %3")
        .arg(QLatin1String(kProductName), VisibleText(pair.first.name),
             VisibleText(pair.second.name));
}

QByteArray ReadingForTwoAsText(const ReadingForTwo& pair) {
    const SignProfile* firstRow = GetSignProfile(pair.first.sign);
    const SignProfile* secondRow = GetSignProfile(pair.second.sign);
    // An unknown sign on either side gives an empty byte array rather than a partial text.
    if (!firstRow || !secondRow)
        return QByteArray();
    // Layout: two heading lines, a blank line, the first-to-second sentence, the second-to-first
    // sentence, the summary, and then one captioned block per person, each preceded by a blank
    // line.
    QString text = ReadingHeading(pair.first) + QLatin1Char('\n') + ReadingHeading(pair.second) +
                   QStringLiteral("\n\n");
    text += RegardText(pair.first.sign, pair.second.sign, pair.firstToSecond) + QLatin1Char('\n');
    text += RegardText(pair.second.sign, pair.first.sign, pair.secondToFirst) + QLatin1Char('\n');
    text += SummaryText(pair.summary) + QLatin1Char('\n');
    // The field is looked up by name once, and both people print that same field from their own
    // rows.
    const int love = FieldNumber("loveAndDomesticLife");
    for (const ReadingSummary* person : {&pair.first, &pair.second}) {
        // The loop walks pointers to the two summaries, so each person's row is chosen by
        // comparing the pointer with &pair.first.
        const SignProfile* row = person == &pair.first ? firstRow : secondRow;
        //: Heads one person's love text in a reading for two. %1 is the field's
        //: caption ("Love And Domestic Life"), %2 the person's name, %3 their sign.
        text += QLatin1Char('\n') +
                Translated("ReadingForTwo", "%1 (%2, %3)")
                    .arg(FieldCaption(love), VisibleText(person->name), SignName(person->sign)) +
                QLatin1Char('\n') + FieldValue(*row, love) + QLatin1Char('\n');
    }
    // The whole text is encoded to UTF-8 once, at the end.
    return text.toUtf8();
}

QByteArray ReadingForTwoAsJson(const ReadingForTwo& pair) {
    const SignProfile* firstRow = GetSignProfile(pair.first.sign);
    const SignProfile* secondRow = GetSignProfile(pair.second.sign);
    // As for the text form, an unknown sign on either side gives an empty result.
    if (!firstRow || !secondRow)
        return QByteArray();
    const auto person = [](const ReadingSummary& reading, const SignProfile& row) {
        // lines is the count as stored, and sign is the English name rather than the translated
        // one, so scripts see the same value in every language.
        return JsonObject({{"name", JsonValue(reading.name)},
                           {"lines", JsonValue(reading.lineCount)},
                           {"sign", JsonValue(QLatin1String(row.EnglishName))}},
                          2);
    };
    const auto direction = [](const SignProfile& from, const SignProfile& to, Regard regard) {
        return JsonObject({{"from", JsonValue(QLatin1String(from.EnglishName))},
                           {"to", JsonValue(QLatin1String(to.EnglishName))},
                           {"verdict", JsonValue(QLatin1String(RegardKey(regard)))}},
                          2);
    };
    // The trailing numbers follow each value's depth: 0 for the top object, 1 for its two arrays
    // and 2 for the objects inside them. A newline is appended after the closing brace.
    return JsonObject(
               {
                   {"language", JsonValue(Language::Code())},
                   {"people",
                    JsonArray({person(pair.first, *firstRow), person(pair.second, *secondRow)}, 1)},
                   {"directions", JsonArray({direction(*firstRow, *secondRow, pair.firstToSecond),
                                             direction(*secondRow, *firstRow, pair.secondToFirst)},
                                            1)},
                   {"summary", JsonValue(QLatin1String(SummaryKey(pair.summary)))},
               },
               0) +
           '\n';
}

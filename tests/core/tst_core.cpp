/*
 * Checks the core layer against fixed expectations. It covers the ascendant rule that turns a line
 * count into a sign, including 16-bit overflow, and how a Reading stores a typed name and keeps
 * its sign when the count fails. The sign profile table's short fields are compared text for text,
 * while its five prose fields are checked for length, characters, sentence count and second-person
 * voice. Further slots check the field metadata table, the languages built into the resources and
 * translated plural forms. Language::Select changes what later calls return, so pluralForms puts
 * English back after each row.
 */
#include "core/ascendant.h"
#include "core/language.h"
#include "core/reading.h"
#include "core/readingreport.h"
#include "core/signfields.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cstring>

namespace {

// The fields that are not prose, in field order.
const int kShortFields[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                            11, 12, 13, 18, 19, 21, 22, 23, 24, 25, 26};
// The 22 short fields out of field numbers 0 to 26; the other five numbers are kProseFields.
constexpr int kShortCount = int(sizeof kShortFields / sizeof kShortFields[0]);

// Expected text for each sign's short fields, with one row per sign in index order. Column i holds
// field kShortFields[i], so column 2 is field 2, the English name, and column 14 is field 18.
// Columns 14 and 15 (fields 18 and 19) are the two sign lists that tst_compatibility's pairs
// follow: Aries names Aquarius in the first, but Aquarius names Aries in neither.
const char* const kExpectedShort[kSignCount][kShortCount] = {
    {"Mesha",
     "Mars",
     "Aries",
     "Fire",
     "The Ram",
     "Red, Brown, Copper",
     "Movable",
     "Male",
     "Barren",
     "Kshatriya",
     "Dwara",
     "Mineral (Dhatu)",
     "Head",
     "Short",
     "Leo, Sagittarius, Gemini, Aquarius, Libra",
     "Scorpio, Pisces, Cancer",
     "Monday, Tuesday",
     "9, 1",
     "East",
     "Red, Brown, Copper",
     "Coral",
     "Night"},
    {"Vrishabha",
     "Venus",
     "Taurus",
     "Earth",
     "The Bull",
     "White",
     "Fixed",
     "Female",
     "Semi-Fruitful",
     "Vaisya",
     "Bahya",
     "Vegetable (Moola)",
     "Face",
     "Short",
     "Cancer, Virgo, Scorpio, Capricorn, Pisces",
     "Gemini, Aquarius, Libra",
     "Thursday, Friday",
     "2, 8",
     "South",
     "Pink, Green",
     "Diamond",
     "Night"},
    {"Mithuna",
     "Mercury",
     "Gemini",
     "Air",
     "The Twins",
     "Green",
     "Mixed",
     "Female",
     "Barren",
     "Sudra",
     "Garbha",
     "Animal (Jeeva)",
     "Shoulders",
     "Even",
     "Aries, Leo, Libra, Sagittarius, Aquarius",
     "Taurus, Virgo, Capricorn",
     "Monday, Wednesday",
     "3, 7",
     "West",
     "Yellow, Purple, Blue",
     "Emerald",
     "Night"},
    {"Kataka",
     "Moon",
     "Cancer",
     "Water",
     "The Crab",
     "Pink",
     "Movable",
     "Female",
     "Fruitful",
     "Brahmana",
     "Dwara",
     "Mineral (Dhatu)",
     "Chest",
     "Even",
     "Virgo, Scorpio, Capricorn, Pisces, Taurus",
     "Aries, Leo, Sagittarius",
     "Monday, Thursday",
     "2, 7, 9",
     "North",
     "White, Red, Yellow",
     "Pearl",
     "Night"},
    {"Simha",
     "Sun",
     "Leo",
     "Fire",
     "The Lion",
     "White",
     "Fixed",
     "Male",
     "Barren",
     "Kshatriya",
     "Bahya",
     "Vegetable (Moola)",
     "Heart & Stomach",
     "Tall",
     "Libra, Sagittarius, Aquarius, Aries, Gemini",
     "Scorpio, Pisces, Cancer",
     "Sunday, Monday",
     "1, 4, 5, 9",
     "East",
     "Orange, Red, Green",
     "Ruby",
     "Day"},
    {"Kanya",
     "Mercury",
     "Virgo",
     "Earth",
     "The Virgin",
     "Multicolored",
     "Mixed",
     "Female",
     "Barren",
     "Vaisya",
     "Garbha",
     "Animal (Jeeva)",
     "Abdomen",
     "Tall",
     "Scorpio, Capricorn, Pisces, Cancer",
     "Gemini, Aquarius, Libra",
     "Wednesday, Friday",
     "2, 3, 5, 6",
     "South",
     "Green",
     "Emerald",
     "Day"},
    {"Thula",
     "Venus",
     "Libra",
     "Air",
     "The Balance",
     "Black",
     "Movable",
     "Male",
     "Semi-Fruitful",
     "Sudra",
     "Dwara",
     "Mineral (Dhatu)",
     "Lower Abdomen & Groin",
     "Tall",
     "Sagittarius, Aquarius, Aries, Gemini, Leo",
     "Taurus, Virgo, Capricorn",
     "Friday, Wednesday, Thursday",
     "1, 2, 4",
     "West",
     "White, Green, Yellow",
     "Diamond",
     "Day"},
    {"Vrischika",
     "Mars",
     "Scorpio",
     "Water",
     "The Scorpion",
     "Reddish Brown",
     "Fixed",
     "Female",
     "Fruitful",
     "Brahmana",
     "Bahya",
     "Vegetable (Moola)",
     "External Genitalia",
     "Tall",
     "Capricorn, Pisces, Taurus, Cancer, Virgo",
     "Aries, Leo, Sagittarius",
     "Monday, Tuesday, Thursday",
     "3, 7, 9",
     "North",
     "Brown, Red, Yellow, White",
     "Coral",
     "Day"},
    {"Dhanus",
     "Jupiter",
     "Sagittarius",
     "Fire",
     "The Archer",
     "Yellowish brown",
     "Mixed",
     "Male",
     "Semi-Fruitful",
     "Kshatriya",
     "Garbha",
     "Animal (Jeeva)",
     "Thighs",
     "Even",
     "Aquarius, Aries, Gemini, Leo, Libra",
     "Scorpio, Pisces, Cancer",
     "Sunday, Thursday",
     "3, 5, 6, 8",
     "East",
     "Yellow, Gray, Brown",
     "Yellow Sapphire",
     "Night"},
    {"Makara",
     "Saturn",
     "Capricorn",
     "Earth",
     "The Crocodile",
     "Multicolored",
     "Movable",
     "Female",
     "Barren",
     "Vaisya",
     "Dwara",
     "Mineral (Dhatu)",
     "Knees",
     "Even",
     "Pisces, Taurus, Cancer, Virgo, Scorpio",
     "Gemini, Aquarius, Libra",
     "Saturday, Wednesday",
     "6, 8, 9",
     "South",
     "Black, Blue",
     "Blue Sapphire",
     "Night"},
    {"Kumbha",
     "Saturn",
     "Aquarius",
     "Air",
     "The Water Carrier",
     "Deep Brown",
     "Fixed",
     "Male",
     "Semi-Fruitful",
     "Sudra",
     "Bahya",
     "Vegetable (Moola)",
     "Calves",
     "Short",
     "Aquarius, Libra, Gemini",
     "Taurus, Virgo, Capricorn",
     "Thursday, Friday, Saturday",
     "2, 3, 7, 9",
     "West",
     "Blue, Black",
     "Blue Sapphire",
     "Day"},
    {"Meena",
     "Jupiter",
     "Pisces",
     "Water",
     "The Double Fish",
     "Blue",
     "Mixed",
     "Female",
     "Fruitful",
     "Brahmana",
     "Garbha",
     "Animal (Jeeva)",
     "Feet",
     "Short",
     "Taurus, Cancer, Virgo, Scorpio, Capricorn",
     "Aries, Leo, Sagittarius",
     "Thursday, Monday, Tuesday",
     "1, 3, 4",
     "North",
     "Pink, Cream",
     "Yellow Sapphire",
     "Day"},
};

// Field numbers of the prose texts, in the slot order that kProseLength, kSentences and
// proseRules_data share: Looks, Nature, CareerAndFinance, LoveAndDomesticLife, Health.
const int kProseFields[] = {14, 15, 16, 17, 20};

// Target length of each prose text; a text may differ by 10%.
const int kProseLength[kSignCount][5] = {
    {185, 883, 175, 210, 123}, {191, 685, 282, 140, 84},  {127, 652, 227, 216, 108},
    {136, 619, 186, 220, 166}, {137, 716, 215, 321, 124}, {131, 855, 126, 150, 81},
    {150, 769, 157, 184, 93},  {103, 811, 257, 276, 110}, {167, 515, 240, 297, 155},
    {107, 726, 166, 324, 93},  {221, 626, 195, 177, 155}, {154, 699, 231, 293, 131},
};

// Sentence count range of each prose field.
const int kSentences[5][2] = {{2, 5}, {11, 16}, {2, 5}, {3, 6}, {2, 4}};

// Splits prose at whitespace that follows . ! or ? The lookbehind keeps the mark on its own
// sentence, and SkipEmptyParts drops empty pieces, so "You lead. Your drive shows!" gives two
// sentences. The expression is static, so it is built once.
QStringList Sentences(const QString& text) {
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    return text.split(end, Qt::SkipEmptyParts);
}

} // namespace

// The slots run in declaration order. readingStartsEmpty and shortFields rely on no slot before
// them touching CurrentReading or the selected language.
class TestCore : public QObject {
    Q_OBJECT
private slots:
    void ascendantTable_data();
    void ascendantTable();
    void ascendantOverflow_data();
    void ascendantOverflow();
    void everyCountGivesADifferentSign();

    void nameCapture_data();
    void nameCapture();
    void readingStartsEmpty();
    void failedCountKeepsSignButStoresName_data();
    void failedCountKeepsSignButStoresName();

    void shortFields_data();
    void shortFields();
    void noRowOutsideTable_data();
    void noRowOutsideTable();
    void proseRules_data();
    void proseRules();
    void proseVoice();
    void fixedProsePassages();
    void fieldNumbersFollowMemberOrder();
    void fieldTable();

    void pluralForms_data();
    void pluralForms();
    void shippedLanguagesAreTheTranslatedOnes();
};

void TestCore::ascendantTable_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("sign");
    // The expected signs follow 13 × count + 5 taken modulo 12, which reduces to (count + 5) mod
    // 12. For example, 0 lines gives 5, 7 lines gives 0 and 11 lines gives 4.
    const int signs[12] = {5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4};
    for (int n = 0; n < 12; ++n)
        QTest::addRow("%d lines", n) << n << signs[n];
}

void TestCore::ascendantTable() {
    QFETCH(int, count);
    QFETCH(int, sign);
    // ComputeAscendant takes a 16-bit count and returns a result that may be empty; every count in
    // this table gives one.
    const auto result = ComputeAscendant(std::int16_t(count));
    QVERIFY(result.has_value());
    QCOMPARE(int(*result), sign);
}

void TestCore::ascendantOverflow_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("sign");
    // 2520 * 13 + 5 = 32765 is the largest count that fits; 2521 * 13 does not.
    QTest::newRow("largest") << 2520 << true << 5;
    QTest::newRow("product overflows") << 2521 << false << 0;
    // 32767 already overflows at the product, like any count above 2520.
    QTest::newRow("max int16") << 32767 << false << 0;
    // Negative counts keep the sign of C++'s remainder. -2520 × 13 = -32760 still fits, and -32755
    // % 12 = -7. -1 gives 13 × -1 + 5 = -8, and -8 % 12 = -8.
    QTest::newRow("smallest") << -2520 << true << -7;
    // -2521 × 13 = -32773 is below the 16-bit minimum.
    QTest::newRow("negative overflow") << -2521 << false << 0;
    QTest::newRow("min int16") << -32768 << false << 0;
    QTest::newRow("minus one") << -1 << true << -8;
}

void TestCore::ascendantOverflow() {
    QFETCH(int, count);
    QFETCH(bool, valid);
    QFETCH(int, sign);
    // Every count in these rows lies within int16, so the cast does not wrap. The sign is compared
    // only when a result is expected.
    const auto result = ComputeAscendant(std::int16_t(count));
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(int(*result), sign);
}

// Twelve consecutive counts give twelve distinct signs, so each sign comes from exactly one count
// in 0 to 11. The results are dereferenced unchecked because ascendantTable already shows these
// counts are valid.
void TestCore::everyCountGivesADifferentSign() {
    QSet<int> seen;
    for (int n = 0; n < 12; ++n)
        seen.insert(*ComputeAscendant(std::int16_t(n)));
    QCOMPARE(seen.size(), 12);
}

// Only spaces at the ends are removed. Tabs, inner spaces and letter case are kept, and a name of
// nothing but spaces becomes empty.
void TestCore::nameCapture_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("blanks around two words") << "  Ravi Kumar  "
                                             << "Ravi Kumar";
    QTest::newRow("only blanks") << "   "
                                 << "";
    QTest::newRow("inner blanks kept") << "a  b"
                                       << "a  b";
    QTest::newRow("tabs are not blanks") << "\tAsha\t"
                                         << "\tAsha\t";
    QTest::newRow("case kept") << " mIxEd"
                               << "mIxEd";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCore::nameCapture() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Reading reading;
    // Count 7 gives sign 0 by the ascendant rule, so every name here comes with a valid count.
    reading.Update(typed, QStringLiteral("7"));
    QCOMPARE(reading.Name(), stored);
    QCOMPARE(int(reading.Sign()), 0);
}

void TestCore::readingStartsEmpty() {
    Reading reading;
    QVERIFY(reading.Name().isEmpty());
    QCOMPARE(int(reading.Sign()), 0);
    // No earlier slot updates CurrentReading, so it is still in its starting state here.
    QVERIFY(CurrentReading().Name().isEmpty());
}

// Each count fails differently: text that is not a number, 40000 above the 16-bit maximum, 2521
// whose product 32773 overflows, and an empty string.
void TestCore::failedCountKeepsSignButStoresName_data() {
    QTest::addColumn<QString>("count");
    QTest::newRow("not a number") << "abc";
    QTest::newRow("beyond 16 bits") << "40000";
    QTest::newRow("rule overflows") << "2521";
    QTest::newRow("empty") << "";
}

void TestCore::failedCountKeepsSignButStoresName() {
    QFETCH(QString, count);
    Reading reading;
    // The first, valid update sets Leo, sign 4 from (11 + 5) mod 12. A kept sign can then be told
    // apart from the starting sign 0.
    reading.Update(QStringLiteral("First"), QStringLiteral("11")); // Leo
    reading.Update(QStringLiteral(" Second "), count);
    // The name is still stored, trimmed, even though its count fails.
    QCOMPARE(reading.Name(), QStringLiteral("Second"));
    QCOMPARE(int(reading.Sign()), 4);
}

void TestCore::shortFields_data() {
    QTest::addColumn<int>("sign");
    for (int s = 0; s < kSignCount; ++s)
        QTest::addRow("%s", kExpectedShort[s][2]) << s;
}

void TestCore::shortFields() {
    QFETCH(int, sign);
    const SignProfile* row = GetSignProfile(SignIndex(sign));
    QVERIFY(row);
    // The returned pointer is the table's own row, not a copy.
    QCOMPARE(row, &SignProfileTable[std::size_t(sign)]);
    for (int i = 0; i < kShortCount; ++i)
        QCOMPARE(SignProfileField(*row, kShortFields[i]), kExpectedShort[sign][i]);
    // Named members and field numbers address the same texts.
    QCOMPARE(row->VedicName, SignProfileField(*row, 0));
    QCOMPARE(row->BestPeriodOfActivity, SignProfileField(*row, 26));
    QCOMPARE(row->Health, SignProfileField(*row, 20));
    // The name readers see is translated from the English name itself.
    QCOMPARE(SignNameSource(SignIndex(sign)), kExpectedShort[sign][2]);
    // No slot before this one selects a language, so the translated name must come back as the
    // English text.
    QCOMPARE(SignName(SignIndex(sign)), QString::fromLatin1(kExpectedShort[sign][2]));
}

void TestCore::noRowOutsideTable_data() {
    QTest::addColumn<int>("sign");
    QTest::newRow("-1") << -1;
    QTest::newRow("12") << 12;
    QTest::newRow("200") << 200;
    QTest::newRow("min") << -32768;
}

void TestCore::noRowOutsideTable() {
    QFETCH(int, sign);
    // Each of -1, 12, 200 and -32768 gets no profile, no name source and an empty name.
    QVERIFY(!GetSignProfile(SignIndex(sign)));
    QVERIFY(!SignNameSource(SignIndex(sign)));
    QVERIFY(SignName(SignIndex(sign)).isEmpty());
}

void TestCore::proseRules_data() {
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("slot");
    const char* const names[5] = {"Looks", "Nature", "CareerAndFinance", "LoveAndDomesticLife",
                                  "Health"};
    // One row per sign and prose slot, named like Aries Looks.
    for (int s = 0; s < kSignCount; ++s)
        for (int f = 0; f < 5; ++f)
            QTest::addRow("%s %s", kExpectedShort[s][2], names[f]) << s << f;
}

void TestCore::proseRules() {
    QFETCH(int, sign);
    QFETCH(int, slot);
    const QString text = QString::fromLatin1(
        SignProfileField(SignProfileTable[std::size_t(sign)], kProseFields[slot]));
    const int target = kProseLength[sign][slot];
    // Integer division sets the bounds: Aries Nature's target of 883 allows 794 to 971 characters.
    QVERIFY2(text.size() >= target * 9 / 10 && text.size() <= target * 11 / 10,
             qPrintable(QStringLiteral("length %1, target %2").arg(text.size()).arg(target)));
    // Codes 32 to 126 exclude newlines and tabs, so each text is a single paragraph of printable
    // ASCII.
    for (QChar c : text)
        QVERIFY2(c.unicode() >= 32 && c.unicode() <= 126, "printable ASCII only, one paragraph");
    // There are no double spaces and no blank at either end, so sentences are separated by single
    // spaces.
    QVERIFY(!text.contains(QLatin1String("  ")));
    QCOMPARE(text.trimmed(), text);
    const int count = int(Sentences(text).size());
    // The count must fall within kSentences for the slot, for example 11 to 16 for Nature.
    QVERIFY2(count >= kSentences[slot][0] && count <= kSentences[slot][1],
             qPrintable(QStringLiteral("%1 sentences").arg(count)));
    // A text must end in . or !; a ? may end a sentence inside the text but not the text itself.
    QVERIFY(text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')));
}

void TestCore::proseVoice() {
    // Addressed to the reader: about five sentences in six open with You or Your.
    static const QRegularExpression second(QStringLiteral("^Your?\\b"));
    int total = 0;
    int you = 0;
    for (const SignProfile& row : SignProfileTable) {
        for (int field : kProseFields) {
            const QStringList parts = Sentences(QString::fromLatin1(SignProfileField(row, field)));
            int inText = 0;
            for (const QString& s : parts)
                inText += second.match(s).hasMatch() ? 1 : 0;
            // Each text needs more than half its sentences in that voice, so a five-sentence text
            // needs three. On failure the message shows the text.
            QVERIFY2(inText * 2 > parts.size(), SignProfileField(row, field));
            total += int(parts.size());
            you += inText;
        }
    }
    // Across all prose, 75% to 95% of sentences must open that way. Multiplying both sides keeps
    // the test in integers.
    QVERIFY2(you * 100 >= total * 75 && you * 100 <= total * 95,
             qPrintable(QStringLiteral("%1 of %2").arg(you).arg(total)));
}

void TestCore::fixedProsePassages() {
    // Pins exact passages: the opening of Aries's Nature text, an ampersand in Gemini's
    // CareerAndFinance text, and the two body parts written with &.
    QVERIFY(QByteArray(SignProfileTable[0].Nature)
                .startsWith("You are very independent and dynamic. "));
    QVERIFY(std::strchr(SignProfileTable[2].CareerAndFinance, '&'));
    QCOMPARE(SignProfileTable[4].PartOfTheBody, "Heart & Stomach");
    QCOMPARE(SignProfileTable[6].PartOfTheBody, "Lower Abdomen & Groin");
}

void TestCore::fieldNumbersFollowMemberOrder() {
    const SignProfile& aries = SignProfileTable[0];
    // Field numbers follow member order; 0, 13 and 26 are spot-checked against their named
    // members.
    QCOMPARE(SignProfileField(aries, 0), aries.VedicName);
    QCOMPARE(SignProfileField(aries, 13), aries.Physique);
    QCOMPARE(SignProfileField(aries, 26), aries.BestPeriodOfActivity);
    // 27 and -1, just past each end, give a null pointer rather than a field.
    QCOMPARE(SignProfileField(aries, 27), nullptr);
    QCOMPARE(SignProfileField(aries, -1), nullptr);
}

// Keys are a promise to scripts; pages run in order and none is empty.
void TestCore::fieldTable() {
    // Keys must be lowerCamelCase: a lowercase run, then words of one capital followed by
    // lowercase letters. Digits, underscores and two capitals in a row are refused, while
    // bestPeriodOfActivity passes.
    static const QRegularExpression camel(QStringLiteral("^[a-z][a-z]*([A-Z][a-z]+)*$"));
    QSet<QString> keys;
    QSet<QString> captions;
    int lastPage = 0;
    QList<int> perPage(kSignPageCount, 0);
    for (const SignField& field : kSignFields) {
        const QString key = QString::fromLatin1(field.key);
        QVERIFY2(camel.match(key).hasMatch(), field.key);
        keys.insert(key);
        captions.insert(QString::fromLatin1(field.caption));
        // Pages never go back and stay below kSignPageCount. A failed QVERIFY leaves the slot, so
        // perPage is indexed only with an in-range page.
        QVERIFY(field.page >= lastPage && field.page < kSignPageCount);
        lastPage = field.page;
        ++perPage[field.page];
    }
    // Keys and captions each give kSignFieldCount distinct texts, so no two fields share either.
    QCOMPARE(keys.size(), kSignFieldCount);
    QCOMPARE(captions.size(), kSignFieldCount);
    // A count of zero for any page would mean that page has no fields.
    QVERIFY(!perPage.contains(0));
    QCOMPARE(kSignFields[0].key, "vedicName");
    QCOMPARE(kSignFields[2].key, "englishName");
    QCOMPARE(kSignFields[12].key, "partOfTheBody");
    QCOMPARE(kSignFields[26].key, "bestPeriodOfActivity");
    QCOMPARE(kSignPageTitles[0], "Sign Characteristics");
    QCOMPARE(kSignPageTitles[6], "Lucky Features");
}

void TestCore::shippedLanguagesAreTheTranslatedOnes() {
    // English carries a translation of its own plural forms, but is no
    // language added to the program.
    const QStringList shipped = Language::Shipped();
    // The expected list runs in alphabetical order of language code and leaves out English.
    QCOMPARE(shipped,
             (QStringList{QStringLiteral("bn"), QStringLiteral("es"), QStringLiteral("hi"),
                          QStringLiteral("mr"), QStringLiteral("ta"), QStringLiteral("te")}));
    // The list the program is built with names exactly the translations it carries.
    QStringList carried;
    // Reads the translations built into the resources; QDir sorts these entries by name, the same
    // order as Shipped. Each file name loses its first seven and last three characters, leaving
    // the language code.
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files))
        carried << file.mid(7).chopped(3);
    // Dropping the English file keeps it out of the comparison with Shipped.
    carried.removeAll(QStringLiteral("en"));
    QCOMPARE(carried, shipped);
}

void TestCore::pluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("counted");
    // Written out as a reader sees them; the rule is each language's own.
    const auto row = [](const char* language, int count, const char* lines, const char* counted) {
        QTest::addRow("%s %d", language, count)
            << QString::fromLatin1(language) << count << QString::fromUtf8(lines)
            << QString::fromUtf8(counted);
    };
    // English uses the plural for 0 as well as for 2 and 11. Not every language covers every
    // count: ta stops at 2, and te and bn have only 1 and 2.
    row("en", 0, "0 lines", "0 lines counted on the Mercury (little) finger");
    row("en", 1, "1 line", "1 line counted on the Mercury (little) finger");
    row("en", 2, "2 lines", "2 lines counted on the Mercury (little) finger");
    row("en", 11, "11 lines", "11 lines counted on the Mercury (little) finger");
    row("hi", 0, "0 रेखाएँ", "बुध की उंगली (छोटी उंगली) पर 0 रेखाएँ गिनी गईं");
    row("hi", 1, "1 रेखा", "बुध की उंगली (छोटी उंगली) पर 1 रेखा गिनी गई");
    row("hi", 2, "2 रेखाएँ", "बुध की उंगली (छोटी उंगली) पर 2 रेखाएँ गिनी गईं");
    row("hi", 11, "11 रेखाएँ", "बुध की उंगली (छोटी उंगली) पर 11 रेखाएँ गिनी गईं");
    row("es", 0, "0 líneas", "0 líneas contadas en el dedo de Mercurio (meñique)");
    row("es", 1, "1 línea", "1 línea contada en el dedo de Mercurio (meñique)");
    row("es", 2, "2 líneas", "2 líneas contadas en el dedo de Mercurio (meñique)");
    row("es", 11, "11 líneas", "11 líneas contadas en el dedo de Mercurio (meñique)");
    row("ta", 0, "0 ரேகைகள்", "புதன் (சுண்டு) விரலில் 0 ரேகைகள் எண்ணப்பட்டன");
    row("ta", 1, "1 ரேகை", "புதன் (சுண்டு) விரலில் 1 ரேகை எண்ணப்பட்டது");
    row("ta", 2, "2 ரேகைகள்", "புதன் (சுண்டு) விரலில் 2 ரேகைகள் எண்ணப்பட்டன");
    row("te", 1, "1 రేఖ", "బుధ (చిటికెన) వేలుపై లెక్కించిన 1 రేఖ");
    row("te", 2, "2 రేఖలు", "బుధ (చిటికెన) వేలుపై లెక్కించిన 2 రేఖలు");
    row("bn", 1, "1টি রেখা", "বুধের আঙুলে (কড়ে আঙুলে) 1টি রেখা গোনা হয়েছে");
    row("bn", 2, "2টি রেখা", "বুধের আঙুলে (কড়ে আঙুলে) 2টি রেখা গোনা হয়েছে");
    row("mr", 0, "0 रेषा", "बुधाच्या बोटावर (करंगळीवर) 0 रेषा मोजल्या");
    row("mr", 1, "1 रेषा", "बुधाच्या बोटावर (करंगळीवर) 1 रेषा मोजली");
    row("mr", 2, "2 रेषा", "बुधाच्या बोटावर (करंगळीवर) 2 रेषा मोजल्या");
}

void TestCore::pluralForms() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, lines);
    QFETCH(QString, counted);
    // Selecting a language changes what LineCountText and Translated return for every later call.
    Language::Select(language);
    QCOMPARE(LineCountText(count), lines);
    // The printed page's line, looked up as the page does.
    QCOMPARE(Translated("ReadingPage", "%n line(s) counted on the Mercury (little) finger", nullptr,
                        count),
             counted);
    // English is put back so the next row and the slots after this one start from it.
    Language::Select(QStringLiteral("en"));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, without a GUI, before running the slots.
QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"

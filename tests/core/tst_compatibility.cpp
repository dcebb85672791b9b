// A reading for two reads the profile table's two lists and nothing else.
// The expectations below were written out from the lists as the table gives
// them, one row per ordered pair of signs, not computed by the code tested.

#include "core/compatibility.h"
#include "core/language.h"
#include "core/signprofile.h"

#include <QTest>

namespace {

// One expected row: two signs by English name, the regard of the first for the second, the regard
// back, and the summary key. All are kept as the text that RegardKey and SummaryKey must return.
struct PairRow {
    const char* first;
    const char* second;
    // This is compatible when the first sign's compatible list names the second, and notCompatible
    // when its other list does. Otherwise it is unlisted, as the readingForTwoText lines put it.
    const char* firstToSecond;
    const char* secondToFirst;
    const char* summary;
};

// Every ordered pair appears once, first sign outer and second inner in index order. Each
// unordered pair therefore shows up twice with its regards swapped: Taurus-Virgo is
// compatible/unlisted and Virgo-Taurus is unlisted/compatible. Each self-pair is unlisted except
// Aquarius-Aquarius, since Aquarius names itself. Both regards compatible give both, both
// notCompatible give bothNot, both unlisted give neither, and compatible beside unlisted gives
// oneWay.
const PairRow kPairs[] = {
    {"Aries", "Aries", "unlisted", "unlisted", "neither"},
    {"Aries", "Taurus", "unlisted", "unlisted", "neither"},
    {"Aries", "Gemini", "compatible", "compatible", "both"},
    {"Aries", "Cancer", "notCompatible", "notCompatible", "bothNot"},
    {"Aries", "Leo", "compatible", "compatible", "both"},
    {"Aries", "Virgo", "unlisted", "unlisted", "neither"},
    {"Aries", "Libra", "compatible", "compatible", "both"},
    {"Aries", "Scorpio", "notCompatible", "notCompatible", "bothNot"},
    {"Aries", "Sagittarius", "compatible", "compatible", "both"},
    {"Aries", "Capricorn", "unlisted", "unlisted", "neither"},
    {"Aries", "Aquarius", "compatible", "unlisted", "oneWay"},
    {"Aries", "Pisces", "notCompatible", "notCompatible", "bothNot"},
    {"Taurus", "Aries", "unlisted", "unlisted", "neither"},
    {"Taurus", "Taurus", "unlisted", "unlisted", "neither"},
    {"Taurus", "Gemini", "notCompatible", "notCompatible", "bothNot"},
    {"Taurus", "Cancer", "compatible", "compatible", "both"},
    {"Taurus", "Leo", "unlisted", "unlisted", "neither"},
    {"Taurus", "Virgo", "compatible", "unlisted", "oneWay"},
    {"Taurus", "Libra", "notCompatible", "notCompatible", "bothNot"},
    {"Taurus", "Scorpio", "compatible", "compatible", "both"},
    {"Taurus", "Sagittarius", "unlisted", "unlisted", "neither"},
    {"Taurus", "Capricorn", "compatible", "compatible", "both"},
    {"Taurus", "Aquarius", "notCompatible", "notCompatible", "bothNot"},
    {"Taurus", "Pisces", "compatible", "compatible", "both"},
    {"Gemini", "Aries", "compatible", "compatible", "both"},
    {"Gemini", "Taurus", "notCompatible", "notCompatible", "bothNot"},
    {"Gemini", "Gemini", "unlisted", "unlisted", "neither"},
    {"Gemini", "Cancer", "unlisted", "unlisted", "neither"},
    {"Gemini", "Leo", "compatible", "compatible", "both"},
    {"Gemini", "Virgo", "notCompatible", "notCompatible", "bothNot"},
    {"Gemini", "Libra", "compatible", "compatible", "both"},
    {"Gemini", "Scorpio", "unlisted", "unlisted", "neither"},
    {"Gemini", "Sagittarius", "compatible", "compatible", "both"},
    {"Gemini", "Capricorn", "notCompatible", "notCompatible", "bothNot"},
    {"Gemini", "Aquarius", "compatible", "compatible", "both"},
    {"Gemini", "Pisces", "unlisted", "unlisted", "neither"},
    {"Cancer", "Aries", "notCompatible", "notCompatible", "bothNot"},
    {"Cancer", "Taurus", "compatible", "compatible", "both"},
    {"Cancer", "Gemini", "unlisted", "unlisted", "neither"},
    {"Cancer", "Cancer", "unlisted", "unlisted", "neither"},
    {"Cancer", "Leo", "notCompatible", "notCompatible", "bothNot"},
    {"Cancer", "Virgo", "compatible", "compatible", "both"},
    {"Cancer", "Libra", "unlisted", "unlisted", "neither"},
    {"Cancer", "Scorpio", "compatible", "compatible", "both"},
    {"Cancer", "Sagittarius", "notCompatible", "notCompatible", "bothNot"},
    {"Cancer", "Capricorn", "compatible", "compatible", "both"},
    {"Cancer", "Aquarius", "unlisted", "unlisted", "neither"},
    {"Cancer", "Pisces", "compatible", "compatible", "both"},
    {"Leo", "Aries", "compatible", "compatible", "both"},
    {"Leo", "Taurus", "unlisted", "unlisted", "neither"},
    {"Leo", "Gemini", "compatible", "compatible", "both"},
    {"Leo", "Cancer", "notCompatible", "notCompatible", "bothNot"},
    {"Leo", "Leo", "unlisted", "unlisted", "neither"},
    {"Leo", "Virgo", "unlisted", "unlisted", "neither"},
    {"Leo", "Libra", "compatible", "compatible", "both"},
    {"Leo", "Scorpio", "notCompatible", "notCompatible", "bothNot"},
    {"Leo", "Sagittarius", "compatible", "compatible", "both"},
    {"Leo", "Capricorn", "unlisted", "unlisted", "neither"},
    {"Leo", "Aquarius", "compatible", "unlisted", "oneWay"},
    {"Leo", "Pisces", "notCompatible", "notCompatible", "bothNot"},
    {"Virgo", "Aries", "unlisted", "unlisted", "neither"},
    {"Virgo", "Taurus", "unlisted", "compatible", "oneWay"},
    {"Virgo", "Gemini", "notCompatible", "notCompatible", "bothNot"},
    {"Virgo", "Cancer", "compatible", "compatible", "both"},
    {"Virgo", "Leo", "unlisted", "unlisted", "neither"},
    {"Virgo", "Virgo", "unlisted", "unlisted", "neither"},
    {"Virgo", "Libra", "notCompatible", "notCompatible", "bothNot"},
    {"Virgo", "Scorpio", "compatible", "compatible", "both"},
    {"Virgo", "Sagittarius", "unlisted", "unlisted", "neither"},
    {"Virgo", "Capricorn", "compatible", "compatible", "both"},
    {"Virgo", "Aquarius", "notCompatible", "notCompatible", "bothNot"},
    {"Virgo", "Pisces", "compatible", "compatible", "both"},
    {"Libra", "Aries", "compatible", "compatible", "both"},
    {"Libra", "Taurus", "notCompatible", "notCompatible", "bothNot"},
    {"Libra", "Gemini", "compatible", "compatible", "both"},
    {"Libra", "Cancer", "unlisted", "unlisted", "neither"},
    {"Libra", "Leo", "compatible", "compatible", "both"},
    {"Libra", "Virgo", "notCompatible", "notCompatible", "bothNot"},
    {"Libra", "Libra", "unlisted", "unlisted", "neither"},
    {"Libra", "Scorpio", "unlisted", "unlisted", "neither"},
    {"Libra", "Sagittarius", "compatible", "compatible", "both"},
    {"Libra", "Capricorn", "notCompatible", "notCompatible", "bothNot"},
    {"Libra", "Aquarius", "compatible", "compatible", "both"},
    {"Libra", "Pisces", "unlisted", "unlisted", "neither"},
    {"Scorpio", "Aries", "notCompatible", "notCompatible", "bothNot"},
    {"Scorpio", "Taurus", "compatible", "compatible", "both"},
    {"Scorpio", "Gemini", "unlisted", "unlisted", "neither"},
    {"Scorpio", "Cancer", "compatible", "compatible", "both"},
    {"Scorpio", "Leo", "notCompatible", "notCompatible", "bothNot"},
    {"Scorpio", "Virgo", "compatible", "compatible", "both"},
    {"Scorpio", "Libra", "unlisted", "unlisted", "neither"},
    {"Scorpio", "Scorpio", "unlisted", "unlisted", "neither"},
    {"Scorpio", "Sagittarius", "notCompatible", "notCompatible", "bothNot"},
    {"Scorpio", "Capricorn", "compatible", "compatible", "both"},
    {"Scorpio", "Aquarius", "unlisted", "unlisted", "neither"},
    {"Scorpio", "Pisces", "compatible", "compatible", "both"},
    {"Sagittarius", "Aries", "compatible", "compatible", "both"},
    {"Sagittarius", "Taurus", "unlisted", "unlisted", "neither"},
    {"Sagittarius", "Gemini", "compatible", "compatible", "both"},
    {"Sagittarius", "Cancer", "notCompatible", "notCompatible", "bothNot"},
    {"Sagittarius", "Leo", "compatible", "compatible", "both"},
    {"Sagittarius", "Virgo", "unlisted", "unlisted", "neither"},
    {"Sagittarius", "Libra", "compatible", "compatible", "both"},
    {"Sagittarius", "Scorpio", "notCompatible", "notCompatible", "bothNot"},
    {"Sagittarius", "Sagittarius", "unlisted", "unlisted", "neither"},
    {"Sagittarius", "Capricorn", "unlisted", "unlisted", "neither"},
    {"Sagittarius", "Aquarius", "compatible", "unlisted", "oneWay"},
    {"Sagittarius", "Pisces", "notCompatible", "notCompatible", "bothNot"},
    {"Capricorn", "Aries", "unlisted", "unlisted", "neither"},
    {"Capricorn", "Taurus", "compatible", "compatible", "both"},
    {"Capricorn", "Gemini", "notCompatible", "notCompatible", "bothNot"},
    {"Capricorn", "Cancer", "compatible", "compatible", "both"},
    {"Capricorn", "Leo", "unlisted", "unlisted", "neither"},
    {"Capricorn", "Virgo", "compatible", "compatible", "both"},
    {"Capricorn", "Libra", "notCompatible", "notCompatible", "bothNot"},
    {"Capricorn", "Scorpio", "compatible", "compatible", "both"},
    {"Capricorn", "Sagittarius", "unlisted", "unlisted", "neither"},
    {"Capricorn", "Capricorn", "unlisted", "unlisted", "neither"},
    {"Capricorn", "Aquarius", "notCompatible", "notCompatible", "bothNot"},
    {"Capricorn", "Pisces", "compatible", "compatible", "both"},
    {"Aquarius", "Aries", "unlisted", "compatible", "oneWay"},
    {"Aquarius", "Taurus", "notCompatible", "notCompatible", "bothNot"},
    {"Aquarius", "Gemini", "compatible", "compatible", "both"},
    {"Aquarius", "Cancer", "unlisted", "unlisted", "neither"},
    {"Aquarius", "Leo", "unlisted", "compatible", "oneWay"},
    {"Aquarius", "Virgo", "notCompatible", "notCompatible", "bothNot"},
    {"Aquarius", "Libra", "compatible", "compatible", "both"},
    {"Aquarius", "Scorpio", "unlisted", "unlisted", "neither"},
    {"Aquarius", "Sagittarius", "unlisted", "compatible", "oneWay"},
    {"Aquarius", "Capricorn", "notCompatible", "notCompatible", "bothNot"},
    {"Aquarius", "Aquarius", "compatible", "compatible", "both"},
    {"Aquarius", "Pisces", "unlisted", "unlisted", "neither"},
    {"Pisces", "Aries", "notCompatible", "notCompatible", "bothNot"},
    {"Pisces", "Taurus", "compatible", "compatible", "both"},
    {"Pisces", "Gemini", "unlisted", "unlisted", "neither"},
    {"Pisces", "Cancer", "compatible", "compatible", "both"},
    {"Pisces", "Leo", "notCompatible", "notCompatible", "bothNot"},
    {"Pisces", "Virgo", "compatible", "compatible", "both"},
    {"Pisces", "Libra", "unlisted", "unlisted", "neither"},
    {"Pisces", "Scorpio", "compatible", "compatible", "both"},
    {"Pisces", "Sagittarius", "notCompatible", "notCompatible", "bothNot"},
    {"Pisces", "Capricorn", "compatible", "compatible", "both"},
    {"Pisces", "Aquarius", "unlisted", "unlisted", "neither"},
    {"Pisces", "Pisces", "unlisted", "unlisted", "neither"},
};

// Finds a sign's index by comparing the given text, case-sensitively, with each profile's English
// name in index order.
SignIndex SignNamed(const char* english) {
    for (SignIndex sign = 0; sign < kSignCount; ++sign) {
        // The sign stays below kSignCount, so GetSignProfile returns a row here, as shortFields
        // checks. qstrcmp gives 0 only for equal texts.
        if (qstrcmp(GetSignProfile(sign)->EnglishName, english) == 0)
            return sign;
    }
    // A name that matches no profile gives -1.
    return -1;
}

} // namespace

// QTest runs the private slots in declaration order. A slot named X_data fills a table of rows,
// and X then runs once per row, reading that row's columns through QFETCH.
class TestCompatibility : public QObject {
    Q_OBJECT

private slots:
    void everyPair_data();
    void everyPair();
    void summaryRule_data();
    void summaryRule();
    void readingForTwoText();
    void outsideTheTable();
};

void TestCompatibility::everyPair_data() {
    // The sign columns are int rather than SignIndex, and each value streamed below is cast to
    // int. QTest requires a streamed value to have exactly the column's registered type.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("firstToSecond");
    QTest::addColumn<QString>("secondToFirst");
    QTest::addColumn<QString>("summary");
    for (const PairRow& row : kPairs) {
        // Rows are named like Aries-Taurus, so a failure names the pair. The two regards and the
        // summary are widened from Latin-1 text to match the QString columns.
        QTest::addRow("%s-%s", row.first, row.second)
            << int(SignNamed(row.first)) << int(SignNamed(row.second))
            << QString::fromLatin1(row.firstToSecond) << QString::fromLatin1(row.secondToFirst)
            << QString::fromLatin1(row.summary);
    }
}

void TestCompatibility::everyPair() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, firstToSecond);
    QFETCH(QString, secondToFirst);
    QFETCH(QString, summary);
    // Only the sign on each side changes from row to row. The names and the middle 0 are the same
    // for every pair, so any difference between rows comes from the signs alone.
    const ReadingForTwo pair = MakeReadingForTwo({QStringLiteral("A"), 0, SignIndex(first)},
                                                 {QStringLiteral("B"), 0, SignIndex(second)});
    // Comparing keys rather than enum values also checks that RegardKey gives the table's text for
    // each regard.
    QCOMPARE(QLatin1String(RegardKey(pair.firstToSecond)), firstToSecond);
    QCOMPARE(QLatin1String(RegardKey(pair.secondToFirst)), secondToFirst);
    // The summary is read from the same pair, so it has to agree with the two regards checked just
    // above.
    QCOMPARE(QLatin1String(SummaryKey(pair.summary)), summary);
}

void TestCompatibility::summaryRule_data() {
    // The table holds no mixed pair; the rule still has to name one.
    QTest::addColumn<int>("one");
    QTest::addColumn<int>("other");
    QTest::addColumn<QString>("summary");
    // Regards travel through the rows as ints and are cast back to Regard in summaryRule, for the
    // same column-type reason as in everyPair_data.
    const int c = int(Regard::Compatible), n = int(Regard::NotCompatible),
              u = int(Regard::Unlisted);
    // A notCompatible regard beside a compatible one is mixed. So is notCompatible beside
    // unlisted: it is neither oneWay nor neither, and only compatible beside unlisted gives
    // oneWay.
    QTest::newRow("compatible, not") << c << n << "mixed";
    QTest::newRow("not, unlisted") << n << u << "mixed";
    // Unlisted first and compatible second still gives oneWay, so the summary does not depend on
    // which side lists the other. The table's Virgo-Taurus row shows the same order.
    QTest::newRow("unlisted, compatible") << u << c << "oneWay";
    QTest::newRow("not, not") << n << n << "bothNot";
}

void TestCompatibility::summaryRule() {
    QFETCH(int, one);
    QFETCH(int, other);
    QFETCH(QString, summary);
    // Summarize is called on two regards directly, with no signs, so the rule is checked apart
    // from the profile table.
    QCOMPARE(QLatin1String(SummaryKey(Summarize(Regard(one), Regard(other)))), summary);
}

void TestCompatibility::readingForTwoText() {
    // The text is translated, so English is selected before it is built; the expected lines below
    // are English.
    Language::Select(QStringLiteral("en"));
    // By the ascendant rule, 4 lines give Capricorn and 11 give Leo. The table has Capricorn-Leo
    // unlisted both ways with summary neither, which is what the three regard lines below say.
    const ReadingForTwo pair = MakeReadingForTwo(*SummarizeReading(QStringLiteral("Asha"), 4),
                                                 *SummarizeReading(QStringLiteral("Ravi"), 11));
    // Splitting on newline keeps empty lines, so the blank after the two headings is index 2.
    const QStringList lines = QString::fromUtf8(ReadingForTwoAsText(pair)).split(QLatin1Char('\n'));
    // Indices 0 to 5 hold the two headings, a blank line, the regard each way and the summary.
    // Index 6 is not checked.
    QCOMPARE(lines.mid(0, 6),
             (QStringList{QStringLiteral("Tavrin reading for Asha (4 lines): Capricorn"),
                          QStringLiteral("Tavrin reading for Ravi (11 lines): Leo"), QString(),
                          QStringLiteral("Capricorn names Leo in neither of its lists."),
                          QStringLiteral("Leo names Capricorn in neither of its lists."),
                          QStringLiteral("Neither sign lists the other.")}));
    // Index 7 heads Asha's love section with the field caption, her name and her sign. Index 8
    // must begin with You, and index 10 heads Ravi's section.
    QCOMPARE(lines.at(7), QStringLiteral("Love And Domestic Life (Asha, Capricorn)"));
    QVERIFY(lines.at(8).startsWith(QStringLiteral("You")));
    QCOMPARE(lines.at(10), QStringLiteral("Love And Domestic Life (Ravi, Leo)"));
}

void TestCompatibility::outsideTheTable() {
    // A sign index outside the table on either side reads as unlisted rather than failing: -1 as
    // the first sign, 12 as the second.
    QCOMPARE(RegardOf(-1, 0), Regard::Unlisted);
    QCOMPARE(RegardOf(0, 12), Regard::Unlisted);
    // One side with sign 12 gives empty text even though the other side is a valid sign 0.
    QVERIFY(
        ReadingForTwoAsText(MakeReadingForTwo({QString(), 0, 12}, {QString(), 0, 0})).isEmpty());
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestCompatibility)
#include "tst_compatibility.moc"

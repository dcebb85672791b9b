/*
 * Tests ScrambleText and UnscrambleText from files/scramble.h, together with the FromCodes and
 * ToCodes conversions. Scrambling adds an offset to each code, 17 in these expectations, and
 * reverses the order. Unscrambling subtracts the offset and also reverses. Any code that would
 * leave 0 to 255 is dropped. Each case is run through both the QByteArray and the QString
 * overload. The QString rows map each byte to the code point of the same value, and anything
 * beyond Latin-1 becomes '?'.
 */
#include "files/scramble.h"
#include "files/textcodes.h"

#include <QTest>

#include <initializer_list>

namespace {

QByteArray Codes(std::initializer_list<int> codes) {
    QByteArray bytes;
    for (int code : codes)
        bytes.append(static_cast<char>(code));
    return bytes;
}

QByteArray CodeRange(int first, int last) {
    QByteArray bytes;
    for (int code = first; code <= last; ++code)
        bytes.append(static_cast<char>(code));
    return bytes;
}

} // namespace

class TestScramble : public QObject {
    Q_OBJECT

private slots:
    void roundTripRestoresText_data();
    void roundTripRestoresText();
    void abcComesOutShiftedAndReversed();
    void codesLeavingTheByteRangeAreDropped_data();
    void codesLeavingTheByteRangeAreDropped();
    void everyByteSurvivesTheTextConversion();
    void charactersOutsideLatin1BecomeOneQuestionMark_data();
    void charactersOutsideLatin1BecomeOneQuestionMark();
};

void TestScramble::roundTripRestoresText_data() {
    QTest::addColumn<QByteArray>("codes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("abc") << QByteArray("abc");
    QTest::newRow("name with blanks") << QByteArray(" Mary Ann ");
    QTest::newRow("all printable") << CodeRange(32, 126);
    // 255 - ScrambleOffset is the highest code whose shifted value still fits in a byte, so no
    // code in this row is dropped.
    QTest::newRow("every code that fits") << CodeRange(0, 255 - ScrambleOffset);
}

void TestScramble::roundTripRestoresText() {
    QFETCH(QByteArray, codes);
    const QByteArray scrambled = ScrambleText(codes);
    // The sizes match only because none of these rows has a code that gets dropped.
    QCOMPARE(scrambled.size(), codes.size());
    QCOMPARE(UnscrambleText(scrambled), codes);

    // The same round trip through the QString overload, with the bytes first turned into
    // characters of equal value.
    const QString text = FromCodes(codes);
    QCOMPARE(UnscrambleText(ScrambleText(text)), text);
}

void TestScramble::abcComesOutShiftedAndReversed() {
    const QByteArray expected = Codes({'c' + 17, 'b' + 17, 'a' + 17});
    QCOMPARE(ScrambleText(QByteArray("abc")), expected);
    QCOMPARE(ScrambleText(QStringLiteral("abc")), QString::fromLatin1(expected));
}

void TestScramble::codesLeavingTheByteRangeAreDropped_data() {
    QTest::addColumn<bool>("scramble");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("scramble empty") << true << QByteArray() << QByteArray();
    // 238 + 17 = 255 is the last value that fits. 239 would give 256 and is dropped.
    QTest::newRow("scramble keeps 238") << true << Codes({238}) << Codes({255});
    // 239 is dropped, and the two kept letters come out shifted and in reverse order.
    QTest::newRow("scramble drops 239")
        << true << Codes({'a', 239, 'b'}) << Codes({'b' + 17, 'a' + 17});
    QTest::newRow("scramble drops 255") << true << Codes({255, 255}) << QByteArray();
    QTest::newRow("unscramble empty") << false << QByteArray() << QByteArray();
    QTest::newRow("unscramble keeps 17") << false << Codes({17}) << Codes({0});
    QTest::newRow("unscramble drops 16")
        << false << Codes({'x', 16, 'y'}) << Codes({'y' - 17, 'x' - 17});
    // 13 and 10 are below 17, so subtracting would go negative and both are dropped. Only 'x' - 17
    // is left.
    QTest::newRow("unscramble drops CR LF") << false << Codes({'x', 13, 10}) << Codes({'x' - 17});
    QTest::newRow("unscramble drops 0") << false << Codes({0}) << QByteArray();
}

void TestScramble::codesLeavingTheByteRangeAreDropped() {
    QFETCH(bool, scramble);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    QCOMPARE(scramble ? ScrambleText(input) : UnscrambleText(input), expected);
    const QString text = FromCodes(input);
    // The QString overload must drop the same codes, compared through FromCodes.
    QCOMPARE(scramble ? ScrambleText(text) : UnscrambleText(text), FromCodes(expected));
}

void TestScramble::everyByteSurvivesTheTextConversion() {
    const QByteArray all = CodeRange(0, 255);
    const QString text = FromCodes(all);
    QCOMPARE(text.size(), 256);
    // Every byte, including 0 and the codes from 128 to 255, becomes the character with the same
    // value.
    for (int code = 0; code < 256; ++code)
        QCOMPARE(text.at(code).unicode(), code);
    QCOMPARE(ToCodes(text), all);
}

void TestScramble::charactersOutsideLatin1BecomeOneQuestionMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codes");

    QTest::newRow("latin-1 letter") << QStringLiteral("Zo\u00EB") << QByteArray("Zo\xEB");
    QTest::newRow("beyond latin-1") << QStringLiteral("a\u0100b") << QByteArray("a?b");
    // The surrogate pair is one character and yields a single '?', not two.
    QTest::newRow("surrogate pair") << QStringLiteral("x\U0001F600y") << QByteArray("x?y");
    // A high surrogate with nothing after it still yields exactly one '?'.
    QTest::newRow("lone surrogate at end")
        << QStringLiteral("a") + QChar(0xD800) << QByteArray("a?");
}

void TestScramble::charactersOutsideLatin1BecomeOneQuestionMark() {
    QFETCH(QString, text);
    QFETCH(QByteArray, codes);
    QCOMPARE(ToCodes(text), codes);
}

QTEST_GUILESS_MAIN(TestScramble)
#include "tst_scramble.moc"

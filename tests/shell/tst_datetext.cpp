/*
 * Tests the fixed date form that DateText writes and ReadDateText reads: the locale chooses the
 * field order and separators, but the month is always an English three-letter name and the year
 * always has four digits. This lets text written under one locale be read back with no locale at
 * all. Each test method is a data-driven QTest slot whose table comes from its _data twin.
 */
#include "files/scramble.h"
#include "shell/datetext.h"

#include <QTest>

class TestDateText : public QObject {
    Q_OBJECT

private slots:
    void readsBackUnderEveryLocale();
    void followsTheLocalePattern_data();
    void followsTheLocalePattern();
    void refusesWhatIsNoDate_data();
    void refusesWhatIsNoDate();
};

void TestDateText::readsBackUnderEveryLocale() {
    // Day and month both 12 or under, the ends of the year, a leap day and years
    // that two digits would put in another century.
    const QList<QDate> dates = {QDate(2026, 1, 12), QDate(2026, 12, 31), QDate(2027, 1, 1),
                                QDate(2028, 2, 29), QDate(2000, 3, 5),   QDate(2069, 7, 4),
                                QDate(2070, 11, 9), QDate(1999, 12, 31)};
    // All locales Qt knows are used. The size check stops the loop from passing while it runs over
    // almost nothing.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 300);
    for (const QLocale& locale : locales) {
        for (const QDate& date : dates) {
            const QString text = DateText(date, locale);
            const QString where = locale.name() + QLatin1Char(' ') + text;
            // Plain ASCII survives the 8-bit scramble unchanged.
            for (const QChar c : text)
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, qPrintable(where));
            // The stored text goes through the scramble, so it must come back unchanged from a
            // round trip.
            QCOMPARE(UnscrambleText(ScrambleText(text)), text);
            // Read with no locale at all: whatever locale runs next reads the same date.
            QVERIFY2(ReadDateText(text) == date, qPrintable(where));
        }
    }
}

void TestDateText::followsTheLocalePattern_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // Only the field order and separators come from the locale. 12 January 2026 keeps the English
    // month under every row.
    QTest::newRow("en_US") << "en_US"
                           << "Jan/12/2026";
    QTest::newRow("en_GB") << "en_GB"
                           << "12/Jan/2026";
    QTest::newRow("de_DE") << "de_DE"
                           << "12.Jan.2026";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "2026/Jan/12";
    // Cyrillic, Arabic digits and marks, Korean literals: only the fields remain.
    QTest::newRow("ru_RU") << "ru_RU"
                           << "12.Jan.2026";
    QTest::newRow("ar_EG") << "ar_EG"
                           << "12/Jan/2026";
    // The literal dots and blanks after each field stay in place, the last one included.
    QTest::newRow("ko_KR") << "ko_KR"
                           << "2026. Jan. 12.";
}

void TestDateText::followsTheLocalePattern() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QCOMPARE(DateText(QDate(2026, 1, 12), QLocale(locale)), text);
}

void TestDateText::refusesWhatIsNoDate_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << "not a date";
    // A numeric month is refused, since only a month name tells the month from the day.
    QTest::newRow("numeric month") << "12/01/2026";
    // A two-digit year is refused, so 26 can never be read into another century.
    QTest::newRow("two-digit year") << "Jan/12/26";
    QTest::newRow("no such day") << "Feb/29/2026";
    QTest::newRow("day zero") << "Jan/0/2026";
    QTest::newRow("two months") << "Jan/Feb/12/2026";
    QTest::newRow("extra number") << "Jan/12/2026/1";
    // Month names must match in case exactly.
    QTest::newRow("other case") << "JAN/12/2026";
    QTest::newRow("long day") << "Jan/012/2026";
    // Only ASCII digits are accepted.
    QTest::newRow("other digits") << QStringLiteral("Jan/\u0661\u0662/2026");
}

void TestDateText::refusesWhatIsNoDate() {
    QFETCH(QString, text);
    QVERIFY(!ReadDateText(text).isValid());
}

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"

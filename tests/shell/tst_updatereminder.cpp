/*
 * Drives RunUpdateReminder against fake settings, message boxes, browser and clock, and against a
 * real QSettings file. The tests pin down when the reminder asks and what it writes. It asks only
 * when a readable recorded date lies 15 or more days from today in either direction. It records
 * today after any answer, or at once when no date is stored. Yes opens the download page only if
 * today's date could be kept.
 */
#include "tests/shell/fakes.h"

#include "files/scramble.h"
#include "shell/datetext.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSection = QStringLiteral("Settings");
// Compared exactly with the shown text, so the carriage return between the two sentences is part
// of what must match.
const QString kQuestion = QStringLiteral("There maybe an update to this software available\r"
                                         "Do you want to check for an update?");
const QDate kToday(2026, 3, 15);

// The stored key is scrambled like the value, so lookups in the fake store use this form, never
// the plain word.
QString Key() {
    return ScrambleText(QStringLiteral("Duration"));
}

QString Download() {
    return ProductSiteAddress() + QStringLiteral("/download-tavrin.html");
}

// Bundles one fresh set of fakes per test; run() hands them to the reminder by reference, so the
// fakes' logs and recorded calls stay readable afterwards.
struct Reminder {
    FakeSettingsStore settings;
    FakeMessageBoxes messages;
    RecordingBrowser browser;
    WebLinks web{browser};
    FixedClock clock;
    QLocale locale{QStringLiteral("en_GB")};

    void run() { RunUpdateReminder({settings, messages, web, clock, locale}); }
    // Gives an empty string when nothing is stored, otherwise the unscrambled value, so tests
    // compare plain date text.
    QString stored() const {
        const auto it = settings.values.find({kSection, Key()});
        return it == settings.values.end() ? QString() : UnscrambleText(it->second);
    }
};

} // namespace

class TestUpdateReminder : public QObject {
    Q_OBJECT

private slots:
    // Every table row counts days from kToday, so the fake clock's default day must be that date.
    void initTestCase() { QVERIFY(kToday == FixedClock().today); }
    void recordedDateDecides_data();
    void recordedDateDecides();
    void questionAsked();
    void answerThatCannotBeKept_data();
    void answerThatCannotBeKept();
    void unreadableStoreDoesNothing();
    void realStoreAcrossStarts();
};

void TestUpdateReminder::recordedDateDecides_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stored"); // as it lies in the store, scrambled
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("writes");

    const QLocale us(QStringLiteral("en_US"));
    // Written under en_GB, the same locale Reminder passes to the reminder.
    auto text = [](int days) {
        return ScrambleText(DateText(kToday.addDays(days), QLocale(QStringLiteral("en_GB"))));
    };
    const auto yes = QMessageBox::Yes;
    const auto no = QMessageBox::No;
    // Each case runs once with Yes and once with No; the answer only changes whether the browser
    // opens, not whether it asks or writes. Rows 14 and 15 days away on each side mark the
    // threshold.
    for (const auto answer : {yes, no}) {
        const char* a = answer == yes ? "yes" : "no";
        auto row = [&](const char* name) {
            return &QTest::newRow(
                qPrintable(QString::fromLatin1(name) + QLatin1Char(' ') + QLatin1String(a)));
        };
        *row("absent") << false << QString() << answer << false << true;
        // Codes below the shift unscramble to nothing.
        *row("unscrambles to empty")
            << true << QStringLiteral("\x05\x10") << answer << false << true;
        *row("today") << true << text(0) << answer << false << false;
        *row("14 days ago") << true << text(-14) << answer << false << false;
        *row("15 days ago") << true << text(-15) << answer << true << true;
        *row("14 days ahead") << true << text(14) << answer << false << false;
        *row("15 days ahead") << true << text(15) << answer << true << true;
        *row("a year ago") << true << text(-365) << answer << true << true;
        *row("unreadable") << true << ScrambleText(QStringLiteral("garbage")) << answer << false
                           << false;
        // Written under another locale's pattern: read the same way.
        *row("15 days ago, US pattern")
            << true << ScrambleText(DateText(kToday.addDays(-15), us)) << answer << true << true;
        *row("14 days ago, US pattern")
            << true << ScrambleText(DateText(kToday.addDays(-14), us)) << answer << false << false;
    }
}

void TestUpdateReminder::recordedDateDecides() {
    QFETCH(bool, present);
    QFETCH(QString, stored);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asks);
    QFETCH(bool, writes);
    Reminder r;
    // An absent row leaves the store without the key, which the reminder treats like a first
    // start.
    if (present)
        r.settings.values[{kSection, Key()}] = stored;
    r.messages.answers.push_back(answer);
    r.run();

    QCOMPARE(int(r.messages.shown.size()), asks ? 1 : 0);
    QCOMPARE(r.settings.log.count(QStringLiteral("write")), writes ? 1 : 0);
    // After a write the value must be today in the reminder's locale; otherwise a present value
    // must stay byte for byte as it was.
    if (writes)
        QCOMPARE(r.stored(), DateText(kToday, r.locale));
    else if (present)
        QCOMPARE((r.settings.values[{kSection, Key()}]), stored);
    // A question answered No, or no question at all, leaves the browser untouched.
    const bool opens = asks && answer == QMessageBox::Yes;
    QCOMPARE(r.browser.opened, opens ? QStringList{Download()} : QStringList());
}

void TestUpdateReminder::questionAsked() {
    Reminder r;
    // Thirty days back is well past the threshold, so the question is sure to be asked.
    r.settings.values[{kSection, Key()}] = ScrambleText(DateText(kToday.addDays(-30), r.locale));
    // Nothing is written before the answer.
    r.messages.whileShown = [&] { QCOMPARE(r.settings.log.count(QStringLiteral("write")), 0); };
    r.run();
    QCOMPARE(int(r.messages.shown.size()), 1);
    const auto& shown = r.messages.shown.front();
    QCOMPARE(shown.text, kQuestion);
    QCOMPARE(shown.icon, MessageBoxes::Icon::Information);
    QCOMPARE(shown.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(shown.defaultButton, QMessageBox::Yes);
    // The check on whether the store can be written comes after the read and before the question;
    // the write follows the answer.
    QCOMPARE(r.settings.log, QStringList({QStringLiteral("read"), QStringLiteral("check"),
                                          QStringLiteral("write")}));
    QCOMPARE(r.browser.opened, QStringList{Download()});
    // Only our one entry, under the scrambled key.
    QCOMPARE(int(r.settings.values.size()), 1);
    QCOMPARE(UnscrambleText(r.settings.values.begin()->first.second), QStringLiteral("Duration"));
}

void TestUpdateReminder::answerThatCannotBeKept_data() {
    QTest::addColumn<bool>("foundAhead");
    // Read-only folder, full disk, lock held: known before asking.
    QTest::newRow("found before the question") << true;
    // Failed only when written (the disk filled meanwhile).
    QTest::newRow("write fails after the answer") << false;
}

void TestUpdateReminder::answerThatCannotBeKept() {
    QFETCH(bool, foundAhead);
    Reminder r;
    const QString old = ScrambleText(DateText(kToday.addDays(-30), r.locale));
    r.settings.values[{kSection, Key()}] = old;
    // cannotWrite makes the check fail before any question, while writeFails makes the write
    // itself fail. Setting both covers each row: the first row stops at the check, the second gets
    // as far as the write.
    r.settings.cannotWrite = foundAhead;
    r.settings.writeFails = true;
    r.messages.answers.push_back(QMessageBox::Yes);
    r.run();
    // Asked only when the date could be kept; Yes opens nothing unless it was.
    QCOMPARE(int(r.messages.shown.size()), foundAhead ? 0 : 1);
    QCOMPARE(r.settings.log.count(QStringLiteral("write")), foundAhead ? 0 : 1);
    QVERIFY(r.browser.opened.isEmpty());
    QCOMPARE((r.settings.values[{kSection, Key()}]), old);
}

void TestUpdateReminder::unreadableStoreDoesNothing() {
    Reminder r;
    // A failed read stops the reminder before the check, the question or any write.
    r.settings.readFails = true;
    r.run();
    QVERIFY(r.messages.shown.empty());
    QCOMPARE(r.settings.log, QStringList{QStringLiteral("read")});
    QVERIFY(r.browser.opened.isEmpty());
}

void TestUpdateReminder::realStoreAcrossStarts() {
    // The real QSettings file, through several starts and a change of locale.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file lies inside the temporary folder, so it goes away with dir at the end of the test.
    auto settings = QtSettingsStore::InFile(dir.filePath(QStringLiteral("tavrin.conf")));
    FakeMessageBoxes messages;
    RecordingBrowser browser;
    WebLinks web(browser);
    FixedClock clock;
    // Each start moves the shared clock and passes a new locale, while settings, messages and
    // browser carry over from start to start.
    auto start = [&](int day, const char* locale) {
        clock.today = kToday.addDays(day);
        RunUpdateReminder({settings, messages, web, clock, QLocale(QLatin1String(locale))});
    };
    // Trace: day 0 is recorded. Days 14 and -14 are each 14 away and write nothing, so day 0 stays
    // stored. Day 15 asks and records 15. Day 29 is 14 after that and stays quiet. Day 30 asks
    // again.
    start(0, "en_US");  // first start: records only
    start(14, "en_GB"); // day and month would swap if read the other way
    start(-14, "ja_JP");
    QVERIFY(messages.shown.empty());
    start(15, "de_DE");
    QCOMPARE(int(messages.shown.size()), 1);
    start(29, "ar_EG"); // 14 days after it was asked
    QCOMPARE(int(messages.shown.size()), 1);
    start(30, "ru_RU");
    QCOMPARE(int(messages.shown.size()), 2);
    QCOMPARE(browser.opened, QStringList({Download(), Download()}));
}

QTEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"

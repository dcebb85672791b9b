/*
 * Tests how the tell-a-friend form becomes a web address and reaches the browser. Five typed
 * values go through MakeReferralRequest. ReferralAddress trims surrounding spaces and
 * percent-encodes each value as UTF-8, and ReferAFriend opens that address once through WebLinks,
 * returning an empty string. When a field is empty, blank or still its placeholder, ReferAFriend
 * returns the message for the first such field and opens nothing.
 */
#include "tests/fakes.h"
#include "web/tellafriend.h"
#include "web/weblinks.h"

#include <QTest>
#include <QUrlQuery>

namespace {

ReferralRequest Request(const QString& name, const QString& email, const QString& message,
                        const QString& friendName, const QString& friendEmail) {
    return MakeReferralRequest(name, email, message, friendName, friendEmail);
}

const auto Expected = ExpectedReferralAddress;

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

class TestTellAFriend : public QObject {
    Q_OBJECT
private slots:
    void addressEncodesEveryValue_data();
    void addressEncodesEveryValue();
    void addressReachesBrowserUnchanged();
    void missingFieldsRefused_data();
    void missingFieldsRefused();
};

void TestTellAFriend::addressEncodesEveryValue_data() {
    QTest::addColumn<ReferralRequest>("request");
    QTest::addColumn<QString>("address");

    // Even in plain input, '@' is encoded as %40.
    QTest::newRow("plain") << Request(QStringLiteral("Asha"), QStringLiteral("asha@mail.test"),
                                      QStringLiteral("Hello"), QStringLiteral("Ravi"),
                                      QStringLiteral("ravi@mail.test"))
                           << Expected("Asha", "asha%40mail.test", "Hello", "Ravi",
                                       "ravi%40mail.test");
    // Only surrounding spaces are trimmed. Inner double spaces stay as %20%20, and a leading tab
    // stays as %09.
    QTest::newRow("blanks trimmed, inner kept, tabs stay")
        << Request(QStringLiteral("  Asha  Rao "), QStringLiteral(" a@b.c"),
                   QStringLiteral("\tHi "), QStringLiteral("Ravi"), QStringLiteral("r@s.t  "))
        << Expected("Asha%20%20Rao", "a%40b.c", "%09Hi", "Ravi", "r%40s.t");
    // Query delimiters are encoded, so "&taf6=evil" inside the message stays part of that value
    // instead of adding an item.
    QTest::newRow("query delimiters are data")
        << Request(QStringLiteral("Tom & Jerry"), QStringLiteral("a+b@c.d"),
                   QStringLiteral("x=1#top?&taf6=evil"), QStringLiteral("50% off"),
                   QStringLiteral("e/f;g@h.i"))
        << Expected("Tom%20%26%20Jerry", "a%2Bb%40c.d", "x%3D1%23top%3F%26taf6%3Devil",
                    "50%25%20off", "e%2Ff%3Bg%40h.i");
    // A message that is the placeholder followed by a line break is not refused, as a row in the
    // missing-field data confirms, and the CR LF travels as %0D%0A.
    QTest::newRow("untouched message keeps its line break")
        << Request(QStringLiteral("Asha"), QStringLiteral("a@b.c"),
                   QStringLiteral("Your Message") + kCrLf, QStringLiteral("Ravi"),
                   QStringLiteral("r@s.t"))
        << Expected("Asha", "a%40b.c", "Your%20Message%0D%0A", "Ravi", "r%40s.t");
    // Non-ASCII letters are encoded as UTF-8 bytes, so é becomes %C3%A9.
    QTest::newRow("letters outside ASCII as UTF-8")
        << Request(QStringLiteral("Jos\u00e9"), QStringLiteral("a@b.c"),
                   QStringLiteral("\u0928\u092e\u0938\u094d\u0924\u0947"),
                   QStringLiteral("Zo\u00eb"), QStringLiteral("r@s.t"))
        << Expected("Jos%C3%A9", "a%40b.c",
                    "%E0%A4%A8%E0%A4%AE%E0%A4%B8%E0%A5%8D%E0%A4%A4%E0%A5%87", "Zo%C3%AB",
                    "r%40s.t");
    QTest::newRow("unreserved stay as typed")
        << Request(QStringLiteral("A-b_c.d~9"), QStringLiteral("a@b.c"), QStringLiteral("m"),
                   QStringLiteral("f"), QStringLiteral("r@s.t"))
        << Expected("A-b_c.d~9", "a%40b.c", "m", "f", "r%40s.t");
}

// Success is an empty return, with exactly this address opened once.
void TestTellAFriend::addressEncodesEveryValue() {
    QFETCH(ReferralRequest, request);
    QFETCH(QString, address);
    QCOMPARE(ReferralAddress(request), address);

    RecordingBrowser browser;
    WebLinks web(browser);
    QCOMPARE(ReferAFriend(request, web), QString());
    QCOMPARE(browser.opened, QStringList{address});
}

void TestTellAFriend::addressReachesBrowserUnchanged() {
    const QString name = QStringLiteral("Tom & Jerry+Co=#1 %41");
    const QString message = QStringLiteral("Line one") + kCrLf + QStringLiteral("caf\u00e9");
    const QString address = ReferralAddress(Request(
        name, QStringLiteral("a@b.c"), message, QStringLiteral("Ravi"), QStringLiteral("r@s.t")));
    // What the desktop opener hands on: the very bytes we composed.
    const QUrl url = AddressUrl(address);
    QVERIFY(url.isValid());
    QCOMPARE(url.toEncoded(), address.toUtf8());
    QCOMPARE(url.toString(QUrl::FullyEncoded), address);
    // And the page reads back exactly what was typed.
    const QUrlQuery query(url);
    // The query holds exactly six items, so no typed delimiter split a value. The "%41" in the
    // name reads back literally, showing that the percent sign was encoded.
    QCOMPARE(query.queryItems().size(), 6);
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), name);
    QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), message);
    QCOMPARE(query.queryItemValue(QStringLiteral("taf6"), QUrl::FullyDecoded),
             ProductSiteAddress() + QLatin1Char('/'));
}

// For each field, four kinds of input are refused with that field's message: empty, blanks, the
// placeholder, and the placeholder padded with spaces. The two rows with an empty message must be
// accepted.
void TestTellAFriend::missingFieldsRefused_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    const struct {
        ReferralField field;
        const char* message;
    } fields[] = {
        {ReferralField::SenderName, "Please Enter Your Name"},
        {ReferralField::SenderEmail, "Please Enter Your Email"},
        {ReferralField::ReferralMessage, "Please Enter Your Message"},
        {ReferralField::RecipientName, "Please Enter Your Friend's Name"},
        {ReferralField::RecipientEmail, "Please Enter Your Friend's Email"},
    };
    for (const auto& f : fields) {
        const QString placeholder = ReferralPlaceholder(f.field);
        const QByteArray tag = placeholder.toLatin1();
        const QString message = QString::fromLatin1(f.message);
        QTest::newRow(tag + " empty") << int(f.field) << QString() << message;
        QTest::newRow(tag + " blanks") << int(f.field) << QStringLiteral("   ") << message;
        QTest::newRow(tag + " placeholder") << int(f.field) << placeholder << message;
        QTest::newRow(tag + " padded placeholder")
            << int(f.field) << QLatin1String("  ") + placeholder + QLatin1Char(' ') << message;
    }
    QTest::newRow("placeholder differs in case")
        << int(ReferralField::SenderName) << QStringLiteral("your name") << QString();
    QTest::newRow("message placeholder with line break")
        << int(ReferralField::ReferralMessage) << QStringLiteral("Your Message") + kCrLf
        << QString();
}

void TestTellAFriend::missingFieldsRefused() {
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, message);

    QStringList texts = {QStringLiteral("Asha"), QStringLiteral("a@b.c"), QStringLiteral("Hi"),
                         QStringLiteral("Ravi"), QStringLiteral("r@s.t")};
    // The field's int value indexes texts, which follows MakeReferralRequest's argument order, so
    // ReferralField's values must keep that order.
    texts[field] = value;
    // Later fields are missing too: the first missing one is the one reported.
    for (int later = field + 1; later < texts.size(); ++later)
        texts[later] = message.isEmpty() ? texts[later] : QString();
    const ReferralRequest request = Request(texts[0], texts[1], texts[2], texts[3], texts[4]);

    RecordingBrowser browser;
    WebLinks web(browser);
    QCOMPARE(ReferAFriend(request, web), message);
    // An accepted request opens one address, and a refused one opens none.
    QCOMPARE(browser.opened.size(), message.isEmpty() ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestTellAFriend)
#include "tst_tellafriend.moc"

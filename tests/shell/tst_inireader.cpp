/*
 * Checks the program's INI reader, IniTextValue, against QSettings in IniFormat. Each row gives
 * INI bytes, a full key name and the expected text, or no value where QSettings holds something
 * other than text. readsAsQSettings first compares the reader with the row's expected answer. It
 * then asks IniDisagreement to compare it with what QSettings itself reads, for every key
 * QSettings lists plus the row's name.
 */
#include "shell/inireader.h"
#include "tests/shell/inicompare.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Lets QTest columns and QFETCH carry an optional text.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The expected answer for a value that is not text, such as a list, rect or byte array, and for a
// file that cannot be read at all.
const std::optional<QString> kNotText;

// Turns a UTF-8 literal into a QString, so rows with non-ASCII keys and values compare as Unicode.
std::optional<QString> Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

class TestIniReader : public QObject {
    Q_OBJECT

private slots:
    void readsAsQSettings_data();
    void readsAsQSettings();

private:
    // The folder where IniDisagreement writes its temporary files for QSettings.
    QTemporaryDir m_dir;
};

void TestIniReader::readsAsQSettings_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QString>>("expected");
    const QString language = QStringLiteral("Settings/Language");
    const QString k = QStringLiteral("S/k");
    const auto row = [](const char* name, const QByteArray& ini, const QString& key,
                        const std::optional<QString>& expected) {
        QTest::newRow(name) << ini << key << expected;
    };
    row("plain", "[Settings]\nLanguage=hi\n", language, Text("hi"));
    row("CRLF", "[Settings]\r\nLanguage=hi\r\n", language, Text("hi"));
    row("CR alone", "[Settings]\rLanguage=hi\r", language, Text("hi"));
    row("BOM", "\xef\xbb\xbf[Settings]\nLanguage=es\n", language, Text("es"));
    row("BOM before a first key", "\xef\xbb\xbfk=v\n", QStringLiteral("k"), Text("v"));
    // Once the BOM is dropped, the blank before the first key stays part of its name.
    row("BOM keeps a first key's blank", "\xef\xbb\xbf k=v\n", QStringLiteral(" k"), Text("v"));
    row("empty key", "=v\n", QString(), Text(""));
    // The line that starts with the second BOM does not open a group and has no equals sign. It is
    // passed over, so Language sits at the top level.
    row("second BOM is text", "\xef\xbb\xbf\xef\xbb\xbf[Settings]\nLanguage=es\n",
        QStringLiteral("Language"), Text("es"));
    row("comments and blanks", "; top\n\n  [Settings]  \n; Language=es\n  Language = hi ; end\n",
        language, Text("hi"));
    row("comment after group", "[Settings] ; note\nLanguage=hi\n", language, Text("hi"));
    row("semicolon ends a line", "[S]\nk=a;b\n", k, Text("a"));
    row("quoted marks and blanks", "[S]\nk= \" a;b=c, d \" \n", k, Text(" a;b=c, d "));
    row("quotes in the middle", "[S]\nk=a\"b c\"d \n", k, Text("ab cd "));
    row("quoted text spans lines", "[S]\nk=\"a\nb\"\n", k, Text("a\nb"));
    row("escapes", "[S]\nk=a\\tb\\x41\\101\\\"\\\\\\q\\?\\'\n", k, Text("a\tbAA\"\\?'"));
    // Hex digits build a 16-bit value, so 0x123456 keeps only 0x3456.
    row("hex wraps at 16 bits", "[S]\nk=\\x123456\n", k, QString(QChar(0x3456)));
    // \101 is octal 65, the letter A. 8 is no octal digit, so it stays as text.
    row("octal stops at 8", "[S]\nk=\\1018\n", k, Text("A8"));
    row("x without digits", "[S]\nk=\\xg\n", k, Text("g"));
    row("x at the end", "[S]\nk=a \\x", k, Text("a "));
    row("continued line", "[S]\nk=ab\\\ncd\n", k, Text("abcd"));
    row("continued line CRLF", "[S]\r\nk=ab\\\r\ncd\r\n", k, Text("abcd"));
    row("continued line LFCR", "[S]\nk=ab\\\n\rcd\n", k, Text("abcd"));
    row("trailing blanks dropped", "[S]\nk=ab \t \n", k, Text("ab"));
    row("blanks kept before a final backslash", "[S]\nk=ab  \\", k, Text("ab  "));
    row("blanks kept before an escape", "[S]\nk=ab \\n \n", k, Text("ab \n"));
    row("string mark", "[S]\nk=@String(a\\0b)\n", k,
        QStringLiteral("a") + QChar(0) + QLatin1Char('b'));
    row("double at", "[S]\nk=@@x\n", k, Text("@x"));
    row("at alone", "[S]\nk=@\n", k, Text("@"));
    row("list", "[S]\nk=a, b\n", k, kNotText);
    // A trailing comma makes a list even of one item, so the value is not text.
    row("list of one", "[S]\nk=a,\n", k, kNotText);
    row("quoted comma", "[S]\nk=\"a, b\"\n", k, Text("a, b"));
    row("byte array", "[S]\nk=@ByteArray(xyz)\n", k, kNotText);
    row("byte array unclosed", "[S]\nk=@ByteArray(xyz\n", k, Text("@ByteArray(xyz"));
    row("variant", "[S]\nk=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n", k, kNotText);
    row("rect", "[S]\nk=@Rect(1 2 3 4)\n", k, kNotText);
    // A rect needs four numbers. With three, the text stays as written.
    row("rect short", "[S]\nk=@Rect(1 2 3)\n", k, Text("@Rect(1 2 3)"));
    row("size", "[S]\nk=@Size(1 2)\n", k, kNotText);
    row("point", "[S]\nk=@Point(1 2)\n", k, kNotText);
    row("invalid", "[S]\nk=@Invalid()\n", k, Text(""));
    row("empty value", "[S]\nk=\n", k, Text(""));
    row("missing key", "[S]\nj=1\n", k, Text(""));
    row("key without equals passed over", "[S]\njunk\nk=v\n", k, Text("v"));
    row("duplicate key", "[S]\nk=1\nk=2\n", k, Text("2"));
    row("duplicate group", "[S]\nk=1\n[T]\nk=x\n[S]\nk=3\nj=4\n", k, Text("3"));
    // Both sections spell a/b/c. The answer is the value under [a%2Fb], as QSettings gives it.
    row("group found later by name wins", "[a%2Fb]\nc=2\n[a]\nb\\c=1\n", QStringLiteral("a/b/c"),
        Text("2"));
    row("general group is the top", "[General]\nk=1\n", QStringLiteral("k"), Text("1"));
    // The percent sign makes General a real group, unlike [General] at the top level.
    row("escaped general group", "[%General]\nk=1\n", QStringLiteral("General/k"), Text("1"));
    row("group names trimmed", "[ S ]\nk=v\n", k, Text("v"));
    row("key of the program's escapes", "[Settings]\na%252Fb%255Cc=v\n",
        QStringLiteral("Settings/a%2Fb%5Cc"), Text("v"));
    row("percent-encoded key", "[Settings]\n%U0939%U093F%E9=v\n", QString::fromUtf8("Settings/हिé"),
        Text("v"));
    row("UTF-8 key", "[Settings]\nहि=v\n", QString::fromUtf8("Settings/हि"), Text("v"));
    row("bad percent codes", "[S]\n%zz%U12%=v\n", QStringLiteral("S/%zz%U12%"), Text("v"));
    row("UTF-8 value", "[S]\nk=हिन्दी\n", k, Text("हिन्दी"));
    row("bad UTF-8 value",
        "[S]\nk=a\xff"
        "b\n",
        k, QStringLiteral("a\ufffdb"));
    row("character cut by an escape", "[S]\nk=\xe0\\nb\n", k, std::nullopt);
    row("BOM in a value", "[S]\nk=\xef\xbb\xbfx\n", k, std::nullopt);
    row("no closing bracket", "[Settings\nLanguage=hi\n", language, kNotText);
    // One unclosed group header anywhere makes the whole file unreadable, even after the wanted
    // key.
    row("no closing bracket later", "[Settings]\nLanguage=hi\n[x\n", language, kNotText);
}

void TestIniReader::readsAsQSettings() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, name);
    QFETCH(std::optional<QString>, expected);
    QVERIFY(m_dir.isValid());
    // Rows whose answer is left to QSettings alone have none of their own.
    const bool own = QTest::currentDataTag() != QByteArray("character cut by an escape") &&
                     QTest::currentDataTag() != QByteArray("BOM in a value");
    // For the two named rows only the agreement with QSettings is checked.
    if (own)
        QCOMPARE(IniTextValue(ini, name), expected);
    // The row's name is added to the keys QSettings lists, so a key that is absent, as in "missing
    // key", is still compared.
    const QString disagreement = IniDisagreement(ini, m_dir.path(), {name});
    QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
}

QTEST_GUILESS_MAIN(TestIniReader)
#include "tst_inireader.moc"

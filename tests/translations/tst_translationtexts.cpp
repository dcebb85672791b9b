// What the translators' files hold: no run of blanks anywhere, as such a run
// would only stand in for a line break in one font at one width.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Sources that hold doubled blanks of their own, kept as English has always
// shown them; their translations still must not.
const char* const kSourcesWithDoubledBlanks[] = {
    "Co-brand this software for your site.  Increase loyalty",
};

bool Allowed(const QString& source) {
    for (const char* start : kSourcesWithDoubledBlanks)
        if (source.startsWith(QLatin1String(start)))
            return true;
    return false;
}

} // namespace

class TestTranslationTexts : public QObject {
    Q_OBJECT

private slots:
    void noRunOfBlanks_data();
    void noRunOfBlanks();
    void digitsStayAscii_data();
    void digitsStayAscii();
};

void TestTranslationTexts::noRunOfBlanks_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sourcesByDesign");
    // Every translation kept, whatever languages the build ships.
    const QStringList files =
        QDir(QStringLiteral(TRANSLATIONS)).entryList({QStringLiteral("tavrin_*.ts")}, QDir::Files);
    QVERIFY(files.contains(QStringLiteral("tavrin_hi.ts")));
    for (const QString& file : files) {
        // English's plural forms only: no such source there.
        const int byDesign = file == QLatin1String("tavrin_en.ts") ? 0 : 1;
        QTest::newRow(qPrintable(file)) << file << byDesign;
    }
}

void TestTranslationTexts::noRunOfBlanks() {
    QFETCH(QString, file);
    QFETCH(int, sourcesByDesign);
    QFile ts(QStringLiteral(TRANSLATIONS "/") + file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    const QRegularExpression run(QStringLiteral("  +"));
    QStringList found;
    int byDesign = 0;
    int texts = 0;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message"))
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        const bool source = xml.name() == QLatin1String("source");
        // A plural message's forms are read one by one.
        const bool translation = xml.name() == QLatin1String("translation") && !numerus;
        if (!source && !translation && xml.name() != QLatin1String("numerusform"))
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        ++texts;
        if (!run.match(text).hasMatch())
            continue;
        if (source && Allowed(text))
            ++byDesign;
        else
            found << text;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(texts > 0);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("\n---\n"))));
    QCOMPARE(byDesign, sourcesByDesign);
}

void TestTranslationTexts::digitsStayAscii_data() {
    noRunOfBlanks_data();
}

// A count, a lucky number or a year reads the same in every language, as the
// reading file, the JSON and the name box know only ASCII digits.
void TestTranslationTexts::digitsStayAscii() {
    QFETCH(QString, file);
    QFile ts(QStringLiteral(TRANSLATIONS "/") + file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QStringList found;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != QLatin1String("translation") &&
            xml.name() != QLatin1String("numerusform"))
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        for (const QChar c : text) {
            if (c.category() == QChar::Number_DecimalDigit && c.unicode() > 0x7f) {
                found << text;
                break;
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("\n---\n"))));
}

QTEST_GUILESS_MAIN(TestTranslationTexts)
#include "tst_translationtexts.moc"

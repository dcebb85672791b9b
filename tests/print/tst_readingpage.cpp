#include "print/readingpage.h"

#include "print/pdfdrawing.h"

#include "core/language.h"
#include "core/product.h"
#include "core/signfields.h"
#include "core/signprofile.h"
#include "tests/files/filehelpers.h"
#include "tests/print/pdftools.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale kGermany(QLocale::German, QLocale::Germany);

QString Field(SignIndex sign, int field) {
    return QString::fromLatin1(SignProfileField(SignProfileTable[std::size_t(sign)], field));
}

// Page text as searched: no white space, and none of the visible stand-ins
// for control characters, which only some machines have a font to draw.
QString Searchable(const QString& text) {
    QString out = WithoutSpace(text);
    out.removeIf([](QChar c) { return c.unicode() >= 0x2400 && c.unicode() <= 0x2426; });
    return out;
}

ReadingSummary ReadingFor(const QString& name, int count) {
    return *SummarizeReading(name, count);
}

int Pages(const QString& path) {
    return PdfInfo(path).value(QStringLiteral("Pages")).toInt();
}

// The words of a PDF that lie outside the layout's margins (with a point to
// spare for rounding); "<no words>" when there are too few to trust.
QStringList WordsOutside(const QString& path, const QPageLayout& layout) {
    const ToolRun boxes = PdfWordBoxes(path);
    if (!boxes.ok)
        return {boxes.error};
    const QRectF inside = layout.fullRect(QPageLayout::Point)
                              .marginsRemoved(layout.margins(QPageLayout::Point))
                              .adjusted(-1, -1, 1, 1);
    const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re"));
    QStringList outside;
    int words = 0;
    for (auto it = word.globalMatch(boxes.output); it.hasNext(); ++words) {
        const QRegularExpressionMatch m = it.next();
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        if (!inside.contains(box))
            outside << m.captured(5).left(60);
    }
    if (words < 100)
        outside << QStringLiteral("<no words>");
    return outside;
}

// The words of a text as a reader copies them: a line broken after a hyphen
// joined again, the colon after a run-in caption and the marks poppler puts
// around right-to-left text left out.
QStringList Words(QString text) {
    text.replace(QStringLiteral("-\n"), QStringLiteral("-"));
    text.replace(QLatin1Char(':'), QLatin1Char(' '));
    text.removeIf([](QChar c) { return c.unicode() >= 0x202A && c.unicode() <= 0x202E; });
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Whether `words` stand in `page` one after the other.
bool HasRun(const QStringList& page, const QStringList& words) {
    for (qsizetype start = 0; start + words.size() <= page.size(); ++start) {
        if (std::equal(words.begin(), words.end(), page.begin() + start))
            return true;
    }
    return false;
}

// Each caption and value of a reading as its JSON gives them.
QList<QPair<QString, QString>> JsonFields(const QByteArray& json) {
    QList<QPair<QString, QString>> fields;
    for (const QJsonValue field : QJsonDocument::fromJson(json)[QStringLiteral("fields")].toArray())
        fields.append({field[QStringLiteral("caption")].toString(),
                       field[QStringLiteral("value")].toString()});
    return fields;
}

// The structure tree as pdfinfo reads it: one "Element" or "\"text\"" per line,
// indented by depth.
QStringList Structure(const QString& path) {
    const ToolRun run =
        RunPdfTool(QStringLiteral("pdfinfo"), {QStringLiteral("-struct-text"), path});
    return run.ok ? run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                  : QStringList{run.error};
}

// The values of a key in the file's objects, as qpdf reads them (the last
// version of each), by the value of another key: "/Alt" of "/S" "/Figure".
QStringList ObjectValues(const QString& path, const QString& key, const QString& having,
                         const QString& value) {
    const ToolRun run =
        RunPdfTool(QStringLiteral("qpdf"),
                   {QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"), path});
    if (!run.ok)
        return {run.error};
    const QJsonObject objects =
        QJsonDocument::fromJson(run.output.toUtf8())[QStringLiteral("qpdf")][1].toObject();
    QStringList values;
    for (const QJsonValue object : objects) {
        const QJsonObject dictionary = object[QStringLiteral("value")].toObject();
        if (dictionary.value(having).toString() == value)
            values << dictionary.value(key).toString();
    }
    return values;
}

// The texts of every element of a kind, in reading order.
QStringList TextsOf(const QStringList& structure, const QString& element) {
    QStringList texts;
    for (qsizetype i = 0; i + 1 < structure.size(); ++i) {
        const QString line = structure.at(i).trimmed();
        if (line == element || line.startsWith(element + QStringLiteral(" ("))) {
            const QString text = structure.at(i + 1).trimmed();
            if (text.startsWith(QLatin1Char('"')))
                texts << text.mid(1, text.size() - 2);
        }
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(SaveTargetProblem)

class TestReadingPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UsePageDrawing(DirectPageDrawing()); }
    void pageSizeFollowsLocale_data();
    void pageSizeFollowsLocale();
    void paperFollowsLcPaper_data();
    void paperFollowsLcPaper();
    void proposedFileName_data();
    void proposedFileName();
    void everyFieldIsOnThePage_data();
    void everyFieldIsOnThePage();
    void pageInTheLanguage_data();
    void pageInTheLanguage();
    void textSurvivesCopying_data();
    void textSurvivesCopying();
    void structureInReadingOrder_data();
    void structureInReadingOrder();
    void picturesAreTheirJpegs();
    void metadataAndEmbeddedFonts_data();
    void metadataAndEmbeddedFonts();
    void longNamesStayOnThePage_data();
    void longNamesStayOnThePage();
    void smallPaperTakesOneColumn();
    void unknownSignDrawsNothing_data();
    void unknownSignDrawsNothing();

    void exportWritesThePdf();
    void refusedPlaceKeepsOldFile_data();
    void refusedPlaceKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
};

void TestReadingPage::pageSizeFollowsLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("size");
    QTest::newRow("United States") << kUnitedStates << int(QPageSize::Letter);
    QTest::newRow("Germany") << kGermany << int(QPageSize::A4);
    // Inches on the ruler, A4 in the printer.
    QTest::newRow("United Kingdom")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << int(QPageSize::A4);
    QTest::newRow("C") << QLocale::c() << int(QPageSize::A4);
    // Metres on the ruler, Letter in the printer.
    QTest::newRow("Canada") << QLocale(QLocale::French, QLocale::Canada) << int(QPageSize::Letter);
    QTest::newRow("Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << int(QPageSize::Letter);
    QTest::newRow("India") << QLocale(QLocale::Hindi, QLocale::India) << int(QPageSize::A4);
}

void TestReadingPage::paperFollowsLcPaper_data() {
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("paper");
    QTest::addColumn<int>("size");
    QTest::newRow("LC_PAPER Canadian")
        << QByteArray() << QByteArray("en_CA.UTF-8") << int(QPageSize::Letter);
    QTest::newRow("LC_PAPER German")
        << QByteArray() << QByteArray("de_DE.UTF-8") << int(QPageSize::A4);
    QTest::newRow("LC_PAPER Mexican, with a modifier")
        << QByteArray() << QByteArray("es_MX.UTF-8@euro") << int(QPageSize::Letter);
    QTest::newRow("LC_ALL before LC_PAPER")
        << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8") << int(QPageSize::A4);
    QTest::newRow("LC_PAPER C") << QByteArray() << QByteArray("C") << int(QPageSize::A4);
}

// The environment of this process only, put back afterwards.
void TestReadingPage::paperFollowsLcPaper() {
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, paper);
    QFETCH(int, size);
    const QByteArray oldAll = qgetenv("LC_ALL");
    const QByteArray oldPaper = qgetenv("LC_PAPER");
    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("LC_ALL", all);
    set("LC_PAPER", paper);
    const int got = int(ReadingPageSize(ReadingPaperLocale()).id());
    set("LC_ALL", oldAll);
    set("LC_PAPER", oldPaper);
    QCOMPARE(got, size);
}

void TestReadingPage::pageSizeFollowsLocale() {
    QFETCH(QLocale, locale);
    QFETCH(int, size);
    QCOMPARE(int(ReadingPageSize(locale).id()), size);
    const QPageLayout layout = ReadingPageLayout(locale);
    QCOMPARE(int(layout.pageSize().id()), size);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QVERIFY(layout.margins(QPageLayout::Point).left() >= 36);
}

void TestReadingPage::proposedFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << QStringLiteral("Asha Rao")
                           << QStringLiteral("Tavrin reading for Asha Rao.pdf");
    QTest::newRow("slash") << QStringLiteral("A/B")
                           << QStringLiteral("Tavrin reading for A\u2215B.pdf");
    QTest::newRow("control character")
        << QStringLiteral("A\u0007") << QStringLiteral("Tavrin reading for A\u2407.pdf");
    QTest::newRow("long")
        << QString(1000, QLatin1Char('W'))
        << QStringLiteral("Tavrin reading for %1\u2026.pdf").arg(QString(181, QLatin1Char('W')));
    // Cut between characters, never inside one.
    QTest::newRow("long emoji") << QStringLiteral("\U0001F600").repeated(100)
                                << QStringLiteral("Tavrin reading for %1\u2026.pdf")
                                       .arg(QStringLiteral("\U0001F600").repeated(45));
}

void TestReadingPage::proposedFileName() {
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(ReadingPdfFileName(ReadingSummary{name, 4, 9}), fileName);
}

void TestReadingPage::everyFieldIsOnThePage_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("paper");
    // Words as a person reads them on the page, written out rather than
    // taken from the table under test; empty where the table alone speaks.
    QTest::addColumn<QString>("literal");
    // Every count gives a sign of its own: all twelve on both papers.
    for (int count = 0; count <= kLargestLineCount; ++count) {
        const char* sign =
            SignProfileTable[std::size_t(*ComputeAscendant(std::int16_t(count)))].EnglishName;
        const QString literal =
            count == 4 ? QStringLiteral("TavrinreadingforAshaRaoASCENDANTCapricornMakara4lines"
                                        "countedontheMercury(little)fingerSignCharacteristics"
                                        "VedicNameMakara")
                       : QString();
        QTest::addRow("%s, Letter", sign)
            << count << kUnitedStates << QStringLiteral("(letter)") << literal;
        QTest::addRow("%s, A4", sign) << count << kGermany << QStringLiteral("(A4)") << literal;
    }
}

void TestReadingPage::everyFieldIsOnThePage() {
    QFETCH(int, count);
    QFETCH(QLocale, locale);
    QFETCH(QString, paper);
    QFETCH(QString, literal);
    const ReadingSummary reading = ReadingFor(QStringLiteral("Asha Rao"), count);
    const QByteArray pdf = ReadingPdf(reading, locale);
    QVERIFY(pdf.startsWith("%PDF-"));
    const PdfFile file(pdf);

    QString error;
    const QMap<QString, QString> info = PdfInfo(file.path(), &error);
    QVERIFY2(!info.isEmpty(), qPrintable(error));
    QVERIFY2(info.value(QStringLiteral("Page size")).endsWith(paper),
             qPrintable(info.value(QStringLiteral("Page size"))));
    // One page, the longest prose too.
    const int pages = info.value(QStringLiteral("Pages")).toInt();
    QCOMPARE(pages, 1);

    const ToolRun text = PdfText(file.path());
    QVERIFY2(text.ok, qPrintable(text.error));
    const QString page = WithoutSpace(text.output);
    QVERIFY2(page.contains(literal), qPrintable(page.left(300)));
    // Shaped without ligatures: "finger" copies as six letters, not with U+FB01.
    QVERIFY(!text.output.contains(QChar(0xFB01)) && !text.output.contains(QChar(0xFB02)));
    // A page count only where there is more than one page.
    QCOMPARE(page.contains(QStringLiteral("Page1of")), pages > 1);
    const auto expect = [&page](const QString& wanted) {
        QVERIFY2(page.contains(WithoutSpace(wanted)), qPrintable(wanted));
    };
    // The heading: the sign, the name and the count.
    expect(ReadingTitle(reading));
    expect(Field(reading.sign, 2));
    expect(count == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(count));
    for (const char* title : kSignPageTitles)
        expect(QString::fromLatin1(title));
    for (int field = 0; field < kSignFieldCount; ++field) {
        expect(QString::fromLatin1(kSignFields[std::size_t(field)].caption));
        expect(Field(reading.sign, field));
    }
    expect(
        QStringLiteral("%1 %2").arg(QLatin1String(kProductName), QLatin1String(kProductVersion)));
    // The page titles come in the panel's order, the ascendant before them all.
    qsizetype at = page.indexOf(WithoutSpace(Field(reading.sign, 2)));
    for (const char* title : kSignPageTitles) {
        const qsizetype next = page.indexOf(WithoutSpace(QString::fromLatin1(title)), at);
        QVERIFY2(next > at, title);
        at = next;
    }
}

void TestReadingPage::pageInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("font");
    // The face captions and headings are set in: Lohit has no bold, so Cairo
    // emboldens its outlines and embeds them as a font of its own.
    QTest::addColumn<QString>("bold");
    // A font the page must not take a character from: a script's marks that
    // another script shares (the danda) come from the reading's own font.
    QTest::addColumn<QString>("foreign");
    // Written out as a reader sees them.
    QTest::newRow("English") << "en"
                             << QStringList{QStringLiteral("Capricorn"),
                                            QStringLiteral("Sign Characteristics"),
                                            QStringLiteral("Vedic Name Makara")}
                             << "DejaVuSans"
                             << "DejaVuSans-Bold"
                             << "Lohit";
    QTest::newRow("Hindi") << "hi"
                           << QStringList{QStringLiteral("मकर"), QStringLiteral("बहुरंगी"),
                                          QStringLiteral("बंजर / फलदायी बंजर"), QStringLiteral("चर"),
                                          QStringLiteral("अंग्रेज़ी नाम कैप्रिकॉर्न")}
                           << "Lohit-Devanagari"
                           << "CairoFont-"
                           << "Lohit-Bengali";
    QTest::newRow("Spanish") << "es"
                             << QStringList{QStringLiteral("Capricornio"),
                                            QStringLiteral("Rasgos del signo"),
                                            QStringLiteral("Nombre védico Makara"),
                                            QStringLiteral("Planeta regente Saturno")}
                             << "DejaVuSans"
                             << "DejaVuSans-Bold"
                             << "Lohit";
    QTest::newRow("Telugu") << "te"
                            << QStringList{QStringLiteral("మకరం"), QStringLiteral("రాశి లక్షణాలు"),
                                           QStringLiteral("వైదిక నామం మకర"),
                                           QStringLiteral("అధిపతి గ్రహం శని")}
                            << "Lohit-Telugu"
                            << "CairoFont-"
                            << "Lohit-Devanagari";
    QTest::newRow("Bengali") << "bn"
                             << QStringList{QStringLiteral("মকর"), QStringLiteral("রাশির বৈশিষ্ট্য"),
                                            QStringLiteral("বৈদিক নাম মকর"),
                                            QStringLiteral("অধিপতি গ্রহ শনি")}
                             << "Lohit-Bengali"
                             << "CairoFont-"
                             << "Lohit-Devanagari";
    QTest::newRow("Marathi") << "mr"
                             << QStringList{QStringLiteral("मकर"), QStringLiteral("राशीची वैशिष्ट्ये"),
                                            QStringLiteral("वैदिक नाव मकर"),
                                            QStringLiteral("स्वामी ग्रह शनी")}
                             << "Lohit-Devanagari"
                             << "CairoFont-"
                             << "Lohit-Bengali";
}

void TestReadingPage::pageInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    QFETCH(QString, font);
    QFETCH(QString, bold);
    Language::Select(language);
    const QByteArray pdf = ReadingPdf(ReadingFor(QStringLiteral("Asha Rao"), 4), kGermany);
    Language::Select(QStringLiteral("en"));
    const PdfFile file(pdf);
    const ToolRun text = PdfText(file.path());
    QVERIFY2(text.ok, qPrintable(text.error));
    const QString page = WithoutSpace(text.output);
    for (const QString& word : words)
        QVERIFY2(page.contains(WithoutSpace(word)), qPrintable(word));
    // The script's own font is in the file, not a stand-in.
    const ToolRun fonts = RunPdfTool(QStringLiteral("pdffonts"), {file.path()});
    QVERIFY2(fonts.output.contains(font), qPrintable(fonts.output));
    QVERIFY2(fonts.output.contains(bold), qPrintable(fonts.output));
    QFETCH(QString, foreign);
    QVERIFY2(!fonts.output.contains(foreign), qPrintable(fonts.output));
}

void TestReadingPage::textSurvivesCopying_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("language");
    // Every language the build carries, in every script.
    QStringList languages = Language::Shipped();
    languages.prepend(QStringLiteral("en"));
    for (const QString& language : languages) {
        for (int count = 0; count <= kLargestLineCount; ++count) {
            QTest::addRow(
                "%s, %s", qPrintable(language),
                SignProfileTable[std::size_t(*ComputeAscendant(std::int16_t(count)))].EnglishName)
                << count << language;
        }
    }
}

void TestReadingPage::textSurvivesCopying() {
    QFETCH(int, count);
    QFETCH(QString, language);
    Language::Select(language);
    const ReadingSummary reading = ReadingFor(QStringLiteral("Asha Rao"), count);
    const QByteArray json = ReadingAsJson(reading);
    const PdfFile a4(ReadingPdf(reading, kGermany));
    const PdfFile letter(ReadingPdf(reading, kUnitedStates));
    Language::Select(QStringLiteral("en"));

    // One page on either paper, in every language.
    QCOMPARE(Pages(a4.path()), 1);
    QCOMPARE(Pages(letter.path()), 1);
    // Every caption and every value copies out word for word: no virama,
    // vowel sign or accent lost, no conjunct broken, nothing reordered.
    for (const PdfFile* file : {&a4, &letter}) {
        const ToolRun text = PdfText(file->path());
        QVERIFY2(text.ok, qPrintable(text.error));
        const QStringList page = Words(text.output);
        const QList<QPair<QString, QString>> fields = JsonFields(json);
        QCOMPARE(fields.size(), kSignFieldCount);
        for (const auto& [caption, value] : fields) {
            QVERIFY2(HasRun(page, Words(caption)), qPrintable(caption));
            QVERIFY2(HasRun(page, Words(value)), qPrintable(value));
        }
    }
}

void TestReadingPage::structureInReadingOrder_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("firstParagraph");
    // poppler 22.12 reads an element's text glyph by glyph and stops at the
    // first word carried whole (a conjunct, a vowel sign before its
    // consonant); pdftotext reads those words right. There only the
    // elements are compared.
    QTest::addColumn<bool>("texts");
    // The document's language and the picture's text, as qpdf reads them.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("alt");
    QTest::newRow("English") << "en" << QStringLiteral("Tavrin reading for Asha Rao")
                             << QStringList{QStringLiteral("Sign Characteristics"),
                                            QStringLiteral("Physique And Looks"),
                                            QStringLiteral("Human Nature"),
                                            QStringLiteral("Career And Finance"),
                                            QStringLiteral("Love And Compatibility"),
                                            QStringLiteral("Health"),
                                            QStringLiteral("Lucky Features")}
                             << QStringLiteral("ASCENDANT") << true << QStringLiteral("u:en")
                             << QStringLiteral("u:Picture of Capricorn");
    QTest::newRow("Spanish") << "es" << QStringLiteral("Lectura de Tavrin para Asha Rao")
                             << QStringList{QStringLiteral("Rasgos del signo"),
                                            QStringLiteral("Físico y aspecto"),
                                            QStringLiteral("Personalidad"),
                                            QStringLiteral("Carrera y finanzas"),
                                            QStringLiteral("Amor y compatibilidad"),
                                            QStringLiteral("Salud"),
                                            QStringLiteral("Suerte")}
                             << QStringLiteral("ASCENDENTE") << true << QStringLiteral("u:es")
                             << QStringLiteral("u:Imagen de Capricornio");
    QTest::newRow("Hindi") << "hi" << QString() << QStringList(QList<QString>(7)) << QString()
                           << false << QStringLiteral("u:hi")
                           << QStringLiteral(
                                  "u:\u092e\u0915\u0930 \u0930\u093e\u0936\u093f \u0915\u093e "
                                  "\u091a\u093f\u0924\u094d\u0930");
}

void TestReadingPage::structureInReadingOrder() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, headings);
    QFETCH(QString, firstParagraph);
    QFETCH(bool, texts);
    QFETCH(QString, lang);
    QFETCH(QString, alt);
    Language::Select(language);
    const ReadingSummary reading = ReadingFor(QStringLiteral("Asha Rao"), 4);
    const QList<QPair<QString, QString>> fields = JsonFields(ReadingAsJson(reading));
    const PdfFile file(ReadingPdf(reading, kGermany));
    Language::Select(QStringLiteral("en"));

    const QStringList structure = Structure(file.path());
    QVERIFY2(structure.value(0) == QLatin1String("Document"),
             qPrintable(structure.join(QLatin1Char('\n'))));
    // The title is the page's heading and comes first, then the picture; the
    // page titles follow in the panel's order.
    const auto first = [&structure](const char* element) {
        return structure.indexOf(
            QRegularExpression(QStringLiteral("^ *%1( .*)?$").arg(QLatin1String(element))));
    };
    QVERIFY(first("H1") >= 0 && first("H1") < first("Figure") && first("Figure") < first("H2"));
    QCOMPARE(TextsOf(structure, QStringLiteral("H1")).size(), 1);
    QCOMPARE(TextsOf(structure, QStringLiteral("H2")).size(), headings.size());
    const QStringList paragraphs = TextsOf(structure, QStringLiteral("P"));
    const QStringList captions = TextsOf(structure, QStringLiteral("TH"));
    const QStringList values = TextsOf(structure, QStringLiteral("TD"));
    QCOMPARE(captions.size(), values.size());
    QCOMPARE(ObjectValues(file.path(), QStringLiteral("/Lang"), QStringLiteral("/Type"),
                          QStringLiteral("/Catalog")),
             QStringList{lang});
    QCOMPARE(ObjectValues(file.path(), QStringLiteral("/Alt"), QStringLiteral("/S"),
                          QStringLiteral("/Figure")),
             QStringList{alt});
    if (!texts)
        return;
    QCOMPARE(TextsOf(structure, QStringLiteral("H1")), QStringList{title});
    QCOMPARE(TextsOf(structure, QStringLiteral("H2")), headings);
    QCOMPARE(paragraphs.value(0), firstParagraph);
    // Each field is there as a caption with its value, or as a paragraph.
    for (const auto& [caption, value] : fields) {
        const qsizetype row = captions.indexOf(caption);
        const bool inTable = row >= 0 && values.at(row) == value;
        const bool inProse = std::any_of(
            paragraphs.begin(), paragraphs.end(),
            [&value = value](const QString& paragraph) { return paragraph.endsWith(value); });
        QVERIFY2(inTable || inProse, qPrintable(caption));
    }
}

void TestReadingPage::picturesAreTheirJpegs() {
    // The sign's JPEG goes into the file byte for byte, never re-encoded.
    const ReadingSummary first = ReadingFor(QStringLiteral("Asha Rao"), 4);
    const ReadingSummary second = ReadingFor(QStringLiteral("Ravi"), 7);
    const auto jpeg = [](SignIndex sign) {
        QFile file(QStringLiteral(":/signs/%1@2x.jpg")
                       .arg(QString::fromLatin1(SignProfileTable[std::size_t(sign)].EnglishName)
                                .toLower()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const struct {
        QByteArray pdf;
        QList<QByteArray> pictures;
    } pages[] = {
        {ReadingPdf(first, kGermany), {jpeg(first.sign)}},
        {ReadingForTwoPdf(MakeReadingForTwo(first, second), kGermany),
         {jpeg(first.sign), jpeg(second.sign)}},
    };
    for (const auto& page : pages) {
        QTemporaryDir dir;
        const PdfFile file(page.pdf);
        const ToolRun run =
            RunPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-j"), file.path(),
                                                     dir.filePath(QStringLiteral("picture"))});
        QVERIFY2(run.ok, qPrintable(run.error));
        const QStringList written = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written.size(), page.pictures.size());
        for (qsizetype i = 0; i < written.size(); ++i) {
            QFile picture(dir.filePath(written.at(i)));
            QVERIFY(picture.open(QIODevice::ReadOnly));
            QVERIFY(!page.pictures.at(i).isEmpty());
            QVERIFY2(picture.readAll() == page.pictures.at(i), qPrintable(written.at(i)));
        }
    }
}

void TestReadingPage::metadataAndEmbeddedFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownName");
    // The name in the page's text, or empty where pdftotext's raw order sets
    // the letters apart (right to left).
    QTest::addColumn<QString>("onPage");
    // The name in the heading a screen reader reads from the structure tree,
    // or empty where poppler 22.12 reads it glyph by glyph and stops (a word
    // drawn as one cluster: Indic syllables, marks stacked on a letter).
    QTest::addColumn<QString>("heading");
    const auto row = [](const char* title, const QString& name, const QString& shown,
                        const QString& onPage, const QString& heading) {
        QTest::newRow(title) << name << shown << onPage << heading;
    };
    const QString plain = QStringLiteral("Asha Rao");
    row("plain", plain, plain, plain, plain);
    const QString accents = QStringLiteral("Zoë Ødegård");
    row("accents", accents, accents, accents, accents);
    // Control characters show as visible stand-ins, in the title as on the page.
    const QString stand = QStringLiteral("Asha\u2407 \u241b[31mRao");
    row("control characters", QStringLiteral("Asha\u0007 \u001b[31mRao"), stand, stand, stand);
    // Scripts DejaVu Sans lacks come from their own fonts and copy out as typed.
    const QString devanagari = QStringLiteral("\u0906\u0936\u093e \u0930\u093e\u0935");
    row("Devanagari", devanagari, devanagari, devanagari, QString());
    const QString tamil =
        QStringLiteral("\u0ba4\u0bae\u0bbf\u0bb4\u0bcd\u0b9a\u0bc6\u0bb2\u0bcd\u0bb5\u0bbf");
    row("Tamil", tamil, tamil, tamil, QString());
    const QString bengali = QStringLiteral("\u0985\u09ae\u09bf\u09a4 \u09b0\u09be\u09df");
    row("Bengali", bengali, bengali, bengali, QString());
    const QString arabic = QStringLiteral("\u0623\u062d\u0645\u062f");
    row("Arabic", arabic, arabic, QString(), arabic);
    // Beyond the first plane, drawn as outlines and copied out as typed.
    const QString emoji = QStringLiteral("Ann \U0001F600\U0001F44D");
    row("emoji", emoji, emoji, emoji, emoji);
    // Marks typed apart stack on their letter and copy out as typed.
    const QString marks = QStringLiteral("Nguye\u0302\u0303n Vie\u0323\u0302t");
    row("decomposed marks", marks, marks, marks, QString());
    // What a PDF's metadata cannot hold shows as the replacement mark, on the
    // page as in the title: never a page that cannot be made.
    const QString replaced = QStringLiteral("Ann\uFFFD\uFFFD\uFFFD Rao");
    row("noncharacters", QStringLiteral("Ann\uFFFF\uFDD0\U0010FFFF Rao"), replaced, replaced,
        replaced);
    // No font has a character of the last private plane: it shows as the
    // replacement character, never as a box or a gap; the title keeps it.
    row("character no font has", QStringLiteral("Ann\U0010FFFD Rao"),
        QStringLiteral("Ann\U0010FFFD Rao"), QStringLiteral("Ann\uFFFD Rao"),
        QStringLiteral("Ann\uFFFD Rao"));
}

void TestReadingPage::metadataAndEmbeddedFonts() {
    QFETCH(QString, name);
    QFETCH(QString, shownName);
    QFETCH(QString, onPage);
    QFETCH(QString, heading);
    const QByteArray pdf = ReadingPdf(ReadingFor(name, 4), kGermany);
    const PdfFile file(pdf);
    const QMap<QString, QString> info = PdfInfo(file.path());
    QCOMPARE(info.value(QStringLiteral("Title")),
             QStringLiteral("Tavrin reading for ") + shownName);
    QCOMPARE(
        info.value(QStringLiteral("Creator")),
        QStringLiteral("%1 %2").arg(QLatin1String(kProductName), QLatin1String(kProductVersion)));

    // Tagged, archival (PDF/A-2a, as its metadata declares), in the
    // reading's language, and whole: qpdf finds nothing wrong in it.
    QCOMPARE(info.value(QStringLiteral("Tagged")), QStringLiteral("yes"));
    const ToolRun meta =
        RunPdfTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file.path()});
    QVERIFY2(meta.output.contains(QStringLiteral("<pdfaid:part>2</pdfaid:part>")) &&
                 meta.output.contains(QStringLiteral("<pdfaid:conformance>A</pdfaid:conformance>")),
             qPrintable(meta.output + meta.error));
    const ToolRun check =
        RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file.path()});
    QVERIFY2(check.ok && !check.output.contains(QStringLiteral("WARNING")),
             qPrintable(check.output + check.error));

    const ToolRun text = PdfText(file.path());
    QVERIFY2(text.ok, qPrintable(text.error));
    QVERIFY2(WithoutSpace(text.output).contains(WithoutSpace(onPage)),
             qPrintable(text.output.left(300)));
    // The heading a screen reader reads is the title as typed.
    if (!heading.isEmpty())
        QCOMPARE(TextsOf(Structure(file.path()), QStringLiteral("H1")),
                 QStringList{QStringLiteral("Tavrin reading for ") + heading});
    // Nothing of the name turned into a replacement but what no font has.
    QCOMPARE(text.output.count(QChar(0xFFFD)), onPage.count(QChar(0xFFFD)));
    // Nothing raw reaches the text a reader copies.
    for (const QChar c : text.output)
        QVERIFY2(c.unicode() >= 0x20 || c == QLatin1Char('\n') || c == QLatin1Char('\f'),
                 qPrintable(QString::number(c.unicode())));

    // Every font is in the file: the page looks the same on any machine.
    const ToolRun fonts = RunPdfTool(QStringLiteral("pdffonts"), {file.path()});
    QVERIFY2(fonts.ok, qPrintable(fonts.error));
    const QStringList rows = fonts.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY(!rows.isEmpty());
    for (const QString& row : rows) {
        // name, type words, encoding, then emb sub uni and the object number.
        const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 6 && columns.at(columns.size() - 5) == QLatin1String("yes"),
                 qPrintable(row));
    }
}

void TestReadingPage::longNamesStayOnThePage_data() {
    QTest::addColumn<QString>("name");
    // The page for two, the name given to both people.
    QTest::addColumn<bool>("forTwo");
    // The PDF's title, bounded as the page bounds the name.
    QTest::addColumn<QString>("title");
    const QString words = QStringLiteral("Maria Josefina Alexandra Bartholomew ").repeated(60);
    const QString cutWords = QStringLiteral("Tavrin reading for ") +
                             QStringLiteral("Maria Josefina Alexandra Bartholomew ").repeated(15) +
                             QStringLiteral("Maria Josefina Alexandra B\u2026");
    const QString cutWord =
        QStringLiteral("Tavrin reading for %1\u2026").arg(QString(581, QLatin1Char('W')));
    // 600 UTF-16 units would end inside the 291st emoji: the title keeps 290.
    const QString emoji = QStringLiteral("\U0001F600").repeated(400);
    const QString cutEmoji = QStringLiteral("Tavrin reading for %1\u2026")
                                 .arg(QStringLiteral("\U0001F600").repeated(290));
    for (const bool forTwo : {false, true}) {
        const auto row = [forTwo](const char* name) {
            return &QTest::addRow("%s%s", forTwo ? "for two, " : "", name);
        };
        *row("one long word") << QString(2000, QLatin1Char('W')) << forTwo << cutWord;
        *row("many words") << words.trimmed() << forTwo << cutWords;
        *row("a hundred thousand characters")
            << QStringLiteral("Wm\u0007 ").repeated(25000).trimmed() << forTwo
            << QStringLiteral("Tavrin reading for %1W\u2026")
                   .arg(QStringLiteral("Wm\u2407 ").repeated(145));
        *row("four hundred emoji") << emoji << forTwo << cutEmoji;
    }
}

void TestReadingPage::longNamesStayOnThePage() {
    QFETCH(QString, name);
    QFETCH(bool, forTwo);
    QFETCH(QString, title);
    const ReadingSummary reading{name, 4, 9};
    const ReadingForTwo pair = MakeReadingForTwo(reading, reading);
    const PdfFile file(forTwo ? ReadingForTwoPdf(pair, kUnitedStates)
                              : ReadingPdf(reading, kUnitedStates));
    QCOMPARE(Pages(file.path()), 1);

    const ToolRun text = PdfText(file.path());
    QVERIFY2(text.ok, qPrintable(text.error));
    const QString page = Searchable(text.output);
    // The start of the name, cut short with an ellipsis; the reading follows.
    // A copy holds what the page shows: the ellipsis, not the words it hides.
    QVERIFY(page.contains(Searchable(ReadingTitle(reading).left(40))));
    const qsizetype ellipsis = page.indexOf(QChar(0x2026));
    QVERIFY2(ellipsis > 0 && ellipsis < 300, qPrintable(QString::number(ellipsis)));
    const int last = forTwo ? FieldNumber("loveAndDomesticLife") : kSignFieldCount - 1;
    QVERIFY(page.contains(WithoutSpace(Field(9, last))));
    // One page, so no page count in the footer.
    QVERIFY(page.contains(QStringLiteral("Tavrin1.0")));
    QVERIFY2(!page.contains(QStringLiteral("Page1of")), qPrintable(page.right(100)));

    QCOMPARE(WordsOutside(file.path(), ReadingPageLayout(kUnitedStates)), QStringList());
    // The metadata is bounded as the page is, never inside a character.
    QCOMPARE(PdfInfo(file.path()).value(QStringLiteral("Title")), title);
}

void TestReadingPage::smallPaperTakesOneColumn() {
    // A printer may offer any paper; on A6 the reading runs on in one column.
    const ReadingSummary reading = ReadingFor(QStringLiteral("Asha Rao"), 7);
    const QPageLayout layout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(8, 8, 8, 8),
                             QPageLayout::Millimeter);
    const QByteArray printed = ReadingPdf(reading, layout);
    QVERIFY(!printed.isEmpty());
    const PdfFile file(printed);
    const int pages = Pages(file.path());
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    QCOMPARE(WordsOutside(file.path(), layout), QStringList());
    const ToolRun text = PdfText(file.path());
    QVERIFY2(text.ok, qPrintable(text.error));
    QString words = WithoutSpace(text.output);
    // Each footer comes between two pages of prose.
    for (int page = 1; page <= pages; ++page) {
        const QString footer = QStringLiteral("Tavrin1.0Page%1of%2").arg(page).arg(pages);
        QCOMPARE(words.count(footer), 1);
        words.remove(footer);
    }
    for (int field = 0; field < kSignFieldCount; ++field)
        QVERIFY2(words.contains(WithoutSpace(Field(reading.sign, field))),
                 kSignFields[std::size_t(field)].key);
}

void TestReadingPage::unknownSignDrawsNothing_data() {
    QTest::addColumn<int>("sign");
    QTest::newRow("12") << 12;
    QTest::newRow("-1") << -1;
}

void TestReadingPage::unknownSignDrawsNothing() {
    QFETCH(int, sign);
    const ReadingSummary reading{QStringLiteral("Asha Rao"), 4, SignIndex(sign)};
    QVERIFY(ReadingPdf(reading, kGermany).isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reading.pdf"));
    const SaveResult result = ExportReadingPdf(path, reading, kGermany);
    QVERIFY(!result.saved);
    QVERIFY(!result.reason.isEmpty());
    QVERIFY(Entries(dir.path()).isEmpty());
}

void TestReadingPage::exportWritesThePdf() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Asha Rao.pdf"));
    QVERIFY(WriteBytes(path, "an older reading"));
    const ReadingSummary reading = ReadingFor(QStringLiteral("Asha Rao"), 4);
    const SaveResult result = ExportReadingPdf(path, reading, kUnitedStates);
    QVERIFY2(result.saved, qPrintable(result.reason));
    QVERIFY(ReadBytes(path).startsWith("%PDF-"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("Asha Rao.pdf")});
    const ToolRun text = PdfText(path);
    QVERIFY2(text.ok, qPrintable(text.error));
    QVERIFY(WithoutSpace(text.output).contains(QStringLiteral("TavrinreadingforAshaRao")));
    QVERIFY(WithoutSpace(text.output).contains(QStringLiteral("Capricorn")));
}

void TestReadingPage::refusedPlaceKeepsOldFile_data() {
    QTest::addColumn<QString>("protect"); // relative to the folder; "." is the folder
    QTest::addColumn<QString>("target");
    QTest::addColumn<SaveTargetProblem>("problem");
    QTest::newRow("write-protected folder") << QStringLiteral(".") << QStringLiteral("old.pdf")
                                            << SaveTargetProblem::FolderWriteProtected;
    QTest::newRow("write-protected file") << QStringLiteral("old.pdf") << QStringLiteral("old.pdf")
                                          << SaveTargetProblem::FileWriteProtected;
    QTest::newRow("a folder by that name")
        << QString() << QStringLiteral("sub") << SaveTargetProblem::NotARegularFile;
    QTest::newRow("no such folder")
        << QString() << QStringLiteral("missing/new.pdf") << SaveTargetProblem::NoFolder;
}

void TestReadingPage::refusedPlaceKeepsOldFile() {
    QFETCH(QString, protect);
    QFETCH(QString, target);
    QFETCH(SaveTargetProblem, problem);
    QTemporaryDir dir;
    const QByteArray old = "%PDF-1.4 the reading exported last week";
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("old.pdf")), old));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QStringList before = Entries(dir.path());
    {
        std::optional<WriteProtected> guard;
        if (!protect.isEmpty())
            guard.emplace(QDir(dir.path()).filePath(protect));
        const SaveResult result = ExportReadingPdf(
            dir.filePath(target), ReadingFor(QStringLiteral("Asha Rao"), 4), kGermany);
        QVERIFY(!result.saved);
        QCOMPARE(result.reason, SaveRefusalText(problem, RefusalFor::Save));
    }
    QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("old.pdf"))), old);
    QCOMPARE(Entries(dir.path()), before);
    QVERIFY(Entries(dir.filePath(QStringLiteral("sub"))).isEmpty());
}

void TestReadingPage::fullDiskKeepsOldFile_data() {
    QTest::addColumn<bool>("fsyncFails");
    QTest::addColumn<int>("refusal");
    // The kernel refuses the file past 4 KiB, as a full disk would.
    QTest::newRow("full disk") << false << EFBIG;
    // Every byte written, and the disk fails to keep them.
    QTest::newRow("fsync fails") << true << EIO;
}

void TestReadingPage::fullDiskKeepsOldFile() {
    QFETCH(bool, fsyncFails);
    QFETCH(int, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.pdf"));
    const QByteArray old = "%PDF-1.4 the reading exported last week";
    QVERIFY(WriteBytes(path, old));
    const auto save = [&] {
        const SaveResult result =
            ExportReadingPdf(path, ReadingFor(QStringLiteral("Asha Rao"), 4), kGermany);
        return ChildOutcome{result.saved, result.reason};
    };
    const ChildOutcome outcome =
        fsyncFails ? RunWithFailingFsync(save) : RunWithFileSizeLimit(4096, save);
    QVERIFY(!outcome.succeeded);
    QCOMPARE(outcome.reason, qt_error_string(refusal));
    QCOMPARE(ReadBytes(path), old);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("old.pdf")});
}

QTEST_MAIN(TestReadingPage)
#include "tst_readingpage.moc"

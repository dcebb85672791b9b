#include "print/readingpage.h"

#include "core/product.h"
#include "core/signfields.h"
#include "core/signprofile.h"
#include "tests/files/filehelpers.h"
#include "tests/print/pdftools.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <optional>

namespace {

const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale kGermany(QLocale::German, QLocale::Germany);

QString Field(SignIndex sign, int field) {
    return QString::fromLatin1(SignProfileField(SignProfileTable[std::size_t(sign)], field));
}

// The sign whose 27 fields hold the most text.
SignIndex LongestSign() {
    SignIndex longest = 0;
    std::size_t most = 0;
    for (SignIndex sign = 0; sign < kSignCount; ++sign) {
        std::size_t length = 0;
        for (int field = 0; field < kSignFieldCount; ++field)
            length += std::strlen(SignProfileField(SignProfileTable[std::size_t(sign)], field));
        if (length > most) {
            most = length;
            longest = sign;
        }
    }
    return longest;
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

} // namespace

Q_DECLARE_METATYPE(SaveTargetProblem)

class TestReadingPage : public QObject {
    Q_OBJECT
private slots:
    void pageSizeFollowsLocale_data();
    void pageSizeFollowsLocale();
    void everyFieldIsOnThePage_data();
    void everyFieldIsOnThePage();
    void metadataAndEmbeddedFonts_data();
    void metadataAndEmbeddedFonts();
    void longNamesStayOnThePage_data();
    void longNamesStayOnThePage();
    void anyDeviceGetsTheSamePage();
    void smallPaperTakesOneColumn();
    void unknownSignDrawsNothing_data();
    void unknownSignDrawsNothing();

    void exportWritesThePdf();
    void refusedPlaceKeepsOldFile_data();
    void refusedPlaceKeepsOldFile();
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

void TestReadingPage::everyFieldIsOnThePage_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("paper");
    // Every count gives a sign of its own: all twelve on both papers.
    for (int count = 0; count <= kLargestLineCount; ++count) {
        const char* sign =
            SignProfileTable[std::size_t(*ComputeAscendant(std::int16_t(count)))].EnglishName;
        QTest::addRow("%s, Letter", sign) << count << kUnitedStates << QStringLiteral("(letter)");
        QTest::addRow("%s, A4", sign) << count << kGermany << QStringLiteral("(A4)");
    }
}

void TestReadingPage::everyFieldIsOnThePage() {
    QFETCH(int, count);
    QFETCH(QLocale, locale);
    QFETCH(QString, paper);
    const ReadingSummary reading = ReadingFor(QStringLiteral("Asha Rao"), count);
    const QByteArray pdf = ReadingPdf(reading, locale);
    QVERIFY(pdf.startsWith("%PDF-"));
    const PdfFile file(pdf);

    QString error;
    const QMap<QString, QString> info = PdfInfo(file.path(), &error);
    QVERIFY2(!info.isEmpty(), qPrintable(error));
    QVERIFY2(info.value(QStringLiteral("Page size")).endsWith(paper),
             qPrintable(info.value(QStringLiteral("Page size"))));
    // One page; the longest prose may take a second.
    const int pages = info.value(QStringLiteral("Pages")).toInt();
    if (reading.sign == LongestSign())
        QVERIFY2(pages >= 1 && pages <= 2, qPrintable(QString::number(pages)));
    else
        QCOMPARE(pages, 1);

    const ToolRun text = PdfText(file.path());
    QVERIFY2(text.ok, qPrintable(text.error));
    const QString page = WithoutSpace(text.output);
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

void TestReadingPage::metadataAndEmbeddedFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("plain") << QStringLiteral("Asha Rao") << QStringLiteral("Asha Rao");
    QTest::newRow("accents") << QStringLiteral("Zoë Ødegård") << QStringLiteral("Zoë Ødegård");
    // Control characters show as visible stand-ins, in the title as on the page.
    QTest::newRow("control characters")
        << QStringLiteral("Asha\u0007 \u001b[31mRao") << QStringLiteral("Asha\u2407 \u241b[31mRao");
}

void TestReadingPage::metadataAndEmbeddedFonts() {
    QFETCH(QString, name);
    QFETCH(QString, shownName);
    const PdfFile file(ReadingPdf(ReadingFor(name, 4), kGermany));
    const QMap<QString, QString> info = PdfInfo(file.path());
    QCOMPARE(info.value(QStringLiteral("Title")),
             QStringLiteral("Tavrin reading for ") + shownName);
    QCOMPARE(
        info.value(QStringLiteral("Creator")),
        QStringLiteral("%1 %2").arg(QLatin1String(kProductName), QLatin1String(kProductVersion)));

    const ToolRun text = PdfText(file.path());
    QVERIFY2(text.ok, qPrintable(text.error));
    QVERIFY(Searchable(text.output).contains(Searchable(shownName)));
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
    QTest::newRow("one long word") << QString(2000, QLatin1Char('W'));
    QTest::newRow("many words")
        << QStringLiteral("Maria Josefina Alexandra Bartholomew ").repeated(60).trimmed();
    QTest::newRow("a hundred thousand characters")
        << QStringLiteral("Wm\u0007 ").repeated(25000).trimmed();
}

void TestReadingPage::longNamesStayOnThePage() {
    QFETCH(QString, name);
    const ReadingSummary reading{name, 4, 9};
    const PdfFile file(ReadingPdf(reading, kUnitedStates));
    QCOMPARE(Pages(file.path()), 1);

    const ToolRun text = PdfText(file.path());
    QVERIFY2(text.ok, qPrintable(text.error));
    const QString page = Searchable(text.output);
    // The start of the name, cut short with an ellipsis; the reading follows.
    QVERIFY(page.contains(Searchable(ReadingTitle(reading).left(40))));
    QVERIFY(page.contains(QChar(0x2026)));
    QVERIFY(page.contains(WithoutSpace(Field(9, kSignFieldCount - 1))));

    QCOMPARE(WordsOutside(file.path(), ReadingPageLayout(kUnitedStates)), QStringList());
}

void TestReadingPage::anyDeviceGetsTheSamePage() {
    // A printer is a device of its own resolution; it gets the same words.
    const ReadingSummary reading = ReadingFor(QStringLiteral("Asha Rao"), 7);
    QByteArray printed;
    {
        QBuffer buffer(&printed);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter printer(&buffer);
        printer.setResolution(300);
        printer.setPageLayout(ReadingPageLayout(kGermany));
        QVERIFY(PaintReading(printer, reading));
    }
    const PdfFile fromPrinter(printed);
    const PdfFile exported(ReadingPdf(reading, kGermany));
    const ToolRun printedText = PdfText(fromPrinter.path());
    const ToolRun exportedText = PdfText(exported.path());
    QVERIFY2(printedText.ok && exportedText.ok, qPrintable(printedText.error + exportedText.error));
    QCOMPARE(WithoutSpace(printedText.output), WithoutSpace(exportedText.output));
    QCOMPARE(Pages(fromPrinter.path()), 1);
}

void TestReadingPage::smallPaperTakesOneColumn() {
    // A printer may offer any paper; on A6 the reading runs on in one column.
    const ReadingSummary reading = ReadingFor(QStringLiteral("Asha Rao"), 7);
    const QPageLayout layout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(8, 8, 8, 8),
                             QPageLayout::Millimeter);
    QByteArray printed;
    {
        QBuffer buffer(&printed);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter printer(&buffer);
        printer.setPageLayout(layout);
        QVERIFY(PaintReading(printer, reading));
    }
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

void TestReadingPage::fullDiskKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.pdf"));
    const QByteArray old = "%PDF-1.4 the reading exported last week";
    QVERIFY(WriteBytes(path, old));
    // The kernel refuses the file past 4 KiB, as a full disk would.
    const ChildOutcome outcome = RunWithFileSizeLimit(4096, [&] {
        const SaveResult result =
            ExportReadingPdf(path, ReadingFor(QStringLiteral("Asha Rao"), 4), kGermany);
        return ChildOutcome{result.saved, result.reason};
    });
    QVERIFY(!outcome.succeeded);
    QVERIFY2(!outcome.reason.isEmpty(), "no reason given");
    QCOMPARE(ReadBytes(path), old);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("old.pdf")});
}

QTEST_MAIN(TestReadingPage)
#include "tst_readingpage.moc"

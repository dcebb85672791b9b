/*
 * Checks FinishTaggedPdf and SrgbIccProfile by building tagged PDFs with Cairo's PDF surface or by
 * hand, finishing them, and reading the result back with qpdf and poppler's pdfinfo and pdftotext
 * rather than with the code under test. QpdfObjects turns qpdf's JSON into object lookups, and
 * ReadXmp flattens the XMP packet into namespace-plus-name values. Edited and TrailerEdited make
 * damaged inputs whose byte offsets still hold, so each refusal row fails for one reason, and
 * those rows expect an empty result. The profile tests walk the ICC header and tag table by hand
 * with Big32 and S15Fixed16.
 */
#include "print/pdfarchive.h"
#include "print/srgbprofile.h"
#include "tests/print/pdftools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>

namespace {

// A fixed instant for every document: tests never read the clock.
const QDateTime kCreated(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::OffsetFromUTC, 5 * 3600 + 1800);
// Passed to Cairo as the creator and put in every ArchiveFacts, so the XMP CreatorTool must come
// out equal to it.
const QString kCreator = QStringLiteral("Tavrin 1.2.0");

// Cairo's write callback: closure is the QByteArray given to cairo_pdf_surface_create_for_stream,
// and each chunk is appended, so the array holds the whole file once the surface is finished.
cairo_status_t AppendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data),
                                              qsizetype(length));
    return CAIRO_STATUS_SUCCESS;
}

// A page tagged as the printed reading is: a heading, a paragraph and figures.
// The rest of what Cairo can put in the Info dictionary.
struct MoreInfo {
    // Each byte field stays out of the Info dictionary when empty, and modified stays out when
    // invalid.
    QByteArray author;
    QByteArray subject;
    QByteArray keywords;
    QDateTime modified;
};

// Draws two 300 by 400 point pages whose structure is Document containing H1, P, the figures and a
// Caption. Metadata is set before any drawing. It returns an empty array if the surface ends in
// error.
QByteArray CairoPdf(const QString& title, const QDateTime& created, int figures,
                    const MoreInfo& more = MoreInfo()) {
    QByteArray pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendTo, &pdf, 300, 400);
    // Only entries that were given are set, so a default MoreInfo leaves Author, Subject, Keywords
    // and ModDate out.
    if (!more.author.isEmpty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, more.author.constData());
    if (!more.subject.isEmpty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT,
                                       more.subject.constData());
    if (!more.keywords.isEmpty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_KEYWORDS,
                                       more.keywords.constData());
    // Cairo takes dates as ISO 8601 text, and the offset travels with it. Dates with whole seconds
    // and an offset, as every date here has, keep their offset into the PDF date.
    if (more.modified.isValid())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE,
                                       more.modified.toString(Qt::ISODate).toUtf8().constData());
    // The UTF-8 temporary lives only until the end of this call.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.toUtf8().constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR,
                                   kCreator.toUtf8().constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE,
                                   created.toString(Qt::ISODate).toUtf8().constData());
    cairo_t* cr = cairo_create(surface);
    // The refusal rows look for the "/S /Document" element this writes and for the first kid in
    // its /K array.
    cairo_tag_begin(cr, "Document", "");
    cairo_tag_begin(cr, "H1", "");
    cairo_move_to(cr, 20, 40);
    cairo_show_text(cr, "Heading");
    cairo_tag_end(cr, "H1");
    // A paragraph across a page break: cairo refers to its second half by a
    // marked-content reference in place.
    cairo_tag_begin(cr, "P", "");
    // The paragraph's first half is on page one. cairo_show_page then moves its second half to
    // page two, and the text check later expects "acrosspages" right after it.
    cairo_move_to(cr, 20, 80);
    cairo_show_text(cr, "A paragraph");
    cairo_show_page(cr);
    cairo_move_to(cr, 20, 40);
    cairo_show_text(cr, "across pages");
    cairo_tag_end(cr, "P");
    // Each figure is a 50 point square at x = 20, 80, 140 for i = 0, 1, 2. FinishTaggedPdf matches
    // these against the Alt texts one for one, so callers pass the text count here.
    for (int i = 0; i < figures; ++i) {
        cairo_tag_begin(cr, "Figure", "");
        cairo_rectangle(cr, 20 + 60 * i, 120, 50, 50);
        cairo_fill(cr);
        cairo_tag_end(cr, "Figure");
    }
    // The figures carry no text, so the extracted text runs straight from "across pages" into "A
    // caption".
    cairo_tag_begin(cr, "Caption", "");
    cairo_move_to(cr, 20, 200);
    cairo_show_text(cr, "A caption");
    cairo_tag_end(cr, "Caption");
    cairo_tag_end(cr, "Document");
    // The context goes first. Finishing the surface then pushes the rest of the file through
    // AppendTo, and the status is read before the surface is destroyed.
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok ? pdf : QByteArray();
}

// Brace order is title, creator, language, figure texts, created, as in every ArchiveFacts built
// in this file. The language is fixed to "en".
ArchiveFacts Facts(const QString& title, const QStringList& alts) {
    return ArchiveFacts{title, kCreator, QStringLiteral("en"), alts, kCreated};
}

// What qpdf makes of a PDF: another program's reading of the objects.
QByteArray Qpdf(const QByteArray& pdf, const QStringList& arguments) {
    // The output file is opened first so that it exists and has a name for qpdf to write to;
    // readAll then reads what qpdf wrote from position zero.
    QTemporaryFile out;
    if (!out.open())
        return QByteArray();
    // The input goes before the output, after any qpdf options. Any failure gives an empty array,
    // which the refusal rows' row lambda reports.
    const PdfFile in(pdf);
    const ToolRun run =
        RunPdfTool(QStringLiteral("qpdf"), arguments + QStringList{in.path(), out.fileName()});
    if (!run.ok)
        return QByteArray();
    return out.readAll();
}

// qpdf's JSON view of the objects, after every update is applied.
class QpdfObjects {
public:
    // `qpdf --json=2 --json-key=qpdf` prints {"qpdf": [header, objects]}. On failure m_objects
    // stays empty and isValid is false. error keeps the tool's stderr or its start failure even
    // when the run succeeds.
    explicit QpdfObjects(const QString& path) {
        const ToolRun run = RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--json=2"),
                                                                QStringLiteral("--json-key=qpdf"),
                                                                path, QStringLiteral("-")});
        error = run.error;
        if (!run.ok)
            return;
        const QJsonArray sections =
            QJsonDocument::fromJson(run.output.toUtf8()).object().value(u"qpdf").toArray();
        // The second entry maps "obj:N G R" keys and "trailer" to objects, and the first is qpdf's
        // own header.
        m_objects = sections.at(1).toObject();
    }
    bool isValid() const { return !m_objects.isEmpty(); }
    QJsonObject trailer() const {
        return m_objects.value(u"trailer").toObject().value(u"value").toObject();
    }
    // ref is a reference string such as "1 0 R". For a stream the dictionary is returned, so /Type
    // and /N of metadata and profile streams can be checked. A missing key yields an empty object,
    // so chained lookups give empty values instead of failing.
    QJsonObject object(const QJsonValue& ref) const {
        const QJsonObject entry =
            m_objects.value(QStringLiteral("obj:") + ref.toString()).toObject();
        return entry.contains(u"stream")
                   ? entry.value(u"stream").toObject().value(u"dict").toObject()
                   : entry.value(u"value").toObject();
    }
    // Figure elements' /Alt, in document order.
    QStringList figureAlts() const {
        // Goes from the trailer's /Root to the catalog, then to /StructTreeRoot.
        const QJsonObject root =
            object(object(trailer().value(u"/Root")).value(u"/StructTreeRoot"));
        QStringList alts;
        collect(root.value(u"/K"), &alts, 0);
        return alts;
    }
    QString error;

private:
    // qpdf writes references as strings like "3 0 R", so only strings are followed. Integer
    // marked-content ids and inline MCR dictionaries are neither arrays nor strings and are
    // skipped. The depth cap of 32 stops a cycle.
    void collect(const QJsonValue& kids, QStringList* alts, int depth) const {
        if (depth > 32)
            return;
        if (kids.isArray()) {
            for (const QJsonValue kid : kids.toArray())
                collect(kid, alts, depth + 1);
            return;
        }
        if (!kids.isString())
            return;
        const QJsonObject element = object(kids);
        // Only a literal /S /Figure counts here, with no RoleMap lookup. A figure without /Alt
        // still adds "(none)", so a count mismatch shows in the comparison.
        if (element.value(u"/S").toString() == u"/Figure")
            alts->append(element.value(u"/Alt").toString(QStringLiteral("(none)")));
        collect(element.value(u"/K"), alts, depth + 1);
    }
    QJsonObject m_objects;
};

// The XMP packet's simple properties by namespace and name, and its title.
struct XmpFacts {
    QMap<QString, QString> values;
    QString error;
};

// Keeps a stack of open elements. Text is credited to the first open element outside the RDF and
// x:meta namespaces, so text inside dc:title's rdf:Alt/rdf:li lands on dc:title, while pdfaid:part
// directly under rdf:Description lands on itself.
XmpFacts ReadXmp(const QString& xmp) {
    XmpFacts facts;
    QXmlStreamReader reader(xmp);
    QStringList path;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Each entry joins the namespace and local name, the same form as the keys the tests
            // look up.
            path.append(reader.namespaceUri().toString() + reader.name().toString());
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace() &&
                   !path.isEmpty()) {
            // The property is the element under rdf:Description.
            for (const QString& element : std::as_const(path)) {
                if (!element.startsWith(u"http://www.w3.org/1999/02/22-rdf-syntax-ns#") &&
                    !element.startsWith(u"adobe:ns:meta/")) {
                    // `+=` joins every text piece under one property, such as several list items,
                    // into one value.
                    facts.values[element] += reader.text().toString();
                    break;
                }
            }
        }
    }
    // Tests require this to stay empty, so the packet must be well-formed XML.
    if (reader.hasError())
        facts.error = reader.errorString();
    return facts;
}

// The same bytes with one piece changed in place, so every offset still holds.
QByteArray Edited(QByteArray pdf, const QByteArray& from, const QByteArray& to) {
    // The replacement must be the same size, so every cross-reference offset still points where it
    // did; for example "/Type /Catalog" and "/Type /Catalox" are both 14 bytes. If the piece is
    // not found or the sizes differ, an empty array is returned, which the row lambda rejects.
    const qsizetype at = pdf.indexOf(from);
    if (at < 0 || from.size() != to.size())
        return QByteArray();
    return pdf.replace(at, from.size(), to);
}

// The same bytes with the last trailer changed: nothing after it is found by offset.
QByteArray TrailerEdited(const QByteArray& pdf, const QByteArray& from, const QByteArray& to) {
    // Only text after the last "trailer" is searched. Nothing there is reached by offset, so the
    // size may change. An empty array means either piece was not found.
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype at = pdf.indexOf(from, trailer);
    if (trailer < 0 || at < 0)
        return QByteArray();
    return QByteArray(pdf).replace(at, from.size(), to);
}

// A PDF written by hand: objects 1, 2... from the bodies given, a classic
// table and a trailer whose catalog is object 1.
QByteArray HandMadePdf(const QList<QByteArray>& bodies) {
    // The first object lands at offset 15: 9 bytes of version line, then a 6-byte comment line.
    // Its entry is "0000000015 00000 n \n". Each table entry is 20 bytes, and /Size counts the
    // free entry 0 too.
    QByteArray pdf("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + bodies.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // One subsection starts at object 0. Entry 0 is the head of the free list, with generation
    // 65535.
    pdf += "xref\n0 " + QByteArray::number(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // startxref gives the table's offset, taken before the table was appended.
    pdf += "trailer\n<< /Size " + QByteArray::number(bodies.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The number N of the first "N 0 obj" whose dictionary starts with what is given.
QByteArray ObjectNumber(const QByteArray& pdf, const QByteArray& start) {
    // The start text is escaped, so "<<" and "/" match literally, and `\s*` allows the newline
    // after "obj". Latin-1 keeps one character per byte. An empty result means no match.
    const QRegularExpression pattern(QStringLiteral("(\\d+) 0 obj\\s*") +
                                     QRegularExpression::escape(QString::fromLatin1(start)));
    return pattern.match(QString::fromLatin1(pdf)).captured(1).toLatin1();
}

} // namespace

// QTest runs the slots in declared order, and each _data slot supplies the rows of the slot after
// it.
class TestPdfArchive : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void finishesTaggedPdf_data();
    void finishesTaggedPdf();
    void finishesItsOwnOutput();
    void repeatsTheInfoDictionaryInXmp();
    void findsFiguresByRoleAndDepth();
    void refusesWhatItCannotFinish_data();
    void refusesWhatItCannotFinish();
    void profileIsWellFormed();
    void profileHasDisplayTags_data();
    void profileHasDisplayTags();
    void profileColorants_data();
    void profileColorants();
    void profileDescribesSrgb();
};

// Cairo keeps the fonts it looked up until told to let them go; the leak
// check at exit would report them.
void TestPdfArchive::cleanupTestCase() {
    // Runs once after the last test, when no surface is left alive.
    cairo_debug_reset_static_data();
}

// rewritten runs Cairo's file through qpdf first, so the input is another writer's classic file
// with an /ID.
void TestPdfArchive::finishesTaggedPdf_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("alts");
    QTest::addColumn<QDateTime>("created");
    QTest::addColumn<bool>("rewritten");

    QTest::newRow("English") << QStringLiteral("Reading for Asha") << QStringLiteral("en")
                             << QStringList{QStringLiteral("A palm with two lines")} << kCreated
                             << false;
    // The markup characters must be escaped in XML and in PDF strings, and the emoji lie outside
    // the Basic Multilingual Plane. The UTC instant needs a zero offset.
    QTest::newRow("Hindi, markup and emoji")
        << QStringLiteral("Asha <&> \"q\" 'a' आशा की हथेली") << QStringLiteral("hi")
        << QStringList{QStringLiteral("हथेली पर दो रेखाएँ"),
                       QStringLiteral("An open hand 🖐️ waving 👋")}
        << QDateTime(QDate(2024, 3, 5), QTime(0, 0, 1), Qt::UTC) << false;
    // The negative offset, and the parentheses and backslash that PDF literal strings must escape.
    QTest::newRow("Tamil, west of Greenwich")
        << QStringLiteral("ஆஷா") << QStringLiteral("ta-IN")
        << QStringList{QStringLiteral("உள்ளங்கை"), QStringLiteral("இரண்டு"),
                       QStringLiteral("(brackets) and \\ back")}
        << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -3 * 3600) << false;
    // With no texts, CairoPdf draws no figures either, so the counts still agree.
    QTest::newRow("no figures") << QStringLiteral("Lectura") << QStringLiteral("es")
                                << QStringList() << kCreated << false;
    // Another writer's classic file with an /ID of its own, which must stay.
    QTest::newRow("rewritten with an ID")
        << QStringLiteral("Reading for Asha") << QStringLiteral("en")
        << QStringList{QStringLiteral("A palm")} << kCreated << true;
}

void TestPdfArchive::finishesTaggedPdf() {
    QFETCH(QString, title);
    QFETCH(QString, language);
    QFETCH(QStringList, alts);
    QFETCH(QDateTime, created);
    QFETCH(bool, rewritten);

    // The figure count follows the text count, because a mismatch makes FinishTaggedPdf refuse.
    QByteArray cairo = CairoPdf(title, created, int(alts.size()));
    QVERIFY(!cairo.isEmpty());
    if (rewritten) {
        // Object streams are disabled because the refusal rows show they are refused. The static,
        // deterministic ID makes the /ID present and the same on every run.
        cairo = Qpdf(cairo, {QStringLiteral("--object-streams=disable"),
                             QStringLiteral("--static-id"), QStringLiteral("--deterministic-id")});
        QVERIFY(cairo.contains("/ID"));
    }
    const ArchiveFacts facts{title, kCreator, language, alts, created};
    const QByteArray finished = FinishTaggedPdf(cairo, facts);
    QVERIFY(!finished.isEmpty());
    // An update after the bytes that were there, made the same way each time.
    QVERIFY(finished.startsWith(cairo));
    // Finishing the same input twice must give identical bytes, which rules out reading the clock
    // or drawing a random ID.
    QCOMPARE(FinishTaggedPdf(cairo, facts), finished);

    const PdfFile file(finished);
    const ToolRun check =
        RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file.path()});
    // qpdf's exit code alone would pass warnings, so stderr is checked for them too.
    QVERIFY2(check.ok, qPrintable(check.output + check.error));
    QVERIFY2(!check.error.contains(u"WARNING"), qPrintable(check.error));

    const QpdfObjects objects(file.path());
    QVERIFY2(objects.isValid(), qPrintable(objects.error));
    const QJsonObject catalog = objects.object(objects.trailer().value(u"/Root"));
    QCOMPARE(catalog.value(u"/Type").toString(), QStringLiteral("/Catalog"));
    // qpdf's JSON writes text strings with a "u:" prefix and names with a leading "/"; the same
    // prefix appears in the expected /Alt and date values.
    QCOMPARE(catalog.value(u"/Lang").toString(), QStringLiteral("u:") + language);
    QCOMPARE(catalog.value(u"/MarkInfo").toObject().value(u"/Marked"), QJsonValue(true));
    QCOMPARE(catalog.value(u"/ViewerPreferences").toObject().value(u"/DisplayDocTitle"),
             QJsonValue(true));
    QVERIFY(!objects.object(catalog.value(u"/StructTreeRoot")).isEmpty());
    const QJsonArray intents = catalog.value(u"/OutputIntents").toArray();
    QCOMPARE(intents.size(), 1);
    const QJsonObject intent = intents.at(0).toObject();
    // The output intent is of the PDF/A kind and names sRGB as its condition.
    QCOMPARE(intent.value(u"/S").toString(), QStringLiteral("/GTS_PDFA1"));
    QCOMPARE(intent.value(u"/OutputConditionIdentifier").toString(),
             QStringLiteral("u:sRGB IEC61966-2.1"));
    // /N 3 is the component count of an RGB profile stream.
    QCOMPARE(objects.object(intent.value(u"/DestOutputProfile")).value(u"/N"), QJsonValue(3));
    const QJsonObject metadata = objects.object(catalog.value(u"/Metadata"));
    QCOMPARE(metadata.value(u"/Type").toString(), QStringLiteral("/Metadata"));
    QCOMPARE(metadata.value(u"/Subtype").toString(), QStringLiteral("/XML"));
    // The metadata stream must be stored without a filter, so the XMP packet is plain text in the
    // file.
    QVERIFY(!metadata.contains(u"/Filter"));
    QStringList expectedAlts;
    for (const QString& alt : alts)
        expectedAlts.append(QStringLiteral("u:") + alt);
    // Texts go to figures in document order, each prefixed "u:" as qpdf writes them.
    QCOMPARE(objects.figureAlts(), expectedAlts);

    // Dates in the Info dictionary as the PDF format writes them, with "D:".
    QVERIFY(objects.object(objects.trailer().value(u"/Info"))
                .value(u"/CreationDate")
                .toString()
                .startsWith(u"u:D:"));

    // The file's identity is kept, or given once.
    const QpdfObjects before(PdfFile(cairo).path());
    // A rewritten file keeps qpdf's /ID. Otherwise one value is given and used for both halves.
    const QJsonArray id = objects.trailer().value(u"/ID").toArray();
    QCOMPARE(id.size(), 2);
    if (rewritten)
        QCOMPARE(id, before.trailer().value(u"/ID").toArray());
    else
        QCOMPARE(id.at(0), id.at(1));

    QString error;
    // Reads pdfinfo's "Key: value" lines. An empty map means the tool failed, and error says why.
    const QMap<QString, QString> info = PdfInfo(file.path(), &error);
    QVERIFY2(!info.isEmpty(), qPrintable(error));
    QCOMPARE(info.value(QStringLiteral("Tagged")), QStringLiteral("yes"));
    QCOMPARE(info.value(QStringLiteral("Metadata Stream")), QStringLiteral("yes"));
    QCOMPARE(info.value(QStringLiteral("Title")), title);
    // -isodates prints dates in ISO form, so they can be parsed and compared as instants with
    // created.
    const ToolRun isoDates =
        RunPdfTool(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), file.path()});
    // MultilineOption makes ^ and $ match at each line of the output.
    const QRegularExpressionMatch creationDate =
        QRegularExpression(QStringLiteral("^CreationDate:\\s*(\\S+)$"),
                           QRegularExpression::MultilineOption)
            .match(isoDates.output);
    QVERIFY2(creationDate.hasMatch(), qPrintable(isoDates.output));
    QCOMPARE(QDateTime::fromString(creationDate.captured(1), Qt::ISODate), created);

    const ToolRun meta =
        RunPdfTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file.path()});
    QVERIFY2(meta.ok, qPrintable(meta.error));
    // pdfinfo -meta prints the metadata stream. Reading starts at the packet so no other output is
    // parsed.
    const qsizetype packet = meta.output.indexOf(u"<?xpacket begin");
    QVERIFY2(packet >= 0, qPrintable(meta.output));
    const XmpFacts xmp = ReadXmp(meta.output.mid(packet));
    QVERIFY2(xmp.error.isEmpty(), qPrintable(xmp.error));
    const auto value = [&](const char* name) {
        return xmp.values.value(QString::fromLatin1(name));
    };
    // The PDF/A identification: part 2, conformance A.
    QCOMPARE(value("http://www.aiim.org/pdfa/ns/id/part"), QStringLiteral("2"));
    QCOMPARE(value("http://www.aiim.org/pdfa/ns/id/conformance"), QStringLiteral("A"));
    QCOMPARE(value("http://purl.org/dc/elements/1.1/title"), title);
    QCOMPARE(value("http://purl.org/dc/elements/1.1/language"), language);
    QCOMPARE(value("http://ns.adobe.com/xap/1.0/CreatorTool"), kCreator);
    // XMP's Producer must equal Info's, and it must not be empty, so two empty values cannot pass.
    QCOMPARE(value("http://ns.adobe.com/pdf/1.3/Producer"), info.value(QStringLiteral("Producer")));
    QVERIFY(!info.value(QStringLiteral("Producer")).isEmpty());
    QCOMPARE(QDateTime::fromString(value("http://ns.adobe.com/xap/1.0/CreateDate"), Qt::ISODate),
             created);

    const ToolRun text = PdfText(file.path());
    QVERIFY2(text.ok, qPrintable(text.error));
    // Spaces are removed, so line breaks in the extraction do not matter. The order still does:
    // heading, then paragraph, then its second half and the caption.
    QVERIFY2(WithoutSpace(text.output).contains(u"HeadingAparagraph"), qPrintable(text.output));
    QVERIFY2(WithoutSpace(text.output).contains(u"acrosspagesAcaption"), qPrintable(text.output));
}

// A finished file is finished again with a different text for its single figure. The new text must
// replace the old one and the /ID must stay the first one.
void TestPdfArchive::finishesItsOwnOutput() {
    const QStringList first{QStringLiteral("first words")};
    const QStringList second{QStringLiteral("दूसरे शब्द")};
    const QByteArray once = FinishTaggedPdf(CairoPdf(QStringLiteral("Asha"), kCreated, 1),
                                            Facts(QStringLiteral("Asha"), first));
    QVERIFY(!once.isEmpty());
    const QByteArray twice = FinishTaggedPdf(once, Facts(QStringLiteral("Asha"), second));
    QVERIFY(twice.startsWith(once));

    const PdfFile file(twice);
    const ToolRun check =
        RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file.path()});
    QVERIFY2(check.ok && !check.error.contains(u"WARNING"), qPrintable(check.output + check.error));
    const QpdfObjects objects(file.path());
    // Exactly one figure, carrying only the second text.
    QCOMPARE(objects.figureAlts(), QStringList{QStringLiteral("u:") + second.first()});
    QCOMPARE(objects.trailer().value(u"/ID"),
             QpdfObjects(PdfFile(once).path()).trailer().value(u"/ID"));
}

void TestPdfArchive::repeatsTheInfoDictionaryInXmp() {
    // Every Info entry with an XMP equivalent says the same in both.
    const QDateTime modified = kCreated.addDays(40);
    // The ampersand and angle brackets test XML escaping. The Devanagari subject is UTF-8 bytes as
    // Cairo takes them.
    const MoreInfo more{QByteArrayLiteral("Asha & Ravi"), QByteArrayLiteral("हस्तरेखा <palm>"),
                        QByteArrayLiteral("palm, rasi"), modified};
    const QString title = QStringLiteral("Asha");
    const QByteArray finished =
        FinishTaggedPdf(CairoPdf(title, kCreated, 0, more), Facts(title, QStringList()));
    QVERIFY(!finished.isEmpty());
    const PdfFile file(finished);
    const ToolRun meta =
        RunPdfTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file.path()});
    const XmpFacts xmp = ReadXmp(meta.output.mid(meta.output.indexOf(u"<?xpacket begin")));
    QVERIFY2(xmp.error.isEmpty(), qPrintable(xmp.error + meta.output));
    QCOMPARE(xmp.values.value(QStringLiteral("http://purl.org/dc/elements/1.1/creator")),
             QString::fromUtf8(more.author));
    QCOMPARE(xmp.values.value(QStringLiteral("http://purl.org/dc/elements/1.1/description")),
             QString::fromUtf8(more.subject));
    QCOMPARE(xmp.values.value(QStringLiteral("http://ns.adobe.com/pdf/1.3/Keywords")),
             QString::fromUtf8(more.keywords));
    QCOMPARE(QDateTime::fromString(
                 xmp.values.value(QStringLiteral("http://ns.adobe.com/xap/1.0/ModifyDate")),
                 Qt::ISODate),
             modified);
    const QpdfObjects objects(file.path());
    const QJsonObject info = objects.object(objects.trailer().value(u"/Info"));
    // kCreated plus 40 days in PDF date form. The offset of 5*3600+1800 = 19800 seconds is written
    // +05'30.
    QCOMPARE(info.value(u"/ModDate").toString(), QStringLiteral("u:D:20240414102030+05'30"));
    QCOMPARE(info.value(u"/Author").toString(), QStringLiteral("u:Asha & Ravi"));
}

void TestPdfArchive::findsFiguresByRoleAndDepth() {
    // Figures by name and by role, inside a section, among marked-content
    // kids; the catalog's own viewer preferences kept, its language replaced.
    const QByteArray pdf = HandMadePdf({
        "<< /Type /Catalog /Pages 7 0 R /MarkInfo << /Marked true >> /StructTreeRoot 2 0 R"
        " /Lang (xx) /ViewerPreferences << /HideToolbar true /DisplayDocTitle false >> >>",
        "<< /Type /StructTreeRoot /RoleMap << /Picture /Figure /Photo /Picture >>"
        " /K [ 3 0 R 6 0 R ] >>",
        "<< /Type /StructElem /S /Sect /P 2 0 R /K [ 4 0 R 0 << /Type /MCR /MCID 1 >> 5 0 R ] >>",
        "<< /Type /StructElem /S /Figure /P 3 0 R /Alt (old) /K 2 >>",
        "<< /Type /StructElem /S /Photo /P 3 0 R /K 3 >>",
        "<< /Type /StructElem /S /Picture /P 2 0 R /K [ 4 ] >>",
        "<< /Type /Pages /Kids [ 8 0 R ] /Count 1 >>",
        "<< /Type /Page /Parent 7 0 R /MediaBox [ 0 0 10 10 ] >>",
    });
    // Three texts for the three figures, in document order: object 4, then object 5 inside the
    // section, then object 6.
    const QStringList alts{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    // Title and creator are empty, because the hand-made file has no Info dictionary to agree
    // with.
    const QByteArray finished =
        FinishTaggedPdf(pdf, {QString(), QString(), QStringLiteral("es"), alts, kCreated});
    QVERIFY(!finished.isEmpty());

    const PdfFile file(finished);
    const ToolRun check =
        RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file.path()});
    QVERIFY2(check.ok && !check.error.contains(u"WARNING"), qPrintable(check.output + check.error));
    const QpdfObjects objects(file.path());
    // Object 4 is a Figure by name. Object 5 (/Photo) reaches Figure through two RoleMap steps,
    // and object 6 (/Picture) through one. Each takes its text in turn, and object 4's old text is
    // replaced.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(objects.object(QStringLiteral("%1 0 R").arg(4 + i)).value(u"/Alt").toString(),
                 QStringLiteral("u:") + alts.at(i));
    // /Lang "xx" is replaced, /HideToolbar is kept, and /DisplayDocTitle false becomes true.
    const QJsonObject catalog = objects.object(QStringLiteral("1 0 R"));
    QCOMPARE(catalog.value(u"/Lang").toString(), QStringLiteral("u:es"));
    const QJsonObject preferences = catalog.value(u"/ViewerPreferences").toObject();
    QCOMPARE(preferences.value(u"/HideToolbar"), QJsonValue(true));
    QCOMPARE(preferences.value(u"/DisplayDocTitle"), QJsonValue(true));
    // A file with no Info dictionary gets one, with the date the XMP has.
    const QJsonObject info = objects.object(objects.trailer().value(u"/Info"));
    // The new Info takes its date from kCreated, written with the +05'30 offset.
    QCOMPARE(info.value(u"/CreationDate").toString(), QStringLiteral("u:D:20240305102030+05'30"));
}

void TestPdfArchive::refusesWhatItCannotFinish_data() {
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("alts");
    QTest::addColumn<QDateTime>("created");

    const QString title = QStringLiteral("Asha");
    // One two-figure file with two texts, which the check further down shows finishes, so each row
    // below changes one thing.
    const QByteArray pdf = CairoPdf(title, kCreated, 2);
    QVERIFY(!pdf.isEmpty());
    const QStringList alts{QStringLiteral("one"), QStringLiteral("two")};
    const QString en = QStringLiteral("en");
    // QVERIFY2 fails the data slot when a helper returned empty, except for the row that is meant
    // to be empty.
    const auto row = [&](const char* name, const QByteArray& bytes) {
        QVERIFY2(!bytes.isEmpty() || QByteArray(name) == "empty", name);
        QTest::newRow(name) << bytes << title << en << alts << kCreated;
    };

    // The file itself, finished, so that every refusal below is for its one reason.
    QVERIFY(!FinishTaggedPdf(pdf, Facts(title, alts)).isEmpty());

    row("empty", QByteArray());
    row("not a PDF", QByteArrayLiteral("Tavrin reading\nname=Asha\n"));
    // Half the file loses the table and trailer.
    row("cut in half", pdf.left(pdf.size() / 2));
    // Keeps "startxref\n" and the first two digits of its offset, dropping the rest and the end
    // marker.
    row("cut before the end marker", pdf.left(pdf.lastIndexOf("startxref") + 12));
    // The digits of the table's offset, up to the newline.
    const QByteArray start = pdf.mid(pdf.lastIndexOf("startxref") + 10).split('\n').first();
    // All nines of the same width, so nothing else in the file moves.
    row("table offset past the end",
        Edited(pdf, "startxref\n" + start, "startxref\n" + QByteArray(start.size(), '9')));
    // 20 padded with zeros to the same width, for example "0020" for a four-digit offset, which
    // lands in the first object, not on "xref".
    row("table offset inside an object",
        Edited(pdf, "startxref\n" + start,
               "startxref\n" + QByteArray::number(20).rightJustified(start.size(), '0')));
    // "x" is neither of the two entry types, "n" and "f".
    row("damaged table entry", Edited(pdf, " 00000 n ", " 00000 x "));
    // The catalog's number is replaced by nines of the same width, naming an object the table does
    // not list.
    const QByteArray root = ObjectNumber(pdf, "<< /Type /Catalog");
    row("catalog missing",
        Edited(pdf, "/Root " + root + " 0 R", "/Root " + QByteArray(root.size(), '9') + " 0 R"));
    row("root is not a catalog", Edited(pdf, "/Type /Catalog", "/Type /Catalox"));
    row("no structure tree", Edited(pdf, "/StructTreeRoot ", "/StructTreeRooX "));
    row("not marked", Edited(pdf, "/Marked true", "/Marked null"));
    // The Document element's number and its first kid's number must have equal width for Edited.
    // Putting the first in place of the second makes the element its own kid.
    const QByteArray document = ObjectNumber(pdf, "<< /Type /StructElem\n   /S /Document");
    const QByteArray firstKid =
        QRegularExpression(QStringLiteral("/S /Document.*?/K \\[ (\\d+) 0 R"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(QString::fromLatin1(pdf))
            .captured(1)
            .toLatin1();
    QVERIFY(!document.isEmpty() && document.size() == firstKid.size());
    row("element is its own kid",
        Edited(pdf, "/K [ " + firstKid + " 0 R", "/K [ " + document + " 0 R"));
    // qpdf packs the objects into object streams.
    row("object streams", Qpdf(pdf, {QStringLiteral("--object-streams=generate")}));
    // A trailer that names /Encrypt, even with the file not encrypted.
    row("trailer names encryption", TrailerEdited(pdf, "/Info ", "/Encrypt 1 0 R /Info "));
    // /XRefStm marks a hybrid file whose table is partly held in a stream.
    row("trailer names a stream table", TrailerEdited(pdf, "/Info ", "/XRefStm 9 /Info "));
    // Renaming the key leaves the trailer with no /Root.
    row("trailer without a root", TrailerEdited(pdf, "/Root ", "/Roots "));
    // qpdf's --encrypt takes the user password (empty here), the owner password and the key
    // length. "--" ends its options.
    row("encrypted", Qpdf(pdf, {QStringLiteral("--encrypt"), QString(), QStringLiteral("owner"),
                                QStringLiteral("256"), QStringLiteral("--")}));
    // " >>" becomes "  ]", the same three bytes, so the dictionary never closes.
    row("unbalanced dictionary",
        Edited(pdf, "/MarkInfo << /Marked true >>", "/MarkInfo << /Marked true  ]"));

    // Each element written inside the one before: every element read goes
    // over all the ones after it.
    QByteArray nested;
    // Objects 3 through 3000 are built from the innermost outward. Each one sits in the /X string
    // of the object before it and points to the next one by /K, so reading object 3 passes over
    // all the ones after it.
    constexpr int kNested = 3000;
    for (int i = kNested; i >= 3; --i) {
        // The innermost object, 3000, has no kid.
        const QByteArray kid = i < kNested ? " /K " + QByteArray::number(i + 1) + " 0 R" : "";
        nested = QByteArray::number(i) + " 0 obj\n<< /Type /StructElem /S /P" + kid + " /X (" +
                 nested + ") >>\nendobj\n";
    }
    // The catalog and tree root are written as objects 1 and 2, and the root's /K is object 3, the
    // outermost of the nested ones.
    QByteArray chain = HandMadePdf({"<< /Type /Catalog /MarkInfo << /Marked true >> "
                                    "/StructTreeRoot 2 0 R >>",
                                    "<< /Type /StructTreeRoot /K 3 0 R >>"});
    {
        // The nested objects go after the two; the table lists them where they lie.
        const qsizetype tableAt = chain.indexOf("xref\n");
        // The original table and trailer are dropped; only the two objects are kept.
        QByteArray body = chain.left(tableAt);
        const qsizetype nestedAt = body.size();
        body += nested;
        QByteArray table = "xref\n0 " + QByteArray::number(kNested + 1) + "\n";
        table += "0000000000 65535 f \n";
        for (int i = 1; i <= kNested; ++i) {
            // Object 3 starts where the nested text begins. Each later object is found by its "(N
            // 0 obj\n" inside its parent's string, +1 skipping the parenthesis. The space after N
            // keeps 4 from matching 40.
            qsizetype at = nestedAt;
            if (i <= 2)
                at = chain.indexOf(QByteArray::number(i) + " 0 obj\n");
            else if (i > 3)
                at = nestedAt + nested.indexOf("(" + QByteArray::number(i) + " 0 obj\n") + 1;
            table += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
        }
        // startxref points at the new table, which begins right after the body.
        chain = body + table + "trailer\n<< /Size " + QByteArray::number(kNested + 1) +
                " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(body.size()) + "\n%%EOF\n";
    }
    // No texts, since the chain has no figures.
    QTest::newRow("objects inside one another")
        << chain << title << en << QStringList() << kCreated;

    // Every row from here uses the file that does finish and changes only the facts.
    const auto facts = [&](const char* name, const QString& t, const QString& language,
                           const QStringList& a, const QDateTime& created) {
        QTest::newRow(name) << pdf << t << language << a << created;
    };
    // One text for two figures.
    facts("fewer texts than figures", title, en, {QStringLiteral("one")}, kCreated);
    facts("more texts than figures", title, en, alts + alts, kCreated);
    facts("an empty text", title, en, {QStringLiteral("one"), QString()}, kCreated);
    // An empty language and a free-text name are both refused as the catalog's /Lang.
    facts("no language", title, QString(), alts, kCreated);
    facts("not a language tag", title, QStringLiteral("English (US)"), alts, kCreated);
    // A trailing space is enough for the title to differ from the one the file holds.
    facts("another title", QStringLiteral("Asha "), en, alts, kCreated);
    // One second off the creation date in the file is refused.
    facts("another creation date", title, en, alts, kCreated.addSecs(1));
    // U+0001 is not allowed in XML 1.0, so the title cannot go into the XMP packet.
    facts("a title XML cannot hold", title + QChar(u'\x01'), en, alts, kCreated);
}

// An empty array is how FinishTaggedPdf refuses.
void TestPdfArchive::refusesWhatItCannotFinish() {
    QFETCH(QByteArray, pdf);
    QFETCH(QString, title);
    QFETCH(QString, language);
    QFETCH(QStringList, alts);
    QFETCH(QDateTime, created);
    const ArchiveFacts facts{title, kCreator, language, alts, created};
    QCOMPARE(FinishTaggedPdf(pdf, facts), QByteArray());
}

namespace {

// Reads four bytes big-endian, as ICC profiles store them. The uchar cast stops a signed char from
// sign-extending into the upper bits.
quint32 Big32(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | uchar(bytes.at(at + i));
    return value;
}

// Signed 32 bits divided by 65536: a raw 65536 is 1.0, and a raw 63191 is about 0.9642.
double S15Fixed16(const QByteArray& bytes, qsizetype at) {
    return double(qint32(Big32(bytes, at))) / 65536.0;
}

// The tag's offset and size from the profile's table, or -1.
std::pair<qsizetype, qsizetype> IccTag(const QByteArray& profile, const char* signature) {
    // The tag count is at byte 128. Each 12-byte entry from byte 132 holds a signature, an offset
    // and a size, and the first match wins.
    const quint32 count = Big32(profile, 128);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype entry = 132 + qsizetype(i) * 12;
        if (profile.mid(entry, 4) == signature)
            return {qsizetype(Big32(profile, entry + 4)), qsizetype(Big32(profile, entry + 8))};
    }
    return {-1, -1};
}

} // namespace

// The header's size field must equal the length, and the length must be a multiple of 4. "acsp"
// must sit at byte 36, major version 2 at byte 8, and monitor class, RGB and XYZ at 12, 16 and 20.
// Every tag must be 4-aligned, start after the table and end inside the file.
void TestPdfArchive::profileIsWellFormed() {
    const QByteArray profile = SrgbIccProfile();
    QVERIFY(profile.size() >= 132);
    QCOMPARE(qsizetype(Big32(profile, 0)), profile.size());
    QCOMPARE(profile.size() % 4, 0);
    QCOMPARE(profile.mid(36, 4), QByteArray("acsp"));
    QCOMPARE(uchar(profile.at(8)), uchar(2)); // version 2
    QCOMPARE(profile.mid(12, 4), QByteArray("mntr"));
    QCOMPARE(profile.mid(16, 4), QByteArray("RGB "));
    QCOMPARE(profile.mid(20, 4), QByteArray("XYZ "));
    const quint32 count = Big32(profile, 128);
    QVERIFY(132 + qsizetype(count) * 12 <= profile.size());
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype entry = 132 + qsizetype(i) * 12;
        const quint32 offset = Big32(profile, entry + 4);
        const quint32 size = Big32(profile, entry + 8);
        QVERIFY2(offset % 4 == 0, profile.mid(entry, 4).constData());
        QVERIFY2(offset >= 132 + count * 12 && offset + size <= quint32(profile.size()),
                 profile.mid(entry, 4).constData());
    }
    // A second call must give the same bytes.
    QCOMPARE(SrgbIccProfile(), profile);
}

void TestPdfArchive::profileHasDisplayTags_data() {
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QByteArray>("type");
    for (const char* tag : {"rXYZ", "gXYZ", "bXYZ", "wtpt"})
        QTest::newRow(tag) << QByteArray(tag) << QByteArray("XYZ ");
    for (const char* tag : {"rTRC", "gTRC", "bTRC"})
        QTest::newRow(tag) << QByteArray(tag) << QByteArray("curv");
    QTest::newRow("desc") << QByteArray("desc") << QByteArray("desc");
    QTest::newRow("cprt") << QByteArray("cprt") << QByteArray("text");
}

void TestPdfArchive::profileHasDisplayTags() {
    QFETCH(QByteArray, tag);
    QFETCH(QByteArray, type);
    const QByteArray profile = SrgbIccProfile();
    const auto [offset, size] = IccTag(profile, tag.constData());
    // offset > 0 also rules out the -1 of a missing tag.
    QVERIFY(offset > 0 && size >= 12);
    QCOMPARE(profile.mid(offset, 4), type);
}

void TestPdfArchive::profileColorants_data() {
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    // sRGB's white, and its primaries adapted to D50 (Bradford) as published.
    QTest::newRow("red") << QByteArray("rXYZ") << 0.4361 << 0.2225 << 0.0139;
    QTest::newRow("green") << QByteArray("gXYZ") << 0.3851 << 0.7169 << 0.0971;
    QTest::newRow("blue") << QByteArray("bXYZ") << 0.1431 << 0.0606 << 0.7139;
    QTest::newRow("white") << QByteArray("wtpt") << 0.9505 << 1.0 << 1.0891;
}

void TestPdfArchive::profileColorants() {
    QFETCH(QByteArray, tag);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    const QByteArray profile = SrgbIccProfile();
    // Skips the 4-byte type signature and 4 reserved bytes; three s15Fixed16 values follow.
    const qsizetype at = IccTag(profile, tag.constData()).first + 8;
    const std::array<double, 3> expected{x, y, z};
    for (int c = 0; c < 3; ++c) {
        const double value = S15Fixed16(profile, at + 4 * c);
        // 0.0003 allows for four-digit published values. That is about 20 steps of 1/65536.
        QVERIFY2(std::abs(value - expected[std::size_t(c)]) < 0.0003,
                 qPrintable(QString::number(value)));
    }
}

// Reading the same colorants as profileColorants, this checks how they relate to one another, not
// each value alone.
void TestPdfArchive::profileDescribesSrgb() {
    const QByteArray profile = SrgbIccProfile();
    // Full red, green and blue add up to the connection space's white, D50.
    const std::array<double, 3> d50{0.9642, 1.0, 0.8249};
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (const char* tag : {"rXYZ", "gXYZ", "bXYZ"})
            sum += S15Fixed16(profile, IccTag(profile, tag).first + 8 + 4 * c);
        // Three steps of 1/65536 allow half a step of rounding in each stored value.
        QVERIFY2(std::abs(sum - d50[std::size_t(c)]) < 3.0 / 65536,
                 qPrintable(QString::number(sum)));
    }
    // The curve rises from black to white, and mid grey is 21.4% of the light.
    const qsizetype curve = IccTag(profile, "rTRC").first;
    // A curv tag holds its sample count at +8 and 16-bit samples from +12. A count of 1 would mean
    // a plain gamma, so 1024 samples are required.
    const quint32 samples = Big32(profile, curve + 8);
    QCOMPARE(samples, quint32(1024));
    const auto sample = [&](quint32 i) {
        const qsizetype at = curve + 12 + qsizetype(i) * 2;
        return (uchar(profile.at(at)) << 8) | uchar(profile.at(at + 1));
    };
    QCOMPARE(sample(0), 0);
    QCOMPARE(sample(samples - 1), 65535);
    for (quint32 i = 1; i < samples; ++i)
        QVERIFY(sample(i) >= sample(i - 1));
    // Sample 511 of 1024 is input 511/1023, about 0.4995. The sRGB curve gives about 0.2137 there.
    QVERIFY(std::abs(sample(511) / 65535.0 - 0.2137) < 0.001);
}

// QTEST_GUILESS_MAIN runs with a QCoreApplication and no GUI. The moc include is needed because
// Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPdfArchive)
#include "tst_pdfarchive.moc"

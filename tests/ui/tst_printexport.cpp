/*
 * Exercises the main window's Print and Export-as-PDF commands through MainWindowHarness, whose
 * fake file dialog, printer and message box record each request and return queued answers.
 * initTestCase saves one reading file into a temporary folder, and the rows that open a reading
 * reuse it. The tests check the File menu layout. They check that both commands are enabled
 * exactly when the results panel is in front. They check that exporting or printing produces a
 * page whose words match ReadingPdf for the same summary. Cancel, a refused write and each printer
 * outcome are checked for what they leave on disk and in the message log.
 */
#include "tests/ui/harness.h"

#include "core/readingreport.h"
#include "files/readingfile.h"
#include "print/readingpage.h"
#include "tests/files/filehelpers.h"
#include "tests/print/pdftools.h"

#include <QKeySequence>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Harness = MainWindowHarness;

// Builds the whole expected error text for a failed export: the path on its own line, then the
// reason after a blank line. Comparisons therefore cover the full message and not only the reason.
QString ExportFailed(const QString& path, const QString& reason) {
    return QStringLiteral("The reading could not be exported to\n%1\n\n%2").arg(path, reason);
}

// The words of a PDF, without the white space that line breaks put between them.
QString PageWords(const QByteArray& pdf) {
    // PdfFile gives the bytes a path on disk for the text tool. A failed run returns the tool's
    // error in angle brackets, so a comparison of two failed extractions shows the error instead
    // of quietly matching.
    const PdfFile file(pdf);
    const ToolRun text = PdfText(file.path());
    return text.ok ? WithoutSpace(text.output) : QStringLiteral("<%1>").arg(text.error);
}

// Stops the whole run if the two actions ever disagree. Every test that reads the enabled state
// therefore also checks that print and export move together, and the one returned flag stands for
// both.
bool CommandsEnabled(const Harness& h) {
    const bool print = h.action("mnuPrint")->isEnabled();
    const bool exportPdf = h.action("mnuExportPdf")->isEnabled();
    if (print != exportPdf)
        qFatal("print and export disagree");
    return print;
}

} // namespace

// Lets QTest data columns hold the printer outcome enum used by printOutcomes_data.
Q_DECLARE_METATYPE(Printers::Outcome)

class TestPrintExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fileMenuHoldsTheCommands();
    void commandsFollowThePanel_data();
    void commandsFollowThePanel();
    void nothingHappensWithoutAReading();

    void exportWritesTheReading_data();
    void exportWritesTheReading();
    void exportCancelWritesNothing();
    void exportFailureIsReported();

    void printPaintsTheSamePage();
    void printOutcomes_data();
    void printOutcomes();

private:
    // Lives as long as the test object, so the reading written in initTestCase stays available to
    // every test method.
    QTemporaryDir m_files;
    QString m_reading; // a saved reading: "Asha Rao", 4 lines
};

void TestPrintExport::initTestCase() {
    QVERIFY(m_files.isValid());
    m_reading = m_files.filePath(QStringLiteral("asha.tvr"));
    // If this save fails, each test that opens m_reading would fail for an unrelated reason, so
    // setup stops here instead.
    QVERIFY(SaveReadingFile(m_reading, QStringLiteral("Asha Rao"), QStringLiteral("4")));
}

void TestPrintExport::fileMenuHoldsTheCommands() {
    Harness h;
    const QMenu* file = h.child<QMenu>(QStringLiteral("mnuFile"));
    QStringList names;
    for (const QAction* action : file->actions())
        names << action->objectName();
    // Order is compared as well as names, so inserting or moving a File menu item breaks this
    // check. The separator counts as an action by its object name.
    QCOMPARE(names, (QStringList{QStringLiteral("mnuCalculate"), QStringLiteral("mnuPrint"),
                                 QStringLiteral("mnuExportPdf"), QStringLiteral("mnuReadingForTwo"),
                                 QStringLiteral("mnuFileSep"), QStringLiteral("mnuExit")}));
    QCOMPARE(h.action("mnuReadingForTwo")->text(), QStringLiteral("Reading for &Two..."));
    QCOMPARE(h.action("mnuPrint")->text(), QStringLiteral("&Print Reading..."));
    QCOMPARE(h.action("mnuPrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(h.action("mnuExportPdf")->text(), QStringLiteral("Export Reading as P&DF..."));
    // Print carries Ctrl+P and Export has no shortcut, so the key presses in
    // printPaintsTheSamePage can reach printing alone.
    QVERIFY(h.action("mnuExportPdf")->shortcut().isEmpty());
}

void TestPrintExport::commandsFollowThePanel_data() {
    // Each row lists step words that are replayed in order on a fresh harness. The expected flag
    // is both the commands' enabled state and whether the results panel is in front.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("at start") << QStringList{} << false;
    QTest::newRow("after Calculate") << QStringList{QStringLiteral("calculate")} << true;
    QTest::newRow("after Back") << QStringList{QStringLiteral("calculate"), QStringLiteral("back")}
                                << false;
    QTest::newRow("calculated again")
        << QStringList{QStringLiteral("calculate"), QStringLiteral("back"),
                       QStringLiteral("calculate")}
        << true;
    QTest::newRow("after opening a reading") << QStringList{QStringLiteral("open")} << true;
    // A refused open or a refused calculate must leave the input panel in front and both commands
    // off.
    QTest::newRow("opening refused") << QStringList{QStringLiteral("open missing")} << false;
    QTest::newRow("empty name refused") << QStringList{QStringLiteral("calculate empty")} << false;
    // Changing the selected result tab does not count as leaving the results panel, so the
    // commands stay on.
    QTest::newRow("about tab") << QStringList{QStringLiteral("calculate"), QStringLiteral("about")}
                               << true;
}

void TestPrintExport::commandsFollowThePanel() {
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);
    Harness h;
    // Any unknown step word fails the row through QFAIL, so a misspelt step in the data table
    // cannot pass silently.
    for (const QString& step : steps) {
        if (step == QLatin1String("calculate"))
            h.Calculate(QStringLiteral("Asha Rao"), 4);
        else if (step == QLatin1String("calculate empty"))
            h.Calculate(QString(), 4);
        else if (step == QLatin1String("back"))
            h.button("cmdBack")->click();
        else if (step == QLatin1String("open"))
            h.Open(m_reading);
        else if (step == QLatin1String("open missing"))
            h.Open(m_files.filePath(QStringLiteral("missing.tvr")));
        else if (step == QLatin1String("about"))
            h.TS()->SetSelectedIndex(ResultPanel::kAboutTab);
        else
            QFAIL(qPrintable(step));
    }
    QCOMPARE(CommandsEnabled(h), enabled);
    QCOMPARE(h.form.FrontPanel() == frmMain::Panel::Results, enabled);
}

void TestPrintExport::nothingHappensWithoutAReading() {
    // A handler reached some other way while the input panel is in front.
    Harness h;
    // Calculating and then going Back leaves the input panel in front before the handlers are
    // called directly.
    h.Calculate(QStringLiteral("Asha Rao"), 4);
    h.button("cmdBack")->click();
    // A path is queued for the fake save dialog. If the export handler asked anyway, it would get
    // an answer and could write never.pdf, which the last check looks for.
    h.files.answers.push_back(m_files.filePath(QStringLiteral("never.pdf")));
    h.form.mnuExportPdf_Click();
    h.form.mnuPrint_Click();
    // The action is triggered as well as the handlers being called directly, so both ways in are
    // covered.
    h.action("mnuPrint")->trigger();
    QVERIFY(h.files.requests.empty());
    QVERIFY(h.printers.jobs.empty());
    QVERIFY(h.messages.shown.empty());
    QVERIFY(!QFile::exists(m_files.filePath(QStringLiteral("never.pdf"))));
}

void TestPrintExport::exportWritesTheReading_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // ".pdf" is appended unless the typed name already ends with it. A dot inside the name, as in
    // the third row, does not count as a suffix.
    QTest::newRow("plain name") << QStringLiteral("Asha Rao") << QStringLiteral("Asha Rao.pdf");
    QTest::newRow("with the suffix") << QStringLiteral("mine.pdf") << QStringLiteral("mine.pdf");
    QTest::newRow("dotted name") << QStringLiteral("J.Smith") << QStringLiteral("J.Smith.pdf");
}

void TestPrintExport::exportWritesTheReading() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    Harness h;
    // The padded name shows up trimmed, both in the proposed file name and on the page.
    h.Calculate(QStringLiteral("  Asha Rao "), 4);
    // The queued answer is the path the fake save dialog returns; only the typed file name varies
    // between rows.
    h.files.answers.push_back(dir.filePath(typed));
    h.action("mnuExportPdf")->trigger();

    QCOMPARE(h.files.requests.size(), std::size_t(1));
    const FileDialogRequest& request = h.files.requests.front();
    QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
    // The filter is in "label|pattern" form, which the harness's file dialog request carries.
    QCOMPARE(request.filter, QStringLiteral("PDF (*.pdf)|*.pdf"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));
    QCOMPARE(request.proposedName, QStringLiteral("Tavrin reading for Asha Rao.pdf"));
    QVERIFY(h.messages.shown.empty());
    // Exactly one entry must be present, so neither a suffix-less file nor a temporary file is
    // left beside the PDF.
    QCOMPARE(Entries(dir.path()), QStringList{written});
    const QByteArray pdf = ReadBytes(dir.filePath(written));
    QVERIFY(pdf.startsWith("%PDF-"));
    // The reading on the panel: the trimmed name, the listed count, its sign.
    const QString words = PageWords(pdf);
    QVERIFY2(words.contains(
                 QStringLiteral("TavrinreadingforAshaRaoASCENDANTCapricornMakara4linescounted")),
             qPrintable(words.left(200)));
    // Whole-page equality is checked against ReadingPdf built from a fresh summary with the
    // default QLocale. The contains check above fails first with readable text.
    QCOMPARE(words,
             PageWords(ReadingPdf(*SummarizeReading(QStringLiteral("Asha Rao"), 4), QLocale())));
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
}

void TestPrintExport::exportCancelWritesNothing() {
    Harness h;
    // Opening costs one dialog request, so the export request is the second. The empty answer
    // plays the part of Cancel.
    h.Open(m_reading);
    h.files.answers.push_back(QString());
    h.action("mnuExportPdf")->trigger();
    QCOMPARE(h.files.requests.size(), std::size_t(2)); // the open, then the export
    QCOMPARE(h.files.requests.back().mode, FileDialogRequest::Mode::Save);
    QVERIFY(h.messages.shown.empty());
    // Only the reading written during setup may remain in the shared folder.
    QCOMPARE(Entries(m_files.path()), QStringList{QStringLiteral("asha.tvr")});
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
}

void TestPrintExport::exportFailureIsReported() {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.pdf"));
    // The old content is written first so the test can show that a failed export leaves it byte
    // for byte.
    QVERIFY(WriteBytes(old, "%PDF-1.4 last week's reading"));
    Harness h;
    h.Calculate(QStringLiteral("Asha Rao"), 4);
    {
        // The folder is write-protected only while WriteProtected lives, and here that scope
        // covers just the export.
        const WriteProtected folder(dir.path());
        h.files.answers.push_back(old);
        h.action("mnuExportPdf")->trigger();
    }
    QCOMPARE(h.messages.shown.size(), std::size_t(1));
    QCOMPARE(h.messages.shown.front().icon, MessageBoxes::Icon::Error);
    // The reason is the same text the save path uses for a write-protected folder, built with
    // RefusalFor::Save and wrapped by ExportFailed.
    QCOMPARE(h.messages.texts(),
             QStringList{ExportFailed(
                 old, SaveRefusalText(SaveTargetProblem::FolderWriteProtected, RefusalFor::Save))});
    QCOMPARE(ReadBytes(old), QByteArray("%PDF-1.4 last week's reading"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("old.pdf")});
}

void TestPrintExport::printPaintsTheSamePage() {
    Harness h;
    // QTest::keyClick needs a shown, active window for Ctrl+P to reach the action's shortcut.
    h.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    // Ctrl+P on the input panel prints nothing; on the results it prints.
    QTest::keyClick(&h.form, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(h.printers.jobs.empty());
    // Opening the saved reading brings the results panel to the front, so the second Ctrl+P
    // produces a job.
    h.Open(m_reading);
    QTest::keyClick(&h.form, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(h.printers.jobs.size(), std::size_t(1));
    const ReadingSummary reading = *SummarizeReading(QStringLiteral("Asha Rao"), 4);
    const PrintJob& job = h.printers.jobs.front();
    QCOMPARE(job.title, ReadingTitle(reading));
    QCOMPARE(job.creator, QStringLiteral("Tavrin 1.0"));
    // The print dialog's print to file proposes what the export dialog does.
    QCOMPARE(job.fileName, QStringLiteral("Tavrin reading for Asha Rao.pdf"));
    // The layout must match ReadingPageLayout for ReadingPaperLocale, compared with isEquivalentTo
    // instead of operator==.
    QVERIFY(job.layout.isEquivalentTo(ReadingPageLayout(ReadingPaperLocale())));
    QVERIFY(h.messages.shown.empty());
    // The fake printer records what was painted as PDF bytes. Those bytes are compared word for
    // word with the export renderer's page.
    QCOMPARE(PageWords(h.printers.printed), PageWords(ReadingPdf(reading, QLocale())));
}

void TestPrintExport::printOutcomes_data() {
    QTest::addColumn<Printers::Outcome>("outcome");
    QTest::addColumn<QStringList>("messages");
    // Only the Failed row expects a message; a printed or cancelled job stays silent.
    QTest::newRow("printed") << Printers::Outcome::Printed << QStringList{};
    QTest::newRow("cancelled") << Printers::Outcome::Cancelled << QStringList{};
    QTest::newRow("failed") << Printers::Outcome::Failed
                            << QStringList{QStringLiteral("The reading could not be printed.")};
}

void TestPrintExport::printOutcomes() {
    QFETCH(Printers::Outcome, outcome);
    QFETCH(QStringList, messages);
    Harness h;
    h.Calculate(QStringLiteral("Asha Rao"), 4);
    // The fake printer returns this queued outcome for the single job the trigger creates.
    h.printers.answer = outcome;
    h.action("mnuPrint")->trigger();
    QCOMPARE(h.printers.jobs.size(), std::size_t(1));
    QCOMPARE(h.messages.texts(), messages);
    // For the silent rows this loop runs zero times; for Failed it requires the error icon.
    for (const auto& shown : h.messages.shown)
        QCOMPARE(shown.icon, MessageBoxes::Icon::Error);
    // Whatever the printer reports, the results panel stays in front.
    QCOMPARE(h.form.FrontPanel(), frmMain::Panel::Results);
}

QTEST_MAIN(TestPrintExport)
#include "tst_printexport.moc"

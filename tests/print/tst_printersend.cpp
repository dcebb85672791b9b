#include "print/printersend.h"

#include "core/readingreport.h"
#include "print/pdfdrawing.h"
#include "print/readingpage.h"
#include "ui/printerchoice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cups/cups.h>
#include <sys/prctl.h>

#include <csignal>
#include <memory>

namespace {

const char kQueue[] = "tavrin-test";
const char kRefusingQueue[] = "tavrin-refusing";

// How long the scheduler may take to start, to finish a job, and to stop.
constexpr int kWaitMs = 5000;

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpCloser>;

QString Text(const QByteArray& utf8) {
    return QString::fromUtf8(utf8);
}

// A print scheduler of the test's own: every file it reads or writes lies in
// a temporary folder, it listens on a socket there and on no network port,
// and it is stopped when the test ends, whatever happened.
//
// Its queues are raw (no driver), so the scheduler runs no filter: a job goes
// unchanged to the queue's device, a backend of the test's own that writes it
// into a file. CUPS's file: device cannot serve, since the scheduler writes it
// only from a filter's output, and a raw queue has none. The backend is the
// one program the scheduler runs for a job; under root it runs as root (see
// WriteServerBin), so the temporary folder can stay closed to the
// unprivileged user the scheduler would otherwise hand it to.
class Scheduler {
public:
    ~Scheduler() { Stop(); }

    // Empty when it runs with its queues, else why not.
    QString Start() {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder: ") + m_dir.errorString();
        const QString program = Program();
        if (program.isEmpty())
            return QStringLiteral("cupsd not found: install the cups-daemon package");
        if (!WriteConfiguration())
            return QStringLiteral("could not write the scheduler's configuration");
        const QString noBackend = WriteServerBin();
        if (!noBackend.isEmpty())
            return noBackend;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Should the test itself crash, the scheduler goes with it.
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(program, {QStringLiteral("-f"), QStringLiteral("-c"), Path("cupsd.conf"),
                                  QStringLiteral("-s"), Path("cups-files.conf")});
        if (!m_process.waitForStarted(kWaitMs))
            return QStringLiteral("cupsd did not start: ") + m_process.errorString();
        if (!WaitUntilListening())
            return QStringLiteral("cupsd does not answer on ") + Socket() + Log();
        QString why = AddQueue(kQueue, true);
        if (why.isEmpty())
            why = AddQueue(kRefusingQueue, false);
        return why;
    }

    void Stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(kWaitMs)) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }

    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QString Socket() const { return Path("cups.sock"); }

    // The scheduler's own log, to explain a failure.
    QString Log() {
        QFile log(Path("log/error_log"));
        if (!log.open(QIODevice::ReadOnly))
            return QString();
        return QStringLiteral("\nscheduler log:\n") + Text(log.readAll().right(4000)) +
               Text(m_process.readAll());
    }

    // A connection of the test's own, whatever CUPS_SERVER says.
    Http Connect() const {
        return Http(httpConnect2(Socket().toUtf8().constData(), 0, nullptr, AF_UNSPEC,
                                 HTTP_ENCRYPTION_IF_REQUESTED, 1, kWaitMs, nullptr));
    }

    // The job's attributes as the scheduler holds them.
    Ipp JobAttributes(int job) const {
        Http http = Connect();
        if (!http)
            return nullptr;
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     PrinterUri(kQueue).constData());
        // The job's owner, who alone is shown its name.
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "all");
        return Ipp(cupsDoRequest(http.get(), request, "/"));
    }

    // Waits, bounded, until the job has left the queue; its final state, or 0.
    int WaitForJobEnd(int job) const {
        const QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired()) {
            const Ipp attributes = JobAttributes(job);
            const int state =
                attributes ? ippGetInteger(
                                 ippFindAttribute(attributes.get(), "job-state", IPP_TAG_ENUM), 0)
                           : 0;
            if (state >= IPP_JSTATE_CANCELED)
                return state;
            QThread::msleep(20);
        }
        return 0;
    }

    // The file the printing queue's device writes each job into, the last
    // job's replacing the one before.
    QString Printed() const { return Path("printed.pdf"); }

private:
    static QString Program() {
        QString program = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
        if (program.isEmpty()) {
            program = QStandardPaths::findExecutable(
                QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        }
        return program;
    }

    // The scheduler's helper programs, where this system's CUPS keeps them.
    static QString SystemServerBin() {
        for (const char* folder : {"/usr/lib/cups", "/usr/libexec/cups"}) {
            if (QFile::exists(QLatin1String(folder) + QLatin1String("/daemon/cups-exec")))
                return QLatin1String(folder);
        }
        return QString();
    }

    // The scheduler's own program folder: the system's helper that starts a
    // job's programs, and a backend that copies the job (the file named after
    // the options, else standard input) into the file its device URI names.
    // A scheduler run by root runs a backend only if root owns it and its
    // folder and neither is writable by others, and as root only if it is
    // closed to others; run by a user, it runs everything as that user.
    QString WriteServerBin() const {
        const QString system = SystemServerBin();
        if (system.isEmpty())
            return QStringLiteral("no daemon/cups-exec in /usr/lib/cups or /usr/libexec/cups");
        const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if (!QDir().mkpath(Path("bin/backend")) || !QFile::setPermissions(Path("bin"), owner) ||
            !QFile::setPermissions(Path("bin/backend"), owner) ||
            !QFile::link(system + QLatin1String("/daemon"), Path("bin/daemon")))
            return QStringLiteral("could not make the scheduler's program folder");
        const QString backend =
            QStringLiteral("#!/bin/sh\n"
                           "# tofile:/path - job user title copies options [file]\n"
                           "# Without a job it is asked for devices, and knows none.\n"
                           "[ $# -ge 5 ] || exit 0\n"
                           "out=${DEVICE_URI#tofile:}\n"
                           "if [ $# -ge 6 ]; then\n"
                           "  cat -- \"$6\" >\"$out\"\n"
                           "else\n"
                           "  cat >\"$out\"\n"
                           "fi\n");
        if (!WriteFile("bin/backend/tofile", backend) ||
            !QFile::setPermissions(Path("bin/backend/tofile"), owner))
            return QStringLiteral("could not write the scheduler's backend");
        return QString();
    }

    static QByteArray PrinterUri(const char* queue) {
        return QByteArray("ipp://localhost/printers/") + queue;
    }

    bool WriteFile(const char* name, const QString& text) const {
        QFile file(Path(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    }

    bool WriteConfiguration() const {
        for (const char* folder : {"spool", "spool/tmp", "cache", "state", "log", "ssl"}) {
            if (!QDir().mkpath(Path(folder)))
                return false;
        }
        // Every place the scheduler writes, the printcap among them, is here,
        // and the programs it runs.
        const QString files =
            QStringLiteral("ServerRoot %1\n"
                           "RequestRoot %2\n"
                           "TempDir %3\n"
                           "CacheDir %4\n"
                           "StateDir %5\n"
                           "ServerKeychain %6\n"
                           "CreateSelfSignedCerts no\n"
                           "Printcap %7\n"
                           "ErrorLog %8\n"
                           "AccessLog %9\n"
                           "PageLog %10\n"
                           "ServerBin %11\n")
                .arg(m_dir.path(), Path("spool"), Path("spool/tmp"), Path("cache"), Path("state"),
                     Path("ssl"), Path("printcap"), Path("log/error_log"), Path("log/access_log"),
                     Path("log/page_log"), Path("bin"));
        // Anyone on the socket may do anything: the test adds queues without a
        // password. Finished jobs keep their attributes to be read.
        const QString daemon = QStringLiteral("Listen %1\n"
                                              "LogLevel debug\n"
                                              "Browsing No\n"
                                              "WebInterface No\n"
                                              "PreserveJobHistory Yes\n"
                                              "DefaultPolicy open\n"
                                              "<Policy open>\n"
                                              "  <Limit All>\n"
                                              "    Order deny,allow\n"
                                              "  </Limit>\n"
                                              "</Policy>\n")
                                   .arg(Socket());
        return WriteFile("cups-files.conf", files) && WriteFile("cupsd.conf", daemon);
    }

    bool WaitUntilListening() const {
        const QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            if (QFile::exists(Socket()) && Connect())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    // A raw queue (no driver) printing into the file, as lpadmin -m raw would add it.
    QString AddQueue(const char* queue, bool accepting) const {
        Http http = Connect();
        if (!http)
            return QStringLiteral("no connection to the scheduler");
        ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     PrinterUri(queue).constData());
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr,
                     ("tofile:" + Printed().toUtf8()).constData());
        ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
        // A job the backend fails ends at once rather than waiting to be retried.
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-error-policy", nullptr,
                     "abort-job");
        ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", accepting);
        ippDelete(cupsDoRequest(http.get(), request, "/admin/"));
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
            return QStringLiteral("could not add %1: %2")
                .arg(QLatin1String(queue), Text(cupsLastErrorString()));
        return QString();
    }

    QTemporaryDir m_dir;
    QProcess m_process;
};

QString Keyword(ipp_t* attributes, const char* name) {
    return Text(ippGetString(ippFindAttribute(attributes, name, IPP_TAG_ZERO), 0, nullptr));
}

// Points libcups's default connection at a scheduler, as a user's
// CUPS_SERVER would; libcups reads the variable once unless told to forget.
void UseScheduler(const QString& socket) {
    qputenv("CUPS_SERVER", socket.toUtf8());
    cupsSetServer(nullptr);
}

} // namespace

class TestPrinterSend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void choiceFromDialog_data();
    void choiceFromDialog();
    void mediaNames_data();
    void mediaNames();
    void printsTheExportedPdf();
    void optionsReachTheScheduler_data();
    void optionsReachTheScheduler();
    void titleBecomesJobName_data();
    void titleBecomesJobName();
    void failuresGiveAReason_data();
    void failuresGiveAReason();

private:
    // Sends, waits for the job to end, and gives its attributes.
    Ipp PrintAndRead(const QByteArray& pdf, const QString& title, const PrinterChoice& choice);

    Scheduler m_scheduler;
};

void TestPrinterSend::initTestCase() {
    UsePageDrawing(DirectPageDrawing());
    const QString why = m_scheduler.Start();
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestPrinterSend::init() {
    UseScheduler(m_scheduler.Socket());
}

void TestPrinterSend::cleanupTestCase() {
    m_scheduler.Stop();
}

Ipp TestPrinterSend::PrintAndRead(const QByteArray& pdf, const QString& title,
                                  const PrinterChoice& choice) {
    const SendResult result = SendPdfToPrinter(pdf, title, choice);
    if (!result.sent) {
        qWarning("not sent: %s%s", qPrintable(result.reason), qPrintable(m_scheduler.Log()));
        return nullptr;
    }
    const int state = m_scheduler.WaitForJobEnd(result.job);
    if (state != IPP_JSTATE_COMPLETED) {
        qWarning("job %d ended in state %d (0: not within %d ms)%s", result.job, state, kWaitMs,
                 qPrintable(m_scheduler.Log()));
        return nullptr;
    }
    return m_scheduler.JobAttributes(result.job);
}

Q_DECLARE_METATYPE(QPrinter::DuplexMode)
Q_DECLARE_METATYPE(QPrinter::ColorMode)
Q_DECLARE_METATYPE(PrinterChoice::Sides)

void TestPrinterSend::choiceFromDialog_data() {
    QTest::addColumn<QString>("printerName");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QPrinter::DuplexMode>("duplex");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QPrinter::ColorMode>("colour");
    QTest::addColumn<QString>("wantPrinter");
    QTest::addColumn<int>("wantCopies");
    QTest::addColumn<PrinterChoice::Sides>("wantSides");
    QTest::addColumn<bool>("wantColour");

    using S = PrinterChoice::Sides;
    const QString office = QStringLiteral("office");
    const auto portrait = QPageLayout::Portrait;
    QTest::newRow("one-sided colour") << office << 1 << QPrinter::DuplexNone << portrait
                                      << QPrinter::Color << office << 1 << S::OneSided << true;
    QTest::newRow("long edge grey") << office << 2 << QPrinter::DuplexLongSide << portrait
                                    << QPrinter::GrayScale << office << 2 << S::LongEdge << false;
    QTest::newRow("short edge") << office << 3 << QPrinter::DuplexShortSide << portrait
                                << QPrinter::Color << office << 3 << S::ShortEdge << true;
    QTest::newRow("auto, upright") << office << 1 << QPrinter::DuplexAuto << portrait
                                   << QPrinter::Color << office << 1 << S::LongEdge << true;
    QTest::newRow("auto, sideways") << office << 1 << QPrinter::DuplexAuto << QPageLayout::Landscape
                                    << QPrinter::Color << office << 1 << S::ShortEdge << true;
    QTest::newRow("no copies is one") << office << 0 << QPrinter::DuplexNone << portrait
                                      << QPrinter::Color << office << 1 << S::OneSided << true;
    QTest::newRow("saved options of a queue")
        << QStringLiteral("office/duplex") << 1 << QPrinter::DuplexNone << portrait
        << QPrinter::Color << office << 1 << S::OneSided << true;
}

void TestPrinterSend::choiceFromDialog() {
    QFETCH(QString, printerName);
    QFETCH(int, copies);
    QFETCH(QPrinter::DuplexMode, duplex);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QPrinter::ColorMode, colour);
    const PrinterChoice choice =
        ChoiceFrom(printerName, copies, duplex, orientation, colour, QPageSize(QPageSize::A4));
    QTEST(choice.printer, "wantPrinter");
    QTEST(choice.copies, "wantCopies");
    QTEST(choice.sides, "wantSides");
    QTEST(choice.colour, "wantColour");
    QCOMPARE(choice.media, QStringLiteral("iso_a4_210x297mm"));
}

void TestPrinterSend::mediaNames_data() {
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<QString>("media");
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << QStringLiteral("iso_a4_210x297mm");
    QTest::newRow("A5") << QPageSize(QPageSize::A5) << QStringLiteral("iso_a5_148x210mm");
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << QStringLiteral("na_letter_8.5x11in");
    QTest::newRow("Legal") << QPageSize(QPageSize::Legal) << QStringLiteral("na_legal_8.5x14in");
    QTest::newRow("A4 in points") << QPageSize(QSizeF(595, 842), QPageSize::Point)
                                  << QStringLiteral("iso_a4_210x297mm");
    QTest::newRow("custom") << QPageSize(QSizeF(123, 234.5), QPageSize::Millimeter)
                            << QStringLiteral("custom_123x234.5mm_123x234.5mm");
    QTest::newRow("invalid") << QPageSize() << QString();
}

void TestPrinterSend::mediaNames() {
    QFETCH(QPageSize, paper);
    QTEST(IppMediaName(paper), "media");
}

void TestPrinterSend::printsTheExportedPdf() {
    const QPageLayout layout = ReadingPageLayout(QLocale(QLocale::English, QLocale::India));
    const QByteArray pdf = ReadingPdf(*SummarizeReading(QStringLiteral("Asha Rao"), 4), layout);
    QVERIFY(pdf.startsWith("%PDF-"));
    PrinterChoice choice;
    choice.printer = QLatin1String(kQueue);
    // Whatever an earlier job printed is gone, so what is read is this job's.
    QFile printedFile(m_scheduler.Printed());
    QVERIFY(!printedFile.exists() || printedFile.remove());
    const SendResult result = SendPdfToPrinter(pdf, QStringLiteral("Reading for Asha Rao"), choice);
    QVERIFY2(result.sent, qPrintable(result.reason));
    QVERIFY(result.reason.isEmpty());
    QCOMPARE(m_scheduler.WaitForJobEnd(result.job), int(IPP_JSTATE_COMPLETED));
    QVERIFY2(printedFile.open(QIODevice::ReadOnly), qPrintable(m_scheduler.Log()));
    const QByteArray printed = printedFile.readAll();
    QCOMPARE(printed.size(), pdf.size());
    QVERIFY(printed == pdf);
}

void TestPrinterSend::optionsReachTheScheduler_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<PrinterChoice::Sides>("sides");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("wantSides");
    QTest::addColumn<QString>("wantColour");

    using S = PrinterChoice::Sides;
    QTest::newRow("2, long edge, grey, A4")
        << 2 << S::LongEdge << false << QStringLiteral("iso_a4_210x297mm")
        << QStringLiteral("two-sided-long-edge") << QStringLiteral("monochrome");
    QTest::newRow("3, short edge, colour, Letter")
        << 3 << S::ShortEdge << true << QStringLiteral("na_letter_8.5x11in")
        << QStringLiteral("two-sided-short-edge") << QStringLiteral("color");
    QTest::newRow("1, one-sided, colour, printer's paper")
        << 1 << S::OneSided << true << QString() << QStringLiteral("one-sided")
        << QStringLiteral("color");
}

void TestPrinterSend::optionsReachTheScheduler() {
    QFETCH(int, copies);
    QFETCH(PrinterChoice::Sides, sides);
    QFETCH(bool, colour);
    QFETCH(QString, media);
    PrinterChoice choice;
    choice.printer = QLatin1String(kQueue);
    choice.copies = copies;
    choice.sides = sides;
    choice.colour = colour;
    choice.media = media;
    const Ipp job =
        PrintAndRead(QByteArray("%PDF-1.4\n%%EOF\n"), QStringLiteral("Options"), choice);
    QVERIFY(job);
    QCOMPARE(ippGetInteger(ippFindAttribute(job.get(), "copies", IPP_TAG_INTEGER), 0), copies);
    QTEST(Keyword(job.get(), "sides"), "wantSides");
    QTEST(Keyword(job.get(), "print-color-mode"), "wantColour");
    // No media asked for leaves the printer's own.
    QCOMPARE(Keyword(job.get(), "media"), media);
}

void TestPrinterSend::titleBecomesJobName_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("jobName");
    const QString hindi = QStringLiteral("आशा राव का पाठ \U0001F590\U0001F3FD ✋");
    QTest::newRow("Devanagari and emoji") << hindi << hindi;
    // 3 bytes a letter: 85 letters fill 255 bytes, the 86th would not fit.
    const QString letters = QString(100, QChar(u'क'));
    QTest::newRow("cut at 255 bytes") << letters << letters.left(85);
    // A four-byte character that would cross the limit is left out whole.
    const QString crossing = QString(253, QLatin1Char('a')) + QStringLiteral("\U0001F590");
    QTest::newRow("never inside a character") << crossing << crossing.left(253);
}

void TestPrinterSend::titleBecomesJobName() {
    QFETCH(QString, title);
    PrinterChoice choice;
    choice.printer = QLatin1String(kQueue);
    const Ipp job = PrintAndRead(QByteArray("%PDF-1.4\n%%EOF\n"), title, choice);
    QVERIFY(job);
    QTEST(Keyword(job.get(), "job-name"), "jobName");
}

void TestPrinterSend::failuresGiveAReason_data() {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("schedulerGone");
    QTest::newRow("no such printer") << QStringLiteral("no-such-printer") << false;
    QTest::newRow("printer refuses jobs") << QString::fromLatin1(kRefusingQueue) << false;
    QTest::newRow("scheduler not running") << QString::fromLatin1(kQueue) << true;
    QTest::newRow("scheduler not running, no such printer")
        << QStringLiteral("no-such-printer") << true;
}

void TestPrinterSend::failuresGiveAReason() {
    QFETCH(QString, printer);
    QFETCH(bool, schedulerGone);
    if (schedulerGone)
        UseScheduler(m_scheduler.Path("nobody-listens.sock"));
    PrinterChoice choice;
    choice.printer = printer;
    QElapsedTimer timer;
    timer.start();
    const SendResult result =
        SendPdfToPrinter(QByteArray("%PDF-1.4\n%%EOF\n"), QStringLiteral("Refused"), choice);
    QVERIFY(!result.sent);
    QCOMPARE(result.job, 0);
    QVERIFY2(!result.reason.trimmed().isEmpty(), "no reason given");
    // A scheduler that is not there is told apart from a printer that is not.
    QCOMPARE(result.reason.contains(QLatin1String("service-unavailable")), schedulerGone);
    // A failure is told at once, not after a network timeout.
    QVERIFY2(timer.elapsed() < kWaitMs, qPrintable(result.reason));
}

QTEST_MAIN(TestPrinterSend)
#include "tst_printersend.moc"

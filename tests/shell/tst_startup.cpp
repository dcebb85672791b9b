#include "tests/shell/fakes.h"

#include "core/reading.h"
#include "files/readingfile.h"
#include "files/scramble.h"
#include "shell/datetext.h"
#include "ui/frmMain.h"
#include "ui/modTavrin.h"
#include "ui/resultpanel.h"
#include "ui/tabstrip.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const QString kAlreadyRunning = QStringLiteral("Application is already running");

// One start-up object with every outside service replaced.
struct Harness {
    FakeMessageBoxes messages;
    FakeFileDialogs files;
    FakePrinters printers;
    RecordingBrowser browser;
    WebLinks web{browser};
    FakeSettingsStore settings;
    FixedClock clock;
    FakeRandomSource random;
    FakeInstanceGuard instance;
    FakePlacement placement;
    Reading reading;
    int ended = 0;
    int status = -1;
    QStringList printed;
    std::function<void()> onEnd;
    // Each window the desktop was asked to bring forward, with the launch's id.
    std::vector<std::pair<QPointer<QWidget>, QByteArray>> attention;
    std::unique_ptr<Startup> startup;

    Harness() { rebuild(random); }
    void rebuild(RandomSource& source) {
        startup = std::make_unique<Startup>(
            reading, StartupServices{messages, files, printers, web, settings, clock, source,
                                     instance, placement, QLocale(QStringLiteral("en_US")),
                                     [this](const QString& text) { printed << text; },
                                     [this](int endStatus) {
                                         ++ended;
                                         status = endStatus;
                                         if (onEnd)
                                             onEnd();
                                     },
                                     [this](QWidget& window, const HandedFile& file) {
                                         attention.emplace_back(&window, file.startupId);
                                     }});
    }
    void recordDate(int daysFromToday) {
        settings.values[{QStringLiteral("Settings"), ScrambleText(QStringLiteral("Duration"))}] =
            ScrambleText(DateText(clock.today.addDays(daysFromToday), QLocale::c()));
    }
    frmMain* window() const { return startup->MainWindow(); }
    template <typename T = QWidget> T* child(const char* name) const {
        return window()->findChild<T*>(QLatin1String(name));
    }
};

// A start before any application object, with every outside service replaced.
struct Launch {
    FakeInstanceGuard instance;
    bool display = true;
    bool boxFree = true;
    std::vector<std::pair<QString, MessageBoxes::Icon>> boxes;
    QStringList printed;
    QList<QByteArray> feedbackEnded;

    std::optional<int> run(const HandedFile& launch) {
        return ClaimOrHandOver(
            launch, LaunchServices{instance, display,
                                   [this](const QString& text, MessageBoxes::Icon icon) {
                                       if (boxFree)
                                           boxes.emplace_back(text, icon);
                                       return boxFree;
                                   },
                                   [this](const QString& text) { printed << text; },
                                   [this](const QByteArray& id) { feedbackEnded << id; }});
    }
};

// A window whose close handler runs a step and keeps a shared log.
class LoggingWindow : public QWidget {
public:
    LoggingWindow(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) { show(); }
    std::function<void()> onClose;
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        m_log << QStringLiteral("close ") + m_name;
        if (onClose)
            onClose();
        if (refuse)
            event->ignore();
        else
            event->accept();
    }

private:
    QString m_name;
    QStringList& m_log;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstStartOnlyRecords();
    void dueQuestionComesBeforeWindow_data();
    void dueQuestionComesBeforeWindow();
    void failingReminderStillOpensWindow();
    void secondInstanceIsRefused_data();
    void secondInstanceIsRefused();
    void secondInstanceHandsFileOver_data();
    void secondInstanceHandsFileOver();
    void instanceEndedWhileHandingOver_data();
    void instanceEndedWhileHandingOver();
    void startWithoutDisplay_data();
    void startWithoutDisplay();
    void lockPlaceUnusable_data();
    void lockPlaceUnusable();
    void fileNamedAtLaunchOpens();
    void handedFileOpensInRunningWindow();
    void handedFilesWaitForModalWindows_data();
    void handedFilesWaitForModalWindows();
    void handedFilesShowOneMessageAtATime();
    void handedFilesBeyondTheQueueAreRefused();
    void handedFileBringsBackMainWindowFromExitScreen();
    void drawPicksTheOffer_data();
    void drawPicksTheOffer();
    void seededDrawsSplitEvenly();
    void closingMainWindowShowsExitScreen_data();
    void closingMainWindowShowsExitScreen();
    void aboutOpensFromMenuAndTab();
    void endClosesEveryWindowOnce();
    void endEnteredAgainFromCloseHandler();
    void endEnteredFromWindowAlreadyClosing();

private:
    QTemporaryDir m_dir;
};

void TestStartup::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestStartup::cleanup() {
    // No window of one test lingers into the next.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
}

void TestStartup::firstStartOnlyRecords() {
    Harness h;
    h.startup->StartApplication();
    QVERIFY(h.messages.shown.empty());
    QVERIFY(h.window() && h.window()->isVisible());
    QCOMPARE(int(h.settings.values.size()), 1);
    QCOMPARE(h.random.seeds, std::vector<quint64>{h.clock.ticks});
    QCOMPARE(h.ended, 0);
}

void TestStartup::dueQuestionComesBeforeWindow_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("yes") << QMessageBox::Yes;
    QTest::newRow("no") << QMessageBox::No;
}

void TestStartup::dueQuestionComesBeforeWindow() {
    QFETCH(QMessageBox::StandardButton, answer);
    Harness h;
    h.recordDate(-15);
    h.messages.answers.push_back(answer);
    h.startup->StartApplication();
    QCOMPARE(int(h.messages.shown.size()), 1);
    QVERIFY(h.messages.shown.front().text.startsWith(QLatin1String("There maybe an update")));
    QVERIFY(!h.messages.shown.front().windowVisible);
    QVERIFY(h.window()->isVisible());
    QCOMPARE(h.browser.opened.size(), answer == QMessageBox::Yes ? 1 : 0);
}

void TestStartup::failingReminderStillOpensWindow() {
    for (const bool readFails : {true, false}) {
        Harness h;
        h.settings.readFails = readFails;
        h.settings.writeFails = true;
        if (!readFails)
            h.recordDate(-30);
        h.startup->StartApplication();
        QVERIFY(h.window()->isVisible());
        QCOMPARE(h.ended, 0);
    }
}

void TestStartup::secondInstanceIsRefused_data() {
    QTest::addColumn<bool>("boxFree");
    QTest::newRow("in a box") << true;
    // Another start shows a box now: said in one line instead.
    QTest::newRow("box taken") << false;
}

void TestStartup::secondInstanceIsRefused() {
    QFETCH(bool, boxFree);
    Launch l;
    l.instance.first = false;
    l.boxFree = boxFree;
    QCOMPARE(l.run({}), std::optional<int>(0));
    if (boxFree) {
        QCOMPARE(int(l.boxes.size()), 1);
        QCOMPARE(l.boxes.front().first, kAlreadyRunning);
        QCOMPARE(l.boxes.front().second, MessageBoxes::Icon::Information);
        QVERIFY(l.printed.isEmpty());
    } else {
        QVERIFY(l.boxes.empty());
        QCOMPARE(l.printed, QStringList{kAlreadyRunning});
    }
    // The running instance receives nothing.
    QVERIFY(l.instance.handedOver.empty());
}

void TestStartup::secondInstanceHandsFileOver_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("boxFree");
    QTest::newRow("taken") << QString() << true;
    QTest::newRow("not taken") << QStringLiteral("it does not answer") << true;
    QTest::newRow("not taken, box taken") << QStringLiteral("it does not answer") << false;
}

void TestStartup::secondInstanceHandsFileOver() {
    QFETCH(QString, problem);
    QFETCH(bool, boxFree);
    Launch l;
    l.instance.first = false;
    l.instance.handOverProblem = problem;
    l.boxFree = boxFree;
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // A name that is not text travels as it is, with the launch's tokens.
    const QByteArray name = "sub/caf\xe9.tvr";
    const std::optional<int> status = l.run({name, "startup-id_TIME42", "wayland-token"});
    QCOMPARE(int(l.instance.handedOver.size()), 1);
    const HandedFile& handed = l.instance.handedOver.front();
    QCOMPARE(handed.path, QFile::encodeName(m_dir.path()) + '/' + name);
    QCOMPARE(handed.startupId, QByteArray("startup-id_TIME42"));
    QCOMPARE(handed.activationToken, QByteArray("wayland-token"));
    if (problem.isEmpty()) {
        // The running instance ends the launch feedback as it takes the file.
        QCOMPARE(status, std::optional<int>(0));
        QVERIFY(l.boxes.empty());
        QVERIFY(l.printed.isEmpty());
        QVERIFY(l.feedbackEnded.isEmpty());
        return;
    }
    // Refused: said once in one line and, unless another start shows one, in
    // a box; a failing status.
    QCOMPARE(status, std::optional<int>(1));
    QCOMPARE(l.printed.size(), 1);
    const QString text = l.printed.front();
    QVERIFY(text.contains(problem));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QCOMPARE(int(l.boxes.size()), boxFree ? 1 : 0);
    if (boxFree)
        QVERIFY((l.boxes.front() == std::pair{text, MessageBoxes::Icon::Error}));
    QCOMPARE(l.feedbackEnded, QList<QByteArray>{"startup-id_TIME42"});
}

void TestStartup::instanceEndedWhileHandingOver_data() {
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("ends");
    QTest::newRow("claims and opens it") << true << 1;
    QTest::newRow("no display") << false << 1;
    QTest::newRow("ends again and again") << true << 100;
}

void TestStartup::instanceEndedWhileHandingOver() {
    QFETCH(bool, display);
    QFETCH(int, ends);
    Launch l;
    l.display = display;
    l.instance.first = false;
    l.instance.instanceEnds = ends;
    // The place is free once it has ended, unless yet another start took it.
    l.instance.onHandOver = [&l, ends] { l.instance.first = ends == 1; };
    const std::optional<int> status = l.run({"/r.tvr", {}, {}});
    if (ends == 1 && display) {
        // This start is the instance now, and opens the file itself.
        QCOMPARE(status, std::nullopt);
        QCOMPARE(l.instance.claims, 2);
        QVERIFY(l.printed.isEmpty() && l.boxes.empty());
        return;
    }
    // Said in one line: the running Tavrin ended.
    QCOMPARE(status, std::optional<int>(1));
    QCOMPARE(l.printed.size(), 1);
    QVERIFY(l.printed.front().contains(QLatin1String("/r.tvr")));
    QVERIFY(l.printed.front().endsWith(QLatin1String(": it ended.")));
    // Gives up after a few rounds rather than for ever.
    QVERIFY(int(l.instance.handedOver.size()) < 10);
    // Claimed without a display: the place is left to others at once.
    QCOMPARE(l.instance.released, display ? 0 : 1);
}

void TestStartup::startWithoutDisplay_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    const QString noDisplay =
        QStringLiteral("no display for the window; --reading or --file print a reading "
                       "without one");
    QTest::newRow("nothing to hand over") << false << QByteArray() << 1 << noDisplay;
    // Refused as with a display: the cause is the running Tavrin.
    QTest::newRow("nothing to hand over, Tavrin runs")
        << true << QByteArray() << 0 << kAlreadyRunning;
    QTest::newRow("file, nobody to take it") << false << QByteArray("/f.tvr") << 1 << noDisplay;
    QTest::newRow("file, Tavrin runs") << true << QByteArray("/f.tvr") << 0 << QString();
}

void TestStartup::startWithoutDisplay() {
    QFETCH(bool, running);
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QString, said);
    Launch l;
    l.display = false;
    // No box reaches a screen without a display.
    l.boxFree = false;
    l.instance.first = !running;
    QCOMPARE(l.run({file, {}, {}}), std::optional<int>(status));
    QCOMPARE(l.printed, said.isEmpty() ? QStringList() : QStringList{said});
    // Claimed only to look: the place is left to a start with a display.
    QCOMPARE(l.instance.released, running ? 0 : 1);
}

void TestStartup::lockPlaceUnusable_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("display");
    QTest::newRow("a plain start") << QByteArray() << true;
    QTest::newRow("a file to open") << QByteArray("/f.tvr") << true;
    QTest::newRow("no display") << QByteArray() << false;
}

void TestStartup::lockPlaceUnusable() {
    QFETCH(QByteArray, file);
    QFETCH(bool, display);
    // Nobody can tell whether Tavrin runs already: rather than a second
    // instance, one line says why, and the start fails.
    Launch l;
    l.display = display;
    l.instance.unknownWhy = QStringLiteral("Too many open files");
    QCOMPARE(l.run({file, "id_TIME1", {}}), std::optional<int>(1));
    const QString line = QStringLiteral(
        "cannot make sure that only one Tavrin runs: /run/place: Too many open files");
    QCOMPARE(l.printed, QStringList{line});
    QCOMPARE(int(l.boxes.size()), 1);
    QVERIFY((l.boxes.front() == std::pair{line, MessageBoxes::Icon::Error}));
    QVERIFY(l.instance.handedOver.empty());
    QCOMPARE(l.feedbackEnded, QList<QByteArray>{"id_TIME1"});
}

void TestStartup::fileNamedAtLaunchOpens() {
    const QString path = m_dir.filePath(QStringLiteral("asha.tvr"));
    QVERIFY(SaveReadingFile(path, QStringLiteral("Asha"), QStringLiteral("3")));
    Harness h;
    h.startup->StartApplication({QFile::encodeName(path), {}, {}});
    QVERIFY(h.messages.shown.empty());
    QCOMPARE(h.reading.Name(), QStringLiteral("Asha"));
    QCOMPARE(h.child<QLineEdit>("txtName")->text(), QStringLiteral("Asha"));

    // Same checks as Open: a file that is no reading gets its message.
    Harness bad;
    bad.startup->StartApplication(
        {QFile::encodeName(m_dir.filePath(QStringLiteral("missing.tvr"))), {}, {}});
    QCOMPARE(int(bad.messages.shown.size()), 1);
    QCOMPARE(bad.messages.shown.front().text, QStringLiteral("Please Check The File."));
    QVERIFY(bad.messages.shown.front().windowVisible);
}

void TestStartup::handedFileOpensInRunningWindow() {
    const QString first = m_dir.filePath(QStringLiteral("ravi.tvr"));
    const QString second = m_dir.filePath(QStringLiteral("mira.tvr"));
    QVERIFY(SaveReadingFile(first, QStringLiteral("Ravi"), QStringLiteral("4")));
    QVERIFY(SaveReadingFile(second, QStringLiteral("Mira"), QStringLiteral("7")));
    Harness h;
    h.recordDate(-30);
    // A file that arrives while the question is up waits for the main window.
    h.messages.whileShown = [&] { QVERIFY(h.instance.hand(first)); };
    h.startup->StartApplication();
    QCOMPARE(h.reading.Name(), QStringLiteral("Ravi"));

    h.window()->showMinimized();
    QVERIFY(h.instance.hand(second));
    // Taken at once, opened on the window's own turn.
    QCOMPARE(h.reading.Name(), QStringLiteral("Ravi"));
    QCoreApplication::processEvents();
    QCOMPARE(h.reading.Name(), QStringLiteral("Mira"));
    QVERIFY(h.window()->isVisible());
    QVERIFY(!h.window()->isMinimized());
}

void TestStartup::handedFilesWaitForModalWindows_data() {
    QTest::addColumn<QString>("modal");
    QTest::newRow("save dialog") << "save dialog";
    QTest::newRow("name question") << "name question";
    QTest::newRow("about box") << "about box";
    QTest::newRow("reading for two") << "reading for two";
    // Opened by none of our services: a plain QDialog::exec().
    QTest::newRow("plain dialog") << "plain dialog";
}

void TestStartup::handedFilesWaitForModalWindows() {
    QFETCH(QString, modal);
    const QString bob = m_dir.filePath(QStringLiteral("bob.tvr"));
    const QString saved = m_dir.filePath(QStringLiteral("saved.tvr"));
    QVERIFY(SaveReadingFile(bob, QStringLiteral("Bob"), QStringLiteral("5")));
    QFile::remove(saved);
    Harness h;
    h.startup->StartApplication();
    // The person's own reading, on screen and about to be saved.
    h.child<QLineEdit>("txtName")->setText(modal == QLatin1String("name question")
                                               ? QStringLiteral("Zo\u00eb\u0100")
                                               : QStringLiteral("Alice"));
    auto* lines = h.child<QComboBox>("cboLines");
    lines->setCurrentIndex(lines->findText(QStringLiteral("3")));
    h.window()->cmdCalculate_Click();
    const QString own = h.reading.Name();
    int checked = 0;
    // A hand-over while the modal window is up: taken, but not applied.
    const auto handOverNow = [&] {
        QVERIFY(h.instance.hand(bob, "launch_TIME9"));
        // The desktop is asked for attention at once, through the window in
        // front, with the launch's id.
        QWidget* front = QApplication::activeModalWidget();
        QCOMPARE(int(h.attention.size()), 1);
        QCOMPARE(h.attention.front().first.data(), front ? front : h.window());
        QCOMPARE(h.attention.front().second, QByteArray("launch_TIME9"));
        QCoreApplication::processEvents();
        QCOMPARE(h.reading.Name(), own);
        ++checked;
    };
    if (modal == QLatin1String("save dialog")) {
        h.files.answers = {saved};
        h.files.whileAsked = handOverNow;
        h.window()->cmdSave_Click();
        // What was saved is what the person was saving.
        const ReadingFileResult written = LoadReadingFile(saved);
        QCOMPARE(written.content.name, QStringLiteral("Alice"));
        QCOMPARE(written.content.lineCount, QStringLiteral("3"));
    } else if (modal == QLatin1String("name question")) {
        h.messages.whileShown = handOverNow;
        h.messages.answers = {QMessageBox::Cancel};
        h.window()->cmdSave_Click();
        QCOMPARE(int(h.messages.shown.size()), 1);
        QVERIFY(h.files.requests.empty());
    } else if (modal == QLatin1String("plain dialog")) {
        QDialog dialog(h.window());
        QTimer::singleShot(0, &dialog, [&] {
            handOverNow();
            dialog.reject();
        });
        dialog.exec();
    } else {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            handOverNow();
            box->reject();
        });
        h.child<QAction>(modal == QLatin1String("about box") ? "mnuAbout" : "mnuReadingForTwo")
            ->trigger();
    }
    QCOMPARE(checked, 1);
    QCOMPARE(h.reading.Name(), own);
    // Once the window has closed, the file is opened, and the main window
    // comes forward without the launch's spent id.
    QCoreApplication::processEvents();
    QCOMPARE(h.reading.Name(), QStringLiteral("Bob"));
    QCOMPARE(h.child<QLineEdit>("txtName")->text(), QStringLiteral("Bob"));
    QCOMPARE(int(h.attention.size()), 2);
    QCOMPARE(h.attention.back().first.data(), h.window());
    QVERIFY(h.attention.back().second.isEmpty());
}

void TestStartup::handedFilesShowOneMessageAtATime() {
    // A flood of files that are no readings: each gets its message, one box
    // at a time, however many arrive while one is up.
    Harness h;
    h.startup->StartApplication();
    constexpr int kFiles = 40;
    int open = 0;
    int mostOpen = 0;
    int next = 1;
    h.messages.whileShown = [&] {
        mostOpen = std::max(mostOpen, ++open);
        for (int i = 0; i < 5 && next < kFiles; ++i, ++next)
            QVERIFY(h.instance.hand(m_dir.filePath(QStringLiteral("missing%1.tvr").arg(next))));
        QCoreApplication::processEvents();
        --open;
    };
    QVERIFY(h.instance.hand(m_dir.filePath(QStringLiteral("missing0.tvr"))));
    for (int round = 0; round < kFiles && int(h.messages.shown.size()) < kFiles; ++round)
        QCoreApplication::processEvents();
    QCOMPARE(mostOpen, 1);
    QCOMPARE(h.messages.texts(), QStringList(kFiles, QStringLiteral("Please Check The File.")));
}

void TestStartup::handedFilesBeyondTheQueueAreRefused() {
    // Taken means opened; what the queue cannot hold is refused, so its
    // sender says so, rather than dropped.
    Harness h;
    h.startup->StartApplication();
    constexpr int kHanded = 1000;
    int taken = 0;
    for (int i = 0; i < kHanded; ++i)
        taken += h.instance.hand(m_dir.filePath(QStringLiteral("q%1.tvr").arg(i))) ? 1 : 0;
    // The queue holds 256 waiting files, no more and no fewer.
    QCOMPARE(taken, 256);
    QCoreApplication::processEvents();
    QCOMPARE(int(h.messages.shown.size()), taken);
}

void TestStartup::handedFileBringsBackMainWindowFromExitScreen() {
    const QString path = m_dir.filePath(QStringLiteral("late.tvr"));
    QVERIFY(SaveReadingFile(path, QStringLiteral("Late"), QStringLiteral("2")));
    Harness h;
    h.startup->StartApplication();
    h.window()->close();
    QVERIFY(h.startup->ExitScreen() && h.startup->ExitScreen()->isVisible());

    QVERIFY(h.instance.hand(path));
    QCoreApplication::processEvents();
    // The main window is back with the reading; the exit screen has gone
    // without ending the program.
    QVERIFY(h.window()->isVisible());
    QCOMPARE(h.reading.Name(), QStringLiteral("Late"));
    QVERIFY(!h.startup->ExitScreen());
    QCOMPARE(h.ended, 0);
    const auto visibleWindows = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.begin(), windows.end(),
                             [](QWidget* w) { return w->isVisible(); });
    };
    QCOMPARE(visibleWindows(), qsizetype(1));

    // Closing the main window again brings the exit screen again, which ends the program.
    h.window()->close();
    QVERIFY(h.startup->ExitScreen() && h.startup->ExitScreen()->isVisible());
    QCOMPARE(h.placement.shown, 2);
    h.startup->ExitScreen()->close();
    QCOMPARE(h.ended, 1);
}

void TestStartup::drawPicksTheOffer_data() {
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("fullBrand");
    for (int draw = 1; draw <= 6; ++draw)
        QTest::addRow("%d", draw) << draw << (draw % 2 == 0);
}

void TestStartup::drawPicksTheOffer() {
    QFETCH(int, draw);
    QFETCH(bool, fullBrand);
    Harness h;
    h.random.draws = {draw};
    h.startup->StartApplication();
    QCOMPARE(h.random.ranges, (std::vector<std::pair<int, int>>{{1, 6}}));
    QCOMPARE(h.startup->CoBrandRandomNumber(), qint16(draw));
    QCOMPARE(h.window()->FrontOffer(),
             fullBrand ? frmMain::BrandOffer::FullBrand : frmMain::BrandOffer::CoBrand);
    QCOMPARE(h.child("lblFullBrand")->isVisible(), fullBrand);
    QCOMPARE(h.child("lblCobrand")->isVisible(), !fullBrand);
}

void TestStartup::seededDrawsSplitEvenly() {
    // Many starts, each seeded from a later clock, through the real generator.
    StdRandomSource random;
    Harness seeded;
    seeded.rebuild(random);
    seeded.startup->StartApplication();
    constexpr int kStarts = 3000;
    int counts[7] = {};
    int fullBrand = 0;
    for (int start = 0; start < kStarts; ++start) {
        random.Seed(1'700'000'000'000'000'000ULL + quint64(start) * 1'000'003ULL);
        seeded.startup->CoBrand_Randomize();
        const int drawn = seeded.startup->CoBrandRandomNumber();
        QVERIFY(drawn >= 1 && drawn <= 6);
        ++counts[drawn];
        const bool full = seeded.child("lblFullBrand")->isVisible();
        QVERIFY(full != seeded.child("lblCobrand")->isVisible());
        fullBrand += full ? 1 : 0;
    }
    // Well inside what chance allows (about five standard deviations).
    for (int n = 1; n <= 6; ++n)
        QVERIFY2(counts[n] > 400 && counts[n] < 600, qPrintable(QString::number(counts[n])));
    QVERIFY2(fullBrand > 1350 && fullBrand < 1650, qPrintable(QString::number(fullBrand)));
}

void TestStartup::closingMainWindowShowsExitScreen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close";
    QTest::newRow("Exit command") << "mnuExit";
}

void TestStartup::closingMainWindowShowsExitScreen() {
    QFETCH(QString, how);
    Harness h;
    h.startup->StartApplication();
    if (how == QLatin1String("close"))
        h.window()->close();
    else
        h.child<QAction>("mnuExit")->trigger();
    // The process lives on with the exit screen as its only window.
    QCOMPARE(h.ended, 0);
    QVERIFY(!h.window()->isVisible());
    QVERIFY(h.startup->ExitScreen());
    QCOMPARE(h.placement.shown, 1);
    QVERIFY(h.startup->ExitScreen()->isVisible());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(
        std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }),
        qsizetype(1));

    h.startup->ExitScreen()->close();
    QCOMPARE(h.ended, 1);
    // The socket goes with a normal end.
    QCOMPARE(h.instance.released, 1);
    QCOMPARE(h.status, 0);
}

void TestStartup::aboutOpensFromMenuAndTab() {
    Harness h;
    h.startup->StartApplication();
    int shown = 0;
    // The about box is modal: look at it and close it from the event loop.
    const auto closeWhenShown = [&shown] {
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                QCOMPARE(box->objectName(), QStringLiteral("frmAbout"));
                ++shown;
                box->reject();
            }
        });
    };
    closeWhenShown();
    h.child<QAction>("mnuAbout")->trigger();
    QCOMPARE(shown, 1);

    ShowReading(*h.window(), 3);
    auto* tabs = h.child<TabStrip>("TS");
    tabs->PickTab(2);
    closeWhenShown();
    tabs->PickTab(7);
    QCOMPARE(shown, 2);
    QVERIFY(!QApplication::activeModalWidget());
    // The page shown before stays in front under the last tab.
    QCOMPARE(h.window()->Results().FrontPage(), 2);
    QCOMPARE(tabs->SelectedIndex(), 7);
}

void TestStartup::endClosesEveryWindowOnce() {
    Harness h;
    QStringList log;
    LoggingWindow a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
    // A window that refuses to close is passed over, and the process still ends.
    LoggingWindow stubborn(QStringLiteral("stubborn"), log);
    stubborn.refuse = true;
    h.startup->EndApplication();
    QCOMPARE(h.ended, 1);
    QCOMPARE(log.size(), 3);
    QVERIFY(!a.isVisible() && !b.isVisible());
    for (const char* name : {"a", "b", "stubborn"})
        QCOMPARE(log.count(QStringLiteral("close ") + QLatin1String(name)), 1);
}

void TestStartup::endEnteredAgainFromCloseHandler() {
    // The exit screen's way: its close handler ends the program itself.
    Harness h;
    QStringList log;
    LoggingWindow first(QStringLiteral("first"), log), second(QStringLiteral("second"), log),
        third(QStringLiteral("third"), log);
    h.onEnd = [&log] { log << QStringLiteral("end"); };
    for (LoggingWindow* window : {&first, &second, &third})
        window->onClose = [&h] { h.startup->EndApplication(); };
    h.startup->EndApplication();
    QCOMPARE(h.ended, 1);
    // Each handler once, and nothing after the end: the outer call never resumed.
    QCOMPARE(log.size(), 4);
    QCOMPARE(log.last(), QStringLiteral("end"));
    QCOMPARE(log.count(QStringLiteral("end")), 1);
    QVERIFY(!first.isVisible() && !second.isVisible() && !third.isVisible());
}

void TestStartup::endEnteredFromWindowAlreadyClosing() {
    // The user closes a window whose handler ends the program: that window is
    // already closing and is left alone; the others are closed.
    Harness h;
    QStringList log;
    LoggingWindow exitScreen(QStringLiteral("exit"), log), other(QStringLiteral("other"), log);
    h.onEnd = [&log] { log << QStringLiteral("end"); };
    exitScreen.onClose = [&h] { h.startup->EndApplication(); };
    exitScreen.close();
    QCOMPARE(h.ended, 1);
    QCOMPARE(log, QStringList({QStringLiteral("close exit"), QStringLiteral("close other"),
                               QStringLiteral("end")}));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

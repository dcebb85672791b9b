// The Language menu: a person's choice changes every open window at once and
// is kept for the next start.

#include "core/language.h"
#include "core/signfields.h"
#include "shell/languagechoice.h"
#include "tests/shell/fakes.h"
#include "tests/ui/harness.h"
#include "ui/applook.h"
#include "ui/frmAbout.h"
#include "ui/frmReadingForTwo.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("Language");

QMenu* LanguageMenu(const MainWindowHarness& h) {
    return h.child<QMenu>(QStringLiteral("mnuLanguage"));
}

// Opens the Language menu with its access key (Alt+L, Alt+I in Spanish), walks down to the entry
// with the arrow keys and takes it with Enter, as a keyboard user does.
void ChooseByKeys(MainWindowHarness& h, const char* entry) {
    QMenu* menu = LanguageMenu(h);
    // The access key the menu's title shows in the language in use.
    QTest::keySequence(&h.form, QKeySequence::mnemonic(menu->title()));
    QTRY_VERIFY(menu->isVisible());
    QAction* wanted = h.action(entry);
    for (int step = 0; step < menu->actions().size() && menu->activeAction() != wanted; ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), wanted);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    // The windows hear of the change through posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Shown and active, as the menu's keys need.
bool ShowActive(MainWindowHarness& h) {
    h.form.show();
    QApplication::setActiveWindow(&h.form);
    return QTest::qWaitForWindowActive(&h.form);
}

QString CheckedEntry(const MainWindowHarness& h) {
    for (const QAction* choice : LanguageMenu(h)->actions())
        if (choice->isChecked())
            return choice->objectName();
    return QString();
}

} // namespace

class TestLanguageMenu : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Language::Select(QStringLiteral("en")); }

    void ownNames_data();
    void ownNames();
    void listsSystemAndEachLanguageByItsOwnName();
    void menuChangesTheShownWindow_data();
    void menuChangesTheShownWindow();
    void fontsFollowFromScriptToScript();
    void openDialogsFollowTheChange();
    void choiceIsKeptForTheNextStart();
    void keptLanguageAtStart_data();
    void keptLanguageAtStart();
};

void TestLanguageMenu::ownNames_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "en"
                             << "English";
    QTest::newRow("Hindi") << "hi"
                           << "हिन्दी";
    QTest::newRow("Spanish") << "es"
                             << "Español";
    QTest::newRow("Tamil") << "ta"
                           << "தமிழ்";
    QTest::newRow("Telugu") << "te"
                            << "తెలుగు";
    QTest::newRow("Bengali") << "bn"
                             << "বাংলা";
    QTest::newRow("Marathi") << "mr"
                             << "मराठी";
    // A language not in the table still has an entry, by its code.
    QTest::newRow("unknown") << "xx"
                             << "xx";
}

void TestLanguageMenu::ownNames() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    // The same whatever language is in use.
    for (const char* inUse : {"en", "hi"}) {
        Language::Select(QString::fromLatin1(inUse));
        QCOMPARE(Language::OwnName(code), name);
    }
}

void TestLanguageMenu::listsSystemAndEachLanguageByItsOwnName() {
    Language::Select(QStringLiteral("en"));
    MainWindowHarness h;
    QCOMPARE(LanguageMenu(h)->title(), QStringLiteral("&Language"));
    QCOMPARE(h.action("mnuLanguageSystem")->text(), QStringLiteral("&System"));
    QCOMPARE(CheckedEntry(h), QStringLiteral("mnuLanguage_en"));
    // Between File and Help, where the menu bar's own menus are.
    const QList<QAction*> bar = h.form.menuBar()->actions();
    QCOMPARE(bar.at(1)->menu(), LanguageMenu(h));

    // Whatever the desktop's language, each is named in its own.
    Language::SelectFromDesktop();
    MainWindowHarness desktop;
    QCOMPARE(desktop.action("mnuLanguage_en")->text(), QStringLiteral("English"));
    QCOMPARE(desktop.action("mnuLanguage_hi")->text(), QStringLiteral("हिन्दी"));
    QCOMPARE(desktop.action("mnuLanguage_es")->text(), QStringLiteral("Español"));
    // Following the desktop, the desktop's entry is the one checked.
    QCOMPARE(CheckedEntry(desktop), QStringLiteral("mnuLanguageSystem"));

    // English first, then the readers' languages, not the codes' order.
    QStringList order;
    for (const QAction* entry : LanguageMenu(desktop)->actions())
        if (entry->objectName().startsWith(QLatin1String("mnuLanguage_")))
            order << entry->objectName().mid(12);
    QCOMPARE(order, (QStringList{QStringLiteral("en"), QStringLiteral("hi"), QStringLiteral("es"),
                                 QStringLiteral("ta"), QStringLiteral("te"), QStringLiteral("bn"),
                                 QStringLiteral("mr")}));
}

void TestLanguageMenu::menuChangesTheShownWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("languageMenu");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("vedicCaption");
    QTest::addColumn<QString>("signName");
    QTest::addColumn<QString>("frame");
    // The font made for the script, first in the window's fonts; none for Latin.
    QTest::addColumn<QString>("scriptFont");

    QTest::newRow("Hindi") << "hi"
                           << "फ़ाइल (&F)"
                           << "भाषा (&L)"
                           << "वापस (&B)"
                           << "वैदिक नाम"
                           << "कैप्रिकॉर्न"
                           << "Tavrin के परिणाम"
                           << "Lohit Devanagari";
    QTest::newRow("Spanish") << "es"
                             << "&Archivo"
                             << "&Idioma"
                             << "&Volver"
                             << "Nombre védico"
                             << "Capricornio"
                             << "Resultados de Tavrin"
                             << "";
    QTest::newRow("Telugu") << "te"
                            << "ఫైలు (&F)"
                            << "భాష (&L)"
                            << "వెనక్కి (&B)"
                            << "వైదిక నామం"
                            << "కాప్రికార్న్"
                            << "Tavrin ఫలితాలు"
                            << "Noto Sans Telugu UI";
    QTest::newRow("Marathi") << "mr"
                             << "फाइल (&F)"
                             << "भाषा (&L)"
                             << "मागे (&B)"
                             << "वैदिक नाव"
                             << "कॅप्रिकॉर्न"
                             << "Tavrin निकाल"
                             << "Lohit Marathi";
}

void TestLanguageMenu::menuChangesTheShownWindow() {
    QFETCH(QString, language);
    Language::Select(QStringLiteral("en"));
    MainWindowHarness h;
    QVERIFY(ShowActive(h));
    h.Calculate(QStringLiteral("Asha Rao"), 4);
    QCOMPARE(h.Result(2), QStringLiteral("Capricorn"));

    const QByteArray entry = "mnuLanguage_" + language.toLatin1();
    ChooseByKeys(h, entry.constData());
    QCOMPARE(Language::Code(), language);
    QCOMPARE(h.keptLanguages, QStringList{language});
    QCOMPARE(CheckedEntry(h), QString::fromLatin1(entry));

    QFETCH(QString, fileMenu);
    QFETCH(QString, languageMenu);
    QFETCH(QString, back);
    QFETCH(QString, vedicCaption);
    QFETCH(QString, signName);
    QFETCH(QString, frame);
    QCOMPARE(h.child<QMenu>(QStringLiteral("mnuFile"))->title(), fileMenu);
    QCOMPARE(LanguageMenu(h)->title(), languageMenu);
    QCOMPARE(h.button("cmdBack")->text(), back);
    QCOMPARE(h.lblLabels(26)->text(), vedicCaption);
    QCOMPARE(h.Result(2), signName);
    QCOMPARE(h.Frame2()->title(), frame);
    // The script's own font comes first in its window, and a Latin window
    // names the face alone.
    QFETCH(QString, scriptFont);
    const QStringList families = h.button("cmdBack")->font().families();
    const QStringList face{LatinFont(8.25).family()};
    if (scriptFont.isEmpty())
        QCOMPARE(families, face);
    else
        QCOMPARE(families.first(), scriptFont);

    // And back: every text is the program's own English again.
    ChooseByKeys(h, "mnuLanguage_en");
    QCOMPARE(Language::Code(), QStringLiteral("en"));
    QCOMPARE(h.child<QMenu>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));
    QCOMPARE(LanguageMenu(h)->title(), QStringLiteral("&Language"));
    QCOMPARE(h.button("cmdBack")->text(), QStringLiteral("&Back"));
    QCOMPARE(h.lblLabels(26)->text(), QStringLiteral("Vedic Name"));
    QCOMPARE(h.Result(2), QStringLiteral("Capricorn"));
    QCOMPARE(h.Frame2()->title(), QStringLiteral("Tavrin Results"));
    // The face comes back, also from a script's font that stood alone.
    QCOMPARE(h.button("cmdBack")->font().families(), face);
}

void TestLanguageMenu::fontsFollowFromScriptToScript() {
    // Made in Hindi, whose script's font draws Latin letters and stands alone.
    Language::Select(QStringLiteral("hi"));
    MainWindowHarness h;
    QVERIFY(ShowActive(h));
    h.Calculate(QStringLiteral("Asha Rao"), 4);
    const QString face = LatinFont(8.25).family();
    QCOMPARE(h.button("cmdBack")->font().families(),
             QStringList{QStringLiteral("Lohit Devanagari")});
    // Marathi's font lacks them: the window's face draws them beside it.
    ChooseByKeys(h, "mnuLanguage_mr");
    QCOMPARE(h.button("cmdBack")->font().families(),
             (QStringList{QStringLiteral("Lohit Marathi"), face}));
    ChooseByKeys(h, "mnuLanguage_hi");
    QCOMPARE(h.button("cmdBack")->font().families(),
             QStringList{QStringLiteral("Lohit Devanagari")});
    ChooseByKeys(h, "mnuLanguage_en");
    QCOMPARE(h.button("cmdBack")->font().families(), QStringList{face});
}

void TestLanguageMenu::openDialogsFollowTheChange() {
    Language::Select(QStringLiteral("en"));
    MainWindowHarness h;
    RecordingBrowser browser;
    WebLinks web{browser};
    frmAbout about(web);
    about.show();
    h.action("mnuReadingForTwo")->trigger();
    auto* forTwo = qobject_cast<frmReadingForTwo*>(h.modal);
    QVERIFY(forTwo);
    forTwo->findChild<QLineEdit*>(QStringLiteral("txtName_0"))->setText(QStringLiteral("Asha"));
    forTwo->findChild<QLineEdit*>(QStringLiteral("txtName_1"))->setText(QStringLiteral("Ravi"));
    forTwo->findChild<QComboBox*>(QStringLiteral("cboLines_0"))->setCurrentIndex(4);
    forTwo->cmdRead_Click();
    const auto loveCaption = [forTwo] {
        return forTwo->findChild<QLabel*>(QStringLiteral("lblLoveCaption_0"))->text();
    };
    const QString englishCaption = loveCaption();

    // As the Language menu does; the dialogs hold the menu out of reach meanwhile.
    ChooseLanguage(QStringLiteral("hi"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(),
             QStringLiteral("ठीक है"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblCobrand"))->text(),
             QStringLiteral("अधिक विवरण के लिए यहाँ क्लिक करें।"));
    QCOMPARE(forTwo->findChild<QPushButton*>(QStringLiteral("cmdRead"))->text(),
             QStringLiteral("दोनों राशियाँ देखें (&R)"));
    QCOMPARE(forTwo->findChild<QGroupBox*>(QStringLiteral("fraPeople"))->title(),
             QStringLiteral("दो लोग"));
    // The shown reading is worded again too.
    QVERIFY(loveCaption() != englishCaption);
    QCOMPARE(loveCaption(), FieldCaption(FieldNumber("loveAndDomesticLife")));

    ChooseLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
    QCOMPARE(loveCaption(), englishCaption);
}

void TestLanguageMenu::choiceIsKeptForTheNextStart() {
    FakeSettingsStore store;
    {
        Language::Select(QStringLiteral("en"));
        MainWindowHarness h;
        h.keepLanguage = [&store](const QString& code) { KeepLanguage(store, code); };
        QVERIFY(ShowActive(h));
        ChooseByKeys(h, "mnuLanguage_te");
        QCOMPARE(store.values[std::make_pair(kSection, kKey)], QStringLiteral("te"));
    }
    // The next start: English again until the kept choice is read.
    Language::Select(QStringLiteral("en"));
    SelectKeptLanguage(store);
    MainWindowHarness restarted;
    QCOMPARE(Language::Code(), QStringLiteral("te"));
    QCOMPARE(restarted.button("cmdBack")->text(), QStringLiteral("వెనక్కి (&B)"));
    QCOMPARE(CheckedEntry(restarted), QStringLiteral("mnuLanguage_te"));

    // "System" is kept as such, and starts with the desktop's language.
    restarted.keepLanguage = [&store](const QString& code) { KeepLanguage(store, code); };
    restarted.action("mnuLanguageSystem")->trigger();
    QCOMPARE(store.values[std::make_pair(kSection, kKey)], QStringLiteral("System"));
    QVERIFY(Language::FollowsDesktop());
    QCOMPARE(CheckedEntry(restarted), QStringLiteral("mnuLanguageSystem"));
}

void TestLanguageMenu::keptLanguageAtStart_data() {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("readFails");
    // Empty: the desktop's language.
    QTest::addColumn<QString>("expected");
    QTest::newRow("Hindi") << "hi" << false << "hi";
    QTest::newRow("Spanish") << "es" << false << "es";
    QTest::newRow("Tamil") << "ta" << false << "ta";
    QTest::newRow("English") << "en" << false << "en";
    QTest::newRow("no key") << "" << false << "";
    QTest::newRow("System") << "System" << false << "";
    QTest::newRow("unknown language") << "xx" << false << "";
    QTest::newRow("a code not carried") << "fr" << false << "";
    QTest::newRow("store cannot be read") << "hi" << true << "";
}

void TestLanguageMenu::keptLanguageAtStart() {
    QFETCH(QString, kept);
    QFETCH(bool, readFails);
    QFETCH(QString, expected);
    Language::SelectFromDesktop();
    const QString desktop = Language::Code();
    // Something else first, so the start has to change it.
    Language::Select(desktop == QLatin1String("es") ? QStringLiteral("hi") : QStringLiteral("es"));

    FakeSettingsStore store;
    if (!kept.isEmpty())
        store.values[std::make_pair(kSection, kKey)] = kept;
    store.readFails = readFails;
    SelectKeptLanguage(store);
    QCOMPARE(Language::Code(), expected.isEmpty() ? desktop : expected);
    QCOMPARE(Language::FollowsDesktop(), expected.isEmpty());
    // One read, and nothing written at start.
    QCOMPARE(store.log, QStringList{QStringLiteral("read")});
}

QTEST_MAIN(TestLanguageMenu)
#include "tst_languagemenu.moc"

// Readings on the command line in the language the desktop asks for, and the
// program's own English wherever none of ours is asked for.

#include "tests/print/pdftools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run of the program leaves: its exit code and everything it wrote to each stream. A
// default Outcome, with status -1 and empty streams, is what Run returns when the program had to
// be killed, so no expected status of 0, 1 or 2 can match it.
struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Columns a terminal gives a line: marks that sit on a letter and invisible
// joiners take none.
int Columns(const QString& line) {
    // Each code point counts one column unless it is a non-spacing mark, an enclosing mark or a
    // format character such as a zero-width joiner. For example "e" followed by a combining acute
    // accent gives 1, and "Usage: " gives 7. Spacing combining marks do count.
    int columns = 0;
    for (const char32_t c : line.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing &&
            category != QChar::Other_Format)
            ++columns;
    }
    return columns;
}

// Settings of no one's: a language chosen in the window of the person
// running the tests must not speak here.
QString EmptyConfigHome() {
    // Created once, on the first call, and kept until the test program exits, so every run shares
    // the same empty directory. Runs that need settings of their own pass a later XDG_CONFIG_HOME,
    // which Run inserts over this one.
    static QTemporaryDir home;
    return home.path();
}

// The real program with the given locale settings and no display.
Outcome Run(const QStringList& environment, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Every locale and display variable the runner's own shell may carry is dropped first. A row
    // then starts from nothing set, and without a display the program can only answer on the
    // command line.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY",
                             "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // The private config home goes in before the caller's settings, so a setting given by the
    // caller, such as keptChoiceSpeaks' own XDG_CONFIG_HOME, replaces it.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), EmptyConfigHome());
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    // TAVRIN_EXECUTABLE must expand to a string literal for QStringLiteral to take it.
    process.start(QStringLiteral(TAVRIN_EXECUTABLE), args);
    // A minute at most. A program that hangs is killed and reaped so no process outlives the test,
    // and the default Outcome makes the row fail on its status.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Standard output of a run that exited with 0, or nothing at all. A failed run then matches no
// fixture and contains none of the expected lines, so its standard error never needs reading here.
QByteArray Reading(const QStringList& environment, const QStringList& args) {
    const Outcome outcome = Run(environment, args);
    return outcome.status == 0 ? outcome.out : QByteArray();
}

// The reading most rows ask for: the person "Asha Rao", four lines.
const QStringList kAsha = {QStringLiteral("--reading"), QStringLiteral("Asha Rao"),
                           QStringLiteral("--lines"), QStringLiteral("4")};

// Turns UTF-8 literals into arguments. An empty literal stays an argument of its own, which the
// "empty" row of unknownLanguageInTheDesktops needs.
QStringList Args(std::initializer_list<const char*> words) {
    QStringList args;
    for (const char* word : words)
        args << QString::fromUtf8(word);
    return args;
}

// The codes --language takes, from the translations in the source tree:
// English and each language a translation is kept for.
QString LanguageCodes() {
    // English has no translation file, so it is always on the list. If TRANSLATIONS names no
    // directory with matching files, the list is just "en".
    QStringList codes{QStringLiteral("en")};
    for (const QString& file :
         QDir(QStringLiteral(TRANSLATIONS)).entryList({QStringLiteral("tavrin_*.ts")}))
        codes << file.mid(7).chopped(3);
    codes.removeDuplicates();
    codes.sort();
    return codes.join(QStringLiteral(", "));
}

} // namespace

// Each slot ending in _data fills the rows that QTest runs through the slot of the same name
// without the suffix. Every test starts the real executable through Run, never the program's code
// in this process.
class TestLanguagesCli : public QObject {
    Q_OBJECT

private slots:
    void readingInTheLanguage_data();
    void readingInTheLanguage();
    void englishStaysByteForByte_data();
    void englishStaysByteForByte();
    void hindiFieldsHaveNoLatinLetter();
    void helpKeepsItsColumns_data();
    void helpKeepsItsColumns();
    void messagesBeforeAnyWindow();
    void languageOption_data();
    void languageOption();
    void languageEnglishByteForByte_data();
    void languageEnglishByteForByte();
    void unknownLanguageInTheDesktops_data();
    void unknownLanguageInTheDesktops();
    void pdfInTheChosenLanguage();
    void wrongUseInTheLanguage_data();
    void wrongUseInTheLanguage();
    void keptChoiceSpeaks_data();
    void keptChoiceSpeaks();
};

void TestLanguagesCli::readingInTheLanguage_data() {
    // A single environment setting and the whole lines that must appear somewhere in the reading.
    // Their order and the other lines are not checked.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    // Written out as a reader sees them, not taken from the tables.
    QTest::newRow("Hindi") << "LANGUAGE=hi"
                           << QStringList{
                                  QStringLiteral("Asha Rao के लिए Tavrin फलादेश (4 रेखाएँ): मकर"),
                                  QStringLiteral("राशि की विशेषताएँ"),
                                  QStringLiteral("वैदिक नाम: मकर"),
                                  QStringLiteral("स्वामी ग्रह: शनि"),
                                  QStringLiteral("अंग्रेज़ी नाम: कैप्रिकॉर्न"),
                                  QStringLiteral("शुभ अंक: 6, 8, 9")};
    QTest::newRow("Spanish")
        << "LANGUAGE=es"
        << QStringList{QStringLiteral("Lectura de Tavrin para Asha Rao (4 líneas): Capricornio"),
                       QStringLiteral("Rasgos del signo"),
                       QStringLiteral("Nombre védico: Makara"),
                       QStringLiteral("Planeta regente: Saturno"),
                       QStringLiteral("Nombre habitual: Capricornio"),
                       QStringLiteral("Números de suerte: 6, 8, 9")};
    QTest::newRow("Tamil") << "LANGUAGE=ta"
                           << QStringList{
                                  QStringLiteral("Asha Rao க்கான Tavrin பலன்கள் (4 ரேகைகள்): மகரம்"),
                                  QStringLiteral("ராசியின் பண்புகள்"),
                                  QStringLiteral("வேதப் பெயர்: மகர"),
                                  QStringLiteral("அதிபதி கிரகம்: சனி"),
                                  QStringLiteral("ஆங்கிலப் பெயர்: கேப்ரிகார்ன்"),
                                  QStringLiteral("அதிர்ஷ்ட எண்கள்: 6, 8, 9")};
    QTest::newRow("Telugu") << "LANGUAGE=te"
                            << QStringList{QStringLiteral("Asha Rao కి Tavrin ఫలితం (4 రేఖలు): మకరం"),
                                           QStringLiteral("రాశి లక్షణాలు"),
                                           QStringLiteral("వైదిక నామం: మకర"),
                                           QStringLiteral("అధిపతి గ్రహం: శని"),
                                           QStringLiteral("ఆంగ్ల నామం: కాప్రికార్న్"),
                                           QStringLiteral("శుభ సంఖ్యలు: 6, 8, 9")};
    QTest::newRow("Bengali") << "LANGUAGE=bn"
                             << QStringList{
                                    QStringLiteral("Asha Rao-এর Tavrin ফলাদেশ (4টি রেখা): মকর"),
                                    QStringLiteral("রাশির বৈশিষ্ট্য"),
                                    QStringLiteral("বৈদিক নাম: মকর"),
                                    QStringLiteral("অধিপতি গ্রহ: শনি"),
                                    QStringLiteral("ইংরেজি নাম: ক্যাপ্রিকর্ন"),
                                    QStringLiteral("শুভ সংখ্যা: 6, 8, 9")};
    QTest::newRow("Marathi") << "LANGUAGE=mr"
                             << QStringList{
                                    QStringLiteral("Asha Rao साठी Tavrin फलादेश (4 रेषा): मकर"),
                                    QStringLiteral("राशीची वैशिष्ट्ये"),
                                    QStringLiteral("वैदिक नाव: मकर"),
                                    QStringLiteral("स्वामी ग्रह: शनी"),
                                    QStringLiteral("इंग्रजी नाव: कॅप्रिकॉर्न"),
                                    QStringLiteral("शुभ अंक: 6, 8, 9")};
    // A full locale name in LANG is enough: es_MX.UTF-8 reaches the Spanish translation.
    QTest::newRow("Spanish from LANG")
        << "LANG=es_MX.UTF-8" << QStringList{QStringLiteral("Nombre védico: Makara")};
    // French is skipped because no translation is carried for it, and the next language in the
    // list, Hindi, is used rather than the last.
    QTest::newRow("first carried language")
        << "LANGUAGE=fr:hi:es" << QStringList{QStringLiteral("वैदिक नाम: मकर")};
}

void TestLanguagesCli::readingInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    // The output is split on newlines, so each expected entry must match one whole line exactly,
    // with no trailing spaces.
    const QStringList out = QString::fromUtf8(Reading({language}, kAsha)).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        QVERIFY2(out.contains(line), qPrintable(line));
}

void TestLanguagesCli::englishStaysByteForByte_data() {
    // The environments in which the reading and the help must come out exactly as the English
    // fixtures, byte for byte.
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("nothing set") << QStringList{};
    QTest::newRow("LC_ALL=C") << QStringList{QStringLiteral("LC_ALL=C")};
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{QStringLiteral("LANG=en_US.UTF-8")};
    // A language with no translation falls back to English, even when LANGUAGE and LANG agree on
    // it.
    QTest::newRow("a language we lack")
        << QStringList{QStringLiteral("LANGUAGE=fr"), QStringLiteral("LANG=fr_FR.UTF-8")};
    // English listed first wins, even though a Hindi translation exists.
    QTest::newRow("English before Hindi") << QStringList{QStringLiteral("LANGUAGE=en:hi")};
    // Scripts ask for untranslated output this way, whatever else is set.
    QTest::newRow("LC_ALL=C over LANGUAGE")
        << QStringList{QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=hi")};
    QTest::newRow("LC_ALL=POSIX over LANGUAGE")
        << QStringList{QStringLiteral("LC_ALL=POSIX"), QStringLiteral("LANGUAGE=hi")};
}

void TestLanguagesCli::englishStaysByteForByte() {
    QFETCH(QStringList, environment);
    // FIXTURES, like TRANSLATIONS, must expand to a string literal so the file name can be joined
    // onto it.
    QFile fixture(QStringLiteral(FIXTURES "/asha-rao-4-en.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QCOMPARE(Reading(environment, kAsha), fixture.readAll());
    // The help, laid out by the program, as it always read.
    QFile help(QStringLiteral(FIXTURES "/help-en.txt"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    // Help is read through Reading too, so it must also exit with 0 under every one of these
    // environments.
    QCOMPARE(Reading(environment, {QStringLiteral("--help")}), help.readAll());
}

void TestLanguagesCli::hindiFieldsHaveNoLatinLetter() {
    // Reading with LANGUAGE=hi and the four-line Asha Rao arguments, one entry per line.
    const QStringList out =
        QString::fromUtf8(Reading({QStringLiteral("LANGUAGE=hi")}, kAsha)).split(QLatin1Char('\n'));
    // An empty output splits into a single empty line, which would pass the loop below with
    // nothing checked. Asking for more than 30 lines proves a whole reading came back.
    QVERIFY(out.size() > 30);
    // Every caption, value and page title; the heading names the product and the person.
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    // The first line is skipped because it carries "Asha Rao" and "Tavrin". The empty entry after
    // the final newline has no letters and passes.
    for (const QString& line : out.mid(1))
        QVERIFY2(!latin.match(line).hasMatch(), qPrintable(line));
}

void TestLanguagesCli::helpKeepsItsColumns_data() {
    // The environment, the exact first line of the help, and one option line that must appear
    // whole.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("help");
    QTest::newRow("en") << "LC_ALL=C"
                        << "Usage: tavrin [FILE.tvr]"
                        << "  -h, --help          display this help and exit";
    QTest::newRow("hi") << "LANGUAGE=hi"
                        << "उपयोग: tavrin [FILE.tvr]"
                        << "  -h, --help          यह सहायता दिखाकर बाहर निकलता है";
    QTest::newRow("es") << "LANGUAGE=es"
                        << "Uso: tavrin [FILE.tvr]"
                        << "  -h, --help          muestra esta ayuda y termina";
}

void TestLanguagesCli::helpKeepsItsColumns() {
    QFETCH(QString, language);
    QFETCH(QString, usage);
    QFETCH(QString, help);
    // Run rather than Reading, so a non-zero status is reported as itself instead of showing up as
    // empty output.
    const Outcome outcome = Run({language}, {QStringLiteral("--help")});
    QCOMPARE(outcome.status, 0);
    const QStringList lines = QString::fromUtf8(outcome.out).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), usage);
    QVERIFY(lines.contains(help));
    // Every command of the usage starts where the first does.
    const qsizetype command = usage.indexOf(QLatin1String("tavrin"));
    const QRegularExpression nonBlank(QStringLiteral("\\S"));
    int options = 0;
    bool inOptions = false;
    // Where the next continuation line must start. It is set again by each option line, so this
    // starting value is never compared.
    qsizetype continuation = 24;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // Every line up to the end of the options, usage lines included, must fit 80 terminal
        // columns. Columns is used so Indic vowel signs that take no column are not counted.
        QVERIFY2(Columns(line) <= 80, qPrintable(line));
        if (line.contains(QLatin1String("tavrin --")))
            QCOMPARE(Columns(line.left(line.indexOf(QLatin1String("tavrin --")))),
                     Columns(usage.left(command)));
        // Option lines open with two spaces and a dash. The first option line switches the loop
        // into the options, and each one is counted.
        if (line.startsWith(QLatin1String("  -"))) {
            inOptions = true;
            ++options;
            // The names (ASCII), then the description at column 22; names too
            // wide for that stand alone, the description under them there.
            if (line.mid(20, 2) == QLatin1String("  ")) {
                // The names fit in columns 2 to 19, so the description must start exactly at
                // column 22. For example "  -h, --help" is 12 characters, then ten spaces, then
                // "display" at 22. The next line, if it continues the description, starts at 24.
                QVERIFY2(line.size() > 22 && line.at(22) != QLatin1Char(' '), qPrintable(line));
                continuation = 24;
            } else {
                // A names line standing alone must hold no gap of two spaces after its indent,
                // which would mean a description had been put on it. Its description's first line
                // then starts at 22.
                QVERIFY2(!line.mid(2).contains(QLatin1String("  ")), qPrintable(line));
                continuation = 22;
            }
        } else if (inOptions && line.startsWith(QLatin1Char(' '))) {
            // A description's further lines, two columns in from its first.
            QCOMPARE(line.indexOf(nonBlank), continuation);
            // Only the first line under a standalone names line sits at 22. Any line after that
            // goes back to 24.
            continuation = 24;
        } else if (inOptions) {
            // The first line in the options that is not indented ends the scan, and an empty line
            // counts as one. Lines after it are neither measured nor compared.
            break;
        }
    }
    // Exactly this many option lines must appear before that break in every language, so a
    // translation can neither drop one nor break one in two.
    QCOMPARE(options, 11);
}

void TestLanguagesCli::messagesBeforeAnyWindow() {
    // Said before any application object exists, in the chosen language.
    QTemporaryDir runtime;
    // No arguments and, through Run, no display variables, so the program can show neither a
    // window nor a reading. It gets an empty runtime directory of its own, which is deleted when
    // the test ends.
    const Outcome outcome = Run(
        {QStringLiteral("LANGUAGE=es"), QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path()}, {});
    // Exit status 1, and a message on standard error that is exact to the byte, including its
    // final newline. The message is in Spanish, taken from LANGUAGE alone.
    QCOMPARE(outcome.status, 1);
    QCOMPARE(QString::fromUtf8(outcome.err),
             QStringLiteral("tavrin: no hay pantalla para la ventana; --reading o --file muestran "
                            "una lectura sin ella\n"));
}

void TestLanguagesCli::languageOption_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // Whole lines of standard output, or all of standard error.
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    // Lines12 asks for a count above 11, and notes names a file without the .tvr ending. The three
    // pairs give --language with hi, es or en.
    const QStringList lines12 = Args({"--reading", "Asha Rao", "--lines", "12"});
    const QStringList notes = Args({"--file", "notes.txt"});
    const QStringList hi = Args({"--language", "hi"});
    const QStringList es = Args({"--language", "es"});
    const QStringList en = Args({"--language", "en"});

    // --language works whether it comes before or after the reading arguments, as this row and the
    // next show.
    QTest::newRow("hi") << QStringList{} << kAsha + hi << 0
                        << QStringList{QStringLiteral("Asha Rao के लिए Tavrin फलादेश (4 रेखाएँ): मकर"),
                                       QStringLiteral("वैदिक नाम: मकर"),
                                       QStringLiteral("स्वामी ग्रह: शनि")}
                        << QString();
    QTest::newRow("hi over LANGUAGE=es")
        << QStringList{QStringLiteral("LANGUAGE=es")} << hi + kAsha << 0
        << QStringList{QStringLiteral("राशि की विशेषताएँ"), QStringLiteral("वैदिक नाम: मकर")}
        << QString();
    // LC_ALL=C keeps the output in English in englishStaysByteForByte, but --language still wins
    // over it.
    QTest::newRow("hi over LC_ALL=C") << QStringList{QStringLiteral("LC_ALL=C")} << kAsha + hi << 0
                                      << QStringList{QStringLiteral("वैदिक नाम: मकर")} << QString();
    QTest::newRow("es over LANGUAGE=hi")
        << QStringList{QStringLiteral("LANGUAGE=hi")} << kAsha + es << 0
        << QStringList{QStringLiteral("Lectura de Tavrin para Asha Rao (4 líneas): Capricornio"),
                       QStringLiteral("Nombre védico: Makara"),
                       QStringLiteral("Planeta regente: Saturno")}
        << QString();
    // The JSON output carries the chosen code and translated captions. The expected lines include
    // their exact indentation of four and twelve spaces.
    QTest::newRow("es, json") << QStringList{QStringLiteral("LANGUAGE=hi")}
                              << kAsha + es + Args({"--format", "json"}) << 0
                              << QStringList{QStringLiteral("    \"language\": \"es\","),
                                             QStringLiteral("            \"caption\": \"Nombre "
                                                            "védico\",")}
                              << QString();
    QTest::newRow("en over LANGUAGE=es")
        << QStringList{QStringLiteral("LANGUAGE=es")} << kAsha + en << 0
        << QStringList{QStringLiteral("Tavrin reading for Asha Rao (4 lines): Capricorn"),
                       QStringLiteral("Vedic Name: Makara"),
                       QStringLiteral("Ruling Planet: Saturn")}
        << QString();
    // Wrong use of the other options is said in the chosen language too.
    QTest::newRow("hi, count above 11")
        << QStringList{QStringLiteral("LANGUAGE=es")} << lines12 + hi << 2 << QStringList{}
        << QStringLiteral(
               "tavrin: --lines को 0 से 11 तक की पूर्ण संख्या चाहिए, '12' नहीं ('tavrin --help' देखें)\n");
    QTest::newRow("es, count above 11")
        << QStringList{QStringLiteral("LANGUAGE=hi")} << es + lines12 << 2 << QStringList{}
        << QStringLiteral("tavrin: --lines admite un número entero de 0 a 11, no '12' (consulta "
                          "'tavrin --help')\n");
    QTest::newRow("en, count above 11")
        << QStringList{QStringLiteral("LANGUAGE=hi")} << lines12 + en << 2 << QStringList{}
        << QStringLiteral("tavrin: --lines takes a whole number from 0 to 11, not '12' (see "
                          "'tavrin --help')\n");
    // And what the run itself finds wrong.
    QTest::newRow("hi, not a reading file")
        << QStringList{QStringLiteral("LANGUAGE=es")} << notes + hi << 1 << QStringList{}
        << QStringLiteral("tavrin: notes.txt: फलादेश फ़ाइल नहीं है (इसका नाम .tvr पर ख़त्म नहीं होता)\n");
    QTest::newRow("es, not a reading file")
        << QStringList{} << es + notes << 1 << QStringList{}
        << QStringLiteral(
               "tavrin: notes.txt: no es un archivo de lectura (su nombre no termina en .tvr)\n");
    QTest::newRow("en, not a reading file")
        << QStringList{QStringLiteral("LANGUAGE=hi")} << notes + en << 1 << QStringList{}
        << QStringLiteral(
               "tavrin: notes.txt: not a reading file (its name does not end in .tvr)\n");
}

void TestLanguagesCli::languageOption() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    // Standard error is compared whole, so rows that succeed must leave it empty.
    const Outcome outcome = Run(environment, args);
    QCOMPARE(outcome.status, status);
    QCOMPARE(QString::fromUtf8(outcome.err), err);
    const QStringList written = QString::fromUtf8(outcome.out).split(QLatin1Char('\n'));
    for (const QString& line : out)
        QVERIFY2(written.contains(line), qPrintable(line));
    // A row with no expected lines also requires standard output to be empty.
    if (out.isEmpty())
        QCOMPARE(outcome.out, QByteArray());
}

void TestLanguagesCli::languageEnglishByteForByte_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("LANGUAGE=hi") << QStringList{QStringLiteral("LANGUAGE=hi")};
    QTest::newRow("LANG=es_ES.UTF-8") << QStringList{QStringLiteral("LANG=es_ES.UTF-8")};
    QTest::newRow("nothing set") << QStringList{};
}

// Both spellings of the option, "--language en" after the reading and "--language=en" before it,
// must give the English fixture byte for byte, whatever the environment asks for.
void TestLanguagesCli::languageEnglishByteForByte() {
    QFETCH(QStringList, environment);
    QFile fixture(QStringLiteral(FIXTURES "/asha-rao-4-en.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray english = fixture.readAll();
    QCOMPARE(Reading(environment,
                     kAsha + QStringList{QStringLiteral("--language"), QStringLiteral("en")}),
             english);
    QCOMPARE(Reading(environment, QStringList{QStringLiteral("--language=en")} + kAsha), english);
}

void TestLanguagesCli::unknownLanguageInTheDesktops_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");
    // Every row here must fail with status 2 and no standard output. Unknownlanguageinthedesktops
    // checks this.
    const QStringList xx = Args({"--language", "xx"});
    const QStringList reading = Args({"--reading", "Asha Rao", "--lines", "4"});
    // The codes are named as the build carries them.
    const QString codes = LanguageCodes();
    QTest::newRow("en") << QStringList{} << reading + xx
                        << QStringLiteral("tavrin: unknown language 'xx' for --language; choose "
                                          "one of: %1 (see 'tavrin --help')\n")
                               .arg(codes);
    QTest::newRow("hi") << QStringList{QStringLiteral("LANGUAGE=hi")} << xx + reading
                        << QStringLiteral("tavrin: --language के लिए अज्ञात भाषा 'xx'; इनमें से "
                                          "एक चुनें: %1 ('tavrin --help' देखें)\n")
                               .arg(codes);
    // The language is checked with --file too. The unknown code is what gets reported, not
    // anything about a.tvr.
    QTest::newRow("es, with --file")
        << QStringList{QStringLiteral("LANGUAGE=es")} << Args({"--file", "a.tvr"}) + xx
        << QStringLiteral("tavrin: idioma desconocido 'xx' para --language; elige uno de: %1 "
                          "(consulta 'tavrin --help')\n")
               .arg(codes);
    // Codes are typed as the list gives them.
    QTest::newRow("upper case") << QStringList{} << reading + Args({"--language", "HI"})
                                << QStringLiteral("tavrin: unknown language 'HI' for --language; "
                                                  "choose one of: %1 (see 'tavrin --help')\n")
                                       .arg(codes);
    // A locale name is refused even though the environment variables accept one.
    QTest::newRow("a locale name") << QStringList{} << reading + Args({"--language", "hi_IN"})
                                   << QStringLiteral("tavrin: unknown language 'hi_IN' for "
                                                     "--language; choose one of: %1 (see "
                                                     "'tavrin --help')\n")
                                          .arg(codes);
    // An empty value is refused as unknown and shown as ''. The message comes in the desktop's
    // language, since no valid code was given.
    QTest::newRow("empty") << QStringList{QStringLiteral("LANGUAGE=hi")}
                           << reading + Args({"--language", ""})
                           << QStringLiteral("tavrin: --language के लिए अज्ञात भाषा ''; इनमें से "
                                             "एक चुनें: %1 ('tavrin --help' देखें)\n")
                                  .arg(codes);
    // --language as the last argument is a missing value, not an empty one.
    QTest::newRow("missing value") << QStringList{} << reading + Args({"--language"})
                                   << QStringLiteral("tavrin: missing value after '--language' "
                                                     "(see 'tavrin --help')\n");
    // Without a reading there is nothing for it to choose the language of.
    QTest::newRow("no reading") << QStringList{} << Args({"--language", "hi"})
                                << QStringLiteral("tavrin: --language needs --reading or --file "
                                                  "(see 'tavrin --help')\n");
    // A bare file argument is not --file, so --language still has no reading. Its own hi is not
    // used for the message, which follows LANGUAGE instead.
    QTest::newRow("no reading, in the desktop's")
        << QStringList{QStringLiteral("LANGUAGE=es")} << Args({"--language", "hi", "a.tvr"})
        << QStringLiteral(
               "tavrin: --language requiere --reading o --file (consulta 'tavrin --help')\n");
}

void TestLanguagesCli::unknownLanguageInTheDesktops() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    const Outcome outcome = Run(environment, args);
    // Every row here is a wrong use: status 2, nothing on standard output.
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(QString::fromUtf8(outcome.err), err);
}

void TestLanguagesCli::pdfInTheChosenLanguage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reading.pdf"));
    // The desktop asks for Spanish while --language asks for Hindi, so a PDF in Spanish would fail
    // the checks below.
    const Outcome outcome =
        Run({QStringLiteral("LANGUAGE=es")},
            kAsha + Args({"--language", "hi", "--format", "pdf", "--output"}) + QStringList{path});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    // The text is taken back out of the written PDF with the helper from pdftools. A failure to
    // extract is reported with that helper's own error.
    const ToolRun text = PdfText(path);
    QVERIFY2(text.ok, qPrintable(text.error));
    const QStringList lines = text.output.split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("राशि की विशेषताएँ")), qPrintable(text.output));
    // In the extracted text the caption and the value stand on one line with no colon between
    // them.
    QVERIFY2(lines.contains(QStringLiteral("वैदिक नाम मकर")), qPrintable(text.output));
    // The Latin value "Makara" appears in the Spanish and English readings. It must appear nowhere
    // in the Hindi PDF.
    QVERIFY2(!text.output.contains(QLatin1String("Makara")), qPrintable(text.output));
}

void TestLanguagesCli::wrongUseInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    // A count above 11, the same wrong use as in languageOption, said in each carried language.
    const QStringList tooMany = Args({"--reading", "Asha", "--lines", "12"});
    // Qt's own words for an option it does not know, said in the language too.
    const QStringList unknown = Args({"--bogus"});
    // Written out as a reader sees them.
    QTest::newRow("Hindi") << "LANGUAGE=hi" << tooMany
                           << "tavrin: --lines को 0 से 11 तक की पूर्ण संख्या चाहिए, '12' नहीं "
                              "('tavrin --help' देखें)\n";
    QTest::newRow("Tamil") << "LANGUAGE=ta" << tooMany
                           << "tavrin: --lines க்கு 0 முதல் 11 வரையிலான முழு எண் தேவை, '12' அல்ல "
                              "('tavrin --help' ஐப் பாருங்கள்)\n";
    QTest::newRow("Telugu") << "LANGUAGE=te" << tooMany
                            << "tavrin: --lines కి 0 నుండి 11 వరకు పూర్ణసంఖ్య కావాలి, '12' కాదు "
                               "('tavrin --help' చూడండి)\n";
    QTest::newRow("Bengali") << "LANGUAGE=bn" << tooMany
                             << "tavrin: --lines 0 থেকে 11 পর্যন্ত একটি পূর্ণসংখ্যা নেয়, '12' নয় "
                                "('tavrin --help' দেখুন)\n";
    QTest::newRow("Marathi") << "LANGUAGE=mr" << tooMany
                             << "tavrin: --lines ला 0 ते 11 मधील पूर्ण संख्या हवी, '12' नव्हे "
                                "('tavrin --help' पाहा)\n";
    // The unknown option is named without its dashes.
    QTest::newRow("Hindi, unknown option")
        << "LANGUAGE=hi" << unknown << "tavrin: अज्ञात विकल्प 'bogus' ('tavrin --help' देखें)\n";
    QTest::newRow("Spanish, unknown option")
        << "LANGUAGE=es" << unknown
        << "tavrin: opción desconocida 'bogus' (consulta 'tavrin --help')\n";
    QTest::newRow("Tamil, unknown option")
        << "LANGUAGE=ta" << unknown
        << "tavrin: அறியாத விருப்பம் 'bogus' ('tavrin --help' ஐப் பாருங்கள்)\n";
    // An option given last with no value is reported as missing, quoted with its dashes.
    QTest::newRow("Telugu, missing value")
        << "LANGUAGE=te" << Args({"--lines"})
        << "tavrin: '--lines' తర్వాత విలువ లేదు ('tavrin --help' చూడండి)\n";
    QTest::newRow("Bengali, unknown option")
        << "LANGUAGE=bn" << unknown << "tavrin: অজানা বিকল্প 'bogus' ('tavrin --help' দেখুন)\n";
    QTest::newRow("Marathi, unknown option")
        << "LANGUAGE=mr" << unknown << "tavrin: अज्ञात पर्याय 'bogus' ('tavrin --help' पाहा)\n";
    // The code given to --language applies even when it comes before an unknown option.
    // LANG=C.UTF-8 on its own would give English, as the next row shows.
    QTest::newRow("Telugu asked for, unknown option")
        << "LANG=C.UTF-8" << Args({"--language", "te", "--reading", "Asha", "--bogus"})
        << "tavrin: తెలియని ఐచ్ఛికం 'bogus' ('tavrin --help' చూడండి)\n";
    QTest::newRow("English, unknown option")
        << "LANG=C.UTF-8" << unknown << "tavrin: unknown option 'bogus' (see 'tavrin --help')\n";
}

void TestLanguagesCli::wrongUseInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    // Each row gives a single environment setting. Run clears every other locale variable.
    const Outcome outcome = Run({language}, args);
    QCOMPARE(outcome.status, 2);
    QCOMPARE(QString::fromUtf8(outcome.err), said);
    QCOMPARE(outcome.out, QByteArray());
}

void TestLanguagesCli::keptChoiceSpeaks_data() {
    // The bytes of the settings file, extra environment, arguments, and one whole line expected on
    // either output stream.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line");
    // A choice of Hindi as kept in the settings file.
    const QByteArray hindi("[Settings]\nLanguage=hi\n");
    const QString hindiName = QStringLiteral("वैदिक नाम: मकर");
    const QString englishName = QStringLiteral("Vedic Name: Makara");
    QTest::newRow("chosen over the desktop")
        << hindi << QStringList{QStringLiteral("LANGUAGE=es")} << kAsha << hindiName;
    // A person who chose a language in the window chose it over C too.
    QTest::newRow("chosen over LC_ALL=C")
        << hindi << QStringList{QStringLiteral("LC_ALL=C")} << kAsha << hindiName;
    QTest::newRow("--language over the choice")
        << hindi << QStringList{} << kAsha + Args({"--language", "en"}) << englishName;
    // The word System in the settings file leaves the choice to the environment, here Spanish.
    QTest::newRow("System follows the desktop")
        << QByteArray("[Settings]\nLanguage=System\n") << QStringList{QStringLiteral("LANGUAGE=es")}
        << kAsha << QStringLiteral("Nombre védico: Makara");
    // A code the program does not carry is passed over without an error, and the output falls back
    // to English since nothing else asks for a language.
    QTest::newRow("unknown code ignored")
        << QByteArray("[Settings]\nLanguage=xx\n") << QStringList{} << kAsha << englishName;
    // Written without its trailing newline, since the split in keptChoiceSpeaks removes it.
    QTest::newRow("wrong use said in it")
        << hindi << QStringList{} << Args({"--reading", "Asha", "--lines", "12"})
        << QStringLiteral(
               "tavrin: --lines को 0 से 11 तक की पूर्ण संख्या चाहिए, '12' नहीं ('tavrin --help' देखें)");
}

void TestLanguagesCli::keptChoiceSpeaks() {
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, args);
    QFETCH(QString, line);
    QTemporaryDir home;
    // The settings file lives at Tavrin/tavrin.conf under a fresh config home for this row alone.
    // The directory is made first because QFile does not create missing directories.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Tavrin")));
    QFile file(home.filePath(QStringLiteral("Tavrin/tavrin.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The whole file must be written, or the row is testing a different choice.
    QCOMPARE(file.write(settings), settings.size());
    file.close();
    // Appended last, so Run inserts it after its own empty config home and this one is used.
    environment << QStringLiteral("XDG_CONFIG_HOME=") + home.path();
    const Outcome outcome = Run(environment, args);
    // Both streams are searched together, so rows that succeed and the one that fails can be
    // checked the same way. The status is not checked here.
    const QStringList said = QString::fromUtf8(outcome.out + outcome.err).split(QLatin1Char('\n'));
    QVERIFY2(said.contains(line), qPrintable(QString::fromUtf8(outcome.out + outcome.err)));
    // Read, never written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), settings);
}

// QTEST_MAIN supplies main(). The moc include is needed because the class with Q_OBJECT is
// declared in this .cpp file.
QTEST_MAIN(TestLanguagesCli)
#include "tst_languages_cli.moc"

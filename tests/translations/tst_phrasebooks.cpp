// One concept, one word: each term of a language's phrase book is used as
// the book says wherever its English term stands, in the program's texts,
// its desktop entry, its metadata and its file type.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

struct Phrase {
    QString source;
    QString target;
};

// An English text and what a language made of it, with where it stands.
struct Pair {
    QString where;
    QString english;
    QString translated;
};

QString SourcePath(const QString& relative) {
    return QStringLiteral(TAVRIN_SOURCE_DIR "/") + relative;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<Phrase> ReadPhraseBook(const QString& path) {
    std::vector<Phrase> phrases;
    QXmlStreamReader xml(ReadAll(path));
    Phrase phrase;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            phrase.source = xml.readElementText();
        else if (xml.name() == QLatin1String("target"))
            phrase.target = xml.readElementText();
        else if (xml.name() == QLatin1String("definition"))
            xml.skipCurrentElement();
        if (!phrase.source.isEmpty() && !phrase.target.isEmpty()) {
            phrases.push_back(phrase);
            phrase = Phrase();
        }
    }
    return phrases;
}

// Every finished message of a Qt Linguist file; plural forms each count. A
// sign's English name, as its translator comment says, is that name in the
// reader's script, whatever the book calls the sign.
std::vector<Pair> ReadMessages(const QString& path) {
    std::vector<Pair> pairs;
    QXmlStreamReader xml(ReadAll(path));
    QString context, source;
    bool plural = false;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            // A control character is an element of its own (<byte value="xd"/>).
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("extracomment") &&
                 xml.readElementText().contains(QLatin1String("English name"), Qt::CaseInsensitive))
            source.clear();
        else if (xml.name() == QLatin1String("numerusform") ||
                 (xml.name() == QLatin1String("translation") && !plural))
            pairs.push_back(
                {context, source, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
    }
    // A file read only in part would pass every message it never reached.
    if (xml.hasError())
        return {};
    return pairs;
}

// "Key=English" and "Key[hi]=..." of the desktop entry.
std::vector<Pair> ReadDesktopEntry(const QString& path, const QString& language) {
    std::vector<Pair> pairs;
    QMap<QString, QString> english;
    for (const QByteArray& line : ReadAll(path).split('\n')) {
        const QString text = QString::fromUtf8(line);
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = text.left(equals);
        const QString value = text.mid(equals + 1);
        const QString suffix = QLatin1Char('[') + language + QLatin1Char(']');
        if (!key.contains(QLatin1Char('[')))
            english[key] = value;
        else if (key.endsWith(suffix))
            pairs.push_back({QStringLiteral("desktop entry ") + key,
                             english.value(key.chopped(suffix.size())), value});
    }
    return pairs;
}

// An element with xml:lang follows the English one of the same name.
std::vector<Pair> ReadXmlLang(const QString& path, const QString& language) {
    std::vector<Pair> pairs;
    QMap<QString, QString> english;
    QXmlStreamReader xml(ReadAll(path));
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        if (name != QLatin1String("name") && name != QLatin1String("summary") &&
            name != QLatin1String("p") && name != QLatin1String("li") &&
            name != QLatin1String("caption") && name != QLatin1String("comment"))
            continue;
        const QString text =
            xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        if (lang.isEmpty())
            english[name] = text;
        else if (lang == language)
            pairs.push_back({path.section(QLatin1Char('/'), -1) + QLatin1Char(' ') + name,
                             english.value(name), text});
    }
    return pairs;
}

// The English term as a word (or words), in the singular or plural; made
// once per term, as every message is looked through for each.
const QRegularExpression& EnglishTerm(const QString& term) {
    static QHash<QString, QRegularExpression> made;
    auto it = made.find(term);
    if (it == made.end())
        it = made.insert(term, QRegularExpression(QStringLiteral("\\b") +
                                                      QRegularExpression::escape(term) +
                                                      QStringLiteral("(s|es)?\\b"),
                                                  QRegularExpression::CaseInsensitiveOption));
    return *it;
}

// Whether an English text holds the term where no longer term of the book,
// itself holding it, stands ("compatible" inside "not compatible").
bool Holds(QString english, const Phrase& phrase, const std::vector<Phrase>& book) {
    if (!english.contains(phrase.source, Qt::CaseInsensitive))
        return false;
    // Option names are the command line's, never translated.
    english.remove(QRegularExpression(QStringLiteral("--[a-z-]+")));
    for (const Phrase& longer : book) {
        if (longer.source.size() > phrase.source.size() &&
            EnglishTerm(phrase.source).match(longer.source).hasMatch())
            english.replace(EnglishTerm(longer.source), QStringLiteral(" "));
    }
    return EnglishTerm(phrase.source).match(english).hasMatch();
}

} // namespace

class TestPhraseBooks : public QObject {
    Q_OBJECT

private slots:
    void termsAreUsedAsTheBookSays_data();
    void termsAreUsedAsTheBookSays();
};

void TestPhraseBooks::termsAreUsedAsTheBookSays_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    // Every language shipped has its book; English has only its plural forms.
    const QStringList shipped = QDir(SourcePath(QStringLiteral("translations")))
                                    .entryList({QStringLiteral("tavrin_*.ts")}, QDir::Files);
    QVERIFY(!shipped.isEmpty());
    for (const QString& file : shipped) {
        const QString language = file.section(QLatin1Char('_'), 1).chopped(3);
        if (language == QLatin1String("en"))
            continue;
        const std::vector<Phrase> book =
            ReadPhraseBook(SourcePath(QStringLiteral("translations/tavrin_%1.qph").arg(language)));
        QVERIFY2(book.size() >= 10, qPrintable(language));
        for (const Phrase& phrase : book)
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(phrase.source))
                << language << phrase.source << phrase.target;
    }
}

void TestPhraseBooks::termsAreUsedAsTheBookSays() {
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, target);
    const std::vector<Phrase> book =
        ReadPhraseBook(SourcePath(QStringLiteral("translations/tavrin_%1.qph").arg(language)));
    std::vector<Pair> pairs =
        ReadMessages(SourcePath(QStringLiteral("translations/tavrin_%1.ts").arg(language)));
    for (const std::vector<Pair>& more :
         {ReadDesktopEntry(SourcePath(QStringLiteral("resources/tavrin.desktop.in")), language),
          ReadXmlLang(SourcePath(QStringLiteral("resources/tavrin.metainfo.xml.in")), language),
          ReadXmlLang(SourcePath(QStringLiteral("resources/tavrin.mime.xml.in")), language)})
        pairs.insert(pairs.end(), more.begin(), more.end());
    QVERIFY(pairs.size() > 100);
    QStringList strays;
    for (const Pair& pair : pairs) {
        if (Holds(pair.english, Phrase{source, target}, book) &&
            !pair.translated.contains(target, Qt::CaseInsensitive))
            strays << QStringLiteral("%1: \"%2\" as \"%3\"")
                          .arg(pair.where, pair.english.simplified(), pair.translated.simplified());
    }
    QVERIFY2(strays.isEmpty(),
             qPrintable(QStringLiteral("\"%1\" is not \"%2\" in:\n  ").arg(source, target) +
                        strays.join(QStringLiteral("\n  "))));
}

QTEST_GUILESS_MAIN(TestPhraseBooks)
#include "tst_phrasebooks.moc"

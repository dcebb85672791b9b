#include "cli/helptext.h"

#include "cli/readingoptions.h"
#include "core/language.h"
#include "core/product.h"
#include "core/readingreport.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

// The help's layout belongs to the program, its words to the translation: each
// option's description is a text of its own, wrapped here, so no language can
// break the columns or run past a terminal's 80.
constexpr int kHelpWidth = 74;
// Where descriptions start, and where their further lines start.
constexpr int kDescriptionColumn = 22;
constexpr int kContinuationColumn = 24;

struct HelpOption {
    const char* names; // as typed: never translated
    MarkedText description;
    // %1 in the description is the language codes, else the largest line count.
    bool namesLanguages = false;
};

const HelpOption kHelpOptions[] = {
    //: --help: what --reading NAME does; NAME is the person's name.
    {"--reading NAME", Mark("CommandLine", "print the reading for NAME, with --lines, without a "
                                           "window")},
    //: --help: what --lines N means; %1 is the largest count (11).
    {"--lines N", Mark("CommandLine", "how many strong vertical lines, 0 to %1")},
    //: --help: what --file READING.tvr does.
    {"--file READING.tvr", Mark("CommandLine", "print the reading saved in a reading file")},
    //: --help: what --with NAME2 does; NAME2 is the second person's name.
    {"--with NAME2", Mark("CommandLine", "with --reading, a reading for two: how the two "
                                         "ascendants' profiles list each other")},
    //: --help: what --with-lines M means; %1 is the largest count (11).
    {"--with-lines M", Mark("CommandLine", "the second person's lines, 0 to %1")},
    //: --help: what --with-file READING2.tvr does.
    {"--with-file READING2.tvr",
     Mark("CommandLine", "with --file, a reading for two from two files")},
    //: --help: the values of --format FORMAT; text, json and pdf are typed as they are.
    {"--format FORMAT", Mark("CommandLine", "text (the default), json or pdf; pdf needs --output")},
    //: --help: what --output PATH does; "-" is typed as it is.
    {"--output PATH",
     Mark("CommandLine", "write to PATH instead of standard output; - is standard output; an "
                         "old file stays as it was unless the new one is written whole")},
    //: --help: what --language CODE does; %1 is the codes it takes (en, es, hi), which stay
    //: as they are.
    {"--language CODE",
     Mark("CommandLine", "the language of the reading and its messages instead of the "
                         "desktop's: %1"),
     true},
    //: --help: what -h and --help do.
    {"-h, --help", Mark("CommandLine", "display this help and exit")},
    //: --help: what -v and --version do.
    {"-v, --version", Mark("CommandLine", "output version information and exit")},
};

// Columns a terminal gives a text: marks that sit on a letter (Devanagari's
// vowel signs below and above, its virama) and invisible joiners take none,
// wide East Asian characters two.
int DisplayWidth(const QString& text) {
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
            continue;
        default:
            break;
        }
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

QString Blanks(int count) {
    return QString(std::max(count, 0), QLatin1Char(' '));
}

// The words of `text` from column `column` of a line already begun, further
// lines starting at `indent`, none past kHelpWidth (a word longer than that
// has a line of its own).
QString Wrapped(const QString& text, int column, int indent) {
    QString out;
    bool lineStarted = false;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int width = DisplayWidth(word);
        if (lineStarted && column + 1 + width > kHelpWidth) {
            out += QLatin1Char('\n') + Blanks(indent);
            column = indent;
            lineStarted = false;
        }
        if (lineStarted) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += width;
        lineStarted = true;
    }
    return out + QLatin1Char('\n');
}

QString Paragraph(const QString& text) {
    return Wrapped(text, 0, 0);
}

} // namespace

QString HelpText() {
    const QString largest = QString::number(kLargestLineCount);
    //: --help: heads the first way to start the program; a colon or what the
    //: language uses. The program lines the commands up after it.
    const QString usage = Translated("CommandLine", "Usage:");
    //: --help: heads each further way to start the program.
    const QString alternative = Translated("CommandLine", "or:");
    const int commandColumn = std::max(DisplayWidth(usage), 2 + DisplayWidth(alternative)) + 1;
    const QString further = QStringLiteral("  ") + alternative;
    const QString more = Blanks(commandColumn + 9);
    QString help =
        usage + Blanks(commandColumn - DisplayWidth(usage)) + QStringLiteral("tavrin [FILE.tvr]\n");
    help += further + Blanks(commandColumn - DisplayWidth(further)) +
            QStringLiteral("tavrin --reading NAME --lines N [--with NAME2 --with-lines M]\n") +
            more + QStringLiteral("[--format FORMAT] [--output PATH] [--language CODE]\n");
    help += further + Blanks(commandColumn - DisplayWidth(further)) +
            QStringLiteral("tavrin --file READING.tvr [--with-file READING2.tvr]\n") + more +
            QStringLiteral("[--format FORMAT] [--output PATH] [--language CODE]\n");
    //: --help: what the program does; FILE.tvr is the usage lines' file and stays as it is.
    help += Paragraph(Translated("CommandLine",
                                 "Find your Vedic ascendant from the lines on your little finger. "
                                 "With no option, open the window, and the reading file FILE.tvr "
                                 "if one is given."));
    help += QLatin1Char('\n');
    for (const HelpOption& option : kHelpOptions) {
        const QString names = QStringLiteral("  ") + QLatin1String(option.names);
        help += names;
        if (DisplayWidth(names) + 2 > kDescriptionColumn)
            help += QLatin1Char('\n') + Blanks(kDescriptionColumn);
        else
            help += Blanks(kDescriptionColumn - DisplayWidth(names));
        QString description = Translated(option.description);
        if (description.contains(QLatin1String("%1")))
            description = description.arg(
                option.namesLanguages ? Cli::LanguageCodes().join(QStringLiteral(", ")) : largest);
        help += Wrapped(description, kDescriptionColumn, kContinuationColumn);
    }
    help += QLatin1Char('\n');
    //: --help: -style NAME is an option and stays as it is.
    help += Paragraph(
        Translated("CommandLine", "The window also takes Qt's options, such as -style NAME."));
    //: --help: which paper a PDF is made on. LC_ALL, LC_PAPER, Letter and A4 stay as they are.
    help += Paragraph(Translated("CommandLine",
                                 "A PDF is on the paper LC_ALL names, else the one LC_PAPER "
                                 "names, else Letter where the locale measures in inches and A4 "
                                 "elsewhere."));
    help += QLatin1Char('\n');
    //: --help: what the exit status numbers mean.
    help += Paragraph(Translated(
        "CommandLine", "Exit status: 0 done, 1 a file could not be read or written, 2 wrong use."));
    help += QLatin1Char('\n');
    //: --help: %1 is the e-mail address for bug reports.
    help += Translated("CommandLine", "Report bugs to: %1").arg(QLatin1String(kBugAddress)) +
            QLatin1Char('\n');
    //: --help: %1 is the product's name (Tavrin), %2 its web address.
    help += Translated("CommandLine", "%1 home page: <%2>")
                .arg(QLatin1String(kProductName), QLatin1String(kHomePage)) +
            QLatin1Char('\n');
    return help;
}

QString VersionText() {
    return QStringLiteral("%1 %2\nCopyright (C) %3\n%4\n")
        .arg(QLatin1String(kProductName), QLatin1String(kProductVersion), QLatin1String(kCopyright),
             QLatin1String(kLicence));
}

#include "cli/commandline.h"

#include "core/ascendant.h"
#include "core/language.h"
#include "core/product.h"
#include "core/readingreport.h"
#include "core/text.h"

#include <QCommandLineParser>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// Options QGuiApplication and QApplication take for themselves, with one
// dash or two; the first group takes a value.
constexpr std::array<std::string_view, 16> kQtValueOptions = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "session",         "style",
    "stylesheet",      "qmljsdebugger",
};
constexpr std::array<std::string_view, 6> kQtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability",
};

// An argument that is not UTF-8 stands in the parser's list as a marker
// holding its place, and comes back as its own bytes afterwards.
constexpr char16_t kRawMarker = u'\uE000';

QString Marker(int index) {
    return QChar(kRawMarker) + QString::number(index);
}

struct Arguments {
    QStringList list;
    std::vector<QByteArray> raw; // by index in argv
    QByteArray platform, display;
};

Arguments ReadArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        args.raw.push_back(bytes);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (utf8.hasError() || text.contains(QChar(kRawMarker)))
            text = Marker(i);
        args.list << text;
    }
    return args;
}

// The bytes behind a value the parser gave back.
QByteArray Bytes(const Arguments& args, const QString& value) {
    if (value.startsWith(QChar(kRawMarker))) {
        bool ok = false;
        const int index = value.mid(1).toInt(&ok);
        if (ok && index >= 0 && std::size_t(index) < args.raw.size())
            return args.raw[std::size_t(index)];
    }
    return value.toUtf8();
}

// A value as a one-line message may quote it: visible, short, and '?' for
// bytes that are not text.
QString Quoted(const QString& value) {
    if (value.startsWith(QChar(kRawMarker)))
        return QStringLiteral("?");
    constexpr int kLongest = 40;
    return VisibleText(value.size() > kLongest ? value.left(kLongest) + QChar(u'\u2026') : value);
}

CommandLine WrongUse(const QString& what) {
    CommandLine line;
    line.mode = CommandLine::Mode::WrongUse;
    line.text = what;
    return line;
}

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
};

// %1 in a description is the largest line count.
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
            more + QStringLiteral("[--format FORMAT] [--output PATH]\n");
    help += further + Blanks(commandColumn - DisplayWidth(further)) +
            QStringLiteral("tavrin --file READING.tvr [--with-file READING2.tvr]\n") + more +
            QStringLiteral("[--format FORMAT] [--output PATH]\n");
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
            description = description.arg(largest);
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

// Name and version, then the copyright and the licence.
QString VersionText() {
    return QStringLiteral("%1 %2\nCopyright (C) %3\n%4\n")
        .arg(QLatin1String(kProductName), QLatin1String(kProductVersion), QLatin1String(kCopyright),
             QLatin1String(kLicence));
}

// Qt's own message, in the lower case and without the full stop of ours.
QString ParserError(const QCommandLineParser& parser) {
    QString error = parser.errorText();
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    if (!error.isEmpty())
        error[0] = error.at(0).toLower();
    return VisibleText(error.left(200));
}

} // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    const Arguments args = ReadArguments(argc, argv);

    QCommandLineParser parser;
    // "-style" is Qt's option, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption reading(QStringLiteral("reading"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption lines(QStringLiteral("lines"), QString(), QStringLiteral("N"));
    const QCommandLineOption file(QStringLiteral("file"), QString(), QStringLiteral("READING"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("PATH"));
    const QCommandLineOption with(QStringLiteral("with"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption withLines(QStringLiteral("with-lines"), QString(),
                                       QStringLiteral("N"));
    const QCommandLineOption withFile(QStringLiteral("with-file"), QString(),
                                      QStringLiteral("READING"));
    parser.addOptions(
        {help, version, reading, lines, file, format, output, with, withLines, withFile});
    // The window's options, known so that their values are stepped over
    // where they stand as options, and nowhere else.
    QStringList qtOptions;
    for (const std::string_view name : kQtValueOptions) {
        qtOptions << QString::fromLatin1(name.data(), qsizetype(name.size()));
        parser.addOption(
            QCommandLineOption(qtOptions.constLast(), QString(), QStringLiteral("VALUE")));
    }
    for (const std::string_view name : kQtFlags) {
        qtOptions << QString::fromLatin1(name.data(), qsizetype(name.size()));
        parser.addOption(QCommandLineOption(qtOptions.constLast()));
    }

    const bool parsed = parser.parse(args.list);
    CommandLine line;
    // Once --help or --version is seen, the first of them answers and
    // nothing else counts, wrong use included.
    for (const QString& name : parser.optionNames()) {
        if (help.names().contains(name)) {
            line.mode = CommandLine::Mode::Help;
            line.text = HelpText();
            return line;
        }
        if (version.names().contains(name)) {
            line.mode = CommandLine::Mode::Version;
            line.text = VersionText();
            return line;
        }
    }
    if (!parsed)
        return WrongUse(ParserError(parser));
    // Whether the window could be shown depends on these too.
    if (parser.isSet(QStringLiteral("platform")))
        line.platform = Bytes(args, parser.value(QStringLiteral("platform")));
    if (parser.isSet(QStringLiteral("display")))
        line.display = Bytes(args, parser.value(QStringLiteral("display")));

    const QStringList positional = parser.positionalArguments();
    const bool byName = parser.isSet(reading);
    const bool byFile = parser.isSet(file);
    if (!byName && !byFile) {
        for (const QCommandLineOption* needsReading :
             {&lines, &format, &output, &with, &withLines, &withFile}) {
            if (parser.isSet(*needsReading))
                //: %1 is an option's name without its dashes (format, output, ...).
                return WrongUse(Translated("CommandLine", "--%1 needs --reading or --file")
                                    .arg(needsReading->names().constFirst()));
        }
        // The desktop passes at most one file; further arguments are not ours.
        if (!positional.isEmpty())
            line.file = Bytes(args, positional.constFirst());
        return line;
    }

    if (byName && byFile)
        return WrongUse(Translated("CommandLine", "--reading and --file cannot go together"));
    for (const QString& name : qtOptions) {
        if (parser.isSet(name))
            return WrongUse(
                //: %1 is one of Qt's window options (style, platform, ...), %2 the
                //: reading option it was given with (reading or file); no dashes.
                Translated("CommandLine",
                           "-%1 is an option of the window; it does not go with --%2")
                    .arg(name, byName ? QStringLiteral("reading") : QStringLiteral("file")));
    }
    if (!positional.isEmpty())
        //: %1 is the argument as typed, %2 the reading option (reading or file).
        return WrongUse(Translated("CommandLine", "unexpected argument '%1' with --%2")
                            .arg(Quoted(positional.constFirst()),
                                 byName ? QStringLiteral("reading") : QStringLiteral("file")));
    line.mode = CommandLine::Mode::Reading;
    if (byName) {
        if (!parser.isSet(lines))
            return WrongUse(Translated("CommandLine", "--reading needs --lines"));
        const QString name = parser.value(reading);
        if (name.startsWith(QChar(kRawMarker)))
            return WrongUse(Translated("CommandLine", "the name is not UTF-8 text"));
        if (TrimBlanks(name).isEmpty())
            return WrongUse(Translated("CommandLine", "the name is empty"));
        line.name = name;
        // Only the list's own texts: "4", not "04", "+4", " 4" or "4x".
        const QString count = parser.value(lines);
        const std::optional<int> value = LineCountFromText(count);
        if (!value)
            return WrongUse(
                //: %1 is the largest count (11), %2 the value as typed.
                Translated("CommandLine", "--lines takes a whole number from 0 to %1, not '%2'")
                    .arg(kLargestLineCount)
                    .arg(Quoted(count)));
        line.lineCount = *value;
        if (parser.isSet(withFile))
            return WrongUse(
                Translated("CommandLine", "--with-file goes with --file, not --reading"));
        if (parser.isSet(withLines) && !parser.isSet(with))
            return WrongUse(Translated("CommandLine", "--with-lines goes with --with"));
        if (parser.isSet(with)) {
            if (!parser.isSet(withLines))
                return WrongUse(Translated("CommandLine", "--with needs --with-lines"));
            const QString partner = parser.value(with);
            if (partner.startsWith(QChar(kRawMarker)))
                return WrongUse(Translated("CommandLine", "the second name is not UTF-8 text"));
            if (TrimBlanks(partner).isEmpty())
                return WrongUse(Translated("CommandLine", "the second name is empty"));
            const QString partnerCount = parser.value(withLines);
            const std::optional<int> partnerValue = LineCountFromText(partnerCount);
            if (!partnerValue)
                return WrongUse(
                    //: %1 is the largest count (11), %2 the value as typed.
                    Translated("CommandLine",
                               "--with-lines takes a whole number from 0 to %1, not '%2'")
                        .arg(kLargestLineCount)
                        .arg(Quoted(partnerCount)));
            line.forTwo = true;
            line.withName = partner;
            line.withLineCount = *partnerValue;
        }
    } else {
        if (parser.isSet(lines))
            return WrongUse(Translated("CommandLine", "--lines goes with --reading, not --file"));
        line.fromFile = true;
        line.file = Bytes(args, parser.value(file));
        if (line.file.isEmpty())
            return WrongUse(Translated("CommandLine", "--file needs a file name"));
        if (parser.isSet(with) || parser.isSet(withLines))
            return WrongUse(Translated("CommandLine", "--with and --with-lines go with --reading; "
                                                      "beside --file, use --with-file"));
        if (parser.isSet(withFile)) {
            line.forTwo = true;
            line.withFile = Bytes(args, parser.value(withFile));
            if (line.withFile.isEmpty())
                return WrongUse(Translated("CommandLine", "--with-file needs a file name"));
        }
    }

    const QString formatName = parser.isSet(format) ? parser.value(format) : QStringLiteral("text");
    if (formatName == QLatin1String("text"))
        line.format = CommandLine::Format::Text;
    else if (formatName == QLatin1String("json"))
        line.format = CommandLine::Format::Json;
    else if (formatName == QLatin1String("pdf"))
        line.format = CommandLine::Format::Pdf;
    else
        //: %1 is the format as typed; text, json and pdf are typed as they are.
        return WrongUse(Translated("CommandLine", "unknown format '%1': text, json or pdf")
                            .arg(Quoted(formatName)));
    if (parser.isSet(output)) {
        line.output = Bytes(args, parser.value(output));
        if (line.output.isEmpty())
            return WrongUse(Translated("CommandLine", "--output needs a file name"));
    }
    if (line.format == CommandLine::Format::Pdf && line.output.isEmpty())
        return WrongUse(Translated("CommandLine", "--format pdf needs --output"));
    return line;
}

WindowSystem FindWindowSystem(const CommandLine& line) {
    const bool x11 = !line.display.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray platforms =
        line.platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : line.platform;
    WindowSystem found;
    if (platforms.trimmed().isEmpty()) {
        found.reachable = found.seen = x11 || wayland;
        return found;
    }
    found.namedBy =
        line.platform.isEmpty() ? QStringLiteral("QT_QPA_PLATFORM") : QStringLiteral("-platform");
    // Qt tries each in turn; a name may carry options after ':'.
    for (const QByteArray& entry : platforms.split(';')) {
        const qsizetype colon = entry.indexOf(':');
        const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed();
        if (name.isEmpty())
            continue;
        if (name == "xcb") {
            found.reachable = found.seen = x11;
        } else if (name.startsWith("wayland")) {
            found.reachable = found.seen = wayland;
        } else {
            // One that needs no display (offscreen, vnc, linuxfb and the
            // like), or one we do not know: Qt decides. Offscreen and
            // minimal draw where nobody sees it.
            found.reachable = true;
            found.seen = name != "offscreen" && !name.startsWith("minimal");
        }
        if (found.reachable)
            break;
    }
    return found;
}

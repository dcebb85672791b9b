#include "cli/commandline.h"

#include "cli/arguments.h"
#include "cli/helptext.h"
#include "cli/readingoptions.h"
#include "core/language.h"
#include "core/text.h"

#include <QRegularExpression>

namespace {

using Cli::Arguments;
using Cli::Options;
using Cli::WrongUse;

CommandLine HelpMode() {
    CommandLine line;
    line.mode = CommandLine::Mode::Help;
    line.text = HelpText();
    return line;
}

CommandLine VersionMode() {
    CommandLine line;
    line.mode = CommandLine::Mode::Version;
    line.text = VersionText();
    return line;
}

// Qt's message in the reader's language: the parser speaks before there is
// an application to translate with, so its English is matched and said again.
QString TranslatedParserError(const QString& english) {
    static const struct {
        const char* pattern;
        const char* text;
    } kErrors[] = {
        {"^Unknown option '(.*)'\\.$",
         //: On the command line; %1 is the option as typed, without its dashes.
         QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'.")},
        {"^Unknown options: (.*)\\.$",
         //: On the command line; %1 lists the options as typed, without their dashes.
         QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1.")},
        {"^Missing value after '(.*)'\\.$",
         //: On the command line; %1 is an option that needs a value, as typed.
         QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'.")},
        {"^Unexpected value after '(.*)'\\.$",
         //: On the command line; %1 is an option that takes no value, as typed.
         QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'.")},
    };
    for (const auto& error : kErrors) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(error.pattern),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(english);
        if (match.hasMatch())
            return Translated("QCommandLineParser", error.text).arg(match.captured(1));
    }
    return english;
}

// Qt's own message, in the lower case and without the full stop of ours.
QString ParserError(const QCommandLineParser& parser) {
    QString error = TranslatedParserError(parser.errorText());
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    if (!error.isEmpty())
        error[0] = error.at(0).toLower();
    return VisibleText(error.left(200));
}

// No reading asked for: the window, with the file the desktop passed.
CommandLine WindowMode(const Options& options, const Arguments& args) {
    for (const QCommandLineOption* needsReading :
         {&options.lines, &options.format, &options.output, &options.with, &options.withLines,
          &options.withFile, &options.language}) {
        if (options.IsSet(*needsReading))
            //: %1 is an option's name without its dashes (format, output, ...).
            return WrongUse(Translated("CommandLine", "--%1 needs --reading or --file")
                                .arg(needsReading->names().constFirst()));
    }
    CommandLine line;
    // Whether the window could be shown depends on these too.
    if (options.parser.isSet(QStringLiteral("platform")))
        line.platform = Cli::Bytes(args, options.parser.value(QStringLiteral("platform")));
    if (options.parser.isSet(QStringLiteral("display")))
        line.display = Cli::Bytes(args, options.parser.value(QStringLiteral("display")));
    // The desktop passes at most one file; further arguments are not ours.
    const QStringList positional = options.parser.positionalArguments();
    if (!positional.isEmpty())
        line.file = Cli::Bytes(args, positional.constFirst());
    return line;
}

// --reading or --file: nothing of the window's may stand beside it.
CommandLine ReadingMode(const Options& options, const Arguments& args) {
    QString language;
    if (options.IsSet(options.language)) {
        const CommandLine chosen = Cli::ReadingLanguage(options);
        if (chosen.mode == CommandLine::Mode::WrongUse)
            return chosen;
        language = chosen.language;
        // Before anything else is checked: a wrong use of the others is said in it.
        Language::Select(language);
    }
    const bool byName = options.IsSet(options.reading);
    if (byName && options.IsSet(options.file))
        return WrongUse(Translated("CommandLine", "--reading and --file cannot go together"));
    const QString given = byName ? QStringLiteral("reading") : QStringLiteral("file");
    for (const QString& name : options.qtOptions) {
        if (options.parser.isSet(name))
            return WrongUse(
                //: %1 is one of Qt's window options (style, platform, ...), %2 the
                //: reading option it was given with (reading or file); no dashes.
                Translated("CommandLine",
                           "-%1 is an option of the window; it does not go with --%2")
                    .arg(name, given));
    }
    const QStringList positional = options.parser.positionalArguments();
    if (!positional.isEmpty())
        //: %1 is the argument as typed, %2 the reading option (reading or file).
        return WrongUse(Translated("CommandLine", "unexpected argument '%1' with --%2")
                            .arg(Cli::Quoted(positional.constFirst()), given));
    CommandLine line = byName ? Cli::ReadingByName(options) : Cli::ReadingFromFile(options, args);
    if (line.mode == CommandLine::Mode::WrongUse)
        return line;
    line.language = language;
    return Cli::ReadingOutput(options, args, line);
}

} // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    const Arguments args = Cli::ReadArguments(argc, argv);
    Options options;
    const bool parsed = options.Parse(args.list);
    // Once --help or --version is seen, the first of them answers and
    // nothing else counts, wrong use included.
    for (const QString& name : options.parser.optionNames()) {
        if (options.help.names().contains(name))
            return HelpMode();
        if (options.version.names().contains(name))
            return VersionMode();
    }
    if (!parsed) {
        // Said in the language asked for, where that much was understood.
        if (options.IsSet(options.language) &&
            Cli::LanguageCodes().contains(options.Value(options.language)))
            Language::Select(options.Value(options.language));
        return WrongUse(ParserError(options.parser));
    }
    if (options.IsSet(options.reading) || options.IsSet(options.file))
        return ReadingMode(options, args);
    return WindowMode(options, args);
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

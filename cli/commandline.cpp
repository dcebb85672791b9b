#include "cli/commandline.h"

#include "core/ascendant.h"
#include "core/product.h"
#include "core/text.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Options QGuiApplication and QApplication take for themselves, with one
// dash or two; the first group takes a value.
constexpr std::array<std::string_view, 15> kQtValueOptions = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "session",         "style",
    "stylesheet",
};
constexpr std::array<std::string_view, 7> kQtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qmljsdebugger",
};

// "-style", "--style" and "-style=x" all name "style".
std::string_view QtOptionName(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-')
        return {};
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

template <std::size_t N>
bool IsIn(std::string_view name, const std::array<std::string_view, N>& list) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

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
        if (i > 0) {
            const std::string_view view(argv[i]);
            const std::string_view name = QtOptionName(view);
            if (!name.empty() && IsIn(name, kQtFlags))
                continue;
            if (!name.empty() && IsIn(name, kQtValueOptions)) {
                // The value is the next argument unless it came after '='.
                const std::size_t equals = view.find('=');
                QByteArray value;
                if (equals != std::string_view::npos)
                    value = QByteArray(argv[i] + equals + 1);
                else if (++i < argc)
                    value = QByteArray(argv[i]);
                if (name == "platform")
                    args.platform = value;
                else if (name == "display")
                    args.display = value;
                continue;
            }
        }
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

} // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    const Arguments args = ReadArguments(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Finds your Vedic ascendant from the lines on your little finger. With no option, "
        "opens the window, and the reading file if one is given."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption reading(
        QStringLiteral("reading"),
        QStringLiteral("Prints the reading for a name, with --lines, without a window."),
        QStringLiteral("NAME"));
    const QCommandLineOption lines(
        QStringLiteral("lines"),
        QStringLiteral("How many strong vertical lines, 0 to %1.").arg(kLargestLineCount),
        QStringLiteral("N"));
    const QCommandLineOption file(QStringLiteral("file"),
                                  QStringLiteral("Prints the reading saved in a reading file."),
                                  QStringLiteral("READING.tvr"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("text (the default), json or pdf; pdf needs --output."),
        QStringLiteral("FORMAT"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QStringLiteral("Writes to a file instead of standard output; an old file stays as it "
                       "was unless the new one is written whole."),
        QStringLiteral("PATH"));
    parser.addOptions({reading, lines, file, format, output});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A reading file to open in the window."),
                                 QStringLiteral("[FILE.tvr]"));

    if (!parser.parse(args.list)) {
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return WrongUse(VisibleText(error.left(200)));
    }
    CommandLine line;
    line.platform = args.platform;
    line.display = args.display;
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        const QString program =
            QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).fileName();
        line.mode = CommandLine::Mode::Help;
        line.text =
            parser.helpText().replace(QLatin1String("<executable_name>"),
                                      program.isEmpty() ? QStringLiteral("tavrin") : program);
        return line;
    }
    if (parser.isSet(version)) {
        line.mode = CommandLine::Mode::Version;
        line.text = QStringLiteral("%1 %2\n").arg(QLatin1String(kProductName),
                                                  QLatin1String(kProductVersion));
        return line;
    }

    const QStringList positional = parser.positionalArguments();
    const bool byName = parser.isSet(reading);
    const bool byFile = parser.isSet(file);
    if (!byName && !byFile) {
        for (const QCommandLineOption* needsReading : {&lines, &format, &output}) {
            if (parser.isSet(*needsReading))
                return WrongUse(QStringLiteral("--%1 needs --reading or --file")
                                    .arg(needsReading->names().constFirst()));
        }
        // The desktop passes at most one file; further arguments are not ours.
        if (!positional.isEmpty())
            line.file = Bytes(args, positional.constFirst());
        return line;
    }

    if (byName && byFile)
        return WrongUse(QStringLiteral("--reading and --file cannot go together"));
    if (!positional.isEmpty())
        return WrongUse(QStringLiteral("unexpected argument '%1' with --%2")
                            .arg(Quoted(positional.constFirst()),
                                 byName ? QStringLiteral("reading") : QStringLiteral("file")));
    line.mode = CommandLine::Mode::Reading;
    if (byName) {
        if (!parser.isSet(lines))
            return WrongUse(QStringLiteral("--reading needs --lines"));
        const QString name = parser.value(reading);
        if (name.startsWith(QChar(kRawMarker)))
            return WrongUse(QStringLiteral("the name is not UTF-8 text"));
        if (TrimBlanks(name).isEmpty())
            return WrongUse(QStringLiteral("the name is empty"));
        line.name = name;
        // Only the list's own texts: "4", not "04", "+4", " 4" or "4x".
        const QString count = parser.value(lines);
        bool ok = false;
        const int value = count.toInt(&ok);
        if (!ok || value < 0 || value > kLargestLineCount || count != QString::number(value))
            return WrongUse(QStringLiteral("--lines takes a whole number from 0 to %1, not '%2'")
                                .arg(kLargestLineCount)
                                .arg(Quoted(count)));
        line.lineCount = value;
    } else {
        if (parser.isSet(lines))
            return WrongUse(QStringLiteral("--lines goes with --reading, not --file"));
        line.fromFile = true;
        line.file = Bytes(args, parser.value(file));
    }

    const QString formatName = parser.isSet(format) ? parser.value(format) : QStringLiteral("text");
    if (formatName == QLatin1String("text"))
        line.format = CommandLine::Format::Text;
    else if (formatName == QLatin1String("json"))
        line.format = CommandLine::Format::Json;
    else if (formatName == QLatin1String("pdf"))
        line.format = CommandLine::Format::Pdf;
    else
        return WrongUse(
            QStringLiteral("unknown format '%1': text, json or pdf").arg(Quoted(formatName)));
    if (parser.isSet(output)) {
        line.output = Bytes(args, parser.value(output));
        if (line.output.isEmpty())
            return WrongUse(QStringLiteral("--output needs a file name"));
    }
    if (line.format == CommandLine::Format::Pdf && line.output.isEmpty())
        return WrongUse(QStringLiteral("--format pdf needs --output"));
    return line;
}

bool WindowSystemReachable(const CommandLine& line) {
    const bool x11 = !line.display.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray platforms =
        line.platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : line.platform;
    if (platforms.trimmed().isEmpty())
        return x11 || wayland;
    // Qt tries each in turn; a name may carry options after ':'.
    for (const QByteArray& entry : platforms.split(';')) {
        const qsizetype colon = entry.indexOf(':');
        const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed();
        if (name.isEmpty())
            continue;
        if (name == "xcb") {
            if (x11)
                return true;
        } else if (name.startsWith("wayland")) {
            if (wayland)
                return true;
        } else {
            // One that needs no display (offscreen, vnc, linuxfb and the
            // like), or one we do not know: Qt decides.
            return true;
        }
    }
    return false;
}

#include "cli/arguments.h"

#include "core/text.h"

#include <QStringDecoder>

#include <array>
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

} // namespace

namespace Cli {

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

QByteArray Bytes(const Arguments& args, const QString& value) {
    if (IsNotText(value)) {
        bool ok = false;
        const int index = value.mid(1).toInt(&ok);
        if (ok && index >= 0 && std::size_t(index) < args.raw.size())
            return args.raw[std::size_t(index)];
    }
    return value.toUtf8();
}

bool IsNotText(const QString& value) {
    return value.startsWith(QChar(kRawMarker));
}

QString Quoted(const QString& value) {
    if (IsNotText(value))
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

Options::Options() {
    // "-style" is Qt's option, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(
        {help, version, reading, lines, file, format, output, with, withLines, withFile, language});
    // The window's options, known so that their values are stepped over
    // where they stand as options, and nowhere else.
    for (const std::string_view name : kQtValueOptions) {
        qtOptions << QString::fromLatin1(name.data(), qsizetype(name.size()));
        parser.addOption(
            QCommandLineOption(qtOptions.constLast(), QString(), QStringLiteral("VALUE")));
    }
    for (const std::string_view name : kQtFlags) {
        qtOptions << QString::fromLatin1(name.data(), qsizetype(name.size()));
        parser.addOption(QCommandLineOption(qtOptions.constLast()));
    }
}

} // namespace Cli

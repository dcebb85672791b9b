#pragma once

#include "cli/commandline.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

// What every mode's parsing shares: argv as the parser reads it, the bytes
// behind each value, and the options the program knows.
namespace Cli {

struct Arguments {
    QStringList list;
    std::vector<QByteArray> raw; // by index in argv
};

Arguments ReadArguments(int argc, char** argv);

// The bytes behind a value the parser gave back.
QByteArray Bytes(const Arguments& args, const QString& value);

// The value stood for an argument that is not UTF-8 text.
bool IsNotText(const QString& value);

// A value as a one-line message may quote it: visible, short, and '?' for
// bytes that are not text.
QString Quoted(const QString& value);

CommandLine WrongUse(const QString& what);

// Our options and Qt's window options, parsed once.
struct Options {
    Options();
    bool Parse(const QStringList& arguments) { return parser.parse(arguments); }
    bool IsSet(const QCommandLineOption& option) const { return parser.isSet(option); }
    QString Value(const QCommandLineOption& option) const { return parser.value(option); }

    QCommandLineParser parser;
    const QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    const QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};
    const QCommandLineOption reading{QStringLiteral("reading"), QString(), QStringLiteral("NAME")};
    const QCommandLineOption lines{QStringLiteral("lines"), QString(), QStringLiteral("N")};
    const QCommandLineOption file{QStringLiteral("file"), QString(), QStringLiteral("READING")};
    const QCommandLineOption format{QStringLiteral("format"), QString(), QStringLiteral("FORMAT")};
    const QCommandLineOption output{QStringLiteral("output"), QString(), QStringLiteral("PATH")};
    const QCommandLineOption with{QStringLiteral("with"), QString(), QStringLiteral("NAME")};
    const QCommandLineOption withLines{QStringLiteral("with-lines"), QString(),
                                       QStringLiteral("N")};
    const QCommandLineOption withFile{QStringLiteral("with-file"), QString(),
                                      QStringLiteral("READING")};
    const QCommandLineOption language{QStringLiteral("language"), QString(),
                                      QStringLiteral("CODE")};
    // Qt's window options, without dashes.
    QStringList qtOptions;
};

} // namespace Cli

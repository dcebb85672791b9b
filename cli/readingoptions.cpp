/*
 * Turns the parsed reading options into a CommandLine: each step returns either the filled-in line
 * or the WrongUse result carrying the message. ReadingLanguage returns a line with only the
 * language set. ReadingByName or ReadingFromFile chooses where the reading comes from and hands a
 * copy to a for-two helper when a second person is given. ReadingOutput adds the format and output
 * file to the line built so far. Checks run in a fixed order and the first failure is the message
 * reported, so moving a check changes which error a user sees when several are wrong.
 */
#include "cli/readingoptions.h"

#include "core/language.h"
#include "core/readingreport.h"
#include "core/text.h"

#include <optional>

namespace Cli {

namespace {

// A second person by name and count, beside the first.
CommandLine ReadingForTwoByName(const Options& options, CommandLine line) {
    // --with alone is refused instead of taking a default count; ReadingByName calls this only
    // when --with is set, so both halves are present past this point.
    if (!options.IsSet(options.withLines))
        return WrongUse(Translated("CommandLine", "--with needs --with-lines"));
    const QString partner = options.Value(options.with);
    if (IsNotText(partner))
        return WrongUse(Translated("CommandLine", "the second name is not UTF-8 text"));
    // A name of blanks only is refused, but the name is stored as typed and untrimmed, here and
    // for the first person.
    if (TrimBlanks(partner).isEmpty())
        return WrongUse(Translated("CommandLine", "the second name is empty"));
    const QString partnerCount = options.Value(options.withLines);
    const std::optional<int> partnerValue = LineCountFromText(partnerCount);
    // Any text that LineCountFromText does not accept gets this one message, which quotes the
    // value exactly as typed.
    if (!partnerValue)
        return WrongUse(
            //: %1 is the largest count (11), %2 the value as typed.
            Translated("CommandLine", "--with-lines takes a whole number from 0 to %1, not '%2'")
                .arg(kLargestLineCount)
                .arg(Quoted(partnerCount)));
    // The line arrives by value with the first person already filled in; only the second person's
    // fields are added to this copy.
    line.forTwo = true;
    line.withName = partner;
    line.withLineCount = *partnerValue;
    return line;
}

// A second reading file, beside the first.
CommandLine ReadingForTwoFromFiles(const Options& options, const Arguments& args,
                                   CommandLine line) {
    // forTwo is set before the name check, but a failure returns WrongUse in place of this line,
    // so the flag is not returned alongside an empty file.
    line.forTwo = true;
    line.withFile = Bytes(args, options.Value(options.withFile));
    if (line.withFile.isEmpty())
        return WrongUse(Translated("CommandLine", "--with-file needs a file name"));
    return line;
}

} // namespace

QStringList LanguageCodes() {
    // Shipped() holds only the compiled-in translations, so English, which needs none, is added
    // and the sort puts it in place. For example, shipped es and hi give en, es, hi, both for the
    // check and for the error message.
    QStringList codes = Language::Shipped();
    codes << QStringLiteral("en");
    codes.sort();
    return codes;
}

CommandLine ReadingLanguage(const Options& options) {
    const QString code = options.Value(options.language);
    const QStringList codes = LanguageCodes();
    // The match is exact and case-sensitive, so "EN" or "en_US" is refused, and the message lists
    // every accepted code.
    if (!codes.contains(code))
        //: %1 is the code as typed, %2 the codes the program takes (en, es, hi);
        //: --language and the codes stay as they are.
        return WrongUse(
            Translated("CommandLine", "unknown language '%1' for --language; choose one of: %2")
                .arg(Quoted(code), codes.join(QStringLiteral(", "))));
    // The returned line carries nothing but the language; the mode and everything else keep their
    // defaults.
    CommandLine line;
    line.language = code;
    return line;
}

CommandLine ReadingByName(const Options& options) {
    // Order of checks: --lines is present, the name is UTF-8 text, the name is not blank, the
    // count is valid, no option from the --file mode is given, and then the second person is
    // handled.
    if (!options.IsSet(options.lines))
        return WrongUse(Translated("CommandLine", "--reading needs --lines"));
    const QString name = options.Value(options.reading);
    if (IsNotText(name))
        return WrongUse(Translated("CommandLine", "the name is not UTF-8 text"));
    if (TrimBlanks(name).isEmpty())
        return WrongUse(Translated("CommandLine", "the name is empty"));
    // Only the list's own texts: "4", not "04", "+4", " 4" or "4x".
    const QString count = options.Value(options.lines);
    const std::optional<int> value = LineCountFromText(count);
    if (!value)
        return WrongUse(
            //: %1 is the largest count (11), %2 the value as typed.
            Translated("CommandLine", "--lines takes a whole number from 0 to %1, not '%2'")
                .arg(kLargestLineCount)
                .arg(Quoted(count)));
    // An option that belongs to --file is refused here, so a mixed command line fails instead of
    // being half obeyed.
    if (options.IsSet(options.withFile))
        return WrongUse(Translated("CommandLine", "--with-file goes with --file, not --reading"));
    // --with-lines without --with is caught here; the reverse case, --with without --with-lines,
    // is caught in ReadingForTwoByName.
    if (options.IsSet(options.withLines) && !options.IsSet(options.with))
        return WrongUse(Translated("CommandLine", "--with-lines goes with --with"));
    CommandLine line;
    line.mode = CommandLine::Mode::Reading;
    line.name = name;
    line.lineCount = *value;
    // Only --with leads to the two-person branch, which receives a copy of the finished
    // first-person line.
    return options.IsSet(options.with) ? ReadingForTwoByName(options, line) : line;
}

CommandLine ReadingFromFile(const Options& options, const Arguments& args) {
    // --lines is refused before the file name is looked at, so it is reported even when --file has
    // no name.
    if (options.IsSet(options.lines))
        return WrongUse(Translated("CommandLine", "--lines goes with --reading, not --file"));
    CommandLine line;
    line.mode = CommandLine::Mode::Reading;
    // fromFile marks the reading as coming from a file; name and lineCount are not set on this
    // path.
    line.fromFile = true;
    line.file = Bytes(args, options.Value(options.file));
    if (line.file.isEmpty())
        return WrongUse(Translated("CommandLine", "--file needs a file name"));
    // This check comes after the file name check, so an empty --file is reported ahead of a stray
    // --with.
    if (options.IsSet(options.with) || options.IsSet(options.withLines))
        return WrongUse(Translated("CommandLine", "--with and --with-lines go with --reading; "
                                                  "beside --file, use --with-file"));
    // --with-file is the only way to add a second person beside --file.
    return options.IsSet(options.withFile) ? ReadingForTwoFromFiles(options, args, line) : line;
}

CommandLine ReadingOutput(const Options& options, const Arguments& args, CommandLine line) {
    // Without --format the output is text; a given name must match one of the lower-case names
    // exactly, so "JSON" is refused.
    const QString formatName =
        options.IsSet(options.format) ? options.Value(options.format) : QStringLiteral("text");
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
    // --output is optional for text and JSON, which otherwise go to standard output; when it is
    // given, an empty name is refused.
    if (options.IsSet(options.output)) {
        line.output = Bytes(args, options.Value(options.output));
        if (line.output.isEmpty())
            return WrongUse(Translated("CommandLine", "--output needs a file name"));
    }
    // PDF has no standard-output form, so it needs a file; this check sees the output set just
    // above, if any.
    if (line.format == CommandLine::Format::Pdf && line.output.isEmpty())
        return WrongUse(Translated("CommandLine", "--format pdf needs --output"));
    return line;
}

} // namespace Cli

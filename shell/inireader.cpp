#include "shell/inireader.h"

#include <QByteArray>
#include <QMap>
#include <QStringDecoder>

namespace {

// Line ends and the blanks QSettings passes over before a line.
bool IsLineBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int OctalDigit(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One logical line: where it starts, how long it is, and where its first
// '=' outside quotes stands (-1 for none), all as offsets into the data.
struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
};

// The next line from `at` on, as QSettings splits a file: a quoted stretch
// and a backslash carry a line over its end, a ';' outside quotes ends it,
// and comment lines and blanks before it are passed over. False at the end.
bool NextLine(QByteArrayView data, qsizetype& at, Line& line) {
    const qsizetype size = data.size();
    qsizetype start = at;
    while (start < size && IsLineBlank(data[start]))
        ++start;
    qsizetype equals = -1;
    bool inQuotes = false;
    qsizetype i = start;
    bool ended = false;
    while (i < size && !ended) {
        const char c = data[i++];
        switch (c) {
        case '=':
            if (!inQuotes && equals < 0)
                equals = i - 1;
            break;
        case '\n':
        case '\r':
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
            break;
        case '\\':
            // The next character is taken as it is; a line end after a
            // backslash may be two characters, in either order.
            if (i < size) {
                const char next = data[i++];
                if (i < size) {
                    const char after = data[i];
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            if (i == start + 1) {
                // A comment line, and the blanks after it.
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && IsLineBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
            break;
        default:
            break;
        }
    }
    at = i;
    line = Line{start, i - start, equals};
    return line.length > 0;
}

// A key or group name as QSettings reads it: UTF-8, '\' for '/', and
// "%XX" and "%UXXXX" for the characters it escapes.
QString UnescapedKey(QByteArrayView key) {
    const QString decoded = QString::fromUtf8(key);
    QString result;
    result.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded[i];
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == QLatin1Char('U');
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        ushort code = 0;
        if (first + digits <= decoded.size())
            code = QStringView(decoded).mid(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// A value's text as QSettings unescapes it: blanks before it dropped, quotes
// keeping blanks and marks, C-like backslash escapes, and a comma outside
// quotes making it a list.
IniRawValue UnescapedValue(QByteArrayView value) {
    // One decoder for the whole value, as QSettings keeps one: a character
    // cut by an escape or a quote is decoded as QSettings decodes it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    IniRawValue result;
    QString& text = result.text;
    const qsizetype size = value.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype keepFrom = 0; // trailing blanks before this stay
    const auto skipBlanks = [&] {
        while (i < size && (value[i] == ' ' || value[i] == '\t'))
            ++i;
        keepFrom = text.size();
    };
    const auto chopBlanks = [&] {
        while (text.size() > keepFrom &&
               (text.back() == QLatin1Char(' ') || text.back() == QLatin1Char('\t')))
            text.chop(1);
    };
    skipBlanks();
    while (i < size) {
        const char c = value[i];
        if (c == '\\') {
            ++i;
            // A backslash at the very end ends the value, blanks kept.
            if (i >= size)
                return result;
            const char escaped = value[i++];
            static const char kEscapes[][2] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'},  {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'},
            };
            bool known = false;
            for (const auto& escape : kEscapes) {
                if (escaped == escape[0]) {
                    text += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            }
            if (!known && escaped == 'x' && i >= size)
                return result;
            const bool hex = escaped == 'x' && HexDigit(value[i]) >= 0;
            const bool octal = OctalDigit(escaped) >= 0;
            if (!known && (hex || octal)) {
                // The code wraps at 16 bits, as QSettings keeps it.
                char16_t code = hex ? 0 : char16_t(OctalDigit(escaped));
                for (int digit;
                     i < size && (digit = hex ? HexDigit(value[i]) : OctalDigit(value[i])) >= 0;
                     ++i)
                    code = char16_t(code * (hex ? 16 : 8) + digit);
                text += QChar(code);
                if (i >= size)
                    return result;
            } else if (!known && (escaped == '\n' || escaped == '\r')) {
                // A continued line: its end is one or two characters.
                if (i < size && (value[i] == '\n' || value[i] == '\r') && value[i] != escaped)
                    ++i;
            }
            // Any other escaped character is dropped.
            keepFrom = text.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
            continue;
        }
        if (c == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks();
            result.list = true;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && value[end] != '\\' && value[end] != '"' && value[end] != ',')
            ++end;
        text += utf8(value.sliced(i, end - i));
        i = end;
    }
    if (!quoted)
        chopBlanks();
    return result;
}

// The number of arguments QSettings finds in "@Rect(1 2 3 4)" and the like:
// it counts a blank or a ')' as the end of one.
qsizetype ArgumentCount(const QString& text, qsizetype open) {
    qsizetype count = 0;
    for (qsizetype i = open + 1; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char(')'))
            ++count;
    return count;
}

// A value's text as the value QSettings makes of it: text, or nothing for
// the kinds that are not text. "@Invalid()" is no value, read as empty text.
std::optional<QString> TextOf(const QString& text) {
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        const auto starts = [&text](const char* mark) {
            return text.startsWith(QLatin1String(mark));
        };
        if (starts("@ByteArray("))
            return std::nullopt;
        if (starts("@String("))
            return text.sliced(8).chopped(1);
        // Serialised values: never text we wrote, and not decoded here.
        if (starts("@Variant(") || starts("@DateTime("))
            return std::nullopt;
        if (starts("@Rect(") || starts("@Size(") || starts("@Point(")) {
            const qsizetype open = text.indexOf(QLatin1Char('('));
            const qsizetype wanted = starts("@Rect(") ? 4 : 2;
            if (ArgumentCount(text, open) == wanted)
                return std::nullopt;
        } else if (text == QLatin1String("@Invalid()")) {
            return QString();
        }
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1);
    return text;
}

// A key as QSettings looks it up: no empty groups, no slash at either end.
QString NormalizedKey(const QString& key) {
    QString result;
    for (const QStringView part : QStringView(key).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!result.isEmpty())
            result += QLatin1Char('/');
        result += part;
    }
    return result;
}

} // namespace

std::optional<QMap<QString, IniRawValue>> IniEntries(QByteArrayView bytes) {
    const QByteArrayView data = bytes;
    // Each group's lines, a group found twice with its lines joined, in
    // QSettings' order: by name, the top ("") first.
    QMap<QString, QByteArray> groups;
    QString group;
    qsizetype groupStart = 0;
    bool readable = true;
    const auto keepGroup = [&](qsizetype end) {
        QByteArray& lines = groups[group];
        if (!lines.isEmpty())
            lines.append('\n');
        lines += data.sliced(groupStart, end - groupStart);
    };
    // A UTF-8 byte order mark is passed over in looking for groups, but stays
    // in the lines of the top group, before its first key, as in QSettings.
    qsizetype at = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    Line line;
    while (NextLine(data, at, line)) {
        const QByteArrayView text = data.sliced(line.start, line.length);
        if (!text.startsWith('['))
            continue;
        keepGroup(line.start);
        qsizetype close = text.indexOf(']');
        if (close < 0) {
            // QSettings reports the file as not settings, and so do we.
            readable = false;
            close = text.size();
        }
        const QByteArray name = text.sliced(1, close - 1).toByteArray().trimmed();
        if (name.compare("general", Qt::CaseInsensitive) == 0) {
            group.clear();
        } else {
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                group = QString::fromLatin1(name.sliced(1));
            else
                group = UnescapedKey(name);
            group += QLatin1Char('/');
        }
        groupStart = at;
    }
    keepGroup(line.start);
    if (!readable)
        return std::nullopt;

    // A key met again, in the same group or a later one, takes the later value.
    QMap<QString, IniRawValue> entries;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const QByteArrayView lines(it.value());
        qsizetype from = 0;
        Line entry;
        while (NextLine(lines, from, entry)) {
            // A line without '=' is passed over, as QSettings does.
            if (entry.equals < 0)
                continue;
            const QByteArray key =
                lines.sliced(entry.start, entry.equals - entry.start).toByteArray().trimmed();
            const QByteArrayView value =
                lines.sliced(entry.equals + 1, entry.start + entry.length - entry.equals - 1);
            entries.insert(it.key() + UnescapedKey(key), UnescapedValue(value));
        }
    }
    return entries;
}

std::optional<QString> IniTextValue(QByteArrayView bytes, const QString& name) {
    const auto entries = IniEntries(bytes);
    if (!entries)
        return std::nullopt;
    // QSettings lists the key as the file names it, then looks it up by its
    // normalised name; it looks up no empty name.
    if (name.isEmpty() || !entries->contains(name))
        return QString();
    const auto found = entries->constFind(NormalizedKey(name));
    if (found == entries->cend())
        return QString();
    if (found->list)
        return std::nullopt;
    return TextOf(found->text);
}

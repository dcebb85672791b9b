/*
 * Takes a PDF as Cairo writes it and appends an incremental update that makes it a tagged archival
 * PDF, declared as PDF/A-2a in its XMP; the original bytes are kept whole, and new versions of the
 * changed objects, a cross-reference section and a trailer follow them. A bounded lexer and
 * span-based readers parse just enough syntax to follow the classic cross-reference tables, load
 * the catalog, walk the structure tree for its Figure elements and read the Info dictionary. Every
 * parsed value is a Span into the input, decoded only when needed. PdfFile::readXref must run
 * before any object lookup, and all lookups share one scanning budget. FinishTaggedPdf checks the
 * file against the facts it was given, rewrites the catalog, the Figures and Info, adds an XMP
 * stream and an sRGB profile, and returns an empty array whenever anything fails.
 */
#include "print/pdfarchive.h"

#include "print/srgbprofile.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace {

// Bounds that keep hostile input from costing much: nesting, update chains,
// object numbers, entries and the structure tree's size.
constexpr int kMaxNesting = 64;
constexpr int kMaxXrefSections = 64;
// Object numbers at or above this are refused in references and in table subsections, and Size is
// checked against it, so the entry hash and the numbers added after Size stay bounded.
constexpr qint64 kMaxObjectNumber = 8'000'000;
constexpr qsizetype kMaxDictEntries = 4096;
// Counts the distinct elements FindFigures visits, so a huge tree fails instead of being walked to
// its end.
constexpr qsizetype kMaxStructElems = 200'000;

// ---------------------------------------------------------------------------
// Reading PDF syntax

bool IsWhite(char c) {
    // The six white-space bytes of PDF syntax, NUL among them; they separate tokens and are
    // skipped between them.
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

// Bytes that end a name or a regular token and may begin a token of their own; '%' begins a
// comment.
bool IsDelimiter(char c) {
    switch (c) {
    case '(':
    case ')':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}':
    case '/':
    case '%':
        return true;
    default:
        return false;
    }
}

bool IsRegular(char c) {
    return !IsWhite(c) && !IsDelimiter(c);
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Called only on bytes already known to be hex digits, so anything that is neither a digit nor a
// lowercase letter is taken as uppercase: 'C' gives 12.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// A half-open byte range [begin, end) into the file; every value read is carried as one and copied
// out only when needed.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// End is the end of the data; Bad is a token the lexer refuses (an unclosed string, a stray ')' or
// a lone '>') and has an empty span.
enum class Kind {
    End,
    Bad,
    Name,
    Regular, // numbers and keywords
    Literal,
    Hex,
    ArrayOpen,
    ArrayClose,
    DictOpen,
    DictClose
};

struct Token {
    Kind kind = Kind::End;
    Span span;
};

// Tokens of the file, never reading outside it.
class Lexer {
public:
    // Holds a reference to the data, so the bytes must outlive the lexer; every lexer here is a
    // local over a PdfFile's or the caller's array.
    Lexer(const QByteArray& data, qsizetype pos) : m_data(data), m_pos(pos) {}

    qsizetype pos() const { return m_pos; }
    void seek(qsizetype pos) { m_pos = pos; }

    // White space and comments.
    void skipSpace() {
        const qsizetype size = m_data.size();
        while (m_pos < size) {
            const char c = m_data.at(m_pos);
            if (IsWhite(c)) {
                ++m_pos;
            } else if (c == '%') {
                // A comment runs to the next CR or LF, which the white-space branch then consumes;
                // at the end of the data the loop simply stops.
                while (m_pos < size && m_data.at(m_pos) != '\n' && m_data.at(m_pos) != '\r')
                    ++m_pos;
            } else {
                break;
            }
        }
    }

    // Returns the next token and moves past it. On Bad the position stays at the token's start, so
    // reading on would return the same Bad again.
    Token next() {
        skipSpace();
        const qsizetype size = m_data.size();
        const qsizetype begin = m_pos;
        if (begin >= size)
            return {Kind::End, {begin, begin}};
        const char c = m_data.at(begin);
        qsizetype i = begin + 1;
        switch (c) {
        // Parentheses nest inside a literal string, so depth counts them, and a backslash hides
        // the byte after it. For "(a(b)c)" depth goes 1, 2, 1, 0, and the token ends after the
        // last ')'.
        case '(': {
            int depth = 1;
            while (i < size) {
                const char d = m_data.at(i);
                if (d == '\\') {
                    // Skipping two bytes can step past the end; the loop test then stops the scan,
                    // and the string is reported as Bad.
                    i += 2;
                    continue;
                }
                ++i;
                if (d == '(') {
                    ++depth;
                } else if (d == ')' && --depth == 0) {
                    return take(Kind::Literal, begin, i);
                }
            }
            return {Kind::Bad, {begin, begin}};
        }
        // "<<" opens a dictionary. Otherwise a hex string may hold only hex digits and white space
        // up to '>', and its span includes both angle brackets.
        case '<':
            if (i < size && m_data.at(i) == '<')
                return take(Kind::DictOpen, begin, i + 1);
            while (i < size && m_data.at(i) != '>') {
                if (!IsHexDigit(m_data.at(i)) && !IsWhite(m_data.at(i)))
                    return {Kind::Bad, {begin, begin}};
                ++i;
            }
            if (i >= size)
                return {Kind::Bad, {begin, begin}};
            return take(Kind::Hex, begin, i + 1);
        case '>':
            if (i < size && m_data.at(i) == '>')
                return take(Kind::DictClose, begin, i + 1);
            return {Kind::Bad, {begin, begin}};
        case '[':
            return take(Kind::ArrayOpen, begin, i);
        case ']':
            return take(Kind::ArrayClose, begin, i);
        // A name runs from the slash to the next white space or delimiter, so a lone '/' is a
        // one-byte span whose decoded name is empty.
        case '/':
            while (i < size && IsRegular(m_data.at(i)))
                ++i;
            return take(Kind::Name, begin, i);
        case ')':
        case '{':
        case '}':
            return {Kind::Bad, {begin, begin}};
        // Numbers, keywords such as obj, R and true, and any other run of regular bytes all come
        // out as Regular; the readers judge which ones they accept.
        default:
            while (i < size && IsRegular(m_data.at(i)))
                ++i;
            return take(Kind::Regular, begin, i);
        }
    }

private:
    // Moves the position to the token's end; only accepted tokens advance the lexer.
    Token take(Kind kind, qsizetype begin, qsizetype end) {
        m_pos = end;
        return {kind, {begin, end}};
    }

    const QByteArray& m_data;
    qsizetype m_pos;
};

QByteArray Bytes(const QByteArray& data, Span span) {
    return data.mid(span.begin, span.end - span.begin);
}

// Keywords match only a whole Regular token: "Rx" is not "R", and the name "/R" is not either.
bool Is(const QByteArray& data, const Token& token, const char* keyword) {
    return token.kind == Kind::Regular && Bytes(data, token.span) == keyword;
}

// A whole number without a sign, as object numbers, offsets and counts are.
std::optional<qint64> Unsigned(const QByteArray& data, const Token& token) {
    // At most 12 digits, so the value stays below 10^12 and the multiplication cannot overflow a
    // qint64. A sign, point or letter anywhere gives nullopt.
    if (token.kind != Kind::Regular)
        return std::nullopt;
    const qsizetype length = token.span.end - token.span.begin;
    if (length < 1 || length > 12)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = token.span.begin; i < token.span.end; ++i) {
        const char c = data.at(i);
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Accepts one leading sign, digits and at most one point, with at least one digit: "-.5" and "3."
// pass, while "+" and "1.2.3" fail.
bool IsNumber(const QByteArray& data, const Token& token) {
    bool digits = false;
    bool point = false;
    for (qsizetype i = token.span.begin; i < token.span.end; ++i) {
        const char c = data.at(i);
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (!((c == '+' || c == '-') && i == token.span.begin)) {
            return false;
        }
    }
    return digits;
}

// One whole value at the lexer's position: a number, keyword, name, string,
// reference, array or dictionary. Nesting is counted, not recursed into.
bool SkipValue(const QByteArray& data, Lexer& lexer, Span* value) {
    // open is the stack of brackets not yet closed. The value ends as soon as it empties: a scalar
    // after one token, a nested value at its matching close.
    std::vector<Kind> open;
    lexer.skipSpace();
    const qsizetype begin = lexer.pos();
    for (;;) {
        const Token token = lexer.next();
        switch (token.kind) {
        case Kind::End:
        case Kind::Bad:
            return false;
        case Kind::ArrayOpen:
        case Kind::DictOpen:
            // Nesting deeper than kMaxNesting fails rather than growing the stack further.
            if (open.size() >= std::size_t(kMaxNesting))
                return false;
            open.push_back(token.kind);
            break;
        case Kind::ArrayClose:
            if (open.empty() || open.back() != Kind::ArrayOpen)
                return false;
            open.pop_back();
            break;
        case Kind::DictClose:
            if (open.empty() || open.back() != Kind::DictOpen)
                return false;
            open.pop_back();
            break;
        case Kind::Regular:
            // After an unsigned integer, two tokens are read ahead. If they are an unsigned
            // generation and R, the three form one reference; otherwise the lexer goes back. In
            // "[1 2]" the lookahead sees 2 and ']', so it seeks back and 2 becomes its own item.
            if (Unsigned(data, token)) {
                // "N G R" is one value.
                const qsizetype after = lexer.pos();
                const Token generation = lexer.next();
                const Token r = lexer.next();
                if (!(Unsigned(data, generation) && Is(data, r, "R")))
                    lexer.seek(after);
            } else if (!IsNumber(data, token) && !Is(data, token, "true") &&
                       !Is(data, token, "false") && !Is(data, token, "null")) {
                // Any other regular token, such as obj or stream, cannot be part of a value and
                // fails it.
                return false;
            }
            break;
        // Names and strings are single tokens the lexer has already checked.
        default:
            break;
        }
        // Checked after every token, so a bare close bracket at the top level fails on the
        // empty-stack tests above before this is reached.
        if (open.empty()) {
            *value = {begin, lexer.pos()};
            return true;
        }
    }
}

// A name's bytes with its #xx escapes undone, without the slash.
QByteArray DecodeName(const QByteArray& data, Span span) {
    // Starts past the slash. A '#' not followed by two hex digits within the span is kept as it
    // stands: "/A#20B" gives "A B", and "/A#2" gives "A#2".
    QByteArray name;
    for (qsizetype i = span.begin + 1; i < span.end; ++i) {
        const char c = data.at(i);
        if (c == '#' && i + 2 < span.end && IsHexDigit(data.at(i + 1)) &&
            IsHexDigit(data.at(i + 2))) {
            name.append(char(HexValue(data.at(i + 1)) * 16 + HexValue(data.at(i + 2))));
            i += 2;
        } else {
            name.append(c);
        }
    }
    return name;
}

Token FirstToken(const QByteArray& data, Span span) {
    Lexer lexer(data, span.begin);
    return lexer.next();
}

// The span must hold the name and nothing after it, so "/A 1" is not a name value.
std::optional<QByteArray> NameValue(const QByteArray& data, Span span) {
    const Token token = FirstToken(data, span);
    if (token.kind != Kind::Name || token.span.end != span.end)
        return std::nullopt;
    return DecodeName(data, token.span);
}

struct Ref {
    qint64 number = 0;
    qint64 generation = 0;
    bool operator==(const Ref& other) const {
        return number == other.number && generation == other.generation;
    }
};

// Object 0, numbers at or above kMaxObjectNumber and generations above 65535 are refused. The R
// must close the span, so "1 0 R 2" is not a reference.
std::optional<Ref> RefValue(const QByteArray& data, Span span) {
    Lexer lexer(data, span.begin);
    const auto number = Unsigned(data, lexer.next());
    const auto generation = Unsigned(data, lexer.next());
    const Token r = lexer.next();
    if (!number || !generation || !Is(data, r, "R") || r.span.end != span.end)
        return std::nullopt;
    if (*number < 1 || *number >= kMaxObjectNumber || *generation > 65535)
        return std::nullopt;
    return Ref{*number, *generation};
}

// key is decoded for lookup; keySpan and value keep the raw bytes, so that Rewritten can copy an
// entry back exactly as written.
struct Entry {
    QByteArray key;
    Span keySpan;
    Span value;
};
using Dict = std::vector<Entry>;

// Reads /Key value pairs until ">>", which must end the given span. Duplicate keys are all kept in
// file order, and Find returns the first. More than kMaxDictEntries entries fail.
std::optional<Dict> DictValue(const QByteArray& data, Span span) {
    Lexer lexer(data, span.begin);
    if (lexer.next().kind != Kind::DictOpen)
        return std::nullopt;
    Dict dict;
    for (;;) {
        const Token token = lexer.next();
        if (token.kind == Kind::DictClose)
            return token.span.end == span.end ? std::optional<Dict>(dict) : std::nullopt;
        if (token.kind != Kind::Name || qsizetype(dict.size()) >= kMaxDictEntries)
            return std::nullopt;
        Span value;
        if (!SkipValue(data, lexer, &value))
            return std::nullopt;
        dict.push_back({DecodeName(data, token.span), token.span, value});
    }
}

// Each item's start is noted before the ']' test and restored, so that SkipValue sees the item
// from its first token; the closing bracket must end the given span.
std::optional<std::vector<Span>> ArrayValue(const QByteArray& data, Span span) {
    Lexer lexer(data, span.begin);
    if (lexer.next().kind != Kind::ArrayOpen)
        return std::nullopt;
    std::vector<Span> items;
    for (;;) {
        lexer.skipSpace();
        const qsizetype at = lexer.pos();
        const Token token = lexer.next();
        if (token.kind == Kind::ArrayClose)
            return token.span.end == span.end ? std::optional<std::vector<Span>>(items)
                                              : std::nullopt;
        lexer.seek(at);
        Span item;
        if (!SkipValue(data, lexer, &item))
            return std::nullopt;
        items.push_back(item);
    }
}

// A linear scan in file order; dictionaries are capped at kMaxDictEntries, which bounds each
// lookup.
const Entry* Find(const Dict& dict, const char* key) {
    for (const Entry& entry : dict) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

// The bytes of a literal or hexadecimal string.
std::optional<QByteArray> StringBytes(const QByteArray& data, Span span) {
    // The span must be exactly one literal or hex string token; anything after it gives nullopt.
    const Token token = FirstToken(data, span);
    if (token.span.end != span.end)
        return std::nullopt;
    QByteArray bytes;
    if (token.kind == Kind::Hex) {
        // high holds the first digit of a pair, and white space between digits is skipped. An odd
        // last digit is padded with 0, so "<4>" gives 0x40. The loop stops before the closing '>'.
        int high = -1;
        for (qsizetype i = span.begin + 1; i + 1 < span.end; ++i) {
            const char c = data.at(i);
            if (IsWhite(c))
                continue;
            if (high < 0) {
                high = HexValue(c);
            } else {
                bytes.append(char(high * 16 + HexValue(c)));
                high = -1;
            }
        }
        if (high >= 0)
            bytes.append(char(high * 16));
        return bytes;
    }
    if (token.kind != Kind::Literal)
        return std::nullopt;
    // The lexer has already matched the parentheses, so the content lies strictly between the
    // first byte and this one.
    const qsizetype last = span.end - 1; // the closing parenthesis
    for (qsizetype i = span.begin + 1; i < last; ++i) {
        const char c = data.at(i);
        // A bare CR or a CRLF inside a literal becomes one LF; a bare LF is copied by the branch
        // below.
        if (c == '\r') {
            // A line end in the string reads as one line feed.
            bytes.append('\n');
            if (i + 1 < last && data.at(i + 1) == '\n')
                ++i;
            continue;
        }
        if (c != '\\') {
            bytes.append(c);
            continue;
        }
        // An escape needs a byte before the closing parenthesis; a backslash there fails the
        // string.
        if (++i >= last)
            return std::nullopt;
        const char e = data.at(i);
        switch (e) {
        case 'n':
            bytes.append('\n');
            break;
        case 'r':
            bytes.append('\r');
            break;
        case 't':
            bytes.append('\t');
            break;
        case 'b':
            bytes.append('\b');
            break;
        case 'f':
            bytes.append('\f');
            break;
        // A backslash before a line end joins the lines, so both vanish, with CRLF taken as one
        // line end.
        case '\r':
            if (i + 1 < last && data.at(i + 1) == '\n')
                ++i;
            break;
        case '\n':
            break;
        default:
            // Up to three octal digits: "\101" gives 65, and "\1011" gives 65 followed by '1'. The
            // mask folds values above 255, such as \777, into one byte.
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                for (int n = 1;
                     n < 3 && i + 1 < last && data.at(i + 1) >= '0' && data.at(i + 1) <= '7'; ++n)
                    value = value * 8 + (data.at(++i) - '0');
                bytes.append(char(value & 0xff));
            } else {
                bytes.append(e); // \( \) \\ and any other character stand for themselves
            }
        }
    }
    return bytes;
}

// PDFDocEncoding where it differs from Latin-1.
char16_t PdfDocCharacter(unsigned char byte) {
    static constexpr std::array<char16_t, 8> kLow{0x02D8, 0x02C7, 0x02C6, 0x02D9,
                                                  0x02DD, 0x02DB, 0x02DA, 0x02DC};
    static constexpr std::array<char16_t, 33> kHigh{
        0x2022, 0x2020, 0x2021, 0x2026, 0x2014, 0x2013, 0x0192, 0x2044, 0x2039, 0x203A, 0x2212,
        0x2030, 0x201E, 0x201C, 0x201D, 0x2018, 0x2019, 0x201A, 0x2122, 0xFB01, 0xFB02, 0x0141,
        0x0152, 0x0160, 0x0178, 0x017D, 0x0131, 0x0142, 0x0153, 0x0161, 0x017E, 0xFFFD, 0x20AC};
    // Bytes outside the two ranges map to the code point with the same number, as in Latin-1.
    if (byte >= 0x18 && byte <= 0x1F)
        return kLow[byte - 0x18];
    if (byte >= 0x80 && byte <= 0xA0)
        return kHigh[byte - 0x80];
    return byte;
}

// A text string: UTF-16BE after a byte order mark, UTF-8 after one, else PDFDocEncoding.
std::optional<QString> TextValue(const QByteArray& data, Span span) {
    // A UTF-16BE string must have an even byte count, the byte order mark included. The mark is
    // dropped, and surrogate pairs pass through as their two units.
    const auto bytes = StringBytes(data, span);
    if (!bytes)
        return std::nullopt;
    if (bytes->startsWith("\xFE\xFF")) {
        if (bytes->size() % 2 != 0)
            return std::nullopt;
        QString text;
        for (qsizetype i = 2; i < bytes->size(); i += 2)
            text.append(QChar(char16_t((uchar(bytes->at(i)) << 8) | uchar(bytes->at(i + 1)))));
        return text;
    }
    // After a UTF-8 byte order mark the remaining bytes are decoded as UTF-8.
    if (bytes->startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes->mid(3));
    QString text;
    for (char c : *bytes)
        text.append(QChar(PdfDocCharacter(uchar(c))));
    return text;
}

// ---------------------------------------------------------------------------
// The file's objects

struct XrefEntry {
    // Byte offset of "N G obj" in the file, and the generation the table gives; free entries are
    // never stored.
    qint64 offset = 0;
    qint64 generation = 0;
};

// Built over the file's bytes; readXref must succeed first, because object() and every lookup
// built on it read only the entries it fills in.
class PdfFile {
public:
    // Objects may be written inside one another: reading them is bounded by
    // a multiple of the file's size, so such a chain cannot take quadratic time.
    explicit PdfFile(const QByteArray& data)
        : m_data(data), m_budget(16 * qint64(data.size()) + (1 << 20)) {}

    const QByteArray& data() const { return m_data; }

    // The cross-reference tables from the last one back along /Prev, and the
    // newest trailer. Classic tables only.
    bool readXref() {
        // The last startxref in the file points to the newest table, and a %%EOF must follow it.
        const qsizetype marker = m_data.lastIndexOf("startxref");
        if (marker < 0 || m_data.indexOf("%%EOF", marker) < 0)
            return false;
        // Starts just past the nine bytes of "startxref".
        Lexer lexer(m_data, marker + 9);
        const auto start = Unsigned(m_data, lexer.next());
        if (!start)
            return false;
        m_lastXref = *start;
        QSet<qint64> seen;
        std::optional<qint64> offset = *start;
        // Follows the /Prev chain from the newest table back. seen refuses a loop and caps the
        // chain at kMaxXrefSections tables.
        while (offset) {
            if (seen.contains(*offset) || seen.size() >= kMaxXrefSections)
                return false;
            seen.insert(*offset);
            Span trailerSpan;
            if (!readSection(*offset, &trailerSpan))
                return false;
            const auto trailer = DictValue(m_data, trailerSpan);
            // Cross-reference streams and encrypted files are refused, since only classic tables
            // and plain objects are read.
            if (!trailer || Find(*trailer, "XRefStm") || Find(*trailer, "Encrypt"))
                return false;
            // Only the first trailer read, the newest, becomes the file's trailer.
            if (seen.size() == 1) {
                m_trailer = *trailer;
                m_trailerSpan = trailerSpan;
            }
            offset.reset();
            if (const Entry* prev = Find(*trailer, "Prev")) {
                offset = Unsigned(m_data, FirstToken(m_data, prev->value));
                if (!offset)
                    return false;
            }
        }
        return true;
    }

    const Dict& trailer() const { return m_trailer; }
    qint64 lastXref() const { return m_lastXref; }
    const QHash<qint64, XrefEntry>& entries() const { return m_entries; }

    // The value of object "N G obj ... endobj"; streams are not wanted here.
    std::optional<Span> object(const Ref& ref) const {
        // The entry's generation must match the reference's, so a stale reference to a reused
        // number fails.
        const auto found = m_entries.constFind(ref.number);
        if (found == m_entries.constEnd() || found->generation != ref.generation)
            return std::nullopt;
        Lexer lexer(m_data, found->offset);
        const Token number = lexer.next();
        // "N G obj" must begin exactly at the recorded offset. Only one value may follow before
        // endobj, so a stream object fails at its "stream" keyword.
        if (number.span.begin != found->offset || Unsigned(m_data, number) != ref.number ||
            Unsigned(m_data, lexer.next()) != ref.generation || !Is(m_data, lexer.next(), "obj"))
            return std::nullopt;
        Span value;
        const bool whole = SkipValue(m_data, lexer, &value) && Is(m_data, lexer.next(), "endobj");
        // The bytes scanned count even when the object fails. Repeated reads of large nested
        // objects use up the budget, and from then on every object() call fails.
        m_scanned += lexer.pos() - found->offset;
        if (!whole || m_scanned > m_budget)
            return std::nullopt;
        return value;
    }

    // A value, or the value its reference points to.
    std::optional<Span> resolve(Span value) const {
        // Follows one reference only: an object whose value is itself a reference comes back as
        // that reference.
        if (const auto ref = RefValue(m_data, value))
            return object(*ref);
        return value;
    }

    // Charges the budget like object(); a failed read and a value that is not a dictionary both
    // give nullopt.
    std::optional<Dict> dictObject(const Ref& ref) const {
        const auto value = object(ref);
        return value ? DictValue(m_data, *value) : std::nullopt;
    }

    std::optional<Dict> resolveDict(Span value) const {
        const auto resolved = resolve(value);
        return resolved ? DictValue(m_data, *resolved) : std::nullopt;
    }

private:
    // Reads one "xref" section of subsections, recording in-use entries, and returns the span of
    // the trailer dictionary after it.
    bool readSection(qint64 offset, Span* trailer) {
        if (offset < 0 || offset >= m_data.size())
            return false;
        Lexer lexer(m_data, offset);
        const Token keyword = lexer.next();
        if (keyword.span.begin != offset || !Is(m_data, keyword, "xref"))
            return false;
        for (;;) {
            const Token first = lexer.next();
            if (Is(m_data, first, "trailer"))
                break;
            const auto start = Unsigned(m_data, first);
            const auto count = Unsigned(m_data, lexer.next());
            // A subsection header is a first number and a count; their sum is capped at
            // kMaxObjectNumber.
            if (!start || !count || *start + *count > kMaxObjectNumber)
                return false;
            lexer.skipSpace();
            const qsizetype at = lexer.pos();
            // Each entry is exactly 20 bytes: a 10-digit offset, a space, a 5-digit generation, a
            // space, 'n' or 'f', and a two-byte line end.
            constexpr qint64 kEntrySize = 20;
            // Checks that the whole subsection fits in the data before any entry is read, so the
            // fixed-offset reads below stay inside it.
            if (*count * kEntrySize > m_data.size() - at)
                return false;
            for (qint64 i = 0; i < *count; ++i) {
                const char* e = m_data.constData() + at + i * kEntrySize;
                qint64 entryOffset = 0;
                qint64 generation = 0;
                for (int k = 0; k < 10; ++k) {
                    if (e[k] < '0' || e[k] > '9')
                        return false;
                    entryOffset = entryOffset * 10 + (e[k] - '0');
                }
                for (int k = 11; k < 16; ++k) {
                    if (e[k] < '0' || e[k] > '9')
                        return false;
                    generation = generation * 10 + (e[k] - '0');
                }
                const bool lineEnd = (e[18] == ' ' && (e[19] == '\n' || e[19] == '\r')) ||
                                     (e[18] == '\r' && e[19] == '\n');
                if (e[10] != ' ' || e[16] != ' ' || (e[17] != 'n' && e[17] != 'f') || !lineEnd)
                    return false;
                // Newer sections are read first and win.
                const qint64 number = *start + i;
                // Only in-use entries above object 0 are recorded. An offset past the end of the
                // data fails the whole read.
                if (e[17] == 'n' && number > 0 && !m_entries.contains(number)) {
                    if (entryOffset >= m_data.size())
                        return false;
                    m_entries.insert(number, {entryOffset, generation});
                }
            }
            // Jumps past the fixed-size entries instead of lexing them; the next token is either
            // another subsection header or "trailer".
            lexer.seek(at + *count * kEntrySize);
        }
        // The trailer dictionary follows the keyword "trailer".
        return SkipValue(m_data, lexer, trailer);
    }

    const QByteArray& m_data;
    // Object number to its newest in-use entry, across every section read.
    QHash<qint64, XrefEntry> m_entries;
    Dict m_trailer;
    Span m_trailerSpan;
    qint64 m_lastXref = 0;
    // Total bytes object() may scan over the file's life. For a 100 000-byte file it is 1 600 000
    // + 1 048 576 = 2 648 576.
    const qint64 m_budget;
    // Mutable because object() is const yet must charge the budget.
    mutable qint64 m_scanned = 0;
};

// ---------------------------------------------------------------------------
// Writing

QByteArray Number(qint64 value) {
    return QByteArray::number(value);
}

// Writes a reference as "N G R", the form RefValue reads.
QByteArray RefText(const Ref& ref) {
    return Number(ref.number) + ' ' + Number(ref.generation) + " R";
}

// Any script as a PDF text string: UTF-16BE after a byte order mark, in hex.
QByteArray PdfText(const QString& text) {
    // Each UTF-16 unit becomes four uppercase hex digits, surrogates included: "é" gives
    // <FEFF00E9>.
    QByteArray out("<FEFF");
    out.reserve(6 + text.size() * 4);
    for (const QChar c : text)
        out.append(QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper());
    out.append('>');
    return out;
}

// A dictionary as it was, less the keys named, plus the lines given.
QByteArray Rewritten(const QByteArray& data, const Dict& dict, const QList<QByteArray>& dropped,
                     const QByteArray& added) {
    // Copies each kept entry's raw key and value bytes, one per line, then appends added, whose
    // entries each begin with a newline in the same way.
    QByteArray out("<<");
    for (const Entry& entry : dict) {
        if (dropped.contains(entry.key))
            continue;
        out += "\n   " + Bytes(data, entry.keySpan) + ' ' + Bytes(data, entry.value);
    }
    return out + added + "\n>>";
}

// Characters XML 1.0 can carry; a carriage return is kept as a reference.
bool FitsXml(const QString& text) {
    // A high surrogate needs a low one after it. A lone low surrogate, U+FFFE, U+FFFF and control
    // characters other than tab, LF and CR are refused.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF ||
                   (c < 0x20 && c != '\t' && c != '\n' && c != '\r')) {
            return false;
        }
    }
    return true;
}

// Escapes the markup characters and CR, which an XML reader would otherwise turn into LF. It never
// refuses a character, so FitsXml is checked first wherever the text comes from the file or the
// facts.
QByteArray XmlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\r':
            out += QStringLiteral("&#13;");
            break;
        default:
            out += c;
        }
    }
    return out.toUtf8();
}

// A BCP 47 tag's shape: a 2–8 letter language, then 1–8 letter or digit subtags.
bool IsLanguageTag(const QString& tag) {
    // Checks only the shape: "en-US" and "sr-Latn-RS" pass, while "e", "en_US" and "1a" fail. Only
    // ASCII letters, digits and hyphens get through, which is what lets the tag go into a literal
    // string unescaped.
    if (tag.isEmpty() || tag.size() > 64)
        return false;
    const QStringList subtags = tag.split(QLatin1Char('-'));
    for (qsizetype p = 0; p < subtags.size(); ++p) {
        const QString& subtag = subtags.at(p);
        if (subtag.isEmpty() || subtag.size() > 8 || (p == 0 && subtag.size() < 2))
            return false;
        for (const QChar c : subtag) {
            const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
            const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (!letter && !(digit && p > 0))
                return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Dates: "D:YYYYMMDDHHmmSSOHH'mm" in the Info dictionary, ISO 8601 in XMP.

struct PdfDate {
    // Fields beyond precision keep their defaults: month and day 1, the time 0.
    std::array<int, 6> fields{}; // year, month, day, hour, minute, second
    // 1 is a year alone; 6 goes down to seconds.
    int precision = 0;           // how many fields were given
    char zone = 0;               // 0 (none), 'Z', '+' or '-'
    int zoneHours = 0;
    int zoneMinutes = 0;

    QString field(int i, int width) const {
        return QString::number(fields[std::size_t(i)]).rightJustified(width, QLatin1Char('0'));
    }

    // Writes only the fields given, followed by the zone as Z or as sign, hours, apostrophe and
    // minutes: +5 h 30 min gives +05'30.
    QByteArray pdf() const {
        QString out = QStringLiteral("D:") + field(0, 4);
        for (int i = 1; i < precision; ++i)
            out += field(i, 2);
        if (zone == 'Z')
            out += QLatin1Char('Z');
        else if (zone)
            out += QLatin1Char(zone) + QString::number(zoneHours).rightJustified(2, u'0') +
                   QLatin1Char('\'') + QString::number(zoneMinutes).rightJustified(2, u'0');
        return out.toLatin1();
    }

    // XMP wants minutes with any hour, and a zone only with a time.
    QByteArray xmp() const {
        // With an hour, minutes are written even when not given (as 00), and seconds only at
        // precision 6.
        QString out = field(0, 4);
        if (precision >= 2)
            out += QLatin1Char('-') + field(1, 2);
        if (precision >= 3)
            out += QLatin1Char('-') + field(2, 2);
        if (precision >= 4) {
            out += QLatin1Char('T') + field(3, 2) + QLatin1Char(':') + field(4, 2);
            if (precision >= 6)
                out += QLatin1Char(':') + field(5, 2);
            if (zone == 'Z')
                out += QLatin1Char('Z');
            else if (zone)
                out += QLatin1Char(zone) + QString::number(zoneHours).rightJustified(2, u'0') +
                       QLatin1Char(':') + QString::number(zoneMinutes).rightJustified(2, u'0');
        }
        return out.toLatin1();
    }

    // Whether the instant says the same as this date, to the fields given.
    bool matches(const QDateTime& instant) const {
        // Moves the instant into the date's own zone before comparing, so a date written with
        // +02'00 matches the same instant given in UTC. A date with no zone compares the instant's
        // own fields.
        QDateTime there = instant;
        if (zone == 'Z')
            there = instant.toUTC();
        else if (zone)
            there = instant.toOffsetFromUtc((zone == '-' ? -1 : 1) *
                                            (zoneHours * 3600 + zoneMinutes * 60));
        const std::array<int, 6> other{there.date().year(),   there.date().month(),
                                       there.date().day(),    there.time().hour(),
                                       there.time().minute(), there.time().second()};
        for (int i = 0; i < precision; ++i) {
            if (fields[std::size_t(i)] != other[std::size_t(i)])
                return false;
        }
        return true;
    }

    // An offset of zero is written as Z even for local time; an offset of -3 h 30 min gives '-',
    // 03 and 30.
    static PdfDate from(const QDateTime& instant) {
        PdfDate date;
        date.fields = {instant.date().year(), instant.date().month(),  instant.date().day(),
                       instant.time().hour(), instant.time().minute(), instant.time().second()};
        date.precision = 6;
        const int offset = instant.offsetFromUtc();
        if (instant.timeSpec() == Qt::UTC || offset == 0) {
            date.zone = 'Z';
        } else {
            date.zone = offset < 0 ? '-' : '+';
            date.zoneHours = std::abs(offset) / 3600;
            date.zoneMinutes = std::abs(offset) % 3600 / 60;
        }
        return date;
    }
};

// Accepts the text with or without "D:". A year is required, then up to five two-digit fields.
// Month and day default to 1 so that a year alone still makes a valid QDate.
std::optional<PdfDate> ParseDate(const QString& text) {
    const QByteArray s = text.toLatin1();
    qsizetype i = s.startsWith("D:") ? 2 : 0;
    const auto digits = [&](int count, int* value) {
        if (i + count > s.size())
            return false;
        *value = 0;
        for (int k = 0; k < count; ++k) {
            const char c = s.at(i + k);
            if (c < '0' || c > '9')
                return false;
            *value = *value * 10 + (c - '0');
        }
        i += count;
        return true;
    };
    PdfDate date;
    if (!digits(4, &date.fields[0]))
        return std::nullopt;
    date.fields[1] = 1;
    date.fields[2] = 1;
    date.precision = 1;
    // Stops at the first field that is missing or not two digits; what follows must then be a zone
    // or the end.
    while (date.precision < 6 && digits(2, &date.fields[std::size_t(date.precision)]))
        ++date.precision;
    if (i < s.size()) {
        const char zone = s.at(i++);
        if (zone == 'Z') {
            date.zone = 'Z';
            // Some writers follow Z with 00'00.
            if (s.mid(i) == "00'00" || s.mid(i) == "00'00'")
                i = s.size();
        } else if (zone == '+' || zone == '-') {
            date.zone = zone;
            if (!digits(2, &date.zoneHours))
                return std::nullopt;
            if (i < s.size() && s.at(i) == '\'') {
                ++i;
                // Minutes may be absent after the apostrophe at the end of the text, and then stay
                // 0; "+05'" is accepted.
                if (i < s.size() && !digits(2, &date.zoneMinutes))
                    return std::nullopt;
                if (i < s.size() && s.at(i) == '\'')
                    ++i;
            }
        } else {
            return std::nullopt;
        }
    }
    const auto& f = date.fields;
    // Every byte must be consumed. QDate checks the day against the month and year, so day 31 of a
    // 30-day month fails.
    if (i != s.size() || !QDate(f[0], f[1], f[2]).isValid() || f[3] > 23 || f[4] > 59 ||
        f[5] > 59 || date.zoneHours > 23 || date.zoneMinutes > 59)
        return std::nullopt;
    return date;
}

// ---------------------------------------------------------------------------
// The structure tree

struct Figure {
    // The element's reference and its dictionary as read, kept so its /Alt can be rewritten in
    // place.
    Ref ref;
    Dict dict;
};

// The Figure elements in document order: depth first, kids in /K order.
std::optional<std::vector<Figure>> FindFigures(const PdfFile& file, const Ref& rootRef,
                                               const Dict& root) {
    const QByteArray& data = file.data();
    // Types the tree maps onto standard ones.
    QHash<QByteArray, QByteArray> roles;
    // A RoleMap that is present but does not resolve to a dictionary fails the search; entries
    // whose value is not a name are ignored.
    if (const Entry* roleMap = Find(root, "RoleMap")) {
        const auto map = file.resolveDict(roleMap->value);
        if (!map)
            return std::nullopt;
        for (const Entry& entry : *map) {
            if (const auto role = NameValue(data, entry.value))
                roles.insert(entry.key, *role);
        }
    }
    // Follows role mappings for at most 8 hops, so a loop in the map ends. A type mapped to
    // another type that maps to Figure counts as a Figure.
    const auto isFigure = [&](QByteArray type) {
        for (int hop = 0; hop < 8 && type != "Figure"; ++hop) {
            const auto next = roles.constFind(type);
            if (next == roles.constEnd())
                break;
            type = *next;
        }
        return type == "Figure";
    };

    std::vector<Figure> figures;
    // The root's number starts out seen, so a kid that points back to the root fails as a cycle.
    QSet<qint64> seen{rootRef.number};
    std::vector<Span> pending; // kids still to visit, the next one last
    // Kids are pushed last first so that the first is popped first, which gives depth-first
    // document order; a /K that is not an array is a single kid.
    const auto pushKids = [&](const Dict& element) {
        const Entry* kids = Find(element, "K");
        if (!kids)
            return true;
        if (FirstToken(data, kids->value).kind != Kind::ArrayOpen) {
            pending.push_back(kids->value);
            return true;
        }
        const auto items = ArrayValue(data, kids->value);
        if (!items)
            return false;
        for (auto it = items->rbegin(); it != items->rend(); ++it) {
            // An array holds kids, never another array.
            if (FirstToken(data, *it).kind == Kind::ArrayOpen)
                return false;
            pending.push_back(*it);
        }
        return true;
    };
    if (!pushKids(root))
        return std::nullopt;
    while (!pending.empty()) {
        const Span kid = pending.back();
        pending.pop_back();
        // A bare integer is a marked-content id, and an inline dictionary is an MCR or OBJR;
        // neither holds elements. An integer that begins a reference is not skipped.
        const Token first = FirstToken(data, kid);
        // A marked-content id, or a marked-content or object reference written in place.
        if (first.kind == Kind::DictOpen || (Unsigned(data, first) && !RefValue(data, kid)))
            continue;
        const auto ref = RefValue(data, kid);
        if (!ref)
            return std::nullopt;
        // Each element has one parent: a second visit is a cycle or a broken tree.
        if (seen.contains(ref->number) || seen.size() >= kMaxStructElems)
            return std::nullopt;
        seen.insert(ref->number);
        const auto element = file.dictObject(*ref);
        if (!element)
            return std::nullopt;
        std::optional<QByteArray> type;
        if (const Entry* t = Find(*element, "Type"))
            type = NameValue(data, t->value);
        // MCR and OBJR dictionaries reached by reference are leaves and carry no /S.
        if (type && (*type == "MCR" || *type == "OBJR"))
            continue;
        const Entry* s = Find(*element, "S");
        const auto structureType = s ? NameValue(data, s->value) : std::nullopt;
        // Every structure element must have a name in /S, or the whole search fails.
        if (!structureType)
            return std::nullopt;
        if (isFigure(*structureType))
            figures.push_back({*ref, *element});
        if (!pushKids(*element))
            return std::nullopt;
    }
    return figures;
}

// ---------------------------------------------------------------------------
// XMP

struct Described {
    // Values read from Info, then overwritten by the facts where the two must agree; both Info and
    // the XMP are written from them.
    QString title;
    QString creator;
    QString producer;
    QString author;
    QString subject;
    QString keywords;
    QString language;
    std::optional<PdfDate> created;
    std::optional<PdfDate> modified;
};

// Builds the XMP packet from the same values written to Info. Every text field goes through
// XmlText, and dates use PdfDate::xmp.
QByteArray Xmp(const Described& d) {
    QByteArray x;
    x += "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
         " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
         "  <rdf:Description rdf:about=\"\"\n"
         "    xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"\n"
         "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
         "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
         "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
         "   <pdfaid:part>2</pdfaid:part>\n"
         "   <pdfaid:conformance>A</pdfaid:conformance>\n"
         "   <dc:format>application/pdf</dc:format>\n";
    // A language alternative holding only the x-default entry; an empty value writes no property.
    const auto alt = [&](const char* property, const QString& text) {
        if (text.isEmpty())
            return;
        x += QByteArray("   <") + property + "><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
             XmlText(text) + "</rdf:li></rdf:Alt></" + property + ">\n";
    };
    // Takes text already escaped or made only of date characters, and writes nothing when it is
    // empty.
    const auto simple = [&](const char* property, const QByteArray& text) {
        if (text.isEmpty())
            return;
        x += QByteArray("   <") + property + '>' + text + "</" + property + ">\n";
    };
    alt("dc:title", d.title);
    alt("dc:description", d.subject);
    if (!d.author.isEmpty())
        x += "   <dc:creator><rdf:Seq><rdf:li>" + XmlText(d.author) +
             "</rdf:li></rdf:Seq></dc:creator>\n";
    if (!d.language.isEmpty())
        x += "   <dc:language><rdf:Bag><rdf:li>" + XmlText(d.language) +
             "</rdf:li></rdf:Bag></dc:language>\n";
    simple("xmp:CreatorTool", XmlText(d.creator));
    if (d.created)
        simple("xmp:CreateDate", d.created->xmp());
    if (d.modified)
        simple("xmp:ModifyDate", d.modified->xmp());
    simple("pdf:Producer", XmlText(d.producer));
    simple("pdf:Keywords", XmlText(d.keywords));
    x += "  </rdf:Description>\n"
         " </rdf:RDF>\n"
         "</x:xmpmeta>\n"
         "<?xpacket end=\"w\"?>";
    return x;
}

// /Length is the content's byte count; the newline before endstream is not counted in it.
QByteArray Stream(const QByteArray& dict, const QByteArray& content) {
    return "<< " + dict + " /Length " + Number(content.size()) + " >>\nstream\n" + content +
           "\nendstream";
}

} // namespace

// Returns the updated file, or an empty array when the input lacks classic tables, is encrypted,
// has no marked catalog or structure tree, has a Figure count unlike the number of alts, or
// disagrees with the facts.
QByteArray FinishTaggedPdf(const QByteArray& cairoPdf, const ArchiveFacts& facts) {
    const QByteArray& data = cairoPdf;
    if (!data.startsWith("%PDF-1."))
        return QByteArray();
    // Every Figure needs a non-empty alt text before any parsing starts.
    for (const QString& alt : facts.figureAlts) {
        if (alt.isEmpty())
            return QByteArray();
    }
    if (!IsLanguageTag(facts.language))
        return QByteArray();

    PdfFile file(data);
    if (!file.readXref())
        return QByteArray();
    const Dict& trailer = file.trailer();
    const Entry* rootEntry = Find(trailer, "Root");
    const Entry* sizeEntry = Find(trailer, "Size");
    if (!rootEntry || !sizeEntry)
        return QByteArray();
    const auto rootRef = RefValue(data, rootEntry->value);
    const auto size = Unsigned(data, FirstToken(data, sizeEntry->value));
    // The +3 leaves room for the metadata, the profile and perhaps a new Info object, all below
    // the cap.
    if (!rootRef || !size || *size < 1 || *size + 3 >= kMaxObjectNumber)
        return QByteArray();
    // Every recorded object must lie below Size, so the new numbers from Size upward cannot
    // collide with old ones.
    for (auto it = file.entries().cbegin(); it != file.entries().cend(); ++it) {
        if (it.key() >= *size)
            return QByteArray();
    }

    // The catalog, tagged and marked.
    const auto catalog = file.dictObject(*rootRef);
    if (!catalog)
        return QByteArray();
    const Entry* type = Find(*catalog, "Type");
    // The catalog's /Type must be the name Catalog written directly.
    if (!type || NameValue(data, type->value) != QByteArray("Catalog"))
        return QByteArray();
    const Entry* markInfoEntry = Find(*catalog, "MarkInfo");
    const auto markInfo = markInfoEntry ? file.resolveDict(markInfoEntry->value) : std::nullopt;
    const Entry* marked = markInfo ? Find(*markInfo, "Marked") : nullptr;
    // Marked must be written literally as true; a reference or any other value fails.
    if (!marked || Bytes(data, marked->value) != "true")
        return QByteArray();
    QByteArray viewerPreferences;
    // ViewerPreferences must be a direct dictionary. Its entries other than DisplayDocTitle are
    // copied raw into the new one.
    if (const Entry* preferences = Find(*catalog, "ViewerPreferences")) {
        // Kept, with the title shown in place of the file name.
        const auto dict = DictValue(data, preferences->value);
        if (!dict)
            return QByteArray();
        for (const Entry& entry : *dict) {
            if (entry.key != "DisplayDocTitle")
                viewerPreferences +=
                    ' ' + Bytes(data, entry.keySpan) + ' ' + Bytes(data, entry.value);
        }
    }
    const Entry* treeEntry = Find(*catalog, "StructTreeRoot");
    const auto treeRef = treeEntry ? RefValue(data, treeEntry->value) : std::nullopt;
    const auto tree = treeRef ? file.dictObject(*treeRef) : std::nullopt;
    if (!tree)
        return QByteArray();
    const auto figures = FindFigures(file, *treeRef, *tree);
    // Alts are matched to Figures by position, so the counts must be equal.
    if (!figures || figures->size() != std::size_t(facts.figureAlts.size()))
        return QByteArray();

    // What the Info dictionary says, which the XMP must say too.
    Described described;
    described.language = facts.language;
    std::optional<Ref> infoRef;
    Dict info;
    // An Info reference that does not resolve to a dictionary fails. With no Info, info stays
    // empty and a new object is made for it later.
    if (const Entry* infoEntry = Find(trailer, "Info")) {
        infoRef = RefValue(data, infoEntry->value);
        const auto dict = infoRef ? file.dictObject(*infoRef) : std::nullopt;
        if (!dict)
            return QByteArray();
        info = *dict;
    }
    // A missing key leaves out unchanged and succeeds. A present key must be a text string, direct
    // or by reference, that XML can carry.
    const auto text = [&](const char* key, QString* out) {
        const Entry* entry = Find(info, key);
        if (!entry)
            return true;
        const auto resolved = file.resolve(entry->value);
        const auto value = resolved ? TextValue(data, *resolved) : std::nullopt;
        if (!value || !FitsXml(*value))
            return false;
        *out = *value;
        return true;
    };
    // A present date must parse; one that does not fails the whole update rather than being
    // dropped.
    const auto date = [&](const char* key, std::optional<PdfDate>* out) {
        QString value;
        if (!text(key, &value))
            return false;
        if (Find(info, key))
            *out = ParseDate(value);
        return !Find(info, key) || out->has_value();
    };
    if (!text("Title", &described.title) || !text("Creator", &described.creator) ||
        !text("Producer", &described.producer) || !text("Author", &described.author) ||
        !text("Subject", &described.subject) || !text("Keywords", &described.keywords) ||
        !date("CreationDate", &described.created) || !date("ModDate", &described.modified))
        return QByteArray();
    // The facts are what Cairo was told: any other title, creator or date is a mistake.
    const bool hasTitle = Find(info, "Title");
    const bool hasCreator = Find(info, "Creator");
    // The facts must themselves fit XML, since they are written into the XMP.
    if ((hasTitle && described.title != facts.title) ||
        (hasCreator && described.creator != facts.creator) || !FitsXml(facts.title) ||
        !FitsXml(facts.creator))
        return QByteArray();
    described.title = facts.title;
    described.creator = facts.creator;
    // The caller's instant must agree with an existing CreationDate in the fields that date gives;
    // with none, the full instant is written.
    if (facts.created.isValid()) {
        if (described.created && !described.created->matches(facts.created))
            return QByteArray();
        if (!described.created)
            described.created = PdfDate::from(facts.created);
    }

    // New objects after the old ones; the Info dictionary too if there was none.
    const Ref metadataRef{*size, 0};
    const Ref profileRef{*size + 1, 0};
    // With Size 20, the metadata is object 20 and the profile 21; a new Info object would be 22,
    // which makes the new Size 23.
    qint64 newSize = *size + 2;
    if (!infoRef)
        infoRef = Ref{newSize++, 0};

    // Keyed by object number so that objects are written in ascending order, which lets the table
    // group consecutive numbers into subsections.
    std::map<qint64, std::pair<Ref, QByteArray>> objects;
    // emplace refuses a number already added, so two rewrites of one object, such as a Figure that
    // is also the catalog, turn distinct false.
    const auto add = [&](const Ref& ref, const QByteArray& body) {
        return objects.emplace(ref.number, std::make_pair(ref, body)).second;
    };

    QByteArray catalogAdded;
    // The tag holds only ASCII letters, digits and hyphens, so it goes into the literal string
    // with no escaping.
    catalogAdded += "\n   /Lang (" + facts.language.toLatin1() + ')';
    catalogAdded += "\n   /Metadata " + RefText(metadataRef);
    // The output intent's profile is the new profile object, written further below.
    catalogAdded +=
        "\n   /OutputIntents [ << /Type /OutputIntent /S /GTS_PDFA1"
        " /OutputConditionIdentifier (" +
        QByteArray(kSrgbProfileName) + ") /RegistryName (http://www.color.org) /Info (" +
        QByteArray(kSrgbProfileName) + ") /DestOutputProfile " + RefText(profileRef) + " >> ]";
    // DisplayDocTitle true is appended after the copied preferences, replacing any value the file
    // had.
    catalogAdded += "\n   /ViewerPreferences <<" + viewerPreferences + " /DisplayDocTitle true >>";
    bool distinct =
        add(*rootRef,
            Rewritten(data, *catalog, {"Lang", "Metadata", "OutputIntents", "ViewerPreferences"},
                      catalogAdded));
    // Each Figure's old /Alt is dropped and replaced by the alt at the same position.
    for (std::size_t i = 0; i < figures->size(); ++i) {
        const Figure& figure = (*figures)[i];
        distinct =
            distinct &&
            add(figure.ref, Rewritten(data, figure.dict, {"Alt"},
                                      "\n   /Alt " + PdfText(facts.figureAlts.at(qsizetype(i)))));
    }
    QByteArray infoAdded;
    // Title and Creator are added only where Info had none, since an existing one already equals
    // the facts. Dates are always dropped and written back in normalized form.
    if (!hasTitle && !facts.title.isEmpty())
        infoAdded += "\n   /Title " + PdfText(facts.title);
    if (!hasCreator && !facts.creator.isEmpty())
        infoAdded += "\n   /Creator " + PdfText(facts.creator);
    if (described.created)
        infoAdded += "\n   /CreationDate (" + described.created->pdf() + ')';
    if (described.modified)
        infoAdded += "\n   /ModDate (" + described.modified->pdf() + ')';
    distinct =
        distinct && add(*infoRef, Rewritten(data, info, {"CreationDate", "ModDate"}, infoAdded));
    distinct =
        distinct && add(metadataRef, Stream("/Type /Metadata /Subtype /XML", Xmp(described)));
    distinct = distinct && add(profileRef, Stream("/N 3", SrgbIccProfile()));
    if (!distinct)
        return QByteArray();

    // The same /ID as before, or one made from the bytes when there was none.
    QByteArray id;
    // An existing /ID must be an array of two strings, and it is copied exactly as written.
    if (const Entry* idEntry = Find(trailer, "ID")) {
        const auto halves = ArrayValue(data, idEntry->value);
        if (!halves || halves->size() != 2 || !StringBytes(data, (*halves)[0]) ||
            !StringBytes(data, (*halves)[1]))
            return QByteArray();
        id = Bytes(data, idEntry->value);
    } else {
        // Without one, both halves are the MD5 of the original bytes in hex.
        const QByteArray hash = QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
        id = "[ <" + hash + "> <" + hash + "> ]";
    }

    QByteArray out = data;
    // The update starts on a fresh line, so the first "N G obj" begins a line of its own.
    if (!out.endsWith('\n') && !out.endsWith('\r'))
        out += '\n';
    // Each new object's reference paired with its byte offset in out, for the table.
    std::vector<std::pair<Ref, qsizetype>> offsets;
    for (const auto& [number, object] : objects) {
        offsets.emplace_back(object.first, out.size());
        out += Number(number) + ' ' + Number(object.first.generation) + " obj\n" + object.second +
               "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n";
    // Consecutive numbers share a subsection: objects 5, 6, 7 and 12 give "5 3" with three
    // entries, then "12 1" with one.
    for (std::size_t i = 0; i < offsets.size();) {
        std::size_t run = i + 1;
        while (run < offsets.size() &&
               offsets[run].first.number == offsets[run - 1].first.number + 1)
            ++run;
        out += Number(offsets[i].first.number) + ' ' + Number(qint64(run - i)) + '\n';
        // Each entry is 20 bytes: a 10-digit offset, a space, a 5-digit generation and " n " with
        // LF, the format readSection expects.
        for (; i < run; ++i)
            out += QByteArray::number(offsets[i].second).rightJustified(10, '0') + ' ' +
                   QByteArray::number(offsets[i].first.generation).rightJustified(5, '0') + " n \n";
    }
    // /Prev points to the previous newest table so that readers still find the old objects. Size
    // covers the new numbers, and /Root and /Info name the rewritten objects.
    out += "trailer\n<< /Size " + Number(newSize) + "\n   /Root " + RefText(*rootRef) +
           "\n   /Info " + RefText(*infoRef) + "\n   /ID " + id + "\n   /Prev " +
           Number(file.lastXref()) + "\n>>\nstartxref\n" + Number(xref) + "\n%%EOF\n";
    return out;
}

#include "shell/datetext.h"

#include <array>

namespace {

enum class Field { Day, Month, Year };

QString MonthAbbreviation(int month) {
    static const std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QLatin1String(kMonths[std::size_t(month - 1)]);
}

bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// A separator is kept only if it is printable ASCII that reads as neither a
// digit nor a letter; other blanks become one plain blank; the rest (marks,
// letters of the locale's script) is left out.
QString Separator(QChar c) {
    if (c.isSpace())
        return QStringLiteral(" ");
    if (c.unicode() > 0x20 && c.unicode() < 0x7F && !IsAsciiDigit(c) && !IsAsciiLetter(c))
        return QString(c);
    return QString();
}

// The locale's short pattern with the fields written our way, or an empty text
// when the pattern does not hold exactly one day, one month and one year.
QString FromPattern(QDate date, const QString& pattern) {
    QString text;
    int days = 0, months = 0, years = 0;
    bool lastWasNumber = false;
    auto addNumber = [&](int value, int width) {
        // Two numbers side by side would run together.
        if (lastWasNumber)
            text += QLatin1Char(' ');
        text += QString::number(value).rightJustified(width, QLatin1Char('0'));
        lastWasNumber = true;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('\'')) {
            // Quoted literal text; '' is a quote.
            qsizetype end = i + 1;
            while (end < pattern.size() && pattern.at(end) != QLatin1Char('\''))
                ++end;
            for (qsizetype k = i + 1; k < end; ++k) {
                const QString kept = Separator(pattern.at(k));
                text += kept;
                lastWasNumber = lastWasNumber && kept.isEmpty();
            }
            i = end + 1;
            continue;
        }
        if (c == QLatin1Char('d')) {
            // Three or more letters name the weekday, which the date does not need.
            if (run <= 2) {
                addNumber(date.day(), int(run));
                ++days;
            }
        } else if (c == QLatin1Char('M')) {
            text += MonthAbbreviation(date.month());
            lastWasNumber = false;
            ++months;
        } else if (c == QLatin1Char('y')) {
            addNumber(date.year(), 4);
            ++years;
        } else {
            for (qsizetype k = 0; k < run; ++k) {
                const QString kept = Separator(c);
                text += kept;
                lastWasNumber = lastWasNumber && kept.isEmpty();
            }
        }
        i += run;
    }
    if (days != 1 || months != 1 || years != 1)
        return QString();
    return text.trimmed();
}

} // namespace

QString DateText(QDate date, const QLocale& locale) {
    if (!date.isValid() || date.year() < 1000 || date.year() > 9999)
        return QString();
    const QString text = FromPattern(date, locale.dateFormat(QLocale::ShortFormat));
    return text.isEmpty() ? FromPattern(date, QStringLiteral("d MMM yyyy")) : text;
}

QDate ReadDateText(const QString& text) {
    // Split into runs of digits and runs of letters; everything else separates.
    int day = 0, month = 0, year = 0;
    int numbers = 0, words = 0;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        qsizetype end = i + 1;
        if (IsAsciiDigit(c)) {
            while (end < text.size() && IsAsciiDigit(text.at(end)))
                ++end;
            const QString digits = text.mid(i, end - i);
            ++numbers;
            if (digits.size() == 4)
                year = digits.toInt();
            else if (digits.size() <= 2)
                day = digits.toInt();
            else
                return QDate();
        } else if (IsAsciiLetter(c)) {
            while (end < text.size() && IsAsciiLetter(text.at(end)))
                ++end;
            const QString word = text.mid(i, end - i);
            ++words;
            for (int m = 1; m <= 12; ++m) {
                if (word == MonthAbbreviation(m))
                    month = m;
            }
        }
        i = end;
    }
    if (numbers != 2 || words != 1 || day == 0 || month == 0 || year == 0)
        return QDate();
    return QDate(year, month, day);
}

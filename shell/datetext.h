#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The date text the update reminder stores: the locale's short date pattern
// (its order of day, month and year and its separators), written so that it
// reads back as the same date under any locale:
// - the month as its English three-letter abbreviation, never as a number,
//   so day and month cannot be swapped when the locale changes;
// - the year in full, never two digits;
// - ASCII digits and ASCII separators only, so the 8-bit scramble keeps it.
// For example 13 December 2026 is "Dec/13/2026" under en_US, "13.Dec.2026"
// under de_DE and "2026/Dec/13" under ja_JP.
QString DateText(QDate date, const QLocale& locale);

// The date in a text written by DateText under any locale; an invalid date
// when the text is no such date.
QDate ReadDateText(const QString& text);

#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

// The locale whose paper a reading is printed on: the one LC_ALL names, else
// the one LC_PAPER names ("C" and "POSIX" among them), else the system's.
QLocale ReadingPaperLocale();

// Letter where the locale's country prints on it (the United States, Canada,
// Mexico and others of the Americas and the Philippines) or where it measures
// in inches; A4 elsewhere.
QPageSize ReadingPageSize(const QLocale& locale);

// The page size with the margins the reading is laid out for, portrait.
QPageLayout ReadingPageLayout(const QLocale& locale);

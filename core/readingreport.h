#pragma once

#include "core/ascendant.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A reading as it leaves the window: for a script (JSON), a terminal (text)
// or a page. Every form lists the same fields in the same order.
struct ReadingSummary {
    QString name; // trimmed, as the reading keeps it
    int lineCount = 0;
    SignIndex sign = 0;
};

// The reading a name and a count give, as Calculate makes it: the name
// trimmed of blanks, the sign by the ascendant rule. Nothing for a count
// outside the list's 0..11.
std::optional<ReadingSummary> SummarizeReading(const QString& name, int lineCount);

// The count a text gives as the window's list writes it: "4", never "04",
// "+4", " 4" or "4x"; nothing for any other text.
std::optional<int> LineCountFromText(const QString& text);

// "Tavrin reading for NAME", the title of a printed or exported reading.
QString ReadingTitle(const ReadingSummary& reading);
// "4 lines", "1 line", in the chosen language.
QString LineCountText(int lineCount);
// The title with the count and the sign: "... (4 lines): Capricorn".
QString ReadingHeading(const ReadingSummary& reading);

// UTF-8 text: the heading, then each page title followed by its fields, one
// "Caption: value" line each, never wrapped. Names are shown visibly.
QByteArray ReadingAsText(const ReadingSummary& reading);

// One JSON object: name, lines, sign (the English name), and fields, the 27
// fields in order, each with key, page, caption and value.
QByteArray ReadingAsJson(const ReadingSummary& reading);

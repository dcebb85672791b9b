#pragma once

#include "core/readingreport.h"

#include <QString>

// How two ascendants regard each other, read from nothing but the profile
// table's "Compatible With" and "Not Compatible With" lists. The lists are
// not symmetric, so each direction is read on its own.

enum class Regard { Compatible, NotCompatible, Unlisted };

// What both directions together say.
enum class PairSummary { Both, OneWay, Neither, BothNot, Mixed };

// Where the first sign's lists put the second; Unlisted for a sign outside 0..11.
Regard RegardOf(SignIndex from, SignIndex to);

// Both compatible; one compatible and the other silent; both silent; both
// not compatible; anything else.
PairSummary Summarize(Regard firstToSecond, Regard secondToFirst);

// Stable for scripts: "compatible", "notCompatible", "unlisted"; "both",
// "oneWay", "neither", "bothNot", "mixed".
const char* RegardKey(Regard regard);
const char* SummaryKey(PairSummary summary);

// One sentence each, in the chosen language, with the signs' names.
QString RegardText(SignIndex from, SignIndex to, Regard regard);
QString SummaryText(PairSummary summary);

struct ReadingForTwo {
    ReadingSummary first;
    ReadingSummary second;
    Regard firstToSecond = Regard::Unlisted;
    Regard secondToFirst = Regard::Unlisted;
    PairSummary summary = PairSummary::Neither;
};

ReadingForTwo MakeReadingForTwo(const ReadingSummary& first, const ReadingSummary& second);

// "Tavrin reading for A and B", the title of its page.
QString ReadingForTwoTitle(const ReadingForTwo& pair);

// UTF-8 text: a heading line per person, the two directions, the summary,
// then each person's "Love And Domestic Life" under a caption naming them.
QByteArray ReadingForTwoAsText(const ReadingForTwo& pair);

// One JSON object: language, people (name, lines, sign for each), directions
// (from, to, verdict, both ways) and summary; signs are English names and
// verdicts and the summary stable keys.
QByteArray ReadingForTwoAsJson(const ReadingForTwo& pair);

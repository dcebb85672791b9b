#pragma once

#include "core/compatibility.h"
#include "print/pagelayout.h"

// The page of a reading for two, on one sheet: both headings with their
// pictures side by side, how each sign's lists name the other, the summary,
// and each person's love and domestic life. Same fonts and rules as the page
// of one reading.
bool PaintReadingForTwo(const PrintPage::PageCanvas& canvas, const ReadingForTwo& pair);

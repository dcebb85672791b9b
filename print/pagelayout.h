#pragma once

#include "core/readingreport.h"

typedef struct _cairo cairo_t;

namespace PrintPage {

class PageTextContext;
struct PageArea;

// Where a page is drawn: Cairo with its origin at the top left of the area
// inside the margins, the text context of the document, and that area's size.
struct PageCanvas {
    cairo_t* cr;
    const PageTextContext& text;
    const PageArea& area;
};

} // namespace PrintPage

// Draws the reading, tagged in reading order, starting new pages as needed
// (it fits one on any common paper). False if nothing could be drawn (no such
// sign, an area too small).
bool PaintReading(const PrintPage::PageCanvas& canvas, const ReadingSummary& reading);

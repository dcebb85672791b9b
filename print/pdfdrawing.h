#pragma once

#include "print/pagedrawing.h"

// The PDF document of a page: laid out with Pango, drawn on a Cairo PDF
// surface, tagged in reading order, with its title, creator and language.
// Empty if it could not be drawn.
QByteArray DrawReadingPdf(const ReadingSummary& reading, const QPageLayout& layout);
QByteArray DrawReadingForTwoPdf(const ReadingForTwo& pair, const QPageLayout& layout);

// These two, for a program that links the drawing in (the tests, the module).
PageDrawing DirectPageDrawing();

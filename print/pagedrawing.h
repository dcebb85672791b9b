#pragma once

#include "core/compatibility.h"
#include "core/readingreport.h"

#include <QByteArray>
#include <QPageLayout>

// Who draws a reading's PDF. The drawing (Pango, Cairo and the libraries
// they bring) is loaded only when a page is first made, so that no start of
// the window or of the command line pays for it: the program hands the
// loader over here at start, the tests the drawing itself.
struct PageDrawing {
    QByteArray (*reading)(const ReadingSummary&, const QPageLayout&) = nullptr;
    QByteArray (*forTwo)(const ReadingForTwo&, const QPageLayout&) = nullptr;
};

void UsePageDrawing(const PageDrawing& drawing);

// The drawing handed over; empty functions until then.
const PageDrawing& DrawnPdf();

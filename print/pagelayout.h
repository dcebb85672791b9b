#pragma once

#include "core/readingreport.h"

class QPagedPaintDevice;

// Draws the reading onto a device already set up (page size, margins,
// resolution), starting new pages as needed. False if nothing could be drawn
// (no such sign, or the device refused to paint).
bool PaintReading(QPagedPaintDevice& device, const ReadingSummary& reading);

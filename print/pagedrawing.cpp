/*
 * Keeps one process-wide PageDrawing that UsePageDrawing replaces and DrawnPdf reads back.
 */
#include "print/pagedrawing.h"

namespace {

PageDrawing& Current() {
    static PageDrawing drawing;
    return drawing;
}

} // namespace

void UsePageDrawing(const PageDrawing& drawing) {
    Current() = drawing;
}

const PageDrawing& DrawnPdf() {
    return Current();
}

#include "ui/printerchoice.h"

namespace {

PrinterChoice::Sides SidesFrom(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation) {
    switch (duplex) {
    case QPrinter::DuplexLongSide:
        return PrinterChoice::Sides::LongEdge;
    case QPrinter::DuplexShortSide:
        return PrinterChoice::Sides::ShortEdge;
    case QPrinter::DuplexAuto:
        // Turned over as a book is read: along the long edge of an upright
        // page, along the short edge of a sideways one.
        return orientation == QPageLayout::Landscape ? PrinterChoice::Sides::ShortEdge
                                                     : PrinterChoice::Sides::LongEdge;
    case QPrinter::DuplexNone:
        break;
    }
    return PrinterChoice::Sides::OneSided;
}

} // namespace

PrinterChoice ChoiceFrom(const QString& printerName, int copies, QPrinter::DuplexMode duplex,
                         QPageLayout::Orientation orientation, QPrinter::ColorMode colour,
                         const QPageSize& paper) {
    PrinterChoice choice;
    // Qt names a saved set of a queue's options "queue/instance"; the
    // scheduler knows only the queue.
    choice.printer = printerName.section(QLatin1Char('/'), 0, 0);
    choice.copies = qMax(1, copies);
    choice.sides = SidesFrom(duplex, orientation);
    choice.colour = colour == QPrinter::Color;
    choice.media = IppMediaName(paper);
    return choice;
}

PrinterChoice ChoiceFromPrinter(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    return ChoiceFrom(printer.printerName(), printer.copyCount(), printer.duplex(),
                      layout.orientation(), printer.colorMode(), layout.pageSize());
}

#pragma once

#include "print/printersend.h"

#include <QPageLayout>
#include <QPrinter>

// What Qt's print dialog left on its printer, as the scheduler is asked for it.
PrinterChoice ChoiceFromPrinter(const QPrinter& printer);

// The same from the printer's settings one by one, so it can be checked
// without a dialog or a printer.
PrinterChoice ChoiceFrom(const QString& printerName, int copies, QPrinter::DuplexMode duplex,
                         QPageLayout::Orientation orientation, QPrinter::ColorMode colour,
                         const QPageSize& paper);

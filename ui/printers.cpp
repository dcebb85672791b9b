#include "ui/printers.h"

#include <QPrintDialog>
#include <QPrinter>

Printers::Outcome QtPrinters::Print(QWidget* parent, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.title);
    printer.setCreator(job.creator);
    printer.setPageLayout(job.layout);
    QPrintDialog dialog(&printer, parent);
    // One page, maybe two: there is nothing to choose a range from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    if (!printer.isValid() || !job.paint || !job.paint(printer))
        return Outcome::Failed;
    return Outcome::Printed;
}

// The system's print dialog, in a module of its own: Qt's print support is
// loaded only when someone prints, not at every start.
#include "files/safesave.h"
#include "ui/printers.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT int TavrinPrint(QWidget* parent, const PrintJob* job) {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog proposes the document's name, less what follows its last
    // dot, plus ".pdf": given the file name, it proposes exactly that.
    printer.setDocName(job->fileName.isEmpty() ? job->title : job->fileName);
    printer.setCreator(job->creator);
    printer.setPageLayout(job->layout);
    QPrintDialog dialog(&printer, parent);
    // One page, maybe two: there is nothing to choose a range from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return int(Printers::Outcome::Cancelled);
    const QByteArray pdf = job->pdf ? job->pdf(printer.pageLayout()) : QByteArray();
    if (pdf.isEmpty() || printer.outputFileName().isEmpty())
        return int(Printers::Outcome::Failed);
    return SaveFileSafely(printer.outputFileName(), pdf) ? int(Printers::Outcome::Printed)
                                                         : int(Printers::Outcome::Failed);
}

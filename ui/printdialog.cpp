// The system's print dialog, in a module of its own: Qt's print support is
// loaded only when someone prints, not at every start. The page itself is the
// PDF document the program exports; the dialog only chooses where it goes.
#include "files/safesave.h"
#include "print/printersend.h"
#include "ui/printerchoice.h"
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
    // One page: there is nothing to choose a range from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return int(Printers::Outcome::Cancelled);
    // Drawn for the paper the dialog ended with.
    const QByteArray pdf = job->pdf ? job->pdf(printer.pageLayout()) : QByteArray();
    if (pdf.isEmpty())
        return int(Printers::Outcome::Failed);
    const QString path = printer.outputFileName();
    if (!path.isEmpty()) {
        // Print to file writes the document itself, as exporting does.
        if (!SaveFileSafely(path, pdf))
            return int(Printers::Outcome::Failed);
        return int(Printers::Outcome::Printed);
    }
    if (!SendPdfToPrinter(pdf, job->title, ChoiceFromPrinter(printer)))
        return int(Printers::Outcome::Failed);
    return int(Printers::Outcome::Printed);
}

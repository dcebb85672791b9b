/*
 * Prints through a separately built module: TavrinPrint is looked up in the private library
 * folder, then beside the program, and the code it returns is turned into an Outcome.
 */
#include "ui/printers.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using PrintFunction = int (*)(QWidget*, const PrintJob*);

// Beside the program in a build tree; in the private library folder once installed.
PrintFunction LoadPrintModule() {
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& folder :
         {here + QLatin1String("/" TAVRIN_PRIVATE_LIBDIR_FROM_BINDIR), here}) {
        QLibrary module(folder + QLatin1String("/" TAVRIN_PRINT_MODULE));
        if (auto print = reinterpret_cast<PrintFunction>(module.resolve("TavrinPrint")))
            return print;
    }
    return nullptr;
}

} // namespace

Printers::Outcome QtPrinters::Print(QWidget* parent, const PrintJob& job) {
    // Resolved once, on the first print; if neither folder has it, every print fails.
    static const PrintFunction print = LoadPrintModule();
    if (!print)
        return Outcome::Failed;
    const int outcome = print(parent, &job);
    // Any other returned code counts as Failed.
    if (outcome == int(Outcome::Printed) || outcome == int(Outcome::Cancelled))
        return Outcome(outcome);
    return Outcome::Failed;
}

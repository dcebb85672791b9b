#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

#include <QByteArray>

class QWidget;

// What is to be printed: a name for the print queue, the page it is laid out
// for (the dialog may still change it), and the document itself.
struct PrintJob {
    QString title;
    // The name the dialog's print to file proposes, as the export dialog does.
    QString fileName;
    // Who made it, for a printer that writes a document (print to PDF).
    QString creator;
    QPageLayout layout;
    // The whole PDF laid out for the page the dialog ended with: the same
    // document an export writes. Empty if it could not be drawn.
    std::function<QByteArray(const QPageLayout&)> pdf;
};

// The system's printers, behind an interface so tests never open the modal
// print dialog.
class Printers {
public:
    enum class Outcome { Printed, Cancelled, Failed };
    virtual ~Printers() = default;
    // Asks where and how to print, then prints.
    virtual Outcome Print(QWidget* parent, const PrintJob& job) = 0;
};

// Qt's print dialog and printer, made only when something is printed.
class QtPrinters : public Printers {
public:
    Outcome Print(QWidget* parent, const PrintJob& job) override;
};

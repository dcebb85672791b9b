#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

// A finished PDF document sent to a print queue through the system's print
// scheduler (CUPS), exactly as the program exports it: the page is drawn once,
// and what the printer gets is that very document.

// What the print dialog chose, in the scheduler's own terms.
struct PrinterChoice {
    QString printer; // the queue name
    int copies = 1;
    enum class Sides { OneSided, LongEdge, ShortEdge } sides = Sides::OneSided;
    bool colour = true;
    // The IPP media name, e.g. "iso_a4_210x297mm"; empty leaves the printer's default.
    QString media;
};

struct SendResult {
    bool sent = false;
    QString reason; // why not, in the scheduler's own words
    int job = 0;    // the scheduler's job number once sent
    explicit operator bool() const { return sent; }
};

// Sends the PDF as one job named after the title. The scheduler is the one
// the system (or the CUPS_SERVER environment variable) names.
SendResult SendPdfToPrinter(const QByteArray& pdf, const QString& title,
                            const PrinterChoice& choice);

// The IPP media name of a paper size ("iso_a4_210x297mm", "na_letter_8.5x11in");
// a size no standard names gets a custom name with its measures. Empty for an
// invalid size.
QString IppMediaName(const QPageSize& size);

// The title as a job name: IPP names hold at most 255 bytes of UTF-8, so a
// longer one is cut there, never inside a character.
QByteArray IppJobName(const QString& title);

#pragma once

#include "files/safesave.h"
#include "tests/webfakes.h"
#include "ui/dialogs.h"
#include "ui/printers.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

// Records every message box, answers from a queue (the default button when
// empty) and can run a step while the box is up.
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString text;
        Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        // Whether any window was on screen when the box came up.
        bool windowVisible;
    };
    QMessageBox::StandardButton Show(QWidget*, const QString& text, Icon icon,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton) override {
        bool windowVisible = false;
        for (QWidget* window : QApplication::topLevelWidgets())
            windowVisible = windowVisible || window->isVisible();
        shown.push_back({text, icon, buttons, defaultButton, windowVisible});
        if (whileShown)
            whileShown();
        if (answers.empty())
            return defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : defaultButton;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QStringList texts() const {
        QStringList list;
        for (const Shown& s : shown)
            list << s.text;
        return list;
    }
    std::vector<Shown> shown;
    std::deque<QMessageBox::StandardButton> answers;
    std::function<void()> whileShown;
};

// Answers each file dialog with the next queued path ("" cancels). As the
// real dialog does, a save answer carries the default suffix.
class FakeFileDialogs : public FileDialogs {
public:
    QString Ask(QWidget*, const FileDialogRequest& request) override {
        requests.push_back(request);
        if (whileAsked)
            whileAsked();
        if (answers.empty())
            return QString();
        const QString answer = answers.front();
        answers.pop_front();
        if (request.mode == FileDialogRequest::Mode::Save && !request.defaultSuffix.isEmpty())
            return WithSuffix(answer, QLatin1Char('.') + request.defaultSuffix);
        return answer;
    }
    std::vector<FileDialogRequest> requests;
    std::deque<QString> answers;
    // Runs while the dialog is up, before it answers.
    std::function<void()> whileAsked;
};

// Stands in for the print dialog and the printer: records each job and, when
// told to print, draws it onto a PDF kept in memory, as a printer set up like
// the job's page would receive it.
class FakePrinters : public Printers {
public:
    Outcome Print(QWidget*, const PrintJob& job) override {
        jobs.push_back(job);
        if (answer != Outcome::Printed)
            return answer;
        printed.clear();
        QBuffer buffer(&printed);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter printer(&buffer);
        printer.setPageLayout(job.layout);
        return job.paint && job.paint(printer) ? Outcome::Printed : Outcome::Failed;
    }
    std::vector<PrintJob> jobs;
    // Cancelled stands for the user closing the dialog.
    Outcome answer = Outcome::Printed;
    // The pages of the last job printed.
    QByteArray printed;
};

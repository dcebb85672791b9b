#pragma once

#include "core/random.h"
#include "files/safesave.h"
#include "ui/dialogs.h"
#include "ui/printers.h"
#include "ui/windowplacement.h"
#include "web/weblinks.h"

#include <QApplication>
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
// told to print, keeps the document the printer would receive, drawn for the
// job's page as a dialog left unchanged would ask.
class FakePrinters : public Printers {
public:
    Outcome Print(QWidget*, const PrintJob& job) override {
        jobs.push_back(job);
        if (answer != Outcome::Printed)
            return answer;
        printed = job.pdf ? job.pdf(job.layout) : QByteArray();
        return printed.isEmpty() ? Outcome::Failed : Outcome::Printed;
    }
    std::vector<PrintJob> jobs;
    // Cancelled stands for the user closing the dialog.
    Outcome answer = Outcome::Printed;
    // The pages of the last job printed.
    QByteArray printed;
};

// Records every address handed to the browser.
class RecordingBrowser : public BrowserOpener {
public:
    void OpenAddress(const QString& address) override { opened << address; }
    QStringList opened;
};

// The refer-a-friend page with the five query values as they should be written.
inline QString ExpectedReferralAddress(const char* taf1, const char* taf2, const char* taf3,
                                       const char* taf4, const char* taf5) {
    return HomeSiteAddress() + QLatin1String("/refer-a-friend.php?taf1=") + QLatin1String(taf1) +
           QLatin1String("&taf2=") + QLatin1String(taf2) + QLatin1String("&taf3=") +
           QLatin1String(taf3) + QLatin1String("&taf4=") + QLatin1String(taf4) +
           QLatin1String("&taf5=") + QLatin1String(taf5) + QLatin1String("&taf6=") +
           ProductSiteAddress() + QLatin1Char('/');
}

// Hands out queued whole numbers (the lowest allowed when empty) and queued
// unit draws (0 when empty); records the seeds and the ranges asked for.
class FakeRandomSource : public RandomSource {
public:
    void Seed(quint64 value) override { seeds.push_back(value); }
    int Draw(int low, int high) override {
        ranges.push_back({low, high});
        if (draws.empty())
            return low;
        const int value = draws.front();
        draws.pop_front();
        return value;
    }
    float NextUnit() override {
        ++unitCalls;
        if (units.empty())
            return 0.0f;
        const float value = units.front();
        units.pop_front();
        return value;
    }
    std::vector<quint64> seeds;
    std::vector<std::pair<int, int>> ranges;
    std::deque<int> draws;
    std::deque<float> units;
    int unitCalls = 0;
};

// Shows windows the ordinary way, so tests can give them the focus, and counts them.
class FakePlacement : public WindowPlacement {
public:
    void ShowOnTopWithoutActivating(QWidget& window) override {
        ++shown;
        window.show();
    }
    int shown = 0;
};

/*
 * Test doubles for the message box, file dialog and browser services. Each records what it was
 * asked in a public member. The two answering fakes reply from a queue that the test fills
 * beforehand, taking answers from the front. When a queue runs dry, message boxes fall back to the
 * caller's default button and file dialogs return an empty path, so an unqueued call still returns
 * at once.
 */
#pragma once

#include "dialogs.h"
#include "weblinks.h"

#include <QStringList>

#include <deque>

// Records every message and answers from a queue (OK when empty).
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString text;
        Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    QMessageBox::StandardButton Show(QWidget*, const QString& text, Icon icon,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton) override {
        shown.push_back({text, icon, buttons});
        // With no queued answer, a NoButton default becomes Ok and any other default is returned
        // as given, e.g. Yes|No with default No returns No.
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
};

// Answers each file dialog with the next queued path ("" cancels).
class FakeFileDialogs : public FileDialogs {
public:
    QString Ask(QWidget*, const FileDialogRequest& request) override {
        requests.push_back(request);
        if (answers.empty())
            return QString();
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<FileDialogRequest> requests;
    std::deque<QString> answers;
};

class RecordingBrowser : public BrowserOpener {
public:
    void OpenAddress(const QString& address) override { opened << address; }
    QStringList opened;
};

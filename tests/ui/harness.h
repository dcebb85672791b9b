#pragma once

#include "core/reading.h"
#include "ui/dialogs.h"
#include "ui/frmMain.h"
#include "web/weblinks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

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

// One main window with every outside service replaced.
struct MainWindowHarness {
    FakeMessageBoxes messages;
    FakeFileDialogs files;
    RecordingBrowser browser;
    WebLinks web{browser};
    Reading reading;
    int aboutShown = 0;
    int unloads = 0;
    frmMain form{reading,
                 MainWindowServices{messages, files, web, [this](QWidget*) { ++aboutShown; },
                                    [this] { ++unloads; }}};

    void calculate(const QString& name, int count) {
        form.txtName->setText(name);
        form.cboLines->setCurrentIndex(count);
        form.cmdCalculate_Click();
    }
    void save(const QString& path) {
        files.answers.push_back(path);
        form.cmdSave_Click();
    }
    void open(const QString& path) {
        files.answers.push_back(path);
        form.cmdOpen_Click();
    }
    // A control of the window by its name ("txtName", "lblResult_3").
    template <typename T = QWidget> T* child(const QString& name) const {
        return form.findChild<T*>(name);
    }
    QString result(int field) const { return form.lblResult[std::size_t(field)]->text(); }
};

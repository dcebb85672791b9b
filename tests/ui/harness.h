#pragma once

#include "core/reading.h"
#include "print/pdfdrawing.h"
#include "tests/fakes.h"
#include "ui/dialogs.h"
#include "ui/frmMain.h"
#include "ui/inputpanel.h"
#include "ui/resultpanel.h"
#include "ui/tabstrip.h"
#include "web/weblinks.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QStringList>

#include <deque>

// One main window with every outside service replaced.
struct MainWindowHarness {
    // Pages drawn in the test itself, as the program's module draws them.
    const bool drawn = (UsePageDrawing(DirectPageDrawing()), true);
    FakeMessageBoxes messages;
    FakeFileDialogs files;
    FakePrinters printers;
    RecordingBrowser browser;
    WebLinks web{browser};
    Reading reading;
    int aboutShown = 0;
    int unloads = 0;
    // Modal dialogs are shown without waiting, to be driven by the test.
    QDialog* modal = nullptr;
    frmMain form{reading,
                 MainWindowServices{messages, files, printers, web,
                                    [this](QWidget*) { ++aboutShown; }, [this] { ++unloads; },
                                    [this](QDialog& dialog) {
                                        modal = &dialog;
                                        dialog.show();
                                    },
                                    [this](const QString& code) {
                                        keptLanguages << code;
                                        if (keepLanguage)
                                            keepLanguage(code);
                                    }}};
    // What the Language menu asked to keep, in order; and where it goes on to.
    QStringList keptLanguages;
    std::function<void(const QString& code)> keepLanguage;

    // Controls are reached by their names, as a screen reader or a user would.
    template <typename T = QWidget> T* child(const QString& name) const {
        // The result panel is built on first need; its controls count as there.
        const_cast<frmMain&>(form).Results();
        T* found = form.findChild<T*>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }
    template <typename T = QWidget> T* child(const char* name, int index) const {
        return child<T>(QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index));
    }
    QLineEdit* txtName() const { return child<QLineEdit>(QStringLiteral("txtName")); }
    QComboBox* cboLines() const { return child<QComboBox>(QStringLiteral("cboLines")); }
    QPushButton* button(const char* name) const {
        return child<QPushButton>(QString::fromLatin1(name));
    }
    QAction* action(const char* name) const { return child<QAction>(QString::fromLatin1(name)); }
    TabStrip* TS() const { return child<TabStrip>(QStringLiteral("TS")); }
    InputPanel* Frame1() const { return child<InputPanel>(QStringLiteral("Frame1")); }
    ResultPanel* Frame2() const { return child<ResultPanel>(QStringLiteral("Frame2")); }
    QLabel* lblResult(int k) const { return child<QLabel>("lblResult", k); }
    QLabel* lblLabels(int k) const { return child<QLabel>("lblLabels", k); }
    QFrame* fraDisplay(int k) const { return child<QFrame>("fraDisplay", k); }
    QLabel* picSunSign() const { return child<QLabel>(QStringLiteral("picSunSign")); }
    int FrontPage() const { return Frame2()->FrontPage(); }

    void Calculate(const QString& name, int count) {
        txtName()->setText(name);
        cboLines()->setCurrentIndex(count);
        form.cmdCalculate_Click();
    }
    void Save(const QString& path) {
        files.answers.push_back(path);
        form.cmdSave_Click();
    }
    void Open(const QString& path) {
        files.answers.push_back(path);
        form.cmdOpen_Click();
    }
    QString Result(int field) const { return lblResult(field)->text(); }
};

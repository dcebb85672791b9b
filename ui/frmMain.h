#pragma once

#include "core/readingreport.h"
#include "files/safesave.h"
#include "ui/modTavrin.h"

#include <QMainWindow>

#include <functional>

class FileDialogs;
class InputPanel;
class LinkLabel;
class MessageBoxes;
class Printers;
struct PrintJob;
class QAction;
class QDialog;
class QGroupBox;
class QMenu;
class Reading;
class WebLinks;
class frmReadingForTwo;

// What the main window needs from the rest of the program.
struct MainWindowServices {
    MessageBoxes& messages;
    FileDialogs& files;
    Printers& printers;
    WebLinks& web;
    // Shows the about box modally.
    std::function<void(QWidget* parent)> showAbout;
    // Runs when the window is closed (by its close box, "Exit" or otherwise).
    std::function<void()> onUnload;
    // Shows one of the window's own dialogs modally (the reading for two).
    std::function<void(QDialog& dialog)> showModal;
    // Keeps the language chosen in the Language menu for the next start: its
    // code, or the empty text for the desktop's language.
    std::function<void(const QString& code)> keepLanguage;
};

// The main window: the input and result panels sharing one place, the menus
// and the promotional labels. Each handler is named after its control and
// event (cmdCalculate_Click), so it is found from the object name; the work
// of each panel lives in the panel.
class frmMain : public QMainWindow, public ReadingDisplay {
    Q_OBJECT
public:
    enum class Panel { Input, Results };
    // The two offers of the promotional strip share one place; one is in front.
    enum class BrandOffer { CoBrand, FullBrand };

    frmMain(Reading& reading, MainWindowServices services, QWidget* parent = nullptr);

    // Handlers, public so that the program and its tests drive them directly.
    void Form_Load();
    // Sets keyAscii to 0 to swallow the character.
    void txtName_KeyPress(int& keyAscii);
    bool ValidateInput();
    void cmdCalculate_Click();
    void cmdBack_Click();
    void cmdOpen_Click();
    void cmdSave_Click();
    // The File menu's print and PDF commands for the reading on the result panel.
    void mnuPrint_Click();
    void mnuExportPdf_Click();
    // The File menu's reading for two, with the shown reading as its first person.
    void mnuReadingForTwo_Click();
    void TS_Click();
    void Label8_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

    // Opens a reading file as the Open command does once a file is chosen:
    // the same checks, messages and result. The path is in the system's own
    // bytes, as a file name need not be text.
    void OpenReading(const QByteArray& localPath);

    void BringOfferToFront(BrandOffer offer);
    BrandOffer FrontOffer() const;

    // Shows one of the two panels (which share one rectangle) and hides the other.
    void RaisePanel(Panel panel);
    Panel FrontPanel() const;

    // The result panel is built the first time it is needed, not at start.
    ResultPanel& Results() override;
    // The reading for two is built the first time it is asked for, then kept.
    frmReadingForTwo& ReadingForTwoDialog();
    void RaiseResults() override { RaisePanel(Panel::Results); }

    // The Language menu's command: puts the language in use in every open
    // window and keeps it; the empty text follows the desktop.
    void mnuLanguage_Click(const QString& code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void BuildLanguageMenu();
    // Every text the window shows itself, in the language in use; the
    // constructor calls it, and so does each change of language.
    void RetranslateUi();
    LinkLabel* OfferLabel(BrandOffer offer) const;
    void PlaceOffer(BrandOffer offer);
    void ShowOffer(BrandOffer offer);
    // Checks the Language menu's entry for the language in use.
    void CheckLanguageInUse();
    void BuildBrandStrip(QWidget* client);
    // The reading on the result panel, with the count from the line-count list.
    ReadingSummary ShownReading() const;
    // A page to the printer or to a PDF file chosen in the save dialog, with
    // the messages of a failure.
    void PrintPage(QWidget* parent, const PrintJob& job);
    void ExportPage(QWidget* parent, const QString& proposedName,
                    const std::function<SaveResult(const QString& path)>& write);

    Reading& m_reading;
    MainWindowServices m_services;

    QWidget* m_client = nullptr;
    LinkLabel* m_forum = nullptr;
    InputPanel* m_input = nullptr;
    ResultPanel* m_results = nullptr;
    LinkLabel* m_cobrand = nullptr;
    LinkLabel* m_fullBrand = nullptr;
    QMenu* m_file = nullptr;
    QMenu* m_help = nullptr;
    QMenu* m_language = nullptr;
    QAction* m_calculate = nullptr;
    QAction* m_forTwo = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_online = nullptr;
    QAction* m_visit = nullptr;
    QAction* m_update = nullptr;
    QAction* m_about = nullptr;
    QAction* m_donate = nullptr;
    QAction* m_system = nullptr;
    // Enabled only while a reading is shown.
    QAction* m_print = nullptr;
    QAction* m_exportPdf = nullptr;
    frmReadingForTwo* m_readingForTwo = nullptr;
};

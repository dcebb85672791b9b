#pragma once

#include "ui/signimages.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class FileDialogs;
class LinkLabel;
class MessageBoxes;
class Reading;
class TabStrip;
class WebLinks;

// What the main window needs from the rest of the program.
struct MainWindowServices {
    MessageBoxes& messages;
    FileDialogs& files;
    WebLinks& web;
    // Shows the about box modally; empty until the about box exists.
    std::function<void(QWidget* parent)> showAbout;
    // Runs when the window is closed (by its close box, "Exit" or otherwise).
    std::function<void()> onUnload;
};

// The main window: input panel, result panel, menus and promotional labels.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kResultCount = 27;
    static constexpr int kPageCount = 7;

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
    void TS_Click();
    void Label8_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

    // The two offers of the promotional strip share one place; one is in front.
    enum class BrandOffer { CoBrand, FullBrand };
    void BringOfferToFront(BrandOffer offer);
    BrandOffer FrontOffer() const;

    // Opens a reading file as the Open command does once a file is chosen:
    // the same checks, messages and result.
    void OpenReading(const QString& path);

    // Shows one of the two panels (which share one rectangle) and hides the other.
    void RaisePanel(QGroupBox* panel);
    // Shows one result page over the others.
    void RaisePage(int page);
    // The panel and the page in front.
    QGroupBox* FrontPanel() const;
    int FrontPage() const;

    // Input panel
    LinkLabel* Label8 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 3> lblLabel{};
    QPushButton* cmdOpen = nullptr;
    QLineEdit* txtName = nullptr;
    QComboBox* cboLines = nullptr;
    QPushButton* cmdCalculate = nullptr;

    // Result panel
    QGroupBox* Frame2 = nullptr;
    TabStrip* TS = nullptr;
    std::array<QFrame*, kPageCount> fraDisplay{};
    std::array<QLabel*, kResultCount> lblLabels{};
    std::array<QLabel*, kResultCount> lblResult{};
    QLabel* picSunSign = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdBack = nullptr;
    SignImageList IMG;

    // Promotional strip
    QGroupBox* fraFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;
    LinkLabel* lblFullBrand = nullptr;

    // Menus
    QMenu* mnuFile = nullptr;
    QAction* mnuCalculate = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuOnline = nullptr;
    QAction* mnuVisit = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuDonate = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildInputPanel(QWidget* client);
    void buildResultPanel(QWidget* client);
    void buildBrandStrip(QWidget* client);

    Reading& m_reading;
    MainWindowServices m_services;
};

#pragma once

#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;
class WebLinks;

// The about box: product, version, what it does, and two links. Build a new
// one for every opening; it keeps nothing between openings.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(WebLinks& web, QWidget* parent = nullptr);

    // Handlers, public so that tests drive them directly.
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCobrand_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every text of the box in the language in use.
    void RetranslateUi();

    WebLinks& m_web;
    QPushButton* m_cmdOK = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_offer = nullptr;
    LinkLabel* m_homePage = nullptr;
    LinkLabel* m_cobrand = nullptr;
};

// Shows a fresh about box modally and returns once it is closed.
void ShowAboutBox(QWidget* parent, WebLinks& web);

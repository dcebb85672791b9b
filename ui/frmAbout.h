#pragma once

#include <QDialog>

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

private:
    WebLinks& m_web;
    QPushButton* m_cmdOK = nullptr;
};

// Shows a fresh about box modally and returns once it is closed.
void ShowAboutBox(QWidget* parent, WebLinks& web);

#pragma once

#include <QWidget>

#include <functional>

class MessageBoxes;
class RandomSource;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class WebLinks;
class WindowPlacement;
enum class ReferralField;

// What the exit screen needs from the rest of the program.
struct ExitScreenServices {
    MessageBoxes& messages;
    WebLinks& web;
    RandomSource& random;
    WindowPlacement& placement;
    // Ends the program; run once when the screen closes in any way.
    std::function<void()> endApplication;
};

// The four texts the exit screen picks from, index 0 to 3.
constexpr int kExitPromoCount = 4;
QString ExitPromoText(int index);

// The exit screen: an invitation to the maker's site and the refer-a-friend
// panel. Its promotional text is picked once, when it is built.
class frmExitScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmExitScreen(ExitScreenServices services, QWidget* parent = nullptr);

    // Shows the screen without waiting, on top, without taking the focus.
    void ShowModeless();

    // Handlers, public so that tests drive them directly.
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdSubmit_Click();
    void cmdClose_Click();
    // Placeholder handling: focus empties a field that shows its placeholder,
    // leaving a blank field puts the placeholder back.
    void txtName_GotFocus();
    void txtEmail_GotFocus();
    void txtFriendName_GotFocus();
    void txtFriendEmail_GotFocus();
    void txtMessage_GotFocus();
    void txtName_LostFocus();
    void txtEmail_LostFocus();
    void txtFriendName_LostFocus();
    void txtFriendEmail_LostFocus();
    void txtMessage_LostFocus();
    // Set keyAscii to 0 to discard the key.
    void txtEmail_KeyPress(int& keyAscii);
    void txtFriendEmail_KeyPress(int& keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void RefuseSpace(int& keyAscii, QWidget* field);
    // Placeholder handling, the same for each of the five fields.
    void Field_GotFocus(ReferralField field);
    void Field_LostFocus(ReferralField field);
    QString FieldText(ReferralField field) const;
    void SetFieldText(ReferralField field, const QString& text);
    QWidget* FieldWidget(ReferralField field) const;

    ExitScreenServices m_services;
    bool m_ending = false;

    QLabel* m_Label2 = nullptr;
    QCheckBox* m_Check1 = nullptr;
    QLineEdit* m_txtName = nullptr;
    QLineEdit* m_txtEmail = nullptr;
    QLineEdit* m_txtFriendName = nullptr;
    QLineEdit* m_txtFriendEmail = nullptr;
    QPlainTextEdit* m_txtMessage = nullptr;
};

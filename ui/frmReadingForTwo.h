#pragma once

#include "core/compatibility.h"
#include "ui/signimages.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class MessageBoxes;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the reading for two needs from outside: its messages, and how its
// page is printed and exported (the main window's own commands).
struct ReadingForTwoServices {
    MessageBoxes& messages;
    std::function<void(QWidget* parent, const ReadingForTwo& pair)> print;
    std::function<void(QWidget* parent, const ReadingForTwo& pair)> exportPdf;
};

// A reading for two: each person's name and line count as the main window
// takes them, and how their ascendants' profile lists regard each other.
class frmReadingForTwo : public QDialog {
    Q_OBJECT
public:
    explicit frmReadingForTwo(ReadingForTwoServices services, QWidget* parent = nullptr);

    // Starts afresh: the first row holds the shown reading, if any; nothing is read yet.
    void Prepare(const std::optional<ReadingSummary>& shown);

    // Handlers, public so that tests drive them directly.
    void txtName_KeyPress(int& keyAscii, int person);
    void cmdRead_Click();
    void cmdPrint_Click();
    void cmdExport_Click();

    // The pair last read, if the inputs have not changed since.
    std::optional<ReadingForTwo> Shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PersonRow {
        QLineEdit* name = nullptr;
        QComboBox* lines = nullptr;
        QLabel* picture = nullptr;
        QLabel* heading = nullptr;
        QLabel* loveCaption = nullptr;
        QLabel* love = nullptr;
        QLabel* who = nullptr;
        QLabel* nameCaption = nullptr;
        QLabel* linesCaption = nullptr;
    };
    void BuildPerson(int person, QWidget* inputs, QWidget* results);
    void ShowPair(const ReadingForTwo& pair);
    void ClearResult();
    // Every text of the dialog in the language in use, a shown reading's too.
    void RetranslateUi();

    ReadingForTwoServices m_services;
    std::array<PersonRow, 2> m_people;
    QWidget* m_results = nullptr;
    std::array<QLabel*, 2> m_directions{};
    QLabel* m_summary = nullptr;
    QPushButton* m_read = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_title = nullptr;
    QGroupBox* m_peopleFrame = nullptr;
    SignImageList m_images;
    std::optional<ReadingForTwo> m_shown;
};

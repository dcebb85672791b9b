#pragma once

#include <QGroupBox>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The input panel: the person's name, the line count, Calculate and Open.
class InputPanel : public QGroupBox {
    Q_OBJECT
public:
    // Gets each typed 8-bit code; setting it to 0 swallows the key.
    using KeyFilter = std::function<void(int& keyAscii)>;

    explicit InputPanel(QWidget* parent = nullptr);

    void SetKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }

    // The line counts "0" to "11", "0" selected.
    void FillLineCounts();
    QString NameText() const;
    void SetNameText(const QString& text);
    QString LineCountText() const;
    // Selects the entry with exactly this text; false (and no change) if none has it.
    bool SelectLineCount(const QString& text);
    void FocusName();
    QWidget* FirstControl() const;

signals:
    void CalculateClicked();
    void OpenClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every text of the panel in the language in use.
    void RetranslateUi();

    QLabel* m_intro = nullptr;
    QLabel* m_nameCaption = nullptr;
    QLabel* m_prompt = nullptr;
    QPushButton* m_open = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_lines = nullptr;
    QPushButton* m_calculate = nullptr;
    KeyFilter m_keyFilter;
};

#pragma once

#include <QStringList>
#include <QWidget>

// A tab strip that wraps its tabs into rows, so long captions fit a narrow
// window. It only draws the tabs; the pages are separate widgets.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    TabStrip(const QStringList& captions, int rows, QWidget* parent = nullptr);

    int Count() const { return int(m_captions.size()); }
    QString Caption(int index) const { return m_captions.value(index); }
    // New captions for the same tabs, as a change of language brings.
    void SetCaptions(const QStringList& captions);
    int SelectedIndex() const { return m_selected; }
    // Selects without emitting clicked(); the program's own changes are not clicks.
    void SetSelectedIndex(int index);
    QRect TabRect(int index) const;
    // Selects a tab as the user does, emitting clicked().
    void PickTab(int index);

signals:
    // The user picked a tab (by mouse or keyboard); it is already selected.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int TabsInRow(int row) const;

    QStringList m_captions;
    int m_rows;
    int m_selected = 0;
};

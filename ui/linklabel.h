#pragma once

#include <QLabel>

// A label that acts as a link: underlined, hand pointer, clicked() on release.
// Given a focus policy it also answers Space and Enter and shows a focus frame.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

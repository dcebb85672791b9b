/*
 * Lays out, paints and handles input for a multi-row tab strip. TabRect is the single source of
 * geometry: painting, mouse hit-testing and the accessibility interface all ask it, so a layout
 * change there moves all three together. Program selections go through SetSelectedIndex, which
 * only repaints. User picks go through PickTab, which also raises accessibility events and emits
 * clicked().
 */
#include "ui/tabstrip.h"
#include "ui/applook.h"
#include "ui/tabstripaccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

constexpr int kBodyLine = 2; // the page edge under the tabs

QColor TabFace(bool selected) {
    return selected ? Theme::Panel() : QColor(70, 38, 24);
}
QColor TabEdge() {
    return QColor(176, 132, 84);
}

} // namespace

TabStrip::TabStrip(const QStringList& captions, int rows, QWidget* parent)
    : QWidget(parent), m_captions(captions), m_rows(qMax(1, rows)) {
    setFocusPolicy(Qt::StrongFocus);
    // The function-local static runs the lambda once, so the factory is installed on the first
    // strip built and never again.
    static const bool accessible = [] {
        QAccessible::installFactory(TabStripAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
}

void TabStrip::SetCaptions(const QStringList& captions) {
    m_captions = captions;
    update();
}

void TabStrip::SetSelectedIndex(int index) {
    if (index < 0 || index >= Count() || index == m_selected)
        return;
    m_selected = index;
    update();
}

int TabStrip::TabsInRow(int row) const {
    // Tabs per row rounds up, so 7 tabs in 2 rows gives 4. Row 0 then holds 4 and row 1 holds 3,
    // and qBound turns a row past the end (7 - 8 = -1) into 0.
    const int perRow = (Count() + m_rows - 1) / m_rows;
    return qBound(0, Count() - row * perRow, perRow);
}

QRect TabStrip::TabRect(int index) const {
    if (index < 0 || index >= Count())
        return QRect();
    const int perRow = (Count() + m_rows - 1) / m_rows;
    const int row = index / perRow;
    const int column = index % perRow;
    // The bottom kBodyLine pixels are kept for the page edge that paintEvent draws.
    const int rowHeight = (height() - kBodyLine) / m_rows;
    // Each row shares the full width; tabs take width in proportion to their
    // captions so that long captions never get cut.
    const QFontMetrics fm(font());
    int total = 0;
    for (int i = row * perRow; i < row * perRow + TabsInRow(row); ++i)
        total += fm.horizontalAdvance(m_captions.at(i)) + 16;
    int x = 0;
    for (int i = row * perRow; i < index; ++i)
        x += (fm.horizontalAdvance(m_captions.at(i)) + 16) * width() / qMax(1, total);
    int w = (fm.horizontalAdvance(m_captions.at(index)) + 16) * width() / qMax(1, total);
    // The last tab of a row takes whatever width remains, so integer division never leaves a gap
    // at the right edge.
    if (column == TabsInRow(row) - 1)
        w = width() - x;
    // The row holding the selected tab sits next to the page, as on any
    // multi-row tab strip; the other rows keep their order above it.
    const int selectedRow = m_selected / perRow;
    // With 3 rows and the selected tab in row 0, row 0 is shown at the bottom (2), row 1 moves up
    // to 0 and row 2 to 1.
    const int shownRow = row == selectedRow ? m_rows - 1 : (row < selectedRow ? row : row - 1);
    return QRect(x, shownRow * rowHeight, w, rowHeight);
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int bodyTop = height() - kBodyLine;
    p.fillRect(QRect(0, bodyTop, width(), kBodyLine), Theme::Panel());
    p.setPen(TabEdge());
    p.drawLine(0, bodyTop, width() - 1, bodyTop);

    for (int i = 0; i < Count(); ++i) {
        const bool selected = i == m_selected;
        // Unselected tabs start 2 pixels lower, so the selected one stands taller. The 1-pixel
        // side insets leave a gap between neighbours.
        QRect r = TabRect(i).adjusted(1, selected ? 0 : 2, -1, 0);
        if (selected)
            r.setBottom(TabRect(i).bottom() + 1); // open into the page below
        p.fillRect(r.adjusted(1, 1, -1, 0), TabFace(selected));
        p.setPen(TabEdge());
        p.drawLine(r.topLeft() + QPoint(1, 0), r.topRight() - QPoint(1, 0));
        p.drawLine(r.topLeft() + QPoint(0, 1), r.bottomLeft());
        p.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
        p.setPen(selected ? Theme::Text() : QColor(230, 215, 200));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_captions.at(i));
        // The focus frame goes only on the selected tab, since the arrow keys move the selection
        // itself.
        if (selected && hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = r.adjusted(3, 3, -3, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
        }
    }
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < Count(); ++i) {
        if (TabRect(i).contains(event->position().toPoint())) {
            PickTab(i);
            return;
        }
    }
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (m_selected > 0)
            PickTab(m_selected - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (m_selected + 1 < Count())
            PickTab(m_selected + 1);
        break;
    case Qt::Key_Home:
        PickTab(0);
        break;
    case Qt::Key_End:
        PickTab(Count() - 1);
        break;
    // Other keys go to QWidget, which ignores them so the parent can handle them.
    default:
        QWidget::keyPressEvent(event);
    }
}

void TabStrip::PickTab(int index) {
    if (index < 0 || index >= Count())
        return;
    SetSelectedIndex(index);
    // The focus event is sent only while the strip has focus, so a screen reader follows the new
    // tab without focus being reported for a strip that lacks it.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(this, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    emit clicked();
}

/*
 * Exposes a TabStrip to accessibility clients as a page tab list with one page tab per caption.
 * The list creates each tab's interface the first time a client asks for it, registers it with
 * Qt's accessibility cache and keeps only its id, which the destructor deletes. A tab reads its
 * caption, bounds, selection and focus from the strip at call time. Its press action goes through
 * PickTab, as a user click does.
 */
#include "ui/tabstripaccessible.h"
#include "ui/tabstrip.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace {

// One tab of a strip. It has no QObject of its own, so the strip's interface
// owns it and registers it with the accessibility cache.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(TabStrip* strip, int index) : m_strip(strip), m_index(index) {}

    // The strip is held by a QPointer, so a tab whose strip was deleted reads as invalid rather
    // than dangling. An index past a shrunk caption list is invalid too.
    bool isValid() const override { return m_strip && m_index < m_strip->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        // A tab has no widget of its own, so it reports the window of the strip's top-level
        // widget.
        return m_strip ? m_strip->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_strip.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_strip->Caption(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return QRect();
        const QRect r = m_strip->TabRect(m_index);
        // Accessibility rectangles are in screen coordinates, hence the mapToGlobal.
        return QRect(m_strip->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        if (isValid() && m_strip->SelectedIndex() == m_index) {
            s.selected = true;
            // Focus is reported only on the selected tab, the one the strip's keyboard moves.
            s.focused = m_strip->hasFocus();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            m_strip->PickTab(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TabStrip> m_strip;
    int m_index;
};

class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStrip* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    ~TabStripAccessible() override {
        for (QAccessible::Id id : m_tabs)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return Strip()->Count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (m_tabs.size() < std::size_t(childCount()))
            m_tabs.resize(std::size_t(childCount()), 0);
        QAccessible::Id& id = m_tabs[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TabAccessible(Strip(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only tabs already created can be found, since the others have no id to compare.
        for (std::size_t i = 0; i < m_tabs.size(); ++i)
            if (m_tabs[i] && QAccessible::accessibleInterface(m_tabs[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Clients pass screen coordinates, while TabRect is in the strip's own.
        const QPoint local = Strip()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (Strip()->TabRect(i).contains(local))
                return child(i);
        return nullptr;
    }

private:
    TabStrip* Strip() const { return static_cast<TabStrip*>(widget()); }
    mutable std::vector<QAccessible::Id> m_tabs;
};

} // namespace

QAccessibleInterface* TabStripAccessibleFactory(const QString& className, QObject* object) {
    // Only objects reporting the class name TabStrip get this interface. Returning null leaves
    // every other object to other factories.
    if (className == QLatin1String("TabStrip") && object && object->isWidgetType())
        return new TabStripAccessible(static_cast<TabStrip*>(object));
    return nullptr;
}

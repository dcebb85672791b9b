/*
 * Wraps Fusion, or a given base style, so that the two tool bar extension arrows come back as
 * icons whose engine asks the base style for the real icon only the first time it is painted,
 * measured or queried. Every other standard icon passes straight to QProxyStyle. The engine caches
 * the fetched icon.
 */
#include "ui/appstyle.h"

#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>

#include <optional>

namespace {

// An icon of the base style's, asked of the style only when it is drawn.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("tavrin.deferred"); }
    // The copy carries the cache, so a clone made after first use does not ask the style again.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // Fetches at most once, then answers from the cache; if the style is already gone, it returns
    // a null icon and caches nothing.
    QIcon Icon() {
        if (!m_icon && m_style)
            m_icon = m_style->standardIcon(m_which);
        return m_icon.value_or(QIcon());
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

AppStyle::AppStyle(QStyle* base)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                             const QWidget* widget) const {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
        // Asks the base style rather than this one, since this style would only return another
        // deferred icon.
        return QIcon(new DeferredIconEngine(baseStyle(), icon));
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

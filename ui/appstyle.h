#pragma once

#include <QProxyStyle>

// The one style every window is laid out in, Fusion, with one change: the
// arrow a menu bar shows when its menus do not fit is read from its picture
// only when it is first drawn. Reading it means loading every image plugin,
// and a fixed window's menus always fit.
class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes ownership of base; Fusion when none is given.
    explicit AppStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

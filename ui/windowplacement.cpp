/*
 * Shows a window kept above others without activating it. Both settings are made before show().
 */
#include "ui/windowplacement.h"

#include <QWidget>

void QtWindowPlacement::ShowOnTopWithoutActivating(QWidget& window) {
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.show();
}

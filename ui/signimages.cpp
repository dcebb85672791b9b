#include "ui/signimages.h"

#include "resources/signpictures.h"

#include <QGuiApplication>

QPixmap SignImageList::Picture(int number) {
    if (number < 1 || number > kCount)
        return QPixmap();
    // Qt picks @2x files for icons only; a pixmap names its file itself.
    const int ratio = qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
    QPixmap& slot = m_pictures[std::size_t(number - 1)];
    if (slot.isNull() || slot.devicePixelRatio() != ratio) {
        slot.load(SignPicturePath(SignIndex(number - 1), ratio == 2));
        slot.setDevicePixelRatio(ratio);
    }
    return slot;
}

#include "ui/signimages.h"

#include <QGuiApplication>

namespace {

const char* const kFileNames[SignImageList::kCount] = {
    "aries.jpg", "taurus.jpg",  "gemini.jpg",      "cancer.jpg",    "leo.jpg",      "virgo.jpg",
    "libra.jpg", "scorpio.jpg", "sagittarius.jpg", "capricorn.jpg", "aquarius.jpg", "pisces.jpg",
};

} // namespace

QString SignImageList::FileName(int number) {
    if (number < 1 || number > kCount)
        return QString();
    return QString::fromLatin1(kFileNames[number - 1]);
}

QPixmap SignImageList::Picture(int number) {
    if (number < 1 || number > kCount)
        return QPixmap();
    // Qt picks @2x files for icons only; a pixmap names its file itself.
    const int ratio = qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
    QPixmap& slot = m_pictures[std::size_t(number - 1)];
    if (slot.isNull() || slot.devicePixelRatio() != ratio) {
        QString file = QStringLiteral(":/signs/") + FileName(number);
        if (ratio == 2)
            file.replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));
        slot.load(file);
        slot.setDevicePixelRatio(ratio);
    }
    return slot;
}

#include "ui/signimages.h"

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
    QPixmap& slot = m_pictures[std::size_t(number - 1)];
    if (slot.isNull())
        slot.load(QStringLiteral(":/signs/") + FileName(number));
    return slot;
}

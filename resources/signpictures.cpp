#include "resources/signpictures.h"

#include <array>

namespace {

// In sign order; each name has a plain and an @2x drawing (resources/CMakeLists.txt).
constexpr std::array<const char*, kSignCount> kPictureNames = {
    "aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
    "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces",
};

} // namespace

QString SignPicturePath(SignIndex sign, bool doubled) {
    if (sign < 0 || sign >= kSignCount)
        return QString();
    return QStringLiteral(":/signs/%1%2.jpg")
        .arg(QLatin1String(kPictureNames[std::size_t(sign)]),
             doubled ? QLatin1String("@2x") : QLatin1String());
}

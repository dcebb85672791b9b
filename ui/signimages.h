#pragma once

#include <QPixmap>
#include <QStringList>

#include <array>

// The twelve sign pictures, numbered 1 to 12 in sign order. A picture is
// decoded the first time it is asked for, so start-up pays for none.
class SignImageList {
public:
    static constexpr int kCount = 12;

    // Empty for a number outside 1..12.
    QPixmap Picture(int number);
    static QString FileName(int number);

private:
    std::array<QPixmap, kCount> m_pictures;
};

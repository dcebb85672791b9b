#pragma once

#include "core/ascendant.h"

#include <QPixmap>

#include <array>

// The twelve sign pictures, numbered 1 to 12 in sign order. A picture is
// decoded the first time it is asked for, so start-up pays for none. On a
// screen with more than one device pixel to a pixel it comes from the drawing
// made at twice the size, so it stays sharp.
class SignImageList {
public:
    static constexpr int kCount = kSignCount;

    // Empty for a number outside 1..12. 200 x 200 pixels, at the application's
    // device pixel ratio.
    QPixmap Picture(int number);

private:
    std::array<QPixmap, kCount> m_pictures;
};

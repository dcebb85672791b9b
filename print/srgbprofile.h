#pragma once

#include <QByteArray>

// An ICC version 2 display profile for sRGB (IEC 61966-2-1), computed from the
// colour space's published primaries, white point and transfer function: the
// output intent an archival PDF names for its DeviceRGB colours.
QByteArray SrgbIccProfile();

// The name the profile's description and a PDF output intent give it.
inline constexpr char kSrgbProfileName[] = "sRGB IEC61966-2.1";

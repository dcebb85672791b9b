#pragma once

#include "core/ascendant.h"

#include <QString>

// Where the picture of a sign lives among the compiled-in resources: the
// plain drawing (200 x 200) or the one made at twice the size. Empty for an
// index outside 0..11.
QString SignPicturePath(SignIndex sign, bool doubled = false);

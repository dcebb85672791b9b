#include "core/ascendant.h"

#include <limits>

namespace {

constexpr int kFactor = 13;
constexpr int kShift = 5;

bool FitsInt16(int v) {
    return v >= std::numeric_limits<std::int16_t>::min() &&
           v <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

std::optional<SignIndex> ComputeAscendant(std::int16_t lineCount) {
    // Each step is checked on its own so a product that overflows is an
    // error even when adding the shift would bring it back in range.
    const int product = int(lineCount) * kFactor;
    if (!FitsInt16(product))
        return std::nullopt;
    const int sum = product + kShift;
    if (!FitsInt16(sum))
        return std::nullopt;
    // Truncating remainder, as the 16-bit rule gives it (negative stays negative).
    return static_cast<SignIndex>(sum % kSignCount);
}

#pragma once

#include <cstdint>
#include <optional>

// A sign in zodiac order: 0 Aries ... 11 Pisces. Signed so that out-of-range
// values from files or callers stay representable and can be refused.
using SignIndex = std::int16_t;

constexpr SignIndex kSignCount = 12;

// The line-count list offers 0 to this; each count names a sign of its own.
constexpr std::int16_t kLargestLineCount = 11;
static_assert(kLargestLineCount + 1 == kSignCount);

// (n * 13 + 5) mod 12 in signed 16-bit arithmetic. No value when an
// intermediate result leaves the 16-bit range.
std::optional<SignIndex> ComputeAscendant(std::int16_t lineCount);

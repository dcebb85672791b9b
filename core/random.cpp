#include "core/random.h"

void StdRandomSource::Seed(quint64 seed) {
    m_engine.seed(seed);
}

int StdRandomSource::Draw(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}

float StdRandomSource::NextUnit() {
    // 24 bits fill a float's mantissa exactly, so the draw never rounds up to 1.
    constexpr int kSteps = 1 << 24;
    return float(Draw(0, kSteps - 1)) / float(kSteps);
}

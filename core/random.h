#pragma once

#include <QtGlobal>

#include <random>

// The program's pseudo-random generator, seeded once at start; behind an
// interface so tests can decide what it draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(quint64 seed) = 0;
    // A whole number from low to high, each equally likely.
    virtual int Draw(int low, int high) = 0;
    // A single-precision number in [0, 1): one of the 2^24 multiples of 2^-24
    // below 1, each equally likely.
    virtual float NextUnit() = 0;
};

class StdRandomSource final : public RandomSource {
public:
    void Seed(quint64 seed) override;
    int Draw(int low, int high) override;
    float NextUnit() override;

private:
    std::mt19937_64 m_engine;
};

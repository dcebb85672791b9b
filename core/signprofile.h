#pragma once

#include "core/ascendant.h"

#include <QString>

#include <array>

// The fixed description of one sign. Member order is the field number
// (core/signfields.h).
struct SignProfile {
    const char* VedicName;
    const char* RulingPlanet;
    const char* EnglishName;
    const char* InbornNature;
    const char* Symbol;
    const char* SignColor;
    const char* TypeOfSign;
    const char* Gender;
    const char* Fertility;
    const char* SignCaste;
    const char* SignPosition;
    const char* ConstituentCharacter;
    const char* PartOfTheBody;
    const char* Physique;
    const char* Looks;
    const char* Nature;
    const char* CareerAndFinance;
    const char* LoveAndDomesticLife;
    const char* CompatibleWith;
    const char* NotCompatibleWith;
    const char* Health;
    const char* LuckyDays;
    const char* LuckyNumbers;
    const char* BestDirection;
    const char* LuckyColors;
    const char* LuckyGemstone;
    const char* BestPeriodOfActivity;
};

extern const std::array<SignProfile, kSignCount> SignProfileTable;

// The row of a sign, or nullptr for any index outside 0..11.
const SignProfile* GetSignProfile(SignIndex sign);

// A value of the table in the chosen language: the only place that looks up
// the texts the table marks, so both name the same context.
QString ProfileText(const char* english);

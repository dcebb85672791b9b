#include "core/signfields.h"

// Every member of a profile is one field, and the table names each once.
static_assert(sizeof(SignProfile) == kSignFieldCount * sizeof(const char*));

const std::array<SignField, kSignFieldCount> kSignFields = {{
    {"vedicName", "Vedic Name", 0, &SignProfile::VedicName},
    {"rulingPlanet", "Ruling Planet", 0, &SignProfile::RulingPlanet},
    {"englishName", "English Name", 0, &SignProfile::EnglishName},
    {"inbornNature", "Inborn Nature", 0, &SignProfile::InbornNature},
    {"symbol", "Symbol", 0, &SignProfile::Symbol},
    {"signColor", "Sign Color", 0, &SignProfile::SignColor},
    {"typeOfSign", "Type Of Sign", 0, &SignProfile::TypeOfSign},
    {"gender", "Gender", 0, &SignProfile::Gender},
    {"fertility", "Barren / Fruitful", 0, &SignProfile::Fertility},
    {"signCaste", "Sign Caste", 0, &SignProfile::SignCaste},
    {"signPosition", "Sign Position", 0, &SignProfile::SignPosition},
    {"constituentCharacter", "Constituent Character", 0, &SignProfile::ConstituentCharacter},
    {"partOfTheBody", "Part Of The Body", 0, &SignProfile::PartOfTheBody},
    {"physique", "Physique", 1, &SignProfile::Physique},
    {"looks", "Looks", 1, &SignProfile::Looks},
    {"nature", "Nature", 2, &SignProfile::Nature},
    {"careerAndFinance", "Career And Finance", 3, &SignProfile::CareerAndFinance},
    {"loveAndDomesticLife", "Love And Domestic Life", 4, &SignProfile::LoveAndDomesticLife},
    {"compatibleWith", "Compatible With", 4, &SignProfile::CompatibleWith},
    {"notCompatibleWith", "Not Compatible With", 4, &SignProfile::NotCompatibleWith},
    {"health", "Health", 5, &SignProfile::Health},
    {"luckyDays", "Lucky Days", 6, &SignProfile::LuckyDays},
    {"luckyNumbers", "Lucky Numbers", 6, &SignProfile::LuckyNumbers},
    {"bestDirection", "Best Direction", 6, &SignProfile::BestDirection},
    {"luckyColors", "Lucky Colors", 6, &SignProfile::LuckyColors},
    {"luckyGemstone", "Lucky Gemstone", 6, &SignProfile::LuckyGemstone},
    {"bestPeriodOfActivity", "Best Period Of Activity", 6, &SignProfile::BestPeriodOfActivity},
}};

const std::array<const char*, kSignPageCount> kSignPageTitles = {{
    "Sign Characteristics",
    "Physique And Looks",
    "Human Nature",
    "Career And Finance",
    "Love And Compatibility",
    "Health",
    "Lucky Features",
}};

const char* SignProfileField(const SignProfile& profile, int field) {
    if (field < 0 || field >= kSignFieldCount)
        return nullptr;
    return profile.*kSignFields[std::size_t(field)].member;
}

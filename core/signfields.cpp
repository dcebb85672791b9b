#include "core/signfields.h"

#include "core/language.h"

#include <QtGlobal>

// Every member of a profile is one field, and the table names each once.
static_assert(sizeof(SignProfile) == kSignFieldCount * sizeof(const char*));

const std::array<SignField, kSignFieldCount> kSignFields = {{
    {"vedicName", QT_TRANSLATE_NOOP("SignFields", "Vedic Name"), 0, &SignProfile::VedicName},
    {"rulingPlanet", QT_TRANSLATE_NOOP("SignFields", "Ruling Planet"), 0,
     &SignProfile::RulingPlanet},
    {"englishName", QT_TRANSLATE_NOOP("SignFields", "English Name"), 0, &SignProfile::EnglishName},
    {"inbornNature", QT_TRANSLATE_NOOP("SignFields", "Inborn Nature"), 0,
     &SignProfile::InbornNature},
    {"symbol", QT_TRANSLATE_NOOP("SignFields", "Symbol"), 0, &SignProfile::Symbol},
    {"signColor", QT_TRANSLATE_NOOP("SignFields", "Sign Color"), 0, &SignProfile::SignColor},
    {"typeOfSign", QT_TRANSLATE_NOOP("SignFields", "Type Of Sign"), 0, &SignProfile::TypeOfSign},
    {"gender", QT_TRANSLATE_NOOP("SignFields", "Gender"), 0, &SignProfile::Gender},
    {"fertility", QT_TRANSLATE_NOOP("SignFields", "Barren / Fruitful"), 0, &SignProfile::Fertility},
    {"signCaste", QT_TRANSLATE_NOOP("SignFields", "Sign Caste"), 0, &SignProfile::SignCaste},
    {"signPosition", QT_TRANSLATE_NOOP("SignFields", "Sign Position"), 0,
     &SignProfile::SignPosition},
    {"constituentCharacter", QT_TRANSLATE_NOOP("SignFields", "Constituent Character"), 0,
     &SignProfile::ConstituentCharacter},
    {"partOfTheBody", QT_TRANSLATE_NOOP("SignFields", "Part Of The Body"), 0,
     &SignProfile::PartOfTheBody},
    {"physique", QT_TRANSLATE_NOOP("SignFields", "Physique"), 1, &SignProfile::Physique},
    {"looks", QT_TRANSLATE_NOOP("SignFields", "Looks"), 1, &SignProfile::Looks},
    {"nature", QT_TRANSLATE_NOOP("SignFields", "Nature"), 2, &SignProfile::Nature},
    {"careerAndFinance", QT_TRANSLATE_NOOP("SignFields", "Career And Finance"), 3,
     &SignProfile::CareerAndFinance},
    {"loveAndDomesticLife", QT_TRANSLATE_NOOP("SignFields", "Love And Domestic Life"), 4,
     &SignProfile::LoveAndDomesticLife},
    {"compatibleWith", QT_TRANSLATE_NOOP("SignFields", "Compatible With"), 4,
     &SignProfile::CompatibleWith},
    {"notCompatibleWith", QT_TRANSLATE_NOOP("SignFields", "Not Compatible With"), 4,
     &SignProfile::NotCompatibleWith},
    {"health", QT_TRANSLATE_NOOP("SignFields", "Health"), 5, &SignProfile::Health},
    {"luckyDays", QT_TRANSLATE_NOOP("SignFields", "Lucky Days"), 6, &SignProfile::LuckyDays},
    {"luckyNumbers", QT_TRANSLATE_NOOP("SignFields", "Lucky Numbers"), 6,
     &SignProfile::LuckyNumbers},
    {"bestDirection", QT_TRANSLATE_NOOP("SignFields", "Best Direction"), 6,
     &SignProfile::BestDirection},
    {"luckyColors", QT_TRANSLATE_NOOP("SignFields", "Lucky Colors"), 6, &SignProfile::LuckyColors},
    {"luckyGemstone", QT_TRANSLATE_NOOP("SignFields", "Lucky Gemstone"), 6,
     &SignProfile::LuckyGemstone},
    {"bestPeriodOfActivity", QT_TRANSLATE_NOOP("SignFields", "Best Period Of Activity"), 6,
     &SignProfile::BestPeriodOfActivity},
}};

const std::array<const char*, kSignPageCount> kSignPageTitles = {{
    QT_TRANSLATE_NOOP("SignFields", "Sign Characteristics"),
    QT_TRANSLATE_NOOP("SignFields", "Physique And Looks"),
    QT_TRANSLATE_NOOP("SignFields", "Human Nature"),
    QT_TRANSLATE_NOOP("SignFields", "Career And Finance"),
    QT_TRANSLATE_NOOP("SignFields", "Love And Compatibility"),
    QT_TRANSLATE_NOOP("SignFields", "Health"),
    QT_TRANSLATE_NOOP("SignFields", "Lucky Features"),
}};

int FieldNumber(const char* key) {
    for (int field = 0; field < kSignFieldCount; ++field) {
        if (qstrcmp(kSignFields[std::size_t(field)].key, key) == 0)
            return field;
    }
    return -1;
}

const char* SignProfileField(const SignProfile& profile, int field) {
    if (field < 0 || field >= kSignFieldCount)
        return nullptr;
    return profile.*kSignFields[std::size_t(field)].member;
}

QString FieldCaption(int field) {
    if (field < 0 || field >= kSignFieldCount)
        return QString();
    return Translated("SignFields", kSignFields[std::size_t(field)].caption);
}

QString PageTitle(int page) {
    if (page < 0 || page >= kSignPageCount)
        return QString();
    return Translated("SignFields", kSignPageTitles[std::size_t(page)]);
}

QString FieldValue(const SignProfile& profile, int field) {
    const char* value = SignProfileField(profile, field);
    return value ? Translated("SignProfile", value) : QString();
}

namespace {

// The sign's name as its readers call it, which is not always the English
// name field: Hindi readers know Capricorn as मकर, not as its transliteration.
// In sign order; the test of the table checks it against the English names.
const std::array<const char*, kSignCount> kSignNames = {{
    QT_TRANSLATE_NOOP("SignNames", "Aries"),
    QT_TRANSLATE_NOOP("SignNames", "Taurus"),
    QT_TRANSLATE_NOOP("SignNames", "Gemini"),
    QT_TRANSLATE_NOOP("SignNames", "Cancer"),
    QT_TRANSLATE_NOOP("SignNames", "Leo"),
    QT_TRANSLATE_NOOP("SignNames", "Virgo"),
    QT_TRANSLATE_NOOP("SignNames", "Libra"),
    QT_TRANSLATE_NOOP("SignNames", "Scorpio"),
    QT_TRANSLATE_NOOP("SignNames", "Sagittarius"),
    QT_TRANSLATE_NOOP("SignNames", "Capricorn"),
    QT_TRANSLATE_NOOP("SignNames", "Aquarius"),
    QT_TRANSLATE_NOOP("SignNames", "Pisces"),
}};

} // namespace

const char* SignNameSource(SignIndex sign) {
    return sign >= 0 && sign < kSignCount ? kSignNames[std::size_t(sign)] : nullptr;
}

QString SignName(SignIndex sign) {
    const char* name = SignNameSource(sign);
    return name ? Translated("SignNames", name) : QString();
}

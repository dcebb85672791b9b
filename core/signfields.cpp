#include "core/signfields.h"

#include "core/language.h"

#include <QtGlobal>

// Every member of a profile is one field, and the table names each once.
static_assert(sizeof(SignProfile) == kSignFieldCount * sizeof(const char*));

const std::array<SignField, kSignFieldCount> kSignFields = {{
    //: A field's caption on the profile pages: the sign's name in Sanskrit (Makara).
    {"vedicName", QT_TRANSLATE_NOOP("SignFields", "Vedic Name"), 0, &SignProfile::VedicName},
    //: A field's caption on the profile pages: the planet that rules the sign (Saturn).
    {"rulingPlanet", QT_TRANSLATE_NOOP("SignFields", "Ruling Planet"), 0,
     &SignProfile::RulingPlanet},
    //: A field's caption on the profile pages: the sign's name in English (Capricorn).
    {"englishName", QT_TRANSLATE_NOOP("SignFields", "English Name"), 0, &SignProfile::EnglishName},
    //: A field's caption on the profile pages: the sign's element (Earth).
    {"inbornNature", QT_TRANSLATE_NOOP("SignFields", "Inborn Nature"), 0,
     &SignProfile::InbornNature},
    //: A field's caption on the profile pages: what the sign is pictured as (Crocodile).
    {"symbol", QT_TRANSLATE_NOOP("SignFields", "Symbol"), 0, &SignProfile::Symbol},
    //: A field's caption on the profile pages: the sign's colour.
    {"signColor", QT_TRANSLATE_NOOP("SignFields", "Sign Color"), 0, &SignProfile::SignColor},
    //: A field's caption on the profile pages: movable, fixed or dual.
    {"typeOfSign", QT_TRANSLATE_NOOP("SignFields", "Type Of Sign"), 0, &SignProfile::TypeOfSign},
    //: A field's caption on the profile pages: male or female sign.
    {"gender", QT_TRANSLATE_NOOP("SignFields", "Gender"), 0, &SignProfile::Gender},
    //: A field's caption on the profile pages: whether the sign is barren, fruitful or
    //: semi-fruitful.
    {"fertility", QT_TRANSLATE_NOOP("SignFields", "Barren / Fruitful"), 0, &SignProfile::Fertility},
    //: A field's caption on the profile pages: the sign's varna (Vaisya).
    {"signCaste", QT_TRANSLATE_NOOP("SignFields", "Sign Caste"), 0, &SignProfile::SignCaste},
    //: A field's caption on the profile pages: the sign's position (Dwara, Bahya, Garbha).
    {"signPosition", QT_TRANSLATE_NOOP("SignFields", "Sign Position"), 0,
     &SignProfile::SignPosition},
    //: A field's caption on the profile pages: Dhatu, Moola or Jeeva.
    {"constituentCharacter", QT_TRANSLATE_NOOP("SignFields", "Constituent Character"), 0,
     &SignProfile::ConstituentCharacter},
    //: A field's caption on the profile pages: the part of the body the sign governs.
    {"partOfTheBody", QT_TRANSLATE_NOOP("SignFields", "Part Of The Body"), 0,
     &SignProfile::PartOfTheBody},
    //: A field's caption on the profile pages: the build of people born under the sign.
    {"physique", QT_TRANSLATE_NOOP("SignFields", "Physique"), 1, &SignProfile::Physique},
    //: A field's caption on the profile pages: the appearance of people born under the sign.
    {"looks", QT_TRANSLATE_NOOP("SignFields", "Looks"), 1, &SignProfile::Looks},
    //: A field's caption on the profile pages: the character of people born under the sign.
    {"nature", QT_TRANSLATE_NOOP("SignFields", "Nature"), 2, &SignProfile::Nature},
    //: A field's caption on the profile pages: work and money.
    {"careerAndFinance", QT_TRANSLATE_NOOP("SignFields", "Career And Finance"), 3,
     &SignProfile::CareerAndFinance},
    //: A field's caption on the profile pages: love, marriage and home.
    {"loveAndDomesticLife", QT_TRANSLATE_NOOP("SignFields", "Love And Domestic Life"), 4,
     &SignProfile::LoveAndDomesticLife},
    //: A field's caption on the profile pages: the signs that go well with this one.
    {"compatibleWith", QT_TRANSLATE_NOOP("SignFields", "Compatible With"), 4,
     &SignProfile::CompatibleWith},
    //: A field's caption on the profile pages: the signs that do not go well with this one.
    {"notCompatibleWith", QT_TRANSLATE_NOOP("SignFields", "Not Compatible With"), 4,
     &SignProfile::NotCompatibleWith},
    //: A field's caption on the profile pages: health matters.
    {"health", QT_TRANSLATE_NOOP("SignFields", "Health"), 5, &SignProfile::Health},
    //: A field's caption on the profile pages: days of the week.
    {"luckyDays", QT_TRANSLATE_NOOP("SignFields", "Lucky Days"), 6, &SignProfile::LuckyDays},
    //: A field's caption on the profile pages: numbers.
    {"luckyNumbers", QT_TRANSLATE_NOOP("SignFields", "Lucky Numbers"), 6,
     &SignProfile::LuckyNumbers},
    //: A field's caption on the profile pages: a compass direction.
    {"bestDirection", QT_TRANSLATE_NOOP("SignFields", "Best Direction"), 6,
     &SignProfile::BestDirection},
    //: A field's caption on the profile pages: colours.
    {"luckyColors", QT_TRANSLATE_NOOP("SignFields", "Lucky Colors"), 6, &SignProfile::LuckyColors},
    //: A field's caption on the profile pages: a gemstone.
    {"luckyGemstone", QT_TRANSLATE_NOOP("SignFields", "Lucky Gemstone"), 6,
     &SignProfile::LuckyGemstone},
    //: A field's caption on the profile pages: a time of day.
    {"bestPeriodOfActivity", QT_TRANSLATE_NOOP("SignFields", "Best Period Of Activity"), 6,
     &SignProfile::BestPeriodOfActivity},
}};

const std::array<const char*, kSignPageCount> kSignPageTitles = {{
    //: The title of a page (and its tab) of the sign's profile.
    QT_TRANSLATE_NOOP("SignFields", "Sign Characteristics"),
    //: The title of a page (and its tab) of the sign's profile.
    QT_TRANSLATE_NOOP("SignFields", "Physique And Looks"),
    //: The title of a page (and its tab) of the sign's profile.
    QT_TRANSLATE_NOOP("SignFields", "Human Nature"),
    //: The title of a page (and its tab) of the sign's profile.
    QT_TRANSLATE_NOOP("SignFields", "Career And Finance"),
    //: The title of a page (and its tab) of the sign's profile.
    QT_TRANSLATE_NOOP("SignFields", "Love And Compatibility"),
    //: The title of a page (and its tab) of the sign's profile.
    QT_TRANSLATE_NOOP("SignFields", "Health"),
    //: The title of a page (and its tab) of the sign's profile.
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
    return value ? ProfileText(value) : QString();
}

namespace {

// The sign's name as its readers call it, which is not always the English
// name field: Hindi readers know Capricorn as मकर, not as its transliteration.
// In sign order; the test of the table checks it against the English names.
const std::array<const char*, kSignCount> kSignNames = {{
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Aries"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Taurus"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Gemini"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Cancer"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Leo"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Virgo"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Libra"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Scorpio"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Sagittarius"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Capricorn"),
    //: A zodiac sign's name, as readers of the language call the sign.
    QT_TRANSLATE_NOOP("SignNames", "Aquarius"),
    //: A zodiac sign's name, as readers of the language call the sign.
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

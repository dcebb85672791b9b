#include "core/signprofile.h"

#include "core/language.h"

#include <QtGlobal>

namespace {

struct SignProse {
    const char* Looks;
    const char* Nature;
    const char* CareerAndFinance;
    const char* LoveAndDomesticLife;
    const char* Health;
};

constexpr SignProse kSignProse[kSignCount] = {
#include "signprose.inc"
};

} // namespace

// Some rows break the pattern of their neighbours (Aquarius and Virgo
// compatibility lists, Gemini's gender, Aries' lucky numbers); they are
// kept exactly as the tradition we follow gives them.
const std::array<SignProfile, kSignCount> SignProfileTable = {{
    // Aries
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Mesha"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Mars"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Aries"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Fire"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Ram"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Red, Brown, Copper"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Movable"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Male"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Barren"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Kshatriya"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Dwara"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Mineral (Dhatu)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Head"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Short"),
        kSignProse[0].Looks,
        kSignProse[0].Nature,
        kSignProse[0].CareerAndFinance,
        kSignProse[0].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Leo, Sagittarius, Gemini, Aquarius, Libra"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Scorpio, Pisces, Cancer"),
        kSignProse[0].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Monday, Tuesday"),
        "9, 1",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "East"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Red, Brown, Copper"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Coral"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Night"),
    },
    // Taurus
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Vrishabha"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Venus"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Taurus"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Earth"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Bull"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "White"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Fixed"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Female"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Semi-Fruitful"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Vaisya"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Bahya"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Vegetable (Moola)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Face"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Short"),
        kSignProse[1].Looks,
        kSignProse[1].Nature,
        kSignProse[1].CareerAndFinance,
        kSignProse[1].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Cancer, Virgo, Scorpio, Capricorn, Pisces"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Gemini, Aquarius, Libra"),
        kSignProse[1].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Thursday, Friday"),
        "2, 8",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "South"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Pink, Green"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Diamond"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Night"),
    },
    // Gemini
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Mithuna"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Mercury"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Gemini"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Air"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Twins"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Green"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Mixed"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Female"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Barren"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Sudra"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Garbha"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Animal (Jeeva)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Shoulders"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Even"),
        kSignProse[2].Looks,
        kSignProse[2].Nature,
        kSignProse[2].CareerAndFinance,
        kSignProse[2].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Aries, Leo, Libra, Sagittarius, Aquarius"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Taurus, Virgo, Capricorn"),
        kSignProse[2].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Monday, Wednesday"),
        "3, 7",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "West"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Yellow, Purple, Blue"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Emerald"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Night"),
    },
    // Cancer
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Kataka"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Moon"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Cancer"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Water"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Crab"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Pink"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Movable"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Female"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Fruitful"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Brahmana"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Dwara"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Mineral (Dhatu)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Chest"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Even"),
        kSignProse[3].Looks,
        kSignProse[3].Nature,
        kSignProse[3].CareerAndFinance,
        kSignProse[3].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Virgo, Scorpio, Capricorn, Pisces, Taurus"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Aries, Leo, Sagittarius"),
        kSignProse[3].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Monday, Thursday"),
        "2, 7, 9",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "North"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "White, Red, Yellow"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Pearl"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Night"),
    },
    // Leo
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Simha"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Sun"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Leo"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Fire"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Lion"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "White"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Fixed"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Male"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Barren"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Kshatriya"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Bahya"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Vegetable (Moola)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Heart & Stomach"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Tall"),
        kSignProse[4].Looks,
        kSignProse[4].Nature,
        kSignProse[4].CareerAndFinance,
        kSignProse[4].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Libra, Sagittarius, Aquarius, Aries, Gemini"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Scorpio, Pisces, Cancer"),
        kSignProse[4].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Sunday, Monday"),
        "1, 4, 5, 9",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "East"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Orange, Red, Green"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Ruby"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Day"),
    },
    // Virgo
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Kanya"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Mercury"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Virgo"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Earth"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Virgin"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Multicolored"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Mixed"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Female"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Barren"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Vaisya"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Garbha"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Animal (Jeeva)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Abdomen"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Tall"),
        kSignProse[5].Looks,
        kSignProse[5].Nature,
        kSignProse[5].CareerAndFinance,
        kSignProse[5].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Scorpio, Capricorn, Pisces, Cancer"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Gemini, Aquarius, Libra"),
        kSignProse[5].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Wednesday, Friday"),
        "2, 3, 5, 6",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "South"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Green"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Emerald"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Day"),
    },
    // Libra
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Thula"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Venus"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Libra"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Air"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Balance"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Black"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Movable"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Male"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Semi-Fruitful"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Sudra"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Dwara"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Mineral (Dhatu)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Lower Abdomen & Groin"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Tall"),
        kSignProse[6].Looks,
        kSignProse[6].Nature,
        kSignProse[6].CareerAndFinance,
        kSignProse[6].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Sagittarius, Aquarius, Aries, Gemini, Leo"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Taurus, Virgo, Capricorn"),
        kSignProse[6].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Friday, Wednesday, Thursday"),
        "1, 2, 4",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "West"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "White, Green, Yellow"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Diamond"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Day"),
    },
    // Scorpio
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Vrischika"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Mars"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Scorpio"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Water"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Scorpion"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Reddish Brown"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Fixed"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Female"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Fruitful"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Brahmana"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Bahya"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Vegetable (Moola)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "External Genitalia"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Tall"),
        kSignProse[7].Looks,
        kSignProse[7].Nature,
        kSignProse[7].CareerAndFinance,
        kSignProse[7].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Capricorn, Pisces, Taurus, Cancer, Virgo"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Aries, Leo, Sagittarius"),
        kSignProse[7].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Monday, Tuesday, Thursday"),
        "3, 7, 9",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "North"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Brown, Red, Yellow, White"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Coral"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Day"),
    },
    // Sagittarius
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Dhanus"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Jupiter"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Sagittarius"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Fire"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Archer"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Yellowish brown"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Mixed"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Male"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Semi-Fruitful"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Kshatriya"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Garbha"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Animal (Jeeva)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Thighs"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Even"),
        kSignProse[8].Looks,
        kSignProse[8].Nature,
        kSignProse[8].CareerAndFinance,
        kSignProse[8].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Aquarius, Aries, Gemini, Leo, Libra"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Scorpio, Pisces, Cancer"),
        kSignProse[8].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Sunday, Thursday"),
        "3, 5, 6, 8",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "East"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Yellow, Gray, Brown"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Yellow Sapphire"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Night"),
    },
    // Capricorn
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Makara"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Saturn"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Capricorn"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Earth"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Crocodile"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Multicolored"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Movable"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Female"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Barren"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Vaisya"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Dwara"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Mineral (Dhatu)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Knees"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Even"),
        kSignProse[9].Looks,
        kSignProse[9].Nature,
        kSignProse[9].CareerAndFinance,
        kSignProse[9].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Pisces, Taurus, Cancer, Virgo, Scorpio"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Gemini, Aquarius, Libra"),
        kSignProse[9].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Saturday, Wednesday"),
        "6, 8, 9",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "South"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Black, Blue"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Blue Sapphire"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Night"),
    },
    // Aquarius
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Kumbha"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Saturn"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Aquarius"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Air"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Water Carrier"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Deep Brown"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Fixed"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Male"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Semi-Fruitful"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Sudra"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Bahya"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Vegetable (Moola)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Calves"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Short"),
        kSignProse[10].Looks,
        kSignProse[10].Nature,
        kSignProse[10].CareerAndFinance,
        kSignProse[10].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Aquarius, Libra, Gemini"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Taurus, Virgo, Capricorn"),
        kSignProse[10].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Thursday, Friday, Saturday"),
        "2, 3, 7, 9",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "West"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Blue, Black"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Blue Sapphire"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Day"),
    },
    // Pisces
    {
        //: A value in a sign's profile, for Vedic Name: the sign's name in Sanskrit.
        QT_TRANSLATE_NOOP("SignProfile", "Meena"),
        //: A value in a sign's profile, for Ruling Planet: a planet's name.
        QT_TRANSLATE_NOOP("SignProfile", "Jupiter"),
        //: A value in a sign's profile, for English Name: the sign's name in English.
        QT_TRANSLATE_NOOP("SignProfile", "Pisces"),
        //: A value in a sign's profile, for Inborn Nature: the sign's element.
        QT_TRANSLATE_NOOP("SignProfile", "Water"),
        //: A value in a sign's profile, for Symbol: what the sign is pictured as.
        QT_TRANSLATE_NOOP("SignProfile", "The Double Fish"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Blue"),
        //: A value in a sign's profile, for Type Of Sign: movable, fixed or dual.
        QT_TRANSLATE_NOOP("SignProfile", "Mixed"),
        //: A value in a sign's profile, for Gender: a male or female sign.
        QT_TRANSLATE_NOOP("SignProfile", "Female"),
        //: A value in a sign's profile, for Barren / Fruitful: how fruitful the sign is.
        QT_TRANSLATE_NOOP("SignProfile", "Fruitful"),
        //: A value in a sign's profile, for Sign Caste: the sign's varna.
        QT_TRANSLATE_NOOP("SignProfile", "Brahmana"),
        //: A value in a sign's profile, for Sign Position: Dwara, Bahya or Garbha.
        QT_TRANSLATE_NOOP("SignProfile", "Garbha"),
        //: A value in a sign's profile, for Constituent Character: mineral, vegetable or animal.
        QT_TRANSLATE_NOOP("SignProfile", "Animal (Jeeva)"),
        //: A value in a sign's profile, for Part Of The Body: the part the sign governs.
        QT_TRANSLATE_NOOP("SignProfile", "Feet"),
        //: A value in a sign's profile, for Physique: the build of people born under the sign.
        QT_TRANSLATE_NOOP("SignProfile", "Short"),
        kSignProse[11].Looks,
        kSignProse[11].Nature,
        kSignProse[11].CareerAndFinance,
        kSignProse[11].LoveAndDomesticLife,
        //: A value in a sign's profile, for Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Taurus, Cancer, Virgo, Scorpio, Capricorn"),
        //: A value in a sign's profile, for Not Compatible With: signs' names.
        QT_TRANSLATE_NOOP("SignProfile", "Aries, Leo, Sagittarius"),
        kSignProse[11].Health,
        //: A value in a sign's profile, for Lucky Days: days of the week.
        QT_TRANSLATE_NOOP("SignProfile", "Thursday, Monday, Tuesday"),
        "1, 3, 4",
        //: A value in a sign's profile, for Best Direction: a compass direction.
        QT_TRANSLATE_NOOP("SignProfile", "North"),
        //: A value in a sign's profile, for Sign Color or Lucky Colors: colours.
        QT_TRANSLATE_NOOP("SignProfile", "Pink, Cream"),
        //: A value in a sign's profile, for Lucky Gemstone: a gemstone.
        QT_TRANSLATE_NOOP("SignProfile", "Yellow Sapphire"),
        //: A value in a sign's profile, for Best Period Of Activity: a time of day.
        QT_TRANSLATE_NOOP("SignProfile", "Day"),
    },
}};

const SignProfile* GetSignProfile(SignIndex sign) {
    if (sign < 0 || sign >= kSignCount)
        return nullptr;
    return &SignProfileTable[static_cast<std::size_t>(sign)];
}

QString ProfileText(const char* english) {
    return english ? Translated("SignProfile", english) : QString();
}

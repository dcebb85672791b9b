#pragma once

#include "core/signprofile.h"

#include <QString>

#include <array>

// The fields of a profile as a reading presents them, whatever shows it (the
// window, a printed page, the command line). Field k is member k of
// SignProfile and value label k of the result panel.

constexpr int kSignFieldCount = 27;
constexpr int kSignPageCount = 7;

struct SignField {
    // Stable for scripts: camelCase, never renamed.
    const char* key;
    const char* caption;
    // 0..kSignPageCount - 1, in page order.
    int page;
    const char* SignProfile::*member;
};

extern const std::array<SignField, kSignFieldCount> kSignFields;
extern const std::array<const char*, kSignPageCount> kSignPageTitles;

// The number of the field with this key; -1 for none.
int FieldNumber(const char* key);

// Field number 0..26 of a row; nullptr for any other number.
const char* SignProfileField(const SignProfile& profile, int field);

// The same texts in the chosen language; the tables above keep the English
// that scripts and files rely on.
QString FieldCaption(int field);
QString PageTitle(int page);
QString FieldValue(const SignProfile& profile, int field);
// The sign's name as its readers call it, in the chosen language; nothing
// for an index outside 0..11. The source is the English name.
QString SignName(SignIndex sign);
const char* SignNameSource(SignIndex sign);

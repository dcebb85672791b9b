#pragma once

#include "core/clock.h"

#include <QLocale>

class MessageBoxes;
class SettingsStore;
class WebLinks;

struct UpdateReminderServices {
    SettingsStore& settings;
    MessageBoxes& messages;
    WebLinks& web;
    Clock& clock;
    // Whose short date pattern the date text follows.
    QLocale locale;
};

// Offers to look for a newer version when the recorded date lies more than
// 14 days from today; on the first start it only records the date. Fails silently.
void RunUpdateReminder(UpdateReminderServices services);

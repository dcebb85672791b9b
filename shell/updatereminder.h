#pragma once

#include <QDate>
#include <QLocale>

class MessageBoxes;
class SettingsStore;
class WebLinks;

// Today's date and the time for seeding, behind an interface so tests can set them.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate Today() = 0;
    // Something that differs from one start to the next.
    virtual quint64 Ticks() = 0;
};

class SystemClock : public Clock {
public:
    QDate Today() override;
    quint64 Ticks() override;
};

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

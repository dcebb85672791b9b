#pragma once

#include <QDate>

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

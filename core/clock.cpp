/*
 * Reads today's date and the system clock's raw tick count.
 */
#include "core/clock.h"

#include <chrono>

QDate SystemClock::Today() {
    return QDate::currentDate();
}

quint64 SystemClock::Ticks() {
    return quint64(std::chrono::system_clock::now().time_since_epoch().count());
}

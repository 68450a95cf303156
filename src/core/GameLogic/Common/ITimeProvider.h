#pragma once

// The two clocks of a world. WorldTime is the world's own clock (seconds that pass only while the
// world runs and during the offline catch-up); Now is the device's local date and time, which the
// calendar rules (weekly events, weekday and weekend offers) follow.

#include "TypedEntities/TimeStamp.h"
#include "time/DateTime.h"

namespace GameLogic::Common {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    virtual Platform::DateTime Now() const = 0;
    virtual TypedEntities::TimeStamp WorldTime() const = 0;
    // The day of the week of Now.
    virtual Platform::DayOfWeek DayOfWeek() const = 0;
    // Friday, Saturday or Sunday.
    virtual bool IsWeekend() const = 0;
    // Tuesday or Wednesday: the days of the weekday offers.
    virtual bool IsWeekday() const = 0;
    // Local midnight of the most recent `dayOfWeek`, today included.
    virtual Platform::DateTime GetLastStartDay(Platform::DayOfWeek dayOfWeek) const = 0;
};

}  // namespace GameLogic::Common

/*
 * Two separate clocks: worldTime moves through Advance, while now stays put unless a test assigns
 * it. The weekend and weekday answers are constants, not derived from now.
 */
#pragma once

// An ITimeProvider whose world clock a test moves by hand. The local date is fixed.

#include "GameLogic/Common/ITimeProvider.h"

namespace CoreTests {

class FakeTimeProvider final : public GameLogic::Common::ITimeProvider {
public:
    explicit FakeTimeProvider(double worldTime = 0.0) : worldTime(worldTime) {}

    Platform::DateTime Now() const override { return now; }
    TypedEntities::TimeStamp WorldTime() const override { return TypedEntities::TimeStamp(worldTime); }
    Platform::DayOfWeek DayOfWeek() const override { return now.DayOfWeek(); }
    bool IsWeekend() const override { return false; }
    bool IsWeekday() const override { return false; }
    // Ignores the requested day and returns now unchanged.
    Platform::DateTime GetLastStartDay(Platform::DayOfWeek) const override { return now; }

    // Starting at 100, Advance(30) makes WorldTime return 130. A negative value moves the clock
    // back.
    void Advance(double seconds) { worldTime += seconds; }

    double worldTime;
    Platform::DateTime now = Platform::DateTime(2026, 6, 1, 12, 0, 0, Platform::DateTimeKind::Local);
};

}  // namespace CoreTests

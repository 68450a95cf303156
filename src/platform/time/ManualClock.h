#pragma once

// A clock that tests set by hand: a UTC time that moves only when told, and a zone rule that is a
// fixed offset or a function from the UTC instant to the offset (to model a daylight-saving change).
//
//     auto clock = std::make_shared<ManualClock>(DateTime(2026, 3, 27, 12, 0, 0, DateTimeKind::Utc),
//                                                TimeSpan(1, 0, 0));
//     clock->Advance(TimeSpan::FromHours(2));

#include <functional>

#include "time/IClock.h"

namespace Platform {

class ManualClock final : public IClock {
public:
    using ZoneRule = std::function<TimeSpan(DateTime utc)>;

    // A local `utcNow` is converted with the clock's own zone; an unspecified one is read as UTC.
    explicit ManualClock(DateTime utcNow, TimeSpan offset = TimeSpan::Zero());
    ManualClock(DateTime utcNow, ZoneRule rule);

    DateTime UtcNow() const override { return _utcNow; }
    DateTime Now() const override;
    // The rule's offset; one beyond ±14 hours or not in whole minutes is an ArgumentOutOfRangeError.
    TimeSpan LocalOffset(DateTime utc) const override;

    void SetUtcNow(DateTime utcNow);
    // Moves the time by `span` (negative moves it back, like a device clock set back).
    void Advance(TimeSpan span);
    void SetOffset(TimeSpan offset);
    // An empty rule is an ArgumentNullError.
    void SetZoneRule(ZoneRule rule);

private:
    DateTime _utcNow;
    ZoneRule _rule;
};

}  // namespace Platform

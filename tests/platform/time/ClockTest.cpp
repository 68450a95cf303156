/*
 * Checks the clock that tests move by hand, the clock that reads the machine, and the installed
 * local zone that conversions use when none is passed. Local time is UTC plus the offset a clock
 * gives for that instant, so either clock can serve as a zone through IClock. TZ and the installed
 * zone belong to the whole process, so ScopedTz and ScopedLocalTimeZone put the former value back
 * when their scope ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"
#include "time/SystemClock.h"

namespace Platform {
namespace {

constexpr auto Utc = DateTimeKind::Utc;

TEST(ClockTest, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(DateTime(2026, 12, 27, 10, 0, 0, Utc), TimeSpan(1, 0, 0));
    // Equality leaves out the kind, so the expected value can omit it and the kind is checked on
    // its own.
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 12, 27, 10, 0, 0));
    EXPECT_EQ(clock.UtcNow().Kind(), Utc);
    EXPECT_EQ(clock.Now(), DateTime(2026, 12, 27, 11, 0, 0));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);

    // 10:00 plus 13 hours is 23:00 UTC, which at +01:00 is already midnight of the next day.
    clock.Advance(TimeSpan::FromHours(13));
    EXPECT_EQ(clock.Now(), DateTime(2026, 12, 28, 0, 0, 0));
    EXPECT_EQ(clock.Now().DayOfWeek(), DayOfWeek::Monday);
    clock.Advance(TimeSpan::FromDays(-2));  // a device clock set back
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 12, 25, 23, 0, 0));

    // A new offset leaves the instant alone: 23:00 UTC simply reads 15:00 from now on.
    clock.SetOffset(TimeSpan(-8, 0, 0));
    EXPECT_EQ(clock.Now(), DateTime(2026, 12, 25, 15, 0, 0));
    clock.SetUtcNow(DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Local));  // converted with the clock's zone
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1, 20, 0, 0));
    clock.SetUtcNow(DateTime(2026, 1, 1));  // unspecified is read as UTC
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1));
    EXPECT_EQ(clock.UtcNow().Kind(), Utc);
    // 800,000 days are about 2,190 years, which would lead to before year 1.
    EXPECT_THROW(clock.Advance(TimeSpan::FromDays(-800'000)), ArgumentOutOfRangeError);
}

TEST(ClockTest, ManualClockZoneRuleModelsADaylightSavingWeek) {
    const DateTime change(2026, 3, 29, 1, 0, 0, Utc);
    ManualClock clock(DateTime(2026, 3, 26, 12, 0, 0, Utc),
                      [change](DateTime utc) { return TimeSpan(utc < change ? 1 : 2, 0, 0); });
    EXPECT_EQ(clock.LocalOffset(clock.UtcNow()), TimeSpan(1, 0, 0));
    // A tick is 100 ns, so this is the last one before the change: 999 ms and 9,999 ticks. One
    // tick later the local reading jumps from just under 02:00 to 03:00.
    clock.SetUtcNow(change.AddTicks(-1));
    EXPECT_EQ(clock.Now(), DateTime(2026, 3, 29, 1, 59, 59, 999).AddTicks(9999));
    clock.Advance(TimeSpan(1));
    EXPECT_EQ(clock.Now(), DateTime(2026, 3, 29, 3, 0, 0));
    clock.Advance(TimeSpan::FromDays(4));
    EXPECT_EQ(clock.Now(), DateTime(2026, 4, 2, 3, 0, 0));
    // The offset is that of the instant passed in, not of the clock's present, which is in April
    // by now.
    EXPECT_EQ(clock.LocalOffset(DateTime(2026, 3, 1, Utc)), TimeSpan(1, 0, 0));
}

TEST(ClockTest, ManualClockRefusesImpossibleZones) {
    ManualClock clock(DateTime(2026, 1, 1, Utc));
    EXPECT_EQ(clock.Now(), DateTime(2026, 1, 1));
    // An offset may be at most 14 hours and has to be in whole minutes.
    EXPECT_THROW(clock.SetOffset(TimeSpan(14, 1, 0)), ArgumentOutOfRangeError);
    EXPECT_THROW(clock.SetOffset(TimeSpan(0, 0, 30)), ArgumentOutOfRangeError);
    EXPECT_THROW(clock.SetZoneRule(nullptr), ArgumentNullError);
    // A rule can be judged only by what it returns, so setting it succeeds and the first reading
    // throws.
    clock.SetZoneRule([](DateTime) { return TimeSpan(20, 0, 0); });
    EXPECT_THROW(clock.Now(), ArgumentOutOfRangeError);
}

// Runs a check with the process's TZ set to a POSIX zone rule (no zone database needed).
class ScopedTz {
public:
    explicit ScopedTz(const char* tz) {
        // The value is copied into a string because setenv may invalidate the pointer that getenv
        // gave.
        if (const char* old = std::getenv("TZ")) _previous = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; the destructor needs the same call after restoring
        // it.
        tzset();
    }
    ~ScopedTz() {
        if (_previous) setenv("TZ", _previous->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from being set to an empty text; the
    // destructor then removes the variable.
    std::optional<std::string> _previous;
};

TEST(ClockTest, SystemClockTakesTheZoneFromTheSystem) {
    // One hour east of UTC, two in summer: from the last Sunday of March at 02:00 to the last
    // Sunday of October at 03:00 local time. Both changes fall at 01:00 UTC.
    ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
    const SystemClock clock;
    EXPECT_EQ(clock.LocalOffset(DateTime(2026, 1, 15, Utc)), TimeSpan(1, 0, 0));
    EXPECT_EQ(clock.LocalOffset(DateTime(2026, 7, 15, Utc)), TimeSpan(2, 0, 0));
    EXPECT_EQ(clock.LocalOffset(DateTime(2026, 3, 29, 0, 59, 59, Utc)), TimeSpan(1, 0, 0));
    EXPECT_EQ(clock.LocalOffset(DateTime(2026, 3, 29, 1, 0, 0, Utc)), TimeSpan(2, 0, 0));
    // Half a second before 1970, where the time since the epoch is negative and not a whole number
    // of seconds.
    EXPECT_EQ(clock.LocalOffset(DateTime(1969, 12, 31, 23, 59, 59, Utc).AddTicks(5'000'000)), TimeSpan(1, 0, 0));

    // The clock was made under the first zone and has to notice that TZ has changed since.
    ScopedTz west("XXX+05:30");  // POSIX signs: five and a half hours west of UTC
    EXPECT_EQ(clock.LocalOffset(DateTime(2026, 1, 15, Utc)), TimeSpan(-5, -30, 0));
}

// Each instant of the nights the clocks change, read on the local clock and back, is itself again:
// the reading of the hour that happens twice knows which of the two it is. The system zone answers
// from the span it looked up last, so the instants run forward over both changes and back again.
TEST(ClockTest, LocalReadingsOfClockChangeNightsTurnBackIntoTheirInstants) {
    ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
    const SystemClock system;
    const DateTime spring(2026, 3, 29, 1, 0, 0, Utc);
    const DateTime autumn(2026, 10, 25, 1, 0, 0, Utc);
    // The same zone as a hand-written rule, so both kinds of clock run through the same instants.
    const ManualClock manual(DateTime(2026, 1, 1, Utc), [&](DateTime utc) {
        return utc >= spring && utc < autumn ? TimeSpan(2, 0, 0) : TimeSpan(1, 0, 0);
    });
    std::vector<DateTime> instants;
    // Each night gives 25 instants, from three hours before the change to three hours after it.
    // The middle one is moved back by a tick and so is the last under the old offset.
    for (DateTime night : {spring, autumn})
        for (int minutes = -180; minutes <= 180; minutes += 15)
            instants.push_back(night + TimeSpan::FromMinutes(minutes) + TimeSpan::FromTicks(minutes == 0 ? -1 : 0));
    // Copied first, since a vector's own range must not be inserted into itself.
    const std::vector<DateTime> backwards(instants.rbegin(), instants.rend());
    instants.insert(instants.end(), backwards.begin(), backwards.end());
    for (const IClock* zone : std::initializer_list<const IClock*>{&system, &manual})
        for (DateTime utc : instants) {
            const DateTime local = utc.ToLocalTime(*zone);
            EXPECT_EQ(local.Ticks() - utc.Ticks(), zone->LocalOffset(utc).Ticks()) << utc;
            EXPECT_EQ(local.ToUniversalTime(*zone), utc) << utc << " read as " << local;
        }
    const DateTime first = DateTime(2026, 10, 25, 0, 30, 0, Utc).ToLocalTime(system);
    const DateTime second = DateTime(2026, 10, 25, 1, 30, 0, Utc).ToLocalTime(system);
    EXPECT_EQ(first.Ticks(), second.Ticks()) << "02:30 happens twice";
    EXPECT_EQ(first.ToIsoString(system), "2026-10-25T02:30:00.0000000+02:00");
    EXPECT_EQ(second.ToIsoString(system), "2026-10-25T02:30:00.0000000+01:00");
}

TEST(ClockTest, SystemClockNowAgreesWithTheMachine) {
    const SystemClock clock;
    const std::time_t before = std::time(nullptr);
    const DateTime utc = clock.UtcNow();
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(utc.Kind(), Utc);
    // Ticks count from year 1, so the epoch's ticks are taken off before dividing down to seconds.
    const int64_t seconds = (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // std::time may read the kernel's coarse clock, a few milliseconds behind the precise one, so
    // across a second's edge the two differ by one.
    EXPECT_GE(seconds, before - 1);
    EXPECT_LE(seconds, after + 1);
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
}

TEST(ClockTest, LocalTimeZoneIsInstalledForAScope) {
    EXPECT_NE(dynamic_cast<const SystemClock*>(&LocalTimeZone::Current()), nullptr);
    const auto manual = std::make_shared<ManualClock>(DateTime(2026, 1, 1, Utc), TimeSpan(5, 0, 0));
    {
        ScopedLocalTimeZone zone(manual);
        // Addresses are compared to show that this very object is installed, not an equal one.
        EXPECT_EQ(&LocalTimeZone::Current(), manual.get());
        {
            ScopedLocalTimeZone inner(std::make_shared<ManualClock>(DateTime(2026, 1, 1, Utc)));
            EXPECT_NE(&LocalTimeZone::Current(), manual.get());
        }
        // The end of the inner scope brings back the outer clock, not the system's.
        EXPECT_EQ(&LocalTimeZone::Current(), manual.get());
        manual->SetOffset(TimeSpan(6, 0, 0));  // the installed clock is live, not a copy
        EXPECT_EQ(DateTime(2026, 1, 1, Utc).ToLocalTime(), DateTime(2026, 1, 1, 6, 0, 0));
    }
    EXPECT_NE(dynamic_cast<const SystemClock*>(&LocalTimeZone::Current()), nullptr);
    LocalTimeZone::SetCurrent(manual);
    // A null clock brings back the system clock, which also leaves the process as later tests
    // expect it.
    LocalTimeZone::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<const SystemClock*>(&LocalTimeZone::Current()), nullptr);
}

}  // namespace
}  // namespace Platform

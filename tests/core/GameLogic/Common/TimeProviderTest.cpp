/*
 * Drives a time provider over a manual clock and a saved world time state that the fixture shares
 * with it, so the tests set the inputs directly and read results back from the state. Three kinds
 * of time are kept apart: world time grows by the frame deltas, LastUpdate holds the device's UTC
 * time and measures absence, and the local date decides the calendar rules.
 */
#include "GameLogic/Common/TimeProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "time/ManualClock.h"

namespace {

using GameLogic::Common::TimeProvider;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using Platform::ManualClock;
using Platform::TimeSpan;
using PlayerState::WorldTimeState;
using TypedEntities::TimeStamp;

// Central European rules: +1 h, +2 h from 2026-03-29 01:00 UTC (the last Sunday of March).
TimeSpan EuropeanOffset(DateTime utc) {
    // The switch is decided on the UTC instant, which never repeats or skips: 00:59 UTC gives
    // 01:59 local, and 01:00 UTC gives 03:00 local.
    return TimeSpan(utc < DateTime(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc) ? 1 : 2, 0, 0);
}

// Members are initialized in the order of declaration, so clock and state must stay above
// provider, which is built from them. The saved LastUpdate lies one hour before the clock's 12:00,
// so a test can tell whether an update has touched it.
struct TimeProviderTest : ::testing::Test {
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(DateTime(2026, 3, 25, 12, 0, 0, DateTimeKind::Utc), &EuropeanOffset);
    std::shared_ptr<WorldTimeState> state = std::make_shared<WorldTimeState>();
    TimeProvider provider{state, clock};

    TimeProviderTest() {
        state->LastUpdate = DateTime(2026, 3, 25, 11, 0, 0, DateTimeKind::Utc);
        state->WorldTime = TimeStamp(500.0);
    }
};

TEST_F(TimeProviderTest, UpdatesBeforeStartChangeNothing) {
    provider.Update(TimeStamp(1.0));
    EXPECT_EQ(state->WorldTime, TimeStamp(500.0));
    EXPECT_EQ(state->LastUpdate, DateTime(2026, 3, 25, 11, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(provider.IsStarted());
}

TEST_F(TimeProviderTest, StartedFramesAdvanceTheWorldClockNotTheDeviceClock) {
    provider.Start();
    provider.Update(TimeStamp(0.016));
    // LastUpdate moves on by a whole hour in this frame, from 11:00 to 12:00, yet world time gains
    // only the 0.016 passed in.
    EXPECT_EQ(provider.WorldTime(), TimeStamp(500.016));
    EXPECT_EQ(state->LastUpdate, clock->UtcNow());
    EXPECT_EQ(state->LastUpdate.Kind(), DateTimeKind::Utc);

    // A device clock jump while running moves LastUpdate only.
    clock->Advance(TimeSpan::FromHours(5));
    provider.Update(TimeStamp(0.5));
    EXPECT_EQ(provider.WorldTime(), TimeStamp(500.016 + 0.5));
    EXPECT_EQ(state->LastUpdate, clock->UtcNow());
}

TEST_F(TimeProviderTest, ElapsedTimeMeasuresTheAbsenceAndNeverCountsNegative) {
    state->LastUpdate = clock->UtcNow() - TimeSpan::FromMilliseconds(90'250);
    EXPECT_DOUBLE_EQ(provider.ElapsedTime().Value(), 90.25);

    // Saved with an offset (read back as a local time): the offset is not time away.
    state->LastUpdate = (clock->UtcNow() - TimeSpan::FromSeconds(30)).ToLocalTime(*clock);
    // At +1 h the saved value reads 12:59:30 while the clock is at 12:00:00 UTC. Subtracting those
    // readings without converting them would give -3570 s instead of 30.
    EXPECT_DOUBLE_EQ(provider.ElapsedTime().Value(), 30.0);

    // The device clock was set back before the last frame that ran.
    state->LastUpdate = clock->UtcNow() + TimeSpan::FromHours(2);
    // The plain difference would be -7200 s, so the result has to stop at zero.
    EXPECT_EQ(provider.ElapsedTime(), TimeStamp::Zero());
}

// One instant and the answers expected for it. The flags are separate because they are not
// opposites: Friday to Sunday is weekend, Tuesday and Wednesday are weekday, and Monday and
// Thursday are neither. The two dates are local midnights and serve as the expected offer starts
// too.
struct CalendarCase {
    DateTime utcNow;
    DayOfWeek localDay;
    bool weekend;
    bool weekday;
    DateTime lastFriday;
    DateTime lastTuesday;
};

TEST_F(TimeProviderTest, CalendarRulesFollowTheLocalDateAcrossADaylightSavingWeek) {
    const auto utc = [](int day, int hour, int minute) { return DateTime(2026, 3, day, hour, minute, 0, DateTimeKind::Utc); };
    const auto local = [](int month, int day) { return DateTime(2026, month, day, DateTimeKind::Local); };
    const CalendarCase cases[] = {
        {utc(23, 12, 0), DayOfWeek::Monday, false, false, local(3, 20), local(3, 17)},
        {utc(24, 22, 59), DayOfWeek::Tuesday, false, true, local(3, 20), local(3, 24)},      // 23:59 local
        {utc(24, 23, 0), DayOfWeek::Wednesday, false, true, local(3, 20), local(3, 24)},     // local midnight
        {utc(26, 12, 0), DayOfWeek::Thursday, false, false, local(3, 20), local(3, 24)},
        {utc(26, 23, 30), DayOfWeek::Friday, true, false, local(3, 27), local(3, 24)},       // UTC still Thursday
        {utc(28, 12, 0), DayOfWeek::Saturday, true, false, local(3, 27), local(3, 24)},
        {utc(29, 0, 30), DayOfWeek::Sunday, true, false, local(3, 27), local(3, 24)},        // before the change
        {utc(29, 22, 30), DayOfWeek::Monday, false, false, local(3, 27), local(3, 24)},      // +2 h: Monday 00:30
        {utc(31, 12, 0), DayOfWeek::Tuesday, false, true, local(3, 27), local(3, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utcNow);
        // The clock is set outright rather than advanced, so no row depends on the one before it.
        clock->SetUtcNow(c.utcNow);
        EXPECT_EQ(provider.DayOfWeek(), c.localDay);
        EXPECT_EQ(provider.IsWeekend(), c.weekend);
        EXPECT_EQ(provider.IsWeekday(), c.weekday);
        // The search counts today: on Friday the 27th it gives the 27th itself, while on Monday
        // the 23rd it goes back to the 20th.
        const DateTime friday = provider.GetLastStartDay(DayOfWeek::Friday);
        EXPECT_EQ(friday, c.lastFriday);
        EXPECT_EQ(friday.Kind(), DateTimeKind::Local);
        EXPECT_EQ(provider.GetLastStartDay(DayOfWeek::Tuesday), c.lastTuesday);
        EXPECT_EQ(provider.GetWeekendOfferStartTime(), c.lastFriday);
        EXPECT_EQ(provider.GetWeekOfferStartTime(), c.lastTuesday);
    }
}

TEST_F(TimeProviderTest, NowIsTheDevicesLocalTime) {
    // 12:00 UTC plus the one hour in force before the change. The expected value is built without
    // a kind, so the kind is checked on its own below.
    EXPECT_EQ(provider.Now(), DateTime(2026, 3, 25, 13, 0, 0));
    EXPECT_EQ(provider.Now().Kind(), DateTimeKind::Local);
}

}  // namespace

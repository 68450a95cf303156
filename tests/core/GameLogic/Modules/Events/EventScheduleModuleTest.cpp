#include "GameLogic/Modules/Events/EventScheduleModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Common/TimeProvider.h"
#include "GameLogic/Modules/Events/EventRankUpper.h"
#include "errors/Error.h"
#include "support/FakeMissionsModule.h"
#include "support/FakeRankModule.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace {

using Balance::Events::EventScheduleData;
using Balance::Events::EventsConfig;
using GameLogic::Modules::Events::EventScheduleModule;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using Platform::TimeSpan;
using PlayerState::EventInfo;
using TypedEntities::EventTypeId;
using TypedEntities::TimeStamp;
using TypedEntities::WorldId;

constexpr double Hour = 3600;

DateTime Local(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
}

EventScheduleData Entry(const char* type, DayOfWeek day, double startHour, double durationHours,
                        std::vector<const char*> worlds) {
    EventScheduleData entry;
    entry.EventType = EventTypeId(type);
    entry.StartDay = day;
    entry.StartTime = TimeStamp(startHour * Hour);
    entry.Duration = TimeStamp(durationHours * Hour);
    for (const char* world : worlds) entry.Events.emplace_back(world);
    return entry;
}

// The fair: Friday 12:00 for three days in the worlds a, b and c. The device's zone is UTC+1 (or
// a daylight-saving rule a test sets), installed as the process's local zone as well. 2026-03-27
// is a Friday.
struct EventScheduleModuleTest : ::testing::Test {
    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(DateTime(2026, 3, 28, 9, 0, 0, DateTimeKind::Utc), TimeSpan(1, 0, 0));
    Platform::ScopedLocalTimeZone zone{clock};
    std::shared_ptr<GameLogic::Common::TimeProvider> time = std::make_shared<GameLogic::Common::TimeProvider>(
        std::make_shared<PlayerState::WorldTimeState>(), clock);
    EventsConfig config;
    std::shared_ptr<PlayerState::State> state = std::make_shared<PlayerState::State>();
    std::shared_ptr<PlayerState::EventsState> events = std::make_shared<PlayerState::EventsState>();

    EventScheduleModuleTest() {
        config.EventsSchedule = std::vector{Entry("fair", DayOfWeek::Friday, 12, 72, {"a", "b", "c"})};
    }

    std::unique_ptr<EventScheduleModule> Make(bool isInEvent = false) {
        return std::make_unique<EventScheduleModule>(std::make_shared<const EventsConfig>(config), state, events, time,
                                                     isInEvent);
    }
    void SetLocal(DateTime local) { clock->SetUtcNow(local); }
    void EnterEvent() { state->EventWorld = std::make_shared<PlayerState::WorldState>(); }
    int& Index(const char* type) { return events->Events.at(EventTypeId(type))->EventIndex; }
};

std::optional<TimeStamp> Seconds(double hours) { return TimeStamp(hours * Hour); }

TEST_F(EventScheduleModuleTest, SaturdayMorningTheWeekendEventRunsAndOnMondayAfternoonTheNextIsAnnounced) {
    SetLocal(Local(2026, 3, 28, 10));  // Saturday
    auto schedule = Make();
    EXPECT_FALSE(schedule->IsInEvent());
    const EventInfo running{WorldId("a"), EventTypeId("fair"), Local(2026, 3, 27, 12), Local(2026, 3, 30, 12),
                            TimeStamp(72 * Hour)};
    EXPECT_EQ(schedule->Event().Value(), running);
    EXPECT_EQ(events->CurrentEvent, running);  // saved as it is chosen
    EXPECT_EQ(Index("fair"), 0);               // the type's rotation record is made
    schedule->Update();
    EXPECT_EQ(schedule->TimeToStart().Value(), std::nullopt);
    EXPECT_EQ(schedule->TimeToEnd().Value(), Seconds(50));
    EXPECT_TRUE(schedule->HaveActiveEvent().Value());
    EXPECT_FALSE(schedule->CanCollect().Value());

    // Monday 13:00, no event world: the ended event gives way to next Friday's.
    SetLocal(Local(2026, 3, 30, 13));
    schedule->Update();
    EXPECT_EQ(schedule->Event().Value().StartDate, Local(2026, 4, 3, 12));
    EXPECT_EQ(schedule->Event().Value().EndDate, Local(2026, 4, 6, 12));
    EXPECT_EQ(schedule->TimeToStart().Value(), Seconds(95));
    EXPECT_EQ(schedule->TimeToEnd().Value(), std::nullopt);
    EXPECT_FALSE(schedule->HaveActiveEvent().Value());
    EXPECT_EQ(events->CurrentEvent->StartDate, Local(2026, 4, 3, 12));

    // A new start on that Monday afternoon selects the same.
    events->CurrentEvent.reset();
    EXPECT_EQ(Make()->Event().Value().StartDate, Local(2026, 4, 3, 12));
}

TEST_F(EventScheduleModuleTest, TheCountdownsChangeHandsExactlyAtTheStartAndBothEndAtTheEnd) {
    SetLocal(Local(2026, 3, 27, 11));
    auto schedule = Make();
    schedule->Update();
    EXPECT_EQ(schedule->TimeToStart().Value(), Seconds(1));
    SetLocal(Local(2026, 3, 27, 12));
    schedule->Update();
    EXPECT_EQ(schedule->TimeToStart().Value(), std::nullopt);
    EXPECT_EQ(schedule->TimeToEnd().Value(), Seconds(72));
    SetLocal(Local(2026, 3, 30, 12));
    schedule->Update();
    EXPECT_EQ(schedule->Event().Value().EndDate, Local(2026, 3, 30, 12));  // not yet past: still current
    EXPECT_EQ(schedule->TimeToStart().Value(), std::nullopt);
    EXPECT_EQ(schedule->TimeToEnd().Value(), std::nullopt);
    EXPECT_FALSE(schedule->HaveActiveEvent().Value());
}

TEST_F(EventScheduleModuleTest, AnEndedSavedEventIsReplacedWithoutAnEventWorldAndKeptWithOne) {
    const EventInfo ended{WorldId("b"), EventTypeId("fair"), Local(2026, 3, 20, 12), Local(2026, 3, 23, 12),
                          TimeStamp(72 * Hour)};
    events->CurrentEvent = ended;
    SetLocal(Local(2026, 3, 28, 10));

    auto schedule = Make();
    EXPECT_EQ(schedule->Event().Value(), ended);  // taken from the save until the first frame
    schedule->Update();
    EXPECT_EQ(schedule->Event().Value().StartDate, Local(2026, 3, 27, 12));
    EXPECT_EQ(schedule->Event().Value().WorldId, WorldId("a"));

    events->CurrentEvent = ended;
    EnterEvent();
    schedule = Make();
    schedule->Update();
    EXPECT_EQ(schedule->Event().Value(), ended);
    EXPECT_EQ(schedule->TimeToEnd().Value(), std::nullopt);
    EXPECT_TRUE(schedule->CanCollect().Value());
    EXPECT_TRUE(schedule->HaveActiveEvent().Value());

    // Collected: the next world of the type, the event world dropped, the flags at once.
    schedule->MarkFinished(EventTypeId("fair"));
    EXPECT_EQ(Index("fair"), 1);
    EXPECT_EQ(state->EventWorld, nullptr);
    EXPECT_FALSE(schedule->CanCollect().Value());
    EXPECT_EQ(schedule->Event().Value().WorldId, WorldId("b"));
    EXPECT_EQ(schedule->Event().Value().StartDate, Local(2026, 3, 27, 12));
    EXPECT_EQ(schedule->TimeToEnd().Value(), Seconds(50));
    EXPECT_EQ(events->CurrentEvent, schedule->Event().Value());
}

TEST_F(EventScheduleModuleTest, TheRotationIndexPicksTheWorldAndMarkFinishedMovesItOn) {
    SetLocal(Local(2026, 3, 30, 13));
    events->Events[EventTypeId("fair")] = std::make_shared<PlayerState::EventStateData>(PlayerState::EventStateData{4, {}});
    auto schedule = Make();
    EXPECT_EQ(schedule->Event().Value().WorldId, WorldId("b"));
    schedule->MarkFinished(EventTypeId("fair"));
    EXPECT_EQ(schedule->Event().Value().WorldId, WorldId("c"));
    EXPECT_EQ(Index("fair"), 5);

    // A damaged save's negative index still picks a world; an unknown type is refused.
    events->CurrentEvent.reset();
    Index("fair") = -1;
    EXPECT_EQ(Make()->Event().Value().WorldId, WorldId("c"));
    EXPECT_THROW(schedule->MarkFinished(EventTypeId("race")), Platform::KeyNotFoundError);
}

struct SoonestCase {
    const char* Name;
    std::vector<EventScheduleData> Entries;
    DateTime Now;
    const char* Type;
    DateTime Start;
};

// With nothing running, the entry that starts soonest from now is chosen (the first of equal
// starts); an occurrence that already ended today counts from next week. 2026-03-23 is a Monday.
TEST_F(EventScheduleModuleTest, WithoutARunningEntryTheSoonestStartIsChosen) {
    const std::vector two{Entry("monday", DayOfWeek::Monday, 10, 2, {"m"}), Entry("thursday", DayOfWeek::Thursday, 10, 2, {"t"})};
    const std::vector three{Entry("late", DayOfWeek::Saturday, 8, 2, {"s"}), Entry("first", DayOfWeek::Tuesday, 9, 2, {"t1"}),
                            Entry("second", DayOfWeek::Tuesday, 18, 2, {"t2"})};
    const std::vector twins{Entry("one", DayOfWeek::Wednesday, 9, 2, {"a"}), Entry("other", DayOfWeek::Wednesday, 9, 3, {"b"})};
    const SoonestCase cases[] = {
        {"TwoLaterInTheWeek", two, Local(2026, 3, 24, 12), "thursday", Local(2026, 3, 26, 10)},
        {"TwoAcrossTheWrap", two, Local(2026, 3, 27, 12), "monday", Local(2026, 3, 30, 10)},
        {"TwoFromSundayNight", two, Local(2026, 3, 29, 23), "monday", Local(2026, 3, 30, 10)},
        {"TwoEndedToday", two, Local(2026, 3, 23, 13), "thursday", Local(2026, 3, 26, 10)},
        {"ThreeLaterInTheWeek", three, Local(2026, 3, 26, 14), "late", Local(2026, 3, 28, 8)},
        {"ThreeLaterToday", three, Local(2026, 3, 24, 12), "second", Local(2026, 3, 24, 18)},
        {"ThreeEndedTodayAcrossTheWrap", three, Local(2026, 3, 28, 11), "first", Local(2026, 3, 31, 9)},
        {"EqualStartsTakeTheFirst", twins, Local(2026, 3, 23, 9), "one", Local(2026, 3, 25, 9)},
    };
    for (const SoonestCase& c : cases) {
        SCOPED_TRACE(c.Name);
        config.EventsSchedule = c.Entries;
        events = std::make_shared<PlayerState::EventsState>();
        SetLocal(c.Now);
        const auto schedule = Make();
        const EventInfo chosen = schedule->Event().Value();
        EXPECT_EQ(chosen.TypeId, EventTypeId(c.Type));
        EXPECT_EQ(chosen.StartDate, c.Start);
        EXPECT_EQ(chosen.EndDate, c.Start + Balance::Events::WholeSeconds(chosen.Duration));
        // It stays chosen: the next frame announces it rather than choosing again.
        schedule->Update();
        EXPECT_EQ(schedule->Event().Value(), chosen);
        EXPECT_EQ(schedule->TimeToStart().Value(), TimeStamp((c.Start - c.Now).TotalSeconds()));
    }
    // A running entry still wins, whatever starts sooner.
    config.EventsSchedule = three;
    SetLocal(Local(2026, 3, 24, 10));
    EXPECT_EQ(Make()->Event().Value().TypeId, EventTypeId("first"));
}

// The countdowns and flags hold from construction: the first frame of a world shows the event.
TEST_F(EventScheduleModuleTest, TheCountdownsAndFlagsHoldBeforeTheFirstUpdate) {
    SetLocal(Local(2026, 3, 28, 10));  // Saturday: the fair runs
    auto schedule = Make();
    EXPECT_EQ(schedule->TimeToEnd().Value(), Seconds(50));
    EXPECT_EQ(schedule->TimeToStart().Value(), std::nullopt);
    EXPECT_TRUE(schedule->HaveActiveEvent().Value());
    EXPECT_FALSE(schedule->CanCollect().Value());

    SetLocal(Local(2026, 3, 30, 13));  // ended, with an event world in progress
    EnterEvent();
    schedule = Make();
    EXPECT_EQ(schedule->TimeToEnd().Value(), std::nullopt);
    EXPECT_TRUE(schedule->HaveActiveEvent().Value());
    EXPECT_TRUE(schedule->CanCollect().Value());
}

TEST_F(EventScheduleModuleTest, SelectionKeepsTheLocalTimeAcrossADaylightSavingChangeAndCountsRealSeconds) {
    // Clocks go forward from +1 h to +2 h on Sunday 2027-03-28 at 01:00 UTC, inside the weekend's fair.
    const DateTime change(2027, 3, 28, 1, 0, 0, DateTimeKind::Utc);
    clock->SetZoneRule([change](DateTime utc) { return utc < change ? TimeSpan(1, 0, 0) : TimeSpan(2, 0, 0); });
    SetLocal(Local(2027, 3, 27, 10));  // Saturday, 09:00 UTC
    auto schedule = Make();
    schedule->Update();
    EXPECT_EQ(schedule->Event().Value().StartDate, Local(2027, 3, 26, 12));
    EXPECT_EQ(schedule->Event().Value().EndDate, Local(2027, 3, 29, 12));
    EXPECT_EQ(schedule->TimeToEnd().Value(), Seconds(49));  // Monday 12:00 local is 10:00 UTC

    clock->Advance(TimeSpan::FromHours(49) - TimeSpan::FromSeconds(1));
    schedule->Update();
    EXPECT_EQ(schedule->TimeToEnd().Value(), TimeStamp(1));
    // Monday 13:00 local, on summer time: next Friday at 12:00 local again.
    SetLocal(Local(2027, 3, 29, 13));
    schedule->Update();
    EXPECT_EQ(schedule->Event().Value().StartDate, Local(2027, 4, 2, 12));
    EXPECT_EQ(schedule->TimeToStart().Value(), Seconds(95));
}

TEST_F(EventScheduleModuleTest, TheWorldToEnterComesOnlyFromTheConfiguration) {
    SetLocal(Local(2026, 3, 28, 10));
    // A saved event of a world the type does not list (a changed configuration or a damaged save).
    for (const char* world : {"../../main", "z"}) {
        events->CurrentEvent = EventInfo{WorldId(world), EventTypeId("fair"), Local(2026, 3, 27, 12),
                                         Local(2026, 3, 30, 12), TimeStamp(72 * Hour)};
        EXPECT_EQ(Make()->Event().Value().WorldId, WorldId("a")) << world;
    }
    // A configured world that is no plain name is refused before anything is selected.
    for (const char* world : {"../main", "Orchard", "a/b", ""}) {
        (*config.EventsSchedule)[0].Events = {WorldId("a"), WorldId(world)};
        EXPECT_THROW(Make(), Platform::FormatError) << world;
    }
    config.EventsSchedule = std::vector<EventScheduleData>{};
    EXPECT_THROW(Make(), Platform::InvalidOperationError);
}

TEST_F(EventScheduleModuleTest, SetEventNowStartsAListedWorldAtOnceWithAFreshEventWorld) {
    config.EventsSchedule = std::vector{Entry("race", DayOfWeek::Monday, 0, 1, {"r"}),
                                        Entry("fair", DayOfWeek::Friday, 12, 72.5, {"a", "b"})};
    SetLocal(Local(2026, 3, 25, 10, 30));
    auto schedule = Make();
    EnterEvent();
    schedule->SetEventNow(WorldId("b"));
    const EventInfo started{WorldId("b"), EventTypeId("fair"), Local(2026, 3, 25, 10, 30), Local(2026, 3, 28, 11, 0),
                            TimeStamp(72.5 * Hour)};
    EXPECT_EQ(schedule->Event().Value(), started);
    EXPECT_EQ(state->EventWorld, nullptr);
    schedule->Update();
    EXPECT_EQ(schedule->TimeToEnd().Value(), Seconds(72.5));

    EnterEvent();
    schedule->SetEventNow(WorldId("elsewhere"));
    EXPECT_EQ(schedule->Event().Value(), started);
    EXPECT_NE(state->EventWorld, nullptr);
}

TEST(EventRankUpperTest, RanksUpWhenTheCollectedMissionsReachTheTarget) {
    auto rank = std::make_shared<CoreTests::FakeRankModule>(1, 3, 2);
    auto missions = std::make_shared<CoreTests::FakeMissionsModule>();
    missions->completed.Set(2);  // already reached when the upper is made
    GameLogic::Modules::Events::EventRankUpper upper(rank, missions);
    EXPECT_EQ(rank->rankUps, 1);
    missions->completed.Set(1);
    EXPECT_EQ(rank->rankUps, 1);
    rank->SetTarget(std::nullopt);  // the last rank
    missions->completed.Set(9);
    EXPECT_EQ(rank->rankUps, 1);
    rank->SetTarget(3);
    missions->completed.Set(3);
    EXPECT_EQ(rank->rankUps, 2);
    upper.Dispose();
    missions->completed.Set(4);
    EXPECT_EQ(rank->rankUps, 2);
}

}  // namespace

/*
 * Tests how event schedules are read from JSON, which documents are refused, and how a weekday and
 * a time of day become dates. Refusals go through LoadError and are compared as whole messages, so
 * both the path and the wording are fixed here. The date tests build their schedule with
 * WeekendSchedule and pass the current time in as a local DateTime, so no test reads the system
 * clock. The daylight saving test adds a ManualClock, whose offset function links local times to
 * UTC.
 */
#include "Balance/Events/EventsConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "errors/Error.h"
#include "time/ManualClock.h"

namespace {

using namespace Balance::Events;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using TypedEntities::TimeStamp;

// A file that can't be opened gives an empty string, not an error, so a missing fixture shows up
// as a failure of the FromJson call that receives the text.
std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(BRINDLEMOOR_TEST_DATA) + "/Balance/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The year is fixed, so month and day settle the weekday: 3/27 and 4/3 are Fridays, 3/30 is a
// Monday.
DateTime Local(int month, int day, int hour, int minute = 0, int second = 0) {
    return DateTime(2026, month, day, hour, minute, second, DateTimeKind::Local);
}

// Friday at 12:00 for three days. 2026-03-27 is a Friday.
EventScheduleData WeekendSchedule(TimeStamp duration = TimeStamp::Day() * 3.0) {
    EventScheduleData schedule;
    schedule.StartDay = DayOfWeek::Friday;
    schedule.StartTime = TimeStamp::Hour() * 12.0;
    schedule.Duration = duration;
    return schedule;
}

// Turns the outcome of a load into text. An exception of another type isn't caught and fails the
// calling test.
std::string LoadError(const std::string& text) {
    try {
        EventsConfig::FromJson(text);
    } catch (const Platform::FormatError& error) {
        return error.what();
    }
    return "loaded";
}

TEST(EventsConfigTest, ReadsTheScheduleAndRewards) {
    const EventsConfig config = EventsConfig::FromJson(ReadFixture("EventsConfig.json"));
    // ASSERT ends the test here, because the lines below dereference the table.
    ASSERT_TRUE(config.EventsSchedule);
    const auto& schedule = *config.EventsSchedule;
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[0].EventType, TypedEntities::EventTypeId("weekend"));
    EXPECT_EQ(schedule[0].StartDay, DayOfWeek::Friday);
    EXPECT_EQ(schedule[0].StartTime.Value(), 12 * 3600.0);
    EXPECT_EQ(schedule[0].Duration.Value(), 3 * 86400.0);
    EXPECT_EQ(schedule[0].Events, (std::vector<TypedEntities::WorldId>{TypedEntities::WorldId("event_desert"),
                                                                        TypedEntities::WorldId("event_snow")}));
    EXPECT_EQ(schedule[1].EventType, TypedEntities::EventTypeId("midweek"));  // lower-case members
    EXPECT_EQ(schedule[1].StartDay, DayOfWeek::Tuesday);                       // by number

    EXPECT_EQ((*config.EventRankRewards)[0].Rank, TypedEntities::Level(2));
    const auto& top10 = (*config.EventLeaderboardRewards)[0];
    EXPECT_EQ(top10.SlotId, TypedEntities::LeaderboardSlotId("top10"));
    EXPECT_EQ(top10.Position, "10");
    EXPECT_EQ(top10.RequiredItemId, TypedEntities::ItemId("trophy"));
    EXPECT_EQ(top10.RewardData[0].Reward, Balance::Rewards::RewardType::Gacha);
    const auto& pace = (*config.EventLeaderboardTimes)[1].Leaderboard;
    EXPECT_EQ(pace[1].Time.Value(), 3 * 86400.0);
    EXPECT_EQ(pace[1].Amount, Scripts::Utils::MathUtils::BigDouble(5000));
}

TEST(EventsConfigTest, RefusesSchedulesTheEventsCannotRunOn) {
    EXPECT_EQ(LoadError(R"({"EventsSchedule": [{"StartDay": "Someday"}]})"),
              "EventsSchedule[0].StartDay: unknown name \"Someday\"");
    EXPECT_EQ(LoadError(R"({"EventsSchedule": [{"Events": ["w"]}, {"Events": []}]})"),
              "EventsSchedule[1].Events: has no event world");
    // A world's id becomes the path of its balance.
    EXPECT_EQ(LoadError(R"({"EventsSchedule": [{"Events": ["fair_2", "../main"]}]})"),
              "EventsSchedule[0].Events[1]: \"../main\" is not a plain world name (lower-case letters, digits, '_')");
    // The key is the pair of EventType and SlotId. The second record shares slot "s" but has type
    // "f", so it passes; the third repeats the pair of record 0.
    EXPECT_EQ(LoadError(R"({"EventLeaderboardTimes": [{"EventType": "e", "SlotId": "s"}, {"EventType": "f", "SlotId": "s"},
                                                      {"EventType": "e", "SlotId": "s"}]})"),
              "EventLeaderboardTimes[2].SlotId: \"s\" of event type \"e\" already has its pace table at EventLeaderboardTimes[0]");
    // "1h" reads as 3600 seconds, so the third point is equal to the second, and equal isn't
    // later.
    EXPECT_EQ(LoadError(R"({"EventLeaderboardTimes": [{"Leaderboard": [{"Time": 0}, {"Time": "1h"}, {"Time": 3600}]}]})"),
              "EventLeaderboardTimes[0].Leaderboard[2].Time: must be later than the point before it");
}

struct DateCase {
    const char* Name;
    DateTime Now;
    TimeStamp Duration;
    DateTime Start;
    DateTime End;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DateCase.
void PrintTo(const DateCase& c, std::ostream* out) { *out << c.Name; }

class EventsConfigDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(EventsConfigDateTest, FindsTheRunningOrNextOccurrence) {
    const DateCase& c = GetParam();
    const EventScheduleData schedule = WeekendSchedule(c.Duration);
    EXPECT_EQ(schedule.GetStartDate(c.Now, c.Duration), c.Start);
    EXPECT_EQ(schedule.GetEndDate(c.Now, c.Duration), c.End);
    EXPECT_EQ(schedule.GetStartDate(c.Now, c.Duration).Kind(), DateTimeKind::Local);
}

const TimeStamp ThreeDays = TimeStamp::Day() * 3.0;

// An occurrence still counts at its exact end: Monday 12:00 gives 3/27, Monday 13:00 gives 4/3. On
// the start day itself the date stays today even after the end: the 30-minute event is over at
// 12:30, yet 13:00 still gives 3/27. A duration of 2.9 s is cut to 2 s, so the end is 12:00:02.
const DateCase DateCases[] = {
    {"RunningSinceYesterday", Local(3, 28, 10), ThreeDays, Local(3, 27, 12), Local(3, 30, 12)},
    {"EndedGivesNextWeek", Local(3, 30, 13), ThreeDays, Local(4, 3, 12), Local(4, 6, 12)},
    {"AtItsLastMomentStillRuns", Local(3, 30, 12), ThreeDays, Local(3, 27, 12), Local(3, 30, 12)},
    {"LaterTodayNotStarted", Local(3, 27, 11), ThreeDays, Local(3, 27, 12), Local(3, 30, 12)},
    {"EarlierTodayRunning", Local(3, 27, 13), ThreeDays, Local(3, 27, 12), Local(3, 30, 12)},
    {"EndedTodayStaysToday", Local(3, 27, 13), TimeStamp::Minute() * 30.0, Local(3, 27, 12), Local(3, 27, 12, 30)},
    {"FractionOfASecondIsCut", Local(3, 27, 11), TimeStamp(2.9), Local(3, 27, 12), Local(3, 27, 12, 0, 2)},
};

INSTANTIATE_TEST_SUITE_P(EventsConfigTest, EventsConfigDateTest, testing::ValuesIn(DateCases),
                         [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.Name); });

TEST(EventsConfigTest, StartTimeCountsWholeSeconds) {
    EventScheduleData schedule = WeekendSchedule();
    // Cut to 3599 s, which is 00:59:59; rounding would give 01:00:00.
    schedule.StartTime = TimeStamp(3599.9);
    EXPECT_EQ(schedule.GetStartDate(Local(3, 26, 9), schedule.Duration), Local(3, 27, 0, 59, 59));
}

TEST(EventsConfigTest, KeepsTheLocalTimeOfDayAcrossADaylightSavingChange) {
    // Central European rules: +1 h, then +2 h from 2026-03-29 01:00 UTC.
    const DateTime change(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc);
    Platform::ManualClock clock(DateTime(2026, 3, 29, 8, 0, 0, DateTimeKind::Utc), [change](DateTime utc) {
        return utc < change ? Platform::TimeSpan(1, 0, 0) : Platform::TimeSpan(2, 0, 0);
    });
    const EventScheduleData schedule = WeekendSchedule();

    // Sunday 10:00 local, after the change: the occurrence that began on Friday still runs.
    ASSERT_EQ(clock.Now(), Local(3, 29, 10));
    const DateTime start = schedule.GetStartDate(clock.Now(), schedule.Duration);
    const DateTime end = schedule.GetEndDate(clock.Now(), schedule.Duration);
    EXPECT_EQ(start, Local(3, 27, 12));
    EXPECT_EQ(end, Local(3, 30, 12));
    // The start lies before the change, so 12:00 local is 11:00 UTC; the end lies after it, so
    // 12:00 local is 10:00 UTC. The three local days last 71 real hours.
    EXPECT_EQ(start.ToUniversalTime(clock), DateTime(2026, 3, 27, 11, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(end.ToUniversalTime(clock), DateTime(2026, 3, 30, 10, 0, 0, DateTimeKind::Utc));

    // Monday 13:00 local: the next occurrence starts at 12:00 local again, an hour earlier in UTC.
    clock.SetUtcNow(DateTime(2026, 3, 30, 11, 0, 0, DateTimeKind::Utc));
    const DateTime next = schedule.GetStartDate(clock.Now(), schedule.Duration);
    EXPECT_EQ(next, Local(4, 3, 12));
    EXPECT_EQ(next.ToUniversalTime(clock), DateTime(2026, 4, 3, 10, 0, 0, DateTimeKind::Utc));
}

TEST(EventsConfigTest, EndDayAddsWholeDaysOfTheDuration) {
    EventScheduleData schedule;
    schedule.StartDay = DayOfWeek::Saturday;
    schedule.Duration = TimeStamp::Day() * 2.0;
    EXPECT_EQ(schedule.GetEndDay(), DayOfWeek::Monday);
    schedule.Duration = TimeStamp(86399.0);  // under a day
    EXPECT_EQ(schedule.GetEndDay(), DayOfWeek::Saturday);
    schedule.StartDay = DayOfWeek::Sunday;
    // A day back from Sunday must wrap to Saturday. The C++ remainder keeps the sign of a negative
    // number, so a plain % 7 could leave the range of weekdays.
    schedule.Duration = TimeStamp::Day() * -1.0;  // a negative duration still gives a weekday
    EXPECT_EQ(schedule.GetEndDay(), DayOfWeek::Saturday);
}

}  // namespace

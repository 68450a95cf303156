#pragma once

// The weekly events of the whole game: which event types run on which weekday, for how long and
// in which event worlds, and what the event ranks and leaderboard slots pay.

#include <string_view>

#include "Balance/BalanceTypes.h"
#include "Balance/Rewards/RewardData.h"
#include "time/DateTime.h"

namespace Balance::Events {

// Sunday = 0 ... Saturday = 6; read from the number or the English day name.
using Weekday = Platform::DayOfWeek;

// A schedule time in whole seconds, cut toward zero. A value no date can carry (NaN, or beyond the
// calendar's range) is an ArgumentOutOfRangeError.
Platform::TimeSpan WholeSeconds(TimeStamp value);

// An event world's id names its balance resource ("Balance/" + id), so it must be a plain name:
// lower-case letters, digits and '_', at most 64 characters.
bool IsPlainWorldName(const WorldId& world);

struct EventScheduleData {
    EventTypeId EventType;
    Weekday StartDay = Weekday::Sunday;
    TimeStamp StartTime;  // time of day of the start, from midnight
    TimeStamp Duration;
    std::vector<WorldId> Events;  // occurrence n plays Events[n mod size]

    // The start of the occurrence running at `now` (local time), or else of the next one.
    // Durations count in whole seconds.
    Platform::DateTime GetStartDate(Platform::DateTime now, TimeStamp duration) const;
    // GetStartDate plus the whole seconds of Duration.
    Platform::DateTime GetEndDate(Platform::DateTime now, TimeStamp duration) const;
    // The weekday on which an occurrence ends.
    Weekday GetEndDay() const;
};

struct EventRankRewardData {
    EventTypeId EventType;
    Level Rank;  // a rank of the event world
    std::vector<Rewards::RewardData> RewardData;
};

// One leaderboard slot.
struct LeaderboardReward {
    EventTypeId EventType;
    LeaderboardSlotId SlotId;
    std::string Position;  // the place label shown for the slot
    ItemId RequiredItemId;
    std::vector<Rewards::RewardData> RewardData;
};

// One point of a slot's token requirement over the event's elapsed time.
struct LeaderboardTime {
    TimeStamp Time;
    BigDouble Amount;
};

struct LeaderboardTimeData {
    EventTypeId EventType;
    LeaderboardSlotId SlotId;
    std::vector<LeaderboardTime> Leaderboard;  // by increasing Time
};

// Declared for a leaderboard described on its own; no table holds it.
struct LeaderboardConfig {
    std::vector<LeaderboardReward> Leaderboard;
};

struct EventsConfig {
    std::optional<std::vector<EventScheduleData>> EventsSchedule;
    std::optional<std::vector<EventRankRewardData>> EventRankRewards;
    std::optional<std::vector<LeaderboardReward>> EventLeaderboardRewards;
    std::optional<std::vector<LeaderboardTimeData>> EventLeaderboardTimes;

    // Parses and reads the document and checks it; Platform::FormatError names what is wrong.
    static EventsConfig FromJson(std::string_view text);
    // Every schedule entry has worlds, each a plain name; pace tables are unique per slot and
    // their times rise.
    void Validate() const;
};

}  // namespace Balance::Events


template <>
struct Platform::Json::Fields<Balance::Events::EventScheduleData> {
    static constexpr auto List = std::make_tuple(
        Field("EventType", &Balance::Events::EventScheduleData::EventType),
        Field("StartDay", &Balance::Events::EventScheduleData::StartDay),
        Field("StartTime", &Balance::Events::EventScheduleData::StartTime),
        Field("Duration", &Balance::Events::EventScheduleData::Duration),
        Field("Events", &Balance::Events::EventScheduleData::Events));
};

template <>
struct Platform::Json::Fields<Balance::Events::EventRankRewardData> {
    static constexpr auto List = std::make_tuple(
        Field("EventType", &Balance::Events::EventRankRewardData::EventType),
        Field("Rank", &Balance::Events::EventRankRewardData::Rank),
        Field("RewardData", &Balance::Events::EventRankRewardData::RewardData));
};

template <>
struct Platform::Json::Fields<Balance::Events::LeaderboardReward> {
    static constexpr auto List = std::make_tuple(
        Field("EventType", &Balance::Events::LeaderboardReward::EventType),
        Field("SlotId", &Balance::Events::LeaderboardReward::SlotId),
        Field("Position", &Balance::Events::LeaderboardReward::Position),
        Field("RequiredItemId", &Balance::Events::LeaderboardReward::RequiredItemId),
        Field("RewardData", &Balance::Events::LeaderboardReward::RewardData));
};

template <>
struct Platform::Json::Fields<Balance::Events::LeaderboardTime> {
    static constexpr auto List = std::make_tuple(
        Field("Time", &Balance::Events::LeaderboardTime::Time),
        Field("Amount", &Balance::Events::LeaderboardTime::Amount));
};

template <>
struct Platform::Json::Fields<Balance::Events::LeaderboardTimeData> {
    static constexpr auto List = std::make_tuple(
        Field("EventType", &Balance::Events::LeaderboardTimeData::EventType),
        Field("SlotId", &Balance::Events::LeaderboardTimeData::SlotId),
        Field("Leaderboard", &Balance::Events::LeaderboardTimeData::Leaderboard));
};

template <>
struct Platform::Json::Fields<Balance::Events::LeaderboardConfig> {
    static constexpr auto List = std::make_tuple(
        Field("Leaderboard", &Balance::Events::LeaderboardConfig::Leaderboard));
};

template <>
struct Platform::Json::Fields<Balance::Events::EventsConfig> {
    static constexpr auto List = std::make_tuple(
        Field("EventsSchedule", &Balance::Events::EventsConfig::EventsSchedule),
        Field("EventRankRewards", &Balance::Events::EventsConfig::EventRankRewards),
        Field("EventLeaderboardRewards", &Balance::Events::EventsConfig::EventLeaderboardRewards),
        Field("EventLeaderboardTimes", &Balance::Events::EventsConfig::EventLeaderboardTimes));
};

#include "Balance/Events/EventsConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "Balance/BalanceChecks.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "text/NumberText.h"
#include "time/TimeSpan.h"

namespace Balance::Events {

// Durations of the schedule count in whole seconds, cut toward zero. A value no date can carry
// is refused rather than converted.
Platform::TimeSpan WholeSeconds(TimeStamp value) {
    const double seconds = std::trunc(value.Value());
    constexpr double limit = 400.0 * 366 * 86400;  // more than the whole calendar
    if (!(std::fabs(seconds) <= limit)) {
        throw Platform::ArgumentOutOfRangeError("An event time of " + Platform::Text::FormatGeneral(value.Value()) +
                                                " seconds is out of the calendar's range");
    }
    return Platform::TimeSpan(static_cast<std::int64_t>(seconds) * Platform::TimeSpan::TicksPerSecond);
}

bool IsPlainWorldName(const WorldId& world) {
    constexpr std::size_t maxLength = 64;
    const std::optional<std::string>& text = world.Value();
    if (!text || text->empty() || text->size() > maxLength) return false;
    return std::all_of(text->begin(), text->end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Dates are local wall-clock times: whole days are added to calendar dates, so an occurrence
// starts at the same time of day in the weeks on both sides of a daylight-saving change.
Platform::DateTime EventScheduleData::GetStartDate(Platform::DateTime now, TimeStamp duration) const {
    Platform::DateTime date = now.Date();
    for (int i = 0; i < 6 && date.DayOfWeek() != StartDay; ++i) date = date.AddDays(1);
    const Platform::DateTime start = date + WholeSeconds(StartTime);
    // The previous week's occurrence may still be running.
    const Platform::DateTime previous = start.AddDays(-7);
    if (previous <= now && previous + WholeSeconds(duration) >= now) return previous;
    return start;
}

Platform::DateTime EventScheduleData::GetEndDate(Platform::DateTime now, TimeStamp duration) const {
    return GetStartDate(now, duration) + WholeSeconds(Duration);
}

Weekday EventScheduleData::GetEndDay() const {
    const std::int64_t days = WholeSeconds(Duration).Ticks() / Platform::TimeSpan::TicksPerDay;
    const std::int64_t day = (static_cast<std::int64_t>(StartDay) + days % 7 + 7) % 7;
    return static_cast<Weekday>(day);
}

void EventsConfig::Validate() const {
    using Checks::Fail;
    using Checks::RecordPath;
    if (EventsSchedule) {
        for (std::size_t i = 0; i < EventsSchedule->size(); ++i) {
            // An occurrence picks its world by its index modulo the number of worlds.
            const std::vector<WorldId>& worlds = (*EventsSchedule)[i].Events;
            if (worlds.empty()) Fail(RecordPath("EventsSchedule", i, "Events"), "has no event world");
            for (std::size_t k = 0; k < worlds.size(); ++k) {
                if (!IsPlainWorldName(worlds[k])) {
                    Fail(RecordPath("EventsSchedule", i, "Events[" + std::to_string(k) + "]"),
                         Checks::KeyText(worlds[k]) + " is not a plain world name (lower-case letters, digits, '_')");
                }
            }
        }
    }
    if (EventLeaderboardTimes) {
        std::map<std::pair<EventTypeId, LeaderboardSlotId>, std::size_t> seen;
        for (std::size_t i = 0; i < EventLeaderboardTimes->size(); ++i) {
            const LeaderboardTimeData& table = (*EventLeaderboardTimes)[i];
            auto [it, inserted] = seen.emplace(std::make_pair(table.EventType, table.SlotId), i);
            if (!inserted) {
                Fail(RecordPath("EventLeaderboardTimes", i, "SlotId"),
                     Checks::KeyText(table.SlotId) + " of event type " + Checks::KeyText(table.EventType) +
                         " already has its pace table at EventLeaderboardTimes[" + std::to_string(it->second) + "]");
            }
            // The requirement is interpolated between points, which needs their times to rise.
            for (std::size_t k = 1; k < table.Leaderboard.size(); ++k) {
                if (!(table.Leaderboard[k].Time > table.Leaderboard[k - 1].Time)) {
                    Fail(RecordPath("EventLeaderboardTimes", i, "Leaderboard[" + std::to_string(k) + "].Time"),
                         "must be later than the point before it");
                }
            }
        }
    }
}

EventsConfig EventsConfig::FromJson(std::string_view text) {
    EventsConfig config = Platform::Json::ReadText<EventsConfig>(text);
    config.Validate();
    return config;
}

}  // namespace Balance::Events

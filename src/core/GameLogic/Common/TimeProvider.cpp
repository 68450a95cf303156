#include "GameLogic/Common/TimeProvider.h"

#include <algorithm>

#include "errors/Error.h"

namespace GameLogic::Common {

using Platform::DateTime;
using TypedEntities::TimeStamp;

TimeProvider::TimeProvider(std::shared_ptr<PlayerState::WorldTimeState> timeState,
                           std::shared_ptr<const Platform::IClock> clock)
    : _timeState(std::move(timeState)), _clock(std::move(clock)) {
    if (!_timeState) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'timeState')");
    if (!_clock) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'clock')");
}

DateTime TimeProvider::Now() const { return _clock->Now(); }

TimeStamp TimeProvider::WorldTime() const { return _timeState->WorldTime; }

Platform::DayOfWeek TimeProvider::DayOfWeek() const { return Now().DayOfWeek(); }

bool TimeProvider::IsWeekend() const {
    const auto day = DayOfWeek();
    return day == Platform::DayOfWeek::Friday || day == Platform::DayOfWeek::Sunday ||
           day == Platform::DayOfWeek::Saturday;
}

bool TimeProvider::IsWeekday() const {
    const auto day = DayOfWeek();
    return day == Platform::DayOfWeek::Tuesday || day == Platform::DayOfWeek::Wednesday;
}

DateTime TimeProvider::GetLastStartDay(Platform::DayOfWeek dayOfWeek) const {
    // Whole local calendar days back from today's midnight, so a daylight-saving change in between
    // does not move the result off midnight.
    const DateTime today = Now().Date();
    const int daysBack = (static_cast<int>(today.DayOfWeek()) - static_cast<int>(dayOfWeek) + 7) % 7;
    return today.AddDays(-daysBack);
}

TimeStamp TimeProvider::ElapsedTime() const {
    // LastUpdate is saved as universal time; a local reading (an offset in the saved text) is
    // brought to universal time first so that the zone's offset does not count as time away.
    DateTime last = _timeState->LastUpdate;
    if (last.Kind() == Platform::DateTimeKind::Local) last = last.ToUniversalTime(*_clock);
    const double seconds = (_clock->UtcNow() - last).TotalSeconds();
    return TimeStamp(std::max(seconds, 0.0));
}

void TimeProvider::Update(TimeStamp deltaTime) {
    if (!_isStarted) return;
    _timeState->LastUpdate = _clock->UtcNow();
    _timeState->WorldTime = _timeState->WorldTime + deltaTime;
}

}  // namespace GameLogic::Common

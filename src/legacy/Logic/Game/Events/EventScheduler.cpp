/*
 * Runs the weekly event cycle: it works out the time window, opens events once the main world's
 * rank is high enough, and starts, finishes and rewards the event world. StateLoaded has to come
 * first, since it sets the window and IsActive that the other steps rely on. Starting an event
 * copies the window's finish into the event's own finish time, and finishing it moves the index to
 * the next configured event. Rewards are computed from the running world, so they must be fetched
 * before FinishEvent drops it.
 */
#include "Logic/Game/Events/EventScheduler.h"

#include <algorithm>

#include "Logic/Game/BigNumber.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/Events/EventModels.h"
#include "Logic/Models/Game/WorldModels.h"
#include "errors/Error.h"
#include "time/LocalTimeZone.h"

namespace Logic::Game::Events {

using Scripts::Utils::MathUtils::BigDouble;

namespace {

::Platform::DateTime UtcNow() { return ::Platform::LocalTimeZone::Current().UtcNow(); }

// A missing storage, item or amount counts as zero, so callers need not check for them.
BigDouble StoredAmount(const Industries::IItemStorage* storage) {
    const auto& stored = storage ? storage->StoreItem() : nullptr;
    return stored && stored->Amount ? stored->Amount->Value() : BigDouble::Zero;
}

// A day read from data keeps any number; outside the week the day search would never end.
void CheckDay(::Platform::DayOfWeek day, const char* field) {
    const auto value = static_cast<int>(day);
    if (value < 0 || value > 6)
        throw ::Platform::ArgumentOutOfRangeError(std::string(field) + " must be a day of the week (0 to 6), not " + std::to_string(value) +
                                                  ". (Parameter '" + field + "')");
}

::Platform::DateTime NextDay(::Platform::DateTime from, ::Platform::DayOfWeek day) {
    while (from.DayOfWeek() != day) from = from.AddDays(1);
    return from;
}

}  // namespace

const Models::Game::Events::EventSchedulerConfig* EventScheduler::Config() const {
    return _gameState && _gameState->Config ? _gameState->Config->EventSchedulerConfig : nullptr;
}

// Finds the window from today's date on. With a start on Friday at 10, a finish day of Sunday and
// a finish hour of 8, it runs from Friday 10:00 to Sunday 18:00, since the 8 hours are added to
// 10:00. Without a config the old times stay.
void EventScheduler::GetEventDates() {
    const auto* config = Config();
    if (!config) return;
    CheckDay(config->StartDay, "StartDay");
    CheckDay(config->FinishDay, "FinishDay");
    const ::Platform::DateTime now = UtcNow();
    ::Platform::DateTime start = NextDay(::Platform::DateTime::SpecifyKind(now.Date(), ::Platform::DateTimeKind::Utc), config->StartDay)
                                     .AddHours(config->StartHour);
    // The finish hour counts from the start hour, not from midnight of the finish day.
    ::Platform::DateTime finish = NextDay(start, config->FinishDay).AddHours(config->FinishHour);
    // The search only looks forward. On a Saturday it finds next Friday, although yesterday's
    // window is still open, so the same window one week earlier is tested as well.
    const auto week = ::Platform::TimeSpan::FromDays(7);
    // Last week's window still open is the current one.
    if (now > start - week && now < finish - week) {
        start -= week;
        finish -= week;
    }
    // These two describe the weekly window, while _eventFinishTime belongs to the event itself. It
    // takes over the new finish when it is unset, or when it has passed and no event is running.
    _startTime = start;
    _finishTime = finish;
    // A running event keeps its finish time even after it has passed.
    if ((_eventFinishTime < now && !CurrentEventWorld) || _eventFinishTime == ::Platform::DateTime::MinValue())
        _eventFinishTime = _finishTime;
}

// False without a config or a main world. A main world without a rank manager counts as rank
// amount zero.
bool EventScheduler::RankReached() const {
    const auto* config = Config();
    const auto* world = _gameState ? _gameState->MainState.get() : nullptr;
    return config && world && StoredAmount(world->RankManager.get()) >= BigDouble(config->RankToUnlock);
}

void EventScheduler::StateLoaded() {
    GetEventDates();
    IsActive = RankReached();
    if (!IsActive) {
        auto* world = _gameState ? _gameState->MainState.get() : nullptr;
        // The rank is tested again each time a rank starts, until it is high enough. The handler
        // captures this scheduler, so the subscription must not outlive it.
        if (world && world->RankManager) _rankStarted = world->RankManager->RankStarted.Subscribe([this] { TryActivate(); });
        return;
    }
    // RankReached is true only with a game state, so no null check is needed here.
    if (_gameState->IsFeatureLocked(LockFeatures::Event)) _gameState->UnlockFeature(LockFeatures::Event);
}

void EventScheduler::TryActivate() {
    IsActive = RankReached();
    if (!IsActive) return;
    _gameState->UnlockFeature(LockFeatures::Event);
    // Cleared last, because this method runs as the handler of that very subscription.
    _rankStarted = {};
}

// The start belongs to the window and the finish does not. This uses the UTC clock, while
// CanFinishEvent compares with the game state's CurrentTime.
bool EventScheduler::CanStartEvent() const {
    const auto now = UtcNow();
    return now >= _startTime && now < _finishTime;
}

bool EventScheduler::CanFinishEvent() const { return CurrentEventWorld && _gameState && _eventFinishTime <= _gameState->CurrentTime; }

// Despite its name, _lastEventIndex is the position of the event to start next, or of the one now
// running. An absent event list counts as empty, so any index then throws.
const Models::Game::WorldModel* EventScheduler::NextEvent() const {
    const auto* config = Config();
    if (!config) throw ::Platform::InvalidOperationError("The event scheduler has no config.");
    const auto count = config->Events() ? config->Events()->size() : 0;
    if (_lastEventIndex < 0 || static_cast<std::size_t>(_lastEventIndex) >= count)
        throw ::Platform::IndexOutOfRangeError("The next event index " + std::to_string(_lastEventIndex) + " is outside the " +
                                               std::to_string(count) + " configured events.");
    return (*config->Events())[static_cast<std::size_t>(_lastEventIndex)];
}

// With no event running this throws whenever NextEvent does, and so do the methods that ask for
// the event's name.
const Models::Game::WorldModel* EventScheduler::ActualWorld() const {
    return CurrentEventWorld ? CurrentEventWorld->Config : NextEvent();
}

std::optional<std::string> EventScheduler::ActiveEventName() const {
    const auto* world = ActualWorld();
    return world ? world->Name : std::nullopt;
}

void EventScheduler::StartEvent() {
    if (!IsActive || !CanStartEvent() || !_gameState) return;
    // Fetched before anything changes, so a bad index throws with the scheduler still as it was.
    const auto* event = NextEvent();
    _isFirstEvent = false;
    // A world already running is replaced, not destroyed: it stays registered.
    CurrentEventWorld = WorldState::Create(*_gameState, event);
    _eventFinishTime = _finishTime;
    // The switch comes after the new world and its finish time are set, and the signal comes last,
    // so listeners find the event fully started.
    _gameState->SwitchWorld();
    EventStarted.Raise();
}

// Does not look at the time; CanFinishEvent answers that for the caller. Both checks come before
// Destroy, so a failure there leaves the running world alone.
void EventScheduler::FinishEvent() {
    const auto* config = Config();
    const auto count = config && config->Events() ? config->Events()->size() : 0;
    if (!CurrentEventWorld) throw ::Platform::InvalidOperationError("There is no event world to finish.");
    if (count == 0) throw ::Platform::InvalidOperationError("There are no configured events to move on to.");
    CurrentEventWorld->Destroy();
    CurrentEventWorld = nullptr;
    // Wraps round the list: with three events, index 2 is followed by 0. The sum is made in 64
    // bits so that it cannot overflow.
    _lastEventIndex = static_cast<std::int32_t>((static_cast<std::int64_t>(_lastEventIndex) + 1) % static_cast<std::int64_t>(count));
    EventFinished.Raise();
}

// No value means that rewards cannot be given now; an empty list means that none have been earned.
std::optional<EventScheduler::RawReward> EventScheduler::GetEventRewards() const {
    const auto* config = Config();
    if (!CurrentEventWorld || !config) return std::nullopt;
    // The current rank is not finished yet, so it does not pay: rank number 4 gives the first
    // three rewards, or fewer if fewer are configured.
    const std::int32_t rank = CurrentEventWorld->RankManager ? CurrentEventWorld->RankManager->RankNumber() - 1 : 0;
    if (!IsActive && !CanFinishEvent()) return std::nullopt;
    const auto name = ActiveEventName();
    const auto models = config->GetRewardsForEvent(name ? *name : std::string());
    RawReward rewards;
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(rank, 0)), models.size());
    for (std::size_t i = 0; i < count; ++i) rewards.emplace_back(models[i]->Reward, models[i]->RewardAmount);
    return rewards;
}

std::optional<EventScheduler::RawReward> EventScheduler::GetLeaderBoardRewards() const {
    const auto* config = Config();
    if (!CurrentEventWorld || !config) return std::nullopt;
    if (!IsActive && !CanFinishEvent()) return std::nullopt;
    const auto name = ActiveEventName();
    // Requirements depend on the time since the start, so one elapsed value serves every position
    // and they stay comparable.
    const auto elapsed = EventElapsedTime();
    auto positions = config->GetLeaderboardForEvent(name ? *name : std::string());
    // Each requirement looked up once, then the positions ordered by it, lowest first.
    std::vector<std::pair<BigDouble, const Models::Game::Events::EventLeaderboardModel*>> ordered;
    for (const auto* position : positions) {
        const auto required = position->GetRequiredAmount(elapsed);
        // A position without a required amount counts as needing zero.
        ordered.emplace_back(required && required->Amount ? required->Amount->Value() : BigDouble::Zero, position);
    }
    // Equal requirements keep their configured order.
    std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) { return a.first < b.first; });
    const BigDouble trophies(CurrentTokens());
    // Stays -1 when nothing is reached, which gives an empty list. With requirements of 50, 100
    // and 200 and 120 trophies it ends at 1, so the first two positions pay.
    std::int64_t last = -1;
    for (std::size_t i = 0; i < ordered.size(); ++i)
        if (ordered[i].first <= trophies) last = static_cast<std::int64_t>(i);
    RawReward rewards;
    for (std::int64_t i = 0; i <= last; ++i) rewards.emplace_back(ordered[i].second->Reward, ordered[i].second->RewardAmount);
    return rewards;
}

std::int32_t EventScheduler::CurrentTokens() const {
    if (!CurrentEventWorld) return 0;
    // The fraction is dropped, so 99.9 trophies count as 99, also against the leaderboard
    // requirements.
    return SaturatingInt32(StoredAmount(CurrentEventWorld->TrophyStorage.get()).ToDouble());
}

::Platform::TimeSpan EventScheduler::EventElapsedTime() const { return UtcNow() - _startTime; }

std::int32_t EventScheduler::NextLeaderboardItemIndex() const {
    const auto* config = Config();
    if (!config) return 0;
    const auto name = ActiveEventName().value_or(std::string());
    const auto count = static_cast<std::int32_t>(config->GetLeaderboardForEvent(name).size());
    if (count == 0) return 0;
    // Kept within the list: among five positions, a found index of 4 stays at 4, and -1 becomes 0.
    return std::clamp(config->GetLeaderboardIndex(CurrentTokens(), name, EventElapsedTime()) + 1, 0, count - 1);
}

::Platform::TimeSpan EventScheduler::EventStartsIn() const {
    // While an event runs no next start is counted down, so the longest span stands in for it.
    if (CurrentEventWorld) return ::Platform::TimeSpan::MaxValue();
    return _startTime - (_gameState ? _gameState->CurrentTime : ::Platform::DateTime());
}

::Platform::TimeSpan EventScheduler::EventExpiresIn() const {
    if (CanFinishEvent()) return ::Platform::TimeSpan::Zero();
    // Negative when the finish has passed and no event is running, since CanFinishEvent is then
    // false.
    return _eventFinishTime - (_gameState ? _gameState->CurrentTime : ::Platform::DateTime());
}

std::optional<::Platform::DateTime> EventScheduler::StartTime() const {
    if (CurrentEventWorld) return std::nullopt;
    return _startTime;
}

// No value once the running event can be finished; with no event running, the finish time is still
// given.
std::optional<::Platform::DateTime> EventScheduler::EndTime() const {
    if (CanFinishEvent()) return std::nullopt;
    return _eventFinishTime;
}

}  // namespace Logic::Game::Events

/*
 * Works out the player's place on an event's leaderboard, where each place is a token amount read
 * from a pace table by elapsed time, and pays the rewards at the end. An event change reloads the
 * type, duration, pace tables and reward lists; every Update then compares the held tokens with
 * what the places need at that moment. CollectRewards judges the places once more at full
 * duration, pays, clears the tokens and closes the event through the schedule module.
 */
#include "GameLogic/Modules/Events/EventsLeaderboardModule.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Events {

using Balance::Events::LeaderboardReward;
using TypedEntities::Level;
using TypedEntities::TimeStamp;

namespace {

std::string TypeText(const TypedEntities::EventTypeId& type) { return "\"" + type.Value().value_or("") + "\""; }

}  // namespace

EventsLeaderboardModule::EventsLeaderboardModule(std::shared_ptr<PlayerState::State> state,
                                                 std::shared_ptr<const Balance::Events::EventsConfig> eventsConfig,
                                                 std::shared_ptr<const Balance::MiscData> miscData,
                                                 std::shared_ptr<IEventScheduleModule> eventScheduleModule,
                                                 std::shared_ptr<Resource::IResourceModule> resourcesStorage,
                                                 std::shared_ptr<Rewards::IRewardApplier> rewardApplier)
    : _eventScheduleModule(Platform::NotNull(std::move(eventScheduleModule), "eventScheduleModule")),
      _eventsConfig(Platform::NotNull(std::move(eventsConfig), "eventsConfig")),
      _resourcesStorage(Platform::NotNull(std::move(resourcesStorage), "resourcesStorage")),
      _miscData(std::move(miscData)),
      _state(Platform::NotNull(std::move(state), "state")),
      _rewardApplier(Platform::NotNull(std::move(rewardApplier), "rewardApplier")) {
    Balance::RequireMiscBalance(_miscData.get());
    // Interpolation divides by the gap between two points of a pace table: their times must rise.
    _eventsConfig->Validate();
    // CalculatePosition takes the first place without checking that there is one, so this handler
    // must have filled the lists before the first Update.
    _disposableList.Add(_eventScheduleModule->Event().Subscribe(
        [this](const PlayerState::EventInfo& event) { OnEventChange(event); }));
    _eventRank.Set(CurrentEventRank());
}

EventsLeaderboardModule::~EventsLeaderboardModule() { _disposableList.Dispose(); }

Level EventsLeaderboardModule::CurrentEventRank() const {
    return _state->EventWorld ? _state->EventWorld->Rank : Level::One();
}

void EventsLeaderboardModule::OnEventChange(const PlayerState::EventInfo& event) {
    _type = event.TypeId;
    const auto& schedule = Utils::TableOrEmpty(_eventsConfig->EventsSchedule);
    const auto entry = std::find_if(schedule.begin(), schedule.end(),
                                    [this](const auto& e) { return e.EventType == _type; });
    if (entry == schedule.end()) {
        throw Platform::InvalidOperationError("The events configuration has no schedule entry of event type " +
                                              TypeText(_type));
    }
    _duration = entry->Duration;

    std::vector<LeaderboardReward> places;
    for (const auto& place : Utils::TableOrEmpty(_eventsConfig->EventLeaderboardRewards))
        if (place.EventType == _type) places.push_back(place);
    // The configuration order is turned round, so the last listed place comes first;
    // CalculatePosition climbs from there and stops at the first place not reached.
    std::reverse(places.begin(), places.end());
    std::map<TypedEntities::LeaderboardSlotId, Balance::Events::LeaderboardTimeData> paces;
    // emplace keeps the first pace table of a slot and ignores a later duplicate.
    for (const auto& pace : Utils::TableOrEmpty(_eventsConfig->EventLeaderboardTimes))
        if (pace.EventType == _type) paces.emplace(pace.SlotId, pace);
    // The position starts from the lowest place and reads every place's pace, every frame.
    if (places.empty()) {
        throw Platform::InvalidOperationError("The events configuration has no leaderboard place of event type " +
                                              TypeText(_type));
    }
    // Checked on the local tables, before they replace the members, so a throw leaves _places and
    // both reward lists as they were. GetRequiredItems relies on this too: it reads a point
    // without testing for an empty table.
    for (const auto& place : places) {
        const auto pace = paces.find(place.SlotId);
        if (pace == paces.end() || pace->second.Leaderboard.empty()) {
            throw Platform::InvalidOperationError("The leaderboard place \"" + place.SlotId.Value().value_or("") +
                                                  "\" of event type " + TypeText(_type) + " has no pace table");
        }
    }

    _places = std::move(paces);
    _rankRewards.Clear();
    for (const auto& reward : Utils::TableOrEmpty(_eventsConfig->EventRankRewards))
        if (reward.EventType == _type) _rankRewards.Add(reward);
    _leaderboardRewards.Clear();
    for (auto& place : places) _leaderboardRewards.Add(std::move(place));
}

// Finds the first point later than the time and interpolates from the point before it, rounding
// down. With amount 0 at time 0 and 50 at time 100, time 33 gives a factor of 0.33 and 16.5, so
// 16; time 150 gives a factor of 1.5 and 75.
EventsLeaderboardModule::BigDouble EventsLeaderboardModule::GetRequiredItems(
    const TypedEntities::LeaderboardSlotId& slotId, TimeStamp time) const {
    const auto table = _places.find(slotId);
    if (table == _places.end()) {
        throw Platform::KeyNotFoundError("The given key '" + slotId.Value().value_or("") +
                                         "' was not present in the dictionary.");
    }
    const auto& points = table->second.Leaderboard;
    std::size_t k = 0;
    while (k < points.size() && !(points[k].Time > time)) ++k;
    if (k == points.size()) k = points.size() - 1;  // past the last point: the last segment goes on
    // Taken before the first point, and also by a table of a single point, whose amount then holds
    // at all times.
    if (k == 0) return points[0].Amount;
    const auto& a = points[k - 1];
    const auto& b = points[k];
    const double f = (time - a.Time) / (b.Time - a.Time);
    return BigDouble::Floor(a.Amount + (b.Amount - a.Amount) * BigDouble(f));
}

void EventsLeaderboardModule::Update() {
    _eventRank.Set(CurrentEventRank());
    // An event of 3600 seconds with 600 left has 3000 elapsed.
    const std::optional<TimeStamp>& toEnd = _eventScheduleModule->TimeToEnd().Value();
    // Before the start and after the end the whole event counts as elapsed.
    CalculatePosition(toEnd ? _duration - *toEnd : _eventScheduleModule->Event().Value().Duration);
}

// With 25 tokens against needs of 10, 20 and 40, two places are complete, the second is the
// current slot, the next needs 40 and progress is 0.625. With no place reached the count is 0, but
// the slot is still the lowest place.
void EventsLeaderboardModule::CalculatePosition(TimeStamp elapsed) {
    const BigDouble tokens = _resourcesStorage->GetFlatAmount(_miscData->EventToken);
    const auto& places = _leaderboardRewards.Items();
    TypedEntities::LeaderboardSlotId slot = places.front().SlotId;
    BigDouble reached = BigDouble::Zero;
    BigDouble next = BigDouble::Zero;
    int count = 0;
    for (const LeaderboardReward& place : places) {
        const BigDouble required = GetRequiredItems(place.SlotId, elapsed);
        if (!(tokens >= required)) {
            next = required;
            break;
        }
        slot = place.SlotId;
        reached = required;
        ++count;
    }
    // Zero stands for no next place, since a place that needs nothing is reached by any amount
    // from zero up. Past the top place its own requirement is the divisor, so 50 tokens against 40
    // give a progress of 1.25.
    const BigDouble toNext = next == BigDouble::Zero ? reached : next;
    _completedPlaces.Set(count);
    _currentSlot.Set(slot);
    _tokensToNext.Set(toNext);
    _tokensCurrent.Set(tokens);
    // Every place reached at a moment when all of them require nothing: full, not a division by 0.
    _tokensProgress.Set(toNext == BigDouble::Zero ? 1.0f : static_cast<float>((tokens / toNext).ToDouble()));
}

void EventsLeaderboardModule::CollectRewards() {
    if (!_eventScheduleModule->CanCollect().Value()) return;
    const BigDouble tokens = _resourcesStorage->GetFlatAmount(_miscData->EventToken);
    // Copies: paying announces each reward, and closing the event below refills the lists.
    const std::vector<LeaderboardReward> places = _leaderboardRewards.Items();
    const std::vector<Balance::Events::EventRankRewardData> ranks = _rankRewards.Items();
    const TypedEntities::EventTypeId type = _type;
    // Every place reached pays, not just the highest: needs of 10, 20 and 40 with 25 tokens pay
    // the first two.
    for (const LeaderboardReward& place : places)
        if (GetRequiredItems(place.SlotId, _duration) <= tokens) _rewardApplier->ApplyReward(place.RewardData, true);
    // Read before MarkFinished drops the event world, after which the rank would read as One.
    const Level rank = CurrentEventRank();
    for (const auto& reward : ranks)
        if (reward.Rank <= rank) _rewardApplier->ApplyReward(reward.RewardData, true);
    // Cleared before the event is closed, so the old tokens do not count towards the next one.
    _resourcesStorage->SetAmount(_miscData->EventToken, BigDouble::Zero);
    _eventScheduleModule->MarkFinished(type);
}

// The subscription goes first, so that no event change refills lists already disposed.
void EventsLeaderboardModule::Dispose() {
    _disposableList.Dispose();
    _rankRewards.Dispose();
    _leaderboardRewards.Dispose();
    _eventRank.Dispose();
    _currentSlot.Dispose();
    _tokensCurrent.Dispose();
    _tokensToNext.Dispose();
    _tokensProgress.Dispose();
    _completedPlaces.Dispose();
}

}  // namespace GameLogic::Modules::Events

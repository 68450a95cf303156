/*
 * Works out which rewards and leaderboard positions belong to an event, what a position requires
 * at a given hour and which position a trophy count reaches. The scheduler's lookups first filter
 * entries by event id; the two leaderboard ones then sort by final amount, in opposite directions.
 * GetLeaderboardIndex asks each position for its requirement, so an error in one position's
 * timings ends the whole lookup. EventRewardsConfig stands apart and caches its pairs.
 */
#include "Logic/Models/Game/Events/EventModels.h"

#include <algorithm>

#include "Logic/Models/Game/Items/Item.h"
#include "errors/Error.h"

namespace Logic::Models::Game::Events {

using Logic::Game::BigNumber;
using Logic::Game::ItemAmount;
using Logic::Game::ItemAmountPtr;

namespace {
// The entries of one event, in configured order.
template <typename M>
std::vector<const M*> OfEvent(const std::optional<std::vector<const M*>>& entries, std::string_view eventName) {
    std::vector<const M*> ofEvent;
    if (!entries) return ofEvent;
    for (const M* entry : *entries) {
        // Null entries are dropped, and an entry without an EventId matches no name, not even an
        // empty one.
        if (entry && entry->EventId == eventName) ofEvent.push_back(entry);
    }
    return ofEvent;
}
}  // namespace

ItemAmountPtr BaseEventProgressModel::ItemReward() const {
    const auto* item = dynamic_cast<const Items::Item*>(Reward);
    if (!item) return nullptr;
    return std::make_shared<ItemAmount>(item, std::make_shared<BigNumber>(RewardAmount));
}

double EventLeaderboardModel::FinalAmount() const {
    return RequiredItem && RequiredItem->Amount ? RequiredItem->Amount->Value().ToDouble() : 0.0;
}

ItemAmountPtr EventLeaderboardModel::GetRequiredAmount(::Platform::TimeSpan elapsed) const {
    if (!Timings || Timings->empty()) throw ::Platform::IndexOutOfRangeError("The leaderboard position '" + Name.value_or("") + "' has no timings.");
    const auto& timings = *Timings;
    // All timings are checked first, so a missing one throws even when the elapsed hour would not
    // need it.
    for (const auto& timing : timings) {
        if (!timing) throw ::Platform::NullReferenceError("A timing of the leaderboard position '" + Name.value_or("") + "' is missing.");
    }
    const double hours = elapsed.TotalHours();
    // At or beyond either end the config's own target object is returned, not a copy, and it may
    // be null.
    if (hours <= timings.front()->Time) return timings.front()->Target;
    if (hours >= timings.back()->Time) return timings.back()->Target;
    for (std::size_t i = 0; i + 1 < timings.size(); ++i) {
        const auto& from = *timings[i];
        const auto& to = *timings[i + 1];
        // Relies on timings in ascending order of Time: the first one later than hours closes the
        // interval, so from.Time is at or below hours and the divisor below is positive.
        if (hours < to.Time) {
            if (!from.Target || !from.Target->Amount || !to.Target || !to.Target->Amount || !RequiredItem) {
                throw ::Platform::NullReferenceError("A target of the leaderboard position '" + Name.value_or("") + "' is missing.");
            }
            // With timings at hours 10 and 20 and 15 hours elapsed, t is 0.5.
            const double t = (hours - from.Time) / static_cast<double>(to.Time - from.Time);
            return std::make_shared<ItemAmount>(RequiredItem->Item,
                                                std::make_shared<BigNumber>(BigNumber::Lerp(*from.Target->Amount, *to.Target->Amount, t)));
        }
    }
    return RequiredItem;
}

std::vector<const EventRewardModel*> EventSchedulerConfig::GetRewardsForEvent(std::string_view eventName) const {
    return OfEvent(_rewards, eventName);
}

std::vector<const EventLeaderboardModel*> EventSchedulerConfig::GetLeaderboardForEvent(std::string_view eventName) const {
    auto positions = OfEvent(_leaderboards, eventName);
    std::ranges::stable_sort(positions, [](const auto* a, const auto* b) { return a->FinalAmount() > b->FinalAmount(); });
    return positions;
}

std::int32_t EventSchedulerConfig::GetLeaderboardIndex(std::int32_t trophy, std::string_view eventName, ::Platform::TimeSpan elapsed) const {
    auto positions = OfEvent(_leaderboards, eventName);
    // Lowest first, so a higher index means a harder position. The result is not an index into the
    // list of GetLeaderboardForEvent, which runs the other way.
    std::ranges::stable_sort(positions, [](const auto* a, const auto* b) { return a->FinalAmount() < b->FinalAmount(); });
    const auto trophies = std::make_shared<BigNumber>(trophy);
    std::int32_t index = -1;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const ItemAmountPtr required = positions[i]->GetRequiredAmount(elapsed);
        // There is no early exit, so the last position that is met wins. With current requirements
        // of 10, 50 and 100, 60 trophies give index 1.
        if (required && Logic::Game::LessOrEqual(required->Amount, trophies)) index = static_cast<std::int32_t>(i);
    }
    return index;
}

const std::vector<std::pair<const Base::Model*, std::int32_t>>& EventRewardsConfig::Rewards() const {
    // Changes to _models or _amounts after the first successful read do not reach the answer.
    if (_rewards) return *_rewards;
    std::vector<std::pair<const Base::Model*, std::int32_t>> rewards;
    if (_models) {
        const std::size_t amounts = _amounts ? _amounts->size() : 0;
        // Surplus amounts are ignored. When this throws, nothing has been cached, so the next call
        // checks again.
        if (amounts < _models->size()) {
            throw ::Platform::IndexOutOfRangeError("The event rewards '" + Name.value_or("") + "' have fewer amounts than models.");
        }
        for (std::size_t i = 0; i < _models->size(); ++i) rewards.emplace_back((*_models)[i], (*_amounts)[i]);
    }
    _rewards = std::move(rewards);
    return *_rewards;
}

}  // namespace Logic::Models::Game::Events

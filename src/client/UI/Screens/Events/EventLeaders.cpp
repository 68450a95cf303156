/*
 * Turns the leaderboard's reward places into list rows and its token counts into a progress text.
 * Invalidate rebuilds the rows and signals it, while the text follows the two token properties.
 * Progress and the completed count are passed through from the leaderboards.
 */
#include "UI/Screens/Events/EventLeaders.h"

#include "UI/Screens/Events/EventRows.h"
#include "errors/NotNull.h"

namespace UI::Screens::Events {

EventLeaders::EventLeaders(std::shared_ptr<EventListItemData::ILeaderboards> leaderboards,
                           std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources,
                           std::shared_ptr<const Balance::MiscData> misc)
    : _leaderboards(Platform::NotNull(std::move(leaderboards), "leaderboards")),
      _resources(Platform::NotNull(std::move(resources), "resources")),
      _misc(Platform::NotNull(std::move(misc), "misc")) {
    Invalidate();
    _disposableList += _leaderboards->TokensToNext().Subscribe([this](const auto&) { RefreshProgress(); });
    _disposableList += _leaderboards->TokensCurrent().Subscribe([this](const auto&) { RefreshProgress(); });
}

// Returns a separate list, so a later rebuild does not change the one a caller holds.
std::vector<std::shared_ptr<Views::IEventListItemData>> EventLeaders::Items() const { return EventRows::Copy(_items); }

const Platform::Rx::IReadOnlyReactiveProperty<float>& EventLeaders::Progress() const {
    return _leaderboards->TokensProgress();
}

const Platform::Rx::IReadOnlyReactiveProperty<int>& EventLeaders::CompletedCount() const {
    return _leaderboards->CompletedPlaces();
}

void EventLeaders::Invalidate() {
    if (_disposed) return;
    // The former rows go first, as the new ones are added to the same list. The signal comes after
    // the last row, so listeners find the full set.
    EventRows::Release(_items);
    const auto& places = _leaderboards->LeaderboardRewards();
    for (std::size_t i = 0; i < places.Count(); ++i)
        _items.push_back(std::make_shared<EventListItemData>(places.At(i), *_leaderboards, *_resources, *_misc));
    _invalidated.Raise();
}

void EventLeaders::RefreshProgress() {
    // Reads both values whichever one changed; values printed as 30 and 100 give "30/100".
    _progressText.Set(_leaderboards->TokensCurrent().Value().ToString() + "/" + _leaderboards->TokensToNext().Value().ToString());
}

void EventLeaders::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Ends the token subscriptions before the text they write to is disposed.
    _disposableList.Dispose();
    EventRows::Release(_items);
    _progressText.Dispose();
}

}  // namespace UI::Screens::Events

/*
 * Keeps one row object per rank reward and replaces the whole set on each rebuild.
 */
#include "UI/Screens/Events/EventRankProgress.h"

#include "UI/Screens/Events/EventRows.h"
#include "errors/NotNull.h"

namespace UI::Screens::Events {

EventRankProgress::EventRankProgress(std::shared_ptr<EventListItemData::ILeaderboards> leaderboards)
    : _leaderboards(Platform::NotNull(std::move(leaderboards), "leaderboards")) {
    Invalidate();
}

std::vector<std::shared_ptr<Views::IEventListItemData>> EventRankProgress::Items() const { return EventRows::Copy(_items); }

void EventRankProgress::Invalidate() {
    // Old rows are disposed before new ones are made, and the event is raised last, so that a
    // handler calling Items() gets the complete new set.
    EventRows::Release(_items);
    const auto& ranks = _leaderboards->RankRewards();
    for (std::size_t i = 0; i < ranks.Count(); ++i) _items.push_back(std::make_shared<EventListItemData>(ranks.At(i), *_leaderboards));
    _invalidated.Raise();
}

void EventRankProgress::Dispose() { EventRows::Release(_items); }

}  // namespace UI::Screens::Events

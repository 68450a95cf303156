#pragma once

// EventRankProgress: the rank table of the current event: one row per rank reward of the
// leaderboard module, in its order, made once. Dispose (also on destruction) releases the rows;
// the module must outlive it until then.

#include <memory>
#include <vector>

#include "UI/Screens/Events/EventListItemData.h"
#include "UI/Screens/Events/IEventRows.h"

namespace UI::Screens::Events {

class EventRankProgress final : public IEventProgress, public Platform::Rx::IDisposable {
public:
    explicit EventRankProgress(std::shared_ptr<EventListItemData::ILeaderboards> leaderboards);
    ~EventRankProgress() override { Dispose(); }

    Platform::Rx::Event<>& Invalidated() override { return _invalidated; }
    std::vector<std::shared_ptr<Views::IEventListItemData>> Items() const override;

    // Rebuilds the rows from the module's rank rewards, then raises Invalidated.
    void Invalidate();
    void Dispose() override;

private:
    std::shared_ptr<EventListItemData::ILeaderboards> _leaderboards;
    std::vector<std::shared_ptr<EventListItemData>> _items;
    Platform::Rx::Event<> _invalidated{"EventRankProgress.Invalidated"};
};

}  // namespace UI::Screens::Events

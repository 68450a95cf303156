#pragma once

// EventLeaders: the leaderboard table of the current event: one row per place of the leaderboard
// module (lowest place first), made once, and the token bar, which follows the module's tokens:
// Progress, ProgressText ("{held}/{needed}" in the big numbers' own text) and CompletedCount.
// Dispose (also on destruction) releases the rows and every subscription; the modules must
// outlive it until then.

#include <memory>
#include <vector>

#include "UI/Screens/Events/EventListItemData.h"
#include "UI/Screens/Events/IEventRows.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::Events {

class EventLeaders final : public IEventLeaders, public Platform::Rx::IDisposable {
public:
    EventLeaders(std::shared_ptr<EventListItemData::ILeaderboards> leaderboards,
                 std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources,
                 std::shared_ptr<const Balance::MiscData> misc);
    ~EventLeaders() override { Dispose(); }

    Platform::Rx::Event<>& Invalidated() override { return _invalidated; }
    std::vector<std::shared_ptr<Views::IEventListItemData>> Items() const override;
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override;
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& ProgressText() const override { return _progressText; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedCount() const override;

    // Rebuilds the rows from the module's places, then raises Invalidated.
    void Invalidate();
    void RefreshProgress();
    void Dispose() override;

private:
    std::shared_ptr<EventListItemData::ILeaderboards> _leaderboards;
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resources;
    std::shared_ptr<const Balance::MiscData> _misc;
    std::vector<std::shared_ptr<EventListItemData>> _items;
    Platform::Rx::ReactiveProperty<std::string> _progressText;
    Platform::Rx::Event<> _invalidated{"EventLeaders.Invalidated"};
    Platform::Rx::DisposableList _disposableList;
    bool _disposed = false;
};

}  // namespace UI::Screens::Events

#pragma once

// EventInfoData: the event info dialog's data over the event schedule and the leaderboard module.
// On every event of the schedule (the current one at construction) the previous name and tables
// are released, new ones made, and EventRefreshed raised. Dispose (also on destruction) releases
// everything; the modules must outlive it until then.

#include <memory>

#include "Balance/MiscData.h"
#include "GameLogic/Modules/Events/IEventLeaderboardsModule.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "UI/Screens/Events/EventLeaders.h"
#include "UI/Screens/Events/EventRankProgress.h"
#include "UI/Screens/Events/IEventInfoData.h"
#include "rx/Subscription.h"

namespace UI::Screens::Events {

class EventInfoData final : public IEventInfoData, public Platform::Rx::IDisposable {
public:
    EventInfoData(std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> schedule,
                  std::shared_ptr<GameLogic::Modules::Events::IEventLeaderboardsModule> leaderboards,
                  std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources,
                  std::shared_ptr<const Balance::MiscData> misc);
    ~EventInfoData() override { Dispose(); }

    Platform::Rx::Event<>& EventRefreshed() override { return _eventRefreshed; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& ShouldCollect() const override { return _schedule->CanCollect(); }
    std::shared_ptr<IEventProgress> Progress() const override { return _progress; }
    std::shared_ptr<IEventLeaders> Leaders() const override { return _leaders; }
    const TimeLeft& EventStart() const override { return _schedule->TimeToStart(); }
    const TimeLeft& EventEnd() const override { return _schedule->TimeToEnd(); }
    const Text::ILocale& EventName() const override { return *_eventName; }

    void Dispose() override;

private:
    void Refresh(const PlayerState::EventInfo& event);
    void Release();

    std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> _schedule;
    std::shared_ptr<GameLogic::Modules::Events::IEventLeaderboardsModule> _leaderboards;
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resources;
    std::shared_ptr<const Balance::MiscData> _misc;
    std::shared_ptr<Text::ILocale> _eventName;
    std::shared_ptr<EventLeaders> _leaders;
    std::shared_ptr<EventRankProgress> _progress;
    Platform::Rx::Event<> _eventRefreshed{"EventInfoData.EventRefreshed"};
    Platform::Rx::DisposableList _disposableList;
    bool _disposed = false;
};

}  // namespace UI::Screens::Events

#pragma once

// EventInfoModel: the model of the event info dialog: the open tab and the data of the current
// event (EventInfoData). CollectRewards pays a finished event's rewards and shows them; it acts
// only while the rewards wait (ShouldCollect) and the event world's state exists, so a second
// tap, or one after the event closed, is logged and does nothing. Close hides the dialog and is
// safe to repeat. The reward is reported with the world id of the event being collected (the
// schedule's event until the collection closes it), so a second event finished in the same run
// is not reported under the first one's id.

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "Modules/Rewards/IRewardViewService.h"
#include "PlayerState/State.h"
#include "TypedEntities/WorldId.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Screens/Events/EventInfoData.h"
#include "rx/ReactiveProperty.h"

namespace UI::Screens::Events {

class EventInfoModel final : public Core::AbstractDialogModel {
public:
    enum class EventInfoTab : int { Progress = 0, Leaders = 1 };

    EventInfoModel(std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> schedule,
                   std::shared_ptr<GameLogic::Modules::Events::IEventLeaderboardsModule> leaderboards,
                   std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources,
                   std::shared_ptr<const Balance::MiscData> misc,
                   std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics,
                   std::shared_ptr<PlayerState::State> state,
                   std::shared_ptr<Modules::Rewards::IRewardViewService> rewardViewService);

    const Platform::Rx::IReadOnlyReactiveProperty<EventInfoTab>& Tab() const { return _tab; }
    void SetTab(EventInfoTab tab) { _tab.Set(tab); }
    const std::shared_ptr<IEventInfoData>& Data() const { return _data; }

    void CollectRewards();
    void Close() override;

private:
    Platform::Rx::ReactiveProperty<EventInfoTab> _tab{EventInfoTab::Progress};
    std::shared_ptr<IEventInfoData> _data;
    std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> _schedule;
    std::shared_ptr<GameLogic::Modules::Events::IEventLeaderboardsModule> _eventLeaderboards;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytics;
    std::shared_ptr<PlayerState::State> _state;
    std::shared_ptr<Modules::Rewards::IRewardViewService> _rewardViewService;
};

}  // namespace UI::Screens::Events

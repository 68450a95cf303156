/*
 * Holds the open tab and the event data, and runs the collection of rewards. CollectRewards checks
 * that rewards wait, reports the claim, and only then changes any state, wrapping the payment in a
 * recording that is shown at the end. The order of those calls matters.
 */
#include "UI/Screens/Events/EventInfoModel.h"

#include "Analytics/Events/GameEvents/EventStatEvent.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::Events {

using NewLogic::Analytics::Events::GameEvents::EventStatEvent;
using NewLogic::Analytics::Events::GameEvents::EventStatEventType;

EventInfoModel::EventInfoModel(std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> schedule,
                               std::shared_ptr<GameLogic::Modules::Events::IEventLeaderboardsModule> leaderboards,
                               std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources,
                               std::shared_ptr<const Balance::MiscData> misc,
                               std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics,
                               std::shared_ptr<PlayerState::State> state,
                               std::shared_ptr<Modules::Rewards::IRewardViewService> rewardViewService)
    : _schedule(Platform::NotNull(std::move(schedule), "schedule")),
      _eventLeaderboards(Platform::NotNull(std::move(leaderboards), "leaderboards")),
      _analytics(Platform::NotNull(std::move(analytics), "analytics")),
      _state(Platform::NotNull(std::move(state), "state")),
      _rewardViewService(Platform::NotNull(std::move(rewardViewService), "rewardViewService")) {
    // Built in the body because _data is declared before the modules: in the initializer list it
    // would be made before they are set. The parameters for the schedule and leaderboards are
    // already moved from, so the members are passed.
    _data = std::make_shared<EventInfoData>(_schedule, _eventLeaderboards, std::move(resources), std::move(misc));
}

void EventInfoModel::CollectRewards() {
    const std::string eventId = _schedule->Event().Value().WorldId.ToString();
    // The state check also guards the rank read below.
    if (!_data->ShouldCollect().Value() || !_state->EventWorld) {
        Platform::EngineLog::Warning("The rewards of the event " + eventId + " are not waiting; nothing is collected");
        return;
    }
    // Sent before the payment, while the slot and rank still belong to the event being collected.
    _analytics->FireEvent(std::make_shared<EventStatEvent>(EventStatEventType::ClaimReward, eventId,
                                                           _eventLeaderboards->LeaderboardSlot().Value().ToString(),
                                                           _state->EventWorld->Rank.Value()));
    // Recording has to start before the payment for the rewards to fall within it.
    _rewardViewService->StartRecording();
    _eventLeaderboards->CollectRewards();
    _rewardViewService->Show();
}

void EventInfoModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<EventInfoModel>();
}

}  // namespace UI::Screens::Events

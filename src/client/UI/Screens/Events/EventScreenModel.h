#pragma once

// EventScreenModel: the model of the event screen: the current (or next) event, its countdowns
// and whether it can be entered (the event runs, or an event world whose rewards wait is held),
// all followed from the event schedule.
// - StartEvent enters the event world: "p_events_start" for the first entry of the event (no
//   event world in the save yet), "p_events_enter" after, then the world switch. It does nothing
//   without an active event, for an event without a world, and after its first switch request,
//   so a double tap loads once.
// - ShowRewards and ShowRanking open the event info dialog at its rank or leaderboard tab.

#include <memory>
#include <optional>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "Initialization/IWorldReloader.h"
#include "PlayerState/State.h"
#include "UI/Core/AbstractScreenModel.h"
#include "UI/Screens/Events/EventInfoModel.h"

namespace UI::Screens::Events {

class EventScreenData;

class EventScreenModel final : public Core::AbstractScreenModel {
public:
    using TimeLeft = Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>;

    EventScreenModel(std::shared_ptr<PlayerState::State> state,
                     std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> eventsModule,
                     std::shared_ptr<Initialization::IWorldReloader> worldReloader,
                     std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics);

    const Platform::Rx::IReadOnlyReactiveProperty<PlayerState::EventInfo>& Current() const { return _eventsModule->Event(); }
    const TimeLeft& TimeToStart() const { return _eventsModule->TimeToStart(); }
    const TimeLeft& TimeToEnd() const { return _eventsModule->TimeToEnd(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsActive() const { return _eventsModule->HaveActiveEvent(); }

    void StartEvent();
    void ShowRewards() { ShowInfo(EventInfoModel::EventInfoTab::Progress); }
    void ShowRanking() { ShowInfo(EventInfoModel::EventInfoTab::Leaders); }

private:
    void ShowInfo(EventInfoModel::EventInfoTab tab);

    std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> _eventsModule;
    std::shared_ptr<Initialization::IWorldReloader> _worldReloader;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytics;
    std::shared_ptr<PlayerState::State> _state;
    // Never set: the screen follows the schedule itself.
    std::shared_ptr<EventScreenData> _data;
    bool _switchRequested = false;
};

}  // namespace UI::Screens::Events

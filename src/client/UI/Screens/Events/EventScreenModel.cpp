/*
 * Carries out the taps of the event screen: entering the event world and opening the info dialog.
 * StartEvent asks the schedule whether an event is active, takes the world id from the current
 * event, reports the entry and passes the id to the world reloader. ShowInfo gets the dialog's
 * model from the UI manager and sets its tab before the dialog is shown.
 */
#include "UI/Screens/Events/EventScreenModel.h"

#include "Analytics/Events/GameEvents/EventStatEvent.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::Events {

using NewLogic::Analytics::Events::GameEvents::EventStatEvent;
using NewLogic::Analytics::Events::GameEvents::EventStatEventType;

EventScreenModel::EventScreenModel(std::shared_ptr<PlayerState::State> state,
                                   std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> eventsModule,
                                   std::shared_ptr<Initialization::IWorldReloader> worldReloader,
                                   std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics)
    : _eventsModule(Platform::NotNull(std::move(eventsModule), "eventsModule")),
      _worldReloader(Platform::NotNull(std::move(worldReloader), "worldReloader")),
      _analytics(Platform::NotNull(std::move(analytics), "analytics")),
      _state(Platform::NotNull(std::move(state), "state")) {}

void EventScreenModel::StartEvent() {
    if (!_eventsModule->HaveActiveEvent().Value() || _switchRequested) return;
    const auto worldId = Current().Value().WorldId;
    if (worldId.ToString().empty()) {
        Platform::EngineLog::Error("The current event has no world to enter");
        return;
    }
    // Set only after the world id has passed its check, so a refused tap can be tried again later,
    // while an accepted one blocks this model's further requests.
    _switchRequested = true;
    const auto type = _state->EventWorld ? EventStatEventType::Enter : EventStatEventType::FirstStart;
    _analytics->FireEvent(std::make_shared<EventStatEvent>(type, worldId.ToString()));
    _worldReloader->LoadWorld(worldId);
}

void EventScreenModel::ShowInfo(EventInfoModel::EventInfoTab tab) {
    auto* ui = _uiManager.Get();
    if (!ui) return;
    auto info = ui->GetModel<EventInfoModel>();
    if (!info) {
        Platform::EngineLog::Warning("The event info dialog is not bound in this world");
        return;
    }
    info->SetTab(tab);
    ui->Show<EventInfoModel>();
}

}  // namespace UI::Screens::Events

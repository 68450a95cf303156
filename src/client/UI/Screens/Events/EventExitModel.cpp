/*
 * Closes the event exit dialog and, on Exit, also requests the main world and reports the exit.
 * Each Exit goes through Close, but a flag lets only the first one load and report.
 */
#include "UI/Screens/Events/EventExitModel.h"

#include "Analytics/Events/GameEvents/EventStatEvent.h"
#include "errors/NotNull.h"

namespace UI::Screens::Events {

using NewLogic::Analytics::Events::GameEvents::EventStatEvent;
using NewLogic::Analytics::Events::GameEvents::EventStatEventType;

// _worldId is declared before _eventsModule, so it is set first and must read the parameter, not
// the member.
EventExitModel::EventExitModel(const std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule>& eventsModule,
                               std::shared_ptr<Initialization::IWorldReloader> worldReloader,
                               std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics)
    : _worldId(Platform::NotNull(eventsModule, "eventsModule")->Event().Value().WorldId),
      _eventsModule(eventsModule),
      _worldReloader(Platform::NotNull(std::move(worldReloader), "worldReloader")),
      _analytics(Platform::NotNull(std::move(analytics), "analytics")) {}

void EventExitModel::Exit() {
    Close();
    if (_exitRequested) return;
    // Set before LoadWorld, so a repeated call during loading stops at the check.
    _exitRequested = true;
    _worldReloader->LoadWorld(TypedEntities::WorldId::Main());
    _analytics->FireEvent(std::make_shared<EventStatEvent>(EventStatEventType::Exit, _worldId.ToString()));
}

void EventExitModel::Close() {
    // The exchange empties _onClose before calling it, so a callback that calls Close again does
    // not run twice.
    if (auto onClose = std::exchange(_onClose, nullptr)) onClose();
    if (auto* ui = _uiManager.Get()) ui->Hide<EventExitModel>();
}

}  // namespace UI::Screens::Events

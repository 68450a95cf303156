#pragma once

// EventExitModel: the model of the exit dialog that the event world's Event tab opens: the
// event's world id (taken when the model is made) and its time left (empty once it ended).
// Exit hides the dialog, asks for the switch to the main world and reports "p_events_exit"; the
// switch is asked once per model, so a double tap loads once. Close runs the close action (once)
// and hides the dialog; repeating it is safe.

#include <functional>
#include <memory>
#include <optional>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "Initialization/IWorldReloader.h"
#include "UI/Core/AbstractDialogModel.h"

namespace UI::Screens::Events {

class EventExitModel final : public Core::AbstractDialogModel {
public:
    using OptionalTime = Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>;

    EventExitModel(const std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule>& eventsModule,
                   std::shared_ptr<Initialization::IWorldReloader> worldReloader,
                   std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics);

    const TypedEntities::WorldId& WorldId() const { return _worldId; }
    const OptionalTime& TimeLeft() const { return _eventsModule->TimeToEnd(); }

    void Exit();
    void Close() override;

private:
    TypedEntities::WorldId _worldId;
    std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> _eventsModule;
    // Nothing sets it.
    std::function<void()> _onClose;
    std::shared_ptr<Initialization::IWorldReloader> _worldReloader;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytics;
    bool _exitRequested = false;
};

}  // namespace UI::Screens::Events

#pragma once

#include <optional>

#include "PlayerState/EventsState.h"
#include "TypedEntities/EventTypeId.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Events {

// The weekly event as the screens see it: which event is current, its countdowns, and whether its
// rewards wait to be collected. Dates follow the device's local calendar.
class IEventScheduleModule {
public:
    virtual ~IEventScheduleModule() = default;

    // True in the event world's instance.
    virtual bool IsInEvent() const = 0;
    // Seconds until the current event starts; empty once it has started.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToStart()
        const = 0;
    // Seconds until the current event ends; a value only while it runs.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToEnd()
        const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<PlayerState::EventInfo>& Event() const = 0;
    // The event runs, or the player has an event world in progress.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& HaveActiveEvent() const = 0;
    // The player has an event world in progress and the event no longer runs.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanCollect() const = 0;
    // Closes the current event of that type: the type's next world, the event world dropped, the
    // next event selected.
    virtual void MarkFinished(const TypedEntities::EventTypeId& type) = 0;
};

}  // namespace GameLogic::Modules::Events

#pragma once

// IEventScreenData: an event screen's data of its own (world id, description, active flag). The
// screen follows the event schedule through its model instead; nothing in the game makes one.

#include <string>

#include "TypedEntities/WorldId.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Screens::Events {

class IEventScreenData {
public:
    virtual ~IEventScreenData() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::WorldId>& WorldId() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Desc() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsActive() const = 0;
};

}  // namespace UI::Screens::Events

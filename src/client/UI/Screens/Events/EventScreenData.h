#pragma once

// EventScreenData: the IEventScreenData whose values nothing sets: an inactive flag, no start or
// end date, an empty name and description and an empty world id. Nothing in the game makes one.

#include <optional>
#include <string>

#include "UI/Screens/Events/IEventScreenData.h"
#include "rx/ReactiveProperty.h"
#include "time/DateTime.h"

namespace UI::Screens::Events {

class EventScreenData final : public IEventScreenData {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::WorldId>& WorldId() const override { return _worldId; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Desc() const override { return _desc; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Name() const { return _name; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::DateTime>>& StartDate() const { return _startDate; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::DateTime>>& EndDate() const { return _endDate; }

private:
    Platform::Rx::ReactiveProperty<TypedEntities::WorldId> _worldId;
    Platform::Rx::ReactiveProperty<bool> _isActive{false};
    Platform::Rx::ReactiveProperty<std::optional<Platform::DateTime>> _startDate;
    Platform::Rx::ReactiveProperty<std::optional<Platform::DateTime>> _endDate;
    Platform::Rx::ReactiveProperty<std::string> _name{std::string()};
    Platform::Rx::ReactiveProperty<std::string> _desc{std::string()};
};

}  // namespace UI::Screens::Events

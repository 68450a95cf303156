#pragma once

// IEventExitData: an exit dialog's data of its own (banners, end date, name, ended flag). The
// dialog follows the event schedule through its model instead; nothing in the game makes one.

#include <optional>
#include <string>

#include "rx/IReadOnlyReactiveProperty.h"
#include "time/DateTime.h"

namespace UI::Screens::Events {

class IEventExitData {
public:
    using Sprite = std::optional<std::string>;

    virtual ~IEventExitData() = default;

    virtual const Sprite& TopBanner() const = 0;
    virtual const Sprite& BotBanner() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::DateTime>>& EventEnd() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& EventName() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsEnded() const = 0;
};

}  // namespace UI::Screens::Events

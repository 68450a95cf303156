#pragma once

// IEventsLocalization: event world texts, "event.{0}.name" and "event.{0}.desc" with the world id.
// Each builder makes the key and returns a new live text of it.

#include <memory>
#include <string>

#include "TypedEntities/WorldId.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

class IEventsLocalization {
public:
    virtual ~IEventsLocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetEventName(const TypedEntities::WorldId& worldId) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetEventDesc(const TypedEntities::WorldId& worldId) = 0;
};

}  // namespace Localization

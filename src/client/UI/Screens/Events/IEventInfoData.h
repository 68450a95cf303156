#pragma once

// IEventInfoData: what the event info dialog shows of the current event: its name, its two
// countdowns, its two tables, and whether its rewards wait to be collected. EventRefreshed is
// raised after the name and the tables were remade for a new event; the previous tables are
// released by then.

#include <memory>
#include <optional>

#include "TypedEntities/TimeStamp.h"
#include "UI/Screens/Events/IEventRows.h"
#include "UI/Text/ILocale.h"
#include "rx/Event.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Screens::Events {

class IEventInfoData {
public:
    using TimeLeft = Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>;

    virtual ~IEventInfoData() = default;

    virtual Platform::Rx::Event<>& EventRefreshed() = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& ShouldCollect() const = 0;
    virtual std::shared_ptr<IEventProgress> Progress() const = 0;
    virtual std::shared_ptr<IEventLeaders> Leaders() const = 0;
    virtual const TimeLeft& EventStart() const = 0;
    virtual const TimeLeft& EventEnd() const = 0;
    virtual const Text::ILocale& EventName() const = 0;
};

}  // namespace UI::Screens::Events

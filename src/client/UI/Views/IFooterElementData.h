#pragma once

// IFooterElementData: one tab of the bottom bar: its badge count, the messages shown while it is
// locked and as a hint, the countdown to show (absent: none), whether it is selected or locked,
// the text under its icon (empty: the countdown shows instead) and the tap.

#include <optional>
#include <string>

#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Views {

class IFooterElementData {
public:
    virtual ~IFooterElementData() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& NotificationsCounter() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& LockedMessage() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& HintMessage() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& ExpirationTime() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsSelected() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& BottomText() const = 0;
    virtual void Click() = 0;
};

}  // namespace UI::Views

#pragma once

// IX2Booster: the double-production booster of the previous generation's worlds (an end time,
// the fill of its bar and whether it can still be extended).

#include <optional>

#include "rx/IReadOnlyReactiveProperty.h"
#include "time/DateTime.h"

namespace Modules::Old {

class IX2Booster {
public:
    virtual ~IX2Booster() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::DateTime>>& EndTime() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanSpeedup() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& X2Fill() const = 0;
    virtual void AddDuration() = 0;
    virtual void AddTime() = 0;
};

}  // namespace Modules::Old

#pragma once

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Generators::Stats {

// How a generator works as an info view shows it: automated or not, what one cycle pays and how
// long it takes.
class IGeneratorWorkingStats {
public:
    virtual ~IGeneratorWorkingStats() = default;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsAutomated() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& ProductionAmount()
        const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::TimeStamp>& ProductionTime() const = 0;
};

}  // namespace GameLogic::Modules::Generators::Stats

#pragma once

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Generators::Stats {

// What an info view shows of a generator: whether it is shown and unlocked, what a unit costs and
// its base statistics.
class IGeneratorInfoStats {
public:
    virtual ~IGeneratorInfoStats() = default;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveCollection<Balance::ItemQuantity>& Cost() const = 0;
    virtual const ProductionStats& BaseStats() const = 0;
};

}  // namespace GameLogic::Modules::Generators::Stats

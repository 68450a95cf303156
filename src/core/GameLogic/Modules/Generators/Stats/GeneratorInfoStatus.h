#pragma once

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Generators/Stats/IGeneratorInfoStats.h"
#include "GameLogic/Modules/Generators/Stats/IGeneratorWorkingStats.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Generators::Stats {

// An info view of a generator's balance row, apart from any running generator: not visible and
// not unlocked, automated as an automatic generator is, one cycle's base amount and time, the
// unit cost in row order, and the base statistics as ProductionStats::CreateStats makes them (so
// a row without Crit is an ArgumentNullError).
class GeneratorInfoStatus final : public IGeneratorInfoStats, public IGeneratorWorkingStats {
public:
    explicit GeneratorInfoStatus(const Balance::GeneratorData& data);

    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return _isVisible; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const Platform::Rx::IReadOnlyReactiveCollection<Balance::ItemQuantity>& Cost() const override { return _cost; }
    const ProductionStats& BaseStats() const override { return _baseStats; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsAutomated() const override { return _isAutomated; }
    const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& ProductionAmount()
        const override {
        return _productionAmount;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::TimeStamp>& ProductionTime() const override {
        return _productionTime;
    }

private:
    ProductionStats _baseStats;
    Platform::Rx::ReactiveProperty<bool> _isVisible{false};
    Platform::Rx::ReactiveProperty<bool> _isUnlocked{false};
    Platform::Rx::ReactiveProperty<bool> _isAutomated;
    Platform::Rx::ReactiveProperty<Scripts::Utils::MathUtils::BigDouble> _productionAmount;
    Platform::Rx::ReactiveProperty<TypedEntities::TimeStamp> _productionTime;
    Platform::Rx::ReactiveCollection<Balance::ItemQuantity> _cost;
};

}  // namespace GameLogic::Modules::Generators::Stats

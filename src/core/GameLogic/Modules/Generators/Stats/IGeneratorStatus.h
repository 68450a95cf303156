#pragma once

#include <memory>
#include <optional>

#include "GameLogic/Modules/Conditions/ICondition.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Generators::Stats {

// What a generator's running cycle, visibility, unlock and statistics look like from outside.
class IGeneratorStatus {
public:
    using OptionalTime = std::optional<TypedEntities::TimeStamp>;

    virtual ~IGeneratorStatus() = default;

    // The running cycle on the world clock; both absent while idle.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& StartTime() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& EndTime() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    // The generator's published production statistics.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<ProductionStats>& Stats() const = 0;
    // The condition that unlocks the generator (always satisfied when the balance gives none).
    virtual const std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition>& UnlockCondition() const = 0;
    // The item the unlock condition watches, when the balance gives one.
    virtual const std::optional<TypedEntities::ItemId>& UnlockResource() const = 0;
};

}  // namespace GameLogic::Modules::Generators::Stats

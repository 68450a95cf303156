#pragma once

// The science objectives of one generator: the reward on offer for the powers of ten its count
// has reached, and the progress towards the next one.

#include <optional>

#include "TypedEntities/ItemQuantity.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Science {

class IGeneratorScienceCollector {
public:
    virtual ~IGeneratorScienceCollector() = default;

    // Absent while nothing is on offer.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Balance::ItemQuantity>>& AmountToCollect() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& ProgressToNextReward() const = 0;
    virtual void Collect() = 0;
    virtual void Reset() = 0;
};

}  // namespace GameLogic::Modules::Science

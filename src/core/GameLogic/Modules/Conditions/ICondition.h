#pragma once

#include "Balance/ConditionData.h"
#include "BigNumbers/BigDouble.h"
#include "rx/IDisposable.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace NewLogic::GameLogic::Modules::Conditions {

// A watched fact of the world: whether it holds, and a counter of the progress toward Target.
// The owner disposes it when done, which releases everything it watches.
class ICondition : public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual BigDouble Target() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsSatisfied() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Counter() const = 0;
    virtual Balance::ConditionType Type() const = 0;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions

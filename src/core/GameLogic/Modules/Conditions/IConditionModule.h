#pragma once

#include <memory>
#include <optional>
#include <span>

#include "Balance/ConditionData.h"
#include "GameLogic/Modules/Conditions/ICondition.h"

namespace NewLogic::GameLogic::Modules::Conditions {

// Builds the conditions that balance records describe. The caller owns each condition it gets and
// disposes it when done.
class IConditionModule {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual ~IConditionModule() = default;

    // As the next one with a counter of zero.
    virtual std::shared_ptr<ICondition> CreateCondition(const std::optional<Balance::ConditionData>& data) = 0;
    // The condition of data.ConditionType; `counter` is where the counting kinds start (the others
    // ignore it). No record gives a condition that is always satisfied.
    virtual std::shared_ptr<ICondition> CreateCondition(const std::optional<Balance::ConditionData>& data,
                                                       BigDouble counter) = 0;
    // A compound condition over one condition per record (counter zero), in order; satisfied when
    // all are. An absent list in balance data reads as an empty one, which is satisfied.
    virtual std::shared_ptr<ICondition> CreateCondition(std::span<const std::optional<Balance::ConditionData>> data) = 0;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions

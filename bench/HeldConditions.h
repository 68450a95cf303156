/*
 * Answers every request for a condition with a new one that is already satisfied, whatever data
 * was asked for. Nothing here changes a condition afterwards, so its observers have no later
 * change to react to.
 */
#pragma once

// Conditions that always hold, for benches whose generators are visible and unlocked from the
// start: conditions cost nothing per frame.

#include <memory>
#include <optional>
#include <span>

#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "rx/ReactiveProperty.h"

namespace BenchWorlds {

class HeldCondition final : public NewLogic::GameLogic::Modules::Conditions::ICondition {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    BigDouble Target() const override { return BigDouble::Zero; }
    // Returns a reference to a member, so a caller must keep the condition alive while it uses or
    // observes the property.
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsSatisfied() const override { return _satisfied; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Counter() const override { return _counter; }
    Balance::ConditionType Type() const override { return Balance::ConditionType::None; }
    // Nothing to release: the condition holds no subscriptions and still reads as satisfied
    // afterwards.
    void Dispose() override {}

private:
    Platform::Rx::ReactiveProperty<bool> _satisfied{true};
    Platform::Rx::ReactiveProperty<BigDouble> _counter;
};

class HeldConditions final : public NewLogic::GameLogic::Modules::Conditions::IConditionModule {
public:
    using ICondition = NewLogic::GameLogic::Modules::Conditions::ICondition;
    // The data is ignored, so an empty optional also gives a held condition, never null.
    std::shared_ptr<ICondition> CreateCondition(const std::optional<Balance::ConditionData>&) override {
        return std::make_shared<HeldCondition>();
    }
    std::shared_ptr<ICondition> CreateCondition(const std::optional<Balance::ConditionData>&, Scripts::Utils::MathUtils::BigDouble) override {
        return std::make_shared<HeldCondition>();
    }
    // A whole list, even an empty one, becomes a single held condition.
    std::shared_ptr<ICondition> CreateCondition(std::span<const std::optional<Balance::ConditionData>>) override {
        return std::make_shared<HeldCondition>();
    }
};

}  // namespace BenchWorlds

/*
 * Exposes a condition's progress as reactive values that a test sets directly. The target and type
 * are fixed at construction, and nothing here compares the counter with the target.
 */
#pragma once

// FakeCondition: a condition whose target is fixed and whose counter a test sets.

#include "GameLogic/Modules/Conditions/ICondition.h"
#include "rx/ReactiveProperty.h"

namespace Support {

class FakeCondition final : public NewLogic::GameLogic::Modules::Conditions::ICondition {
public:
    explicit FakeCondition(double target, Balance::ConditionType type = Balance::ConditionType::ResourceQuantity)
        : _target(target), _type(type) {}

    BigDouble Target() const override { return _target; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsSatisfied() const override { return Satisfied; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Counter() const override { return Count; }
    Balance::ConditionType Type() const override { return _type; }
    void Dispose() override {}

    // Independent of Count: with a target of 10, setting Count to 10 leaves this false until the
    // test sets it too.
    Platform::Rx::ReactiveProperty<bool> Satisfied{false};
    Platform::Rx::ReactiveProperty<BigDouble> Count;

private:
    BigDouble _target;
    Balance::ConditionType _type;
};

}  // namespace Support

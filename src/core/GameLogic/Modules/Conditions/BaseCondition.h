#pragma once

// BaseCondition: the reactive values and disposal shared by most conditions.
//
// SetSatisfied and SetCounter assign through the plain setter: a value is stored and announced
// only when it differs from the held one (for the counter by the big number's tolerant equality).
// Counting conditions use IncreaseCounter instead, which always stores and announces, so that
// many small steps add up exactly rather than each being dropped as "equal" to the held count.

#include "GameLogic/Modules/Conditions/ICondition.h"
#include "rx/ReactiveProperty.h"

namespace NewLogic::GameLogic::Modules::Conditions {

class BaseCondition : public ICondition {
public:
    BaseCondition(const BaseCondition&) = delete;
    BaseCondition& operator=(const BaseCondition&) = delete;
    ~BaseCondition() override = default;

    BigDouble Target() const override { return _target; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsSatisfied() const override { return _isSatisfied; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Counter() const override { return _counter; }
    Balance::ConditionType Type() const override { return _type; }

    // Releases what the condition watches; it then stays as it was.
    void Dispose() override { OnDispose(); }

protected:
    explicit BaseCondition(Balance::ConditionType type) : _type(type) {}

    virtual void OnDispose() = 0;

    void SetTarget(BigDouble target) { _target = target; }
    void SetSatisfied(bool value) { _isSatisfied.Set(value); }
    void SetCounter(BigDouble value) { _counter.Set(value); }
    // counter += step, stored and announced whatever the step.
    void IncreaseCounter(BigDouble step) { _counter.SetValueAndForceNotify(_counter.Value() + step); }
    // Satisfied when the counter has reached the target.
    void UpdateSatisfiedByCounter() { SetSatisfied(_counter.Value() >= _target); }

private:
    BigDouble _target;
    Balance::ConditionType _type;
    Platform::Rx::ReactiveProperty<bool> _isSatisfied{false};
    Platform::Rx::ReactiveProperty<BigDouble> _counter{BigDouble::Zero};
};

}  // namespace NewLogic::GameLogic::Modules::Conditions

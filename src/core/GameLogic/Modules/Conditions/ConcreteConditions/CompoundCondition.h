#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Satisfied when every part is (an empty list is); the counter is the number of satisfied parts.
// Type None, target 0. Disposing releases its watch of the parts, not the parts themselves, and
// then runs `onDisposed` once (the condition module uses it to let go of the condition); that call
// is the last thing Dispose does.
class CompoundCondition final : public BaseCondition {
public:
    explicit CompoundCondition(std::vector<std::shared_ptr<ICondition>> conditions,
                               std::function<void(const ICondition&)> onDisposed = {});
    ~CompoundCondition() override;

    const std::vector<std::shared_ptr<ICondition>>& Conditions() const { return _conditions; }

protected:
    void OnDispose() override;

private:
    void Recompute();

    Platform::Rx::DisposableList _disposableList;
    std::vector<std::shared_ptr<ICondition>> _conditions;
    std::function<void(const ICondition&)> _onDisposed;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions

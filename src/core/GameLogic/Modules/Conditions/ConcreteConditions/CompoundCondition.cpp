/*
 * Combines several conditions into one by watching their satisfied flags. Any change leads to a
 * full recount, which sets both the flag and the counter.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/CompoundCondition.h"

#include <utility>

#include "errors/Error.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

CompoundCondition::CompoundCondition(std::vector<std::shared_ptr<ICondition>> conditions,
                                     std::function<void(const ICondition&)> onDisposed)
    : BaseCondition(Balance::ConditionType::None), _conditions(std::move(conditions)), _onDisposed(std::move(onDisposed)) {
    // All parts are checked before the first subscription is made, so a null part throws with
    // nothing yet watched.
    for (const auto& condition : _conditions) {
        if (!condition) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'conditions')");
    }
    for (const auto& condition : _conditions) {
        _disposableList += condition->IsSatisfied().Subscribe([this](const bool&) { Recompute(); });
    }
    Recompute();  // an empty list is satisfied at once
}

// Ends the watch without running the handler, which belongs to Dispose alone.
CompoundCondition::~CompoundCondition() { _disposableList.Dispose(); }

void CompoundCondition::OnDispose() {
    _disposableList.Dispose();
    // The last step: the handler may drop what keeps this condition alive.
    if (auto onDisposed = std::exchange(_onDisposed, {})) onDisposed(*this);
}

// With two of three parts satisfied the counter is 2 and the flag false.
void CompoundCondition::Recompute() {
    int satisfied = 0;
    for (const auto& condition : _conditions) {
        if (condition->IsSatisfied().Value()) ++satisfied;
    }
    SetSatisfied(satisfied == static_cast<int>(_conditions.size()));
    SetCounter(BigDouble(satisfied));
}

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions

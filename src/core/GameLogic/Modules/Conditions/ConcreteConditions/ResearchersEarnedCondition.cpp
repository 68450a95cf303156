/*
 * Keeps the last amount of each researcher and adds the positive differences to one shared
 * counter, whose own subscription turns the satisfied flag on.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResearchersEarnedCondition.h"

#include <utility>

#include "GameLogic/EnumText.h"
#include "TypedEntities/ItemId.h"
#include "rx/Operators.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

ResearchersEarnedCondition::ResearchersEarnedCondition(
    const Balance::ConditionData& data, BigDouble target, BigDouble counter,
    const std::vector<Balance::ResearcherData>& researchers,
    std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resources)
    : _target(target), _type(data.ConditionType), _resources(std::move(resources)) {
    _counter.Set(counter);
    // Stays empty for "any", and an empty rarity lets every researcher count.
    std::optional<Balance::Rarity> rarity;
    if (!(::TypedEntities::ItemId(data.ConditionId) == ::TypedEntities::ItemId::Any())) {
        rarity = ::GameLogic::ParseEnumName<Balance::Rarity>(data.ConditionId);
    }
    for (const auto& researcher : researchers) {
        const auto& amount = _resources->GetResource(researcher.Id);
        // Held through a unique_ptr so that the reference captured below stays valid when the
        // vector grows and moves its elements.
        auto& state = *_researchers.emplace_back(std::make_unique<ResearcherState>(ResearcherState{amount.Value()}));
        const bool counts = !rarity || researcher.Rarity == *rarity;
        // Skip drops the current amount, which is already stored as the baseline.
        _disposableList += Platform::Rx::Skip(amount, 1).Subscribe([this, &state, counts](const BigDouble& value) {
            // Amounts of 5, 8, 2 and 4 add 3, nothing and then 2. The new amount is stored before
            // the counter notifies, so a change made by an observer is measured from it.
            const BigDouble remembered = state.Amount;
            state.Amount = value;
            // Exact accumulation: the counter is always stored and announced, whatever the step.
            if (counts && value > remembered) _counter.SetValueAndForceNotify(_counter.Value() + (value - remembered));
        });
    }
    // Also judges the starting counter, so one already at the target satisfies the condition at
    // once. No path sets the flag back to false.
    _disposableList += _counter.Subscribe([this](const BigDouble& value) {
        if (value >= _target) _isSatisfied.Set(true);
    });
}

ResearchersEarnedCondition::~ResearchersEarnedCondition() { _disposableList.Dispose(); }

void ResearchersEarnedCondition::Dispose() { _disposableList.Dispose(); }

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions

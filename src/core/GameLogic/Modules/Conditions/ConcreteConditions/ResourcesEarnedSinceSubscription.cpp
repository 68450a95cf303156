/*
 * Measures each new amount against the previous one and adds only the rises to the counter, so
 * spending never lowers what has been earned.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResourcesEarnedSinceSubscription.h"

#include <utility>

#include "TypedEntities/ItemId.h"
#include "rx/Operators.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

ResourcesEarnedSinceSubscription::ResourcesEarnedSinceSubscription(
    const Balance::ConditionData& data, BigDouble target, BigDouble counter,
    std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resources)
    : BaseCondition(data.ConditionType), _qty(target), _resources(std::move(resources)) {
    SetTarget(target);
    const auto& amount = _resources->GetResource(::TypedEntities::ItemId(data.ConditionId));
    // The baseline is the amount held now, so the stock owned before creation is not counted as
    // earned.
    _last = amount.Value();
    SetCounter(counter);
    // Needed here because Skip below drops the current amount; without it a starting counter
    // already at the target would go unnoticed until the next change.
    UpdateSatisfiedByCounter();
    _disposableList += Platform::Rx::Skip(amount, 1).Subscribe([this](const BigDouble& value) { OnAmountChanged(value); });
}

ResourcesEarnedSinceSubscription::~ResourcesEarnedSinceSubscription() { _disposableList.Dispose(); }

void ResourcesEarnedSinceSubscription::OnDispose() { _disposableList.Dispose(); }

void ResourcesEarnedSinceSubscription::OnAmountChanged(BigDouble amount) {
    if (amount > _last) IncreaseCounter(amount - _last);
    // Moves on falls as well: amounts of 10, 4 and 7 add nothing and then 3, although 7 is still
    // below 10.
    _last = amount;
    UpdateSatisfiedByCounter();
}

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions

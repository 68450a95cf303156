/*
 * Combines a look at the industries already unlocked with a subscription to later additions; both
 * paths end in SetUnlocked.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/IndustryUnlockedCondition.h"

#include <utility>

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

using ::TypedEntities::ItemId;

IndustryUnlockedCondition::IndustryUnlockedCondition(
    const Balance::ConditionData& data,
    std::shared_ptr<::GameLogic::Modules::Industries::IIndustriesStateWrap> unlockedIndustries)
    : BaseCondition(data.ConditionType),
      _unlockedIndustries(std::move(unlockedIndustries)),
      _industryId(data.ConditionId) {
    SetTarget(BigDouble::One);
    // Additions are reported only from the subscription on, so an industry unlocked earlier has to
    // be found here or the condition would stay unsatisfied.
    if (_unlockedIndustries->Contains(_industryId)) SetUnlocked();
    _subscription = _unlockedIndustries->UnlockedIndustries().ObserveAdd().Subscribe(
        [this](const Platform::Rx::CollectionAddEvent<ItemId>& added) {
            if (added.Value == _industryId) SetUnlocked();
        });
}

// The callback captures this, so the subscription must end with the object even if nobody called
// Dispose.
IndustryUnlockedCondition::~IndustryUnlockedCondition() { _subscription.Dispose(); }

void IndustryUnlockedCondition::SetUnlocked() {
    SetSatisfied(true);
    SetCounter(BigDouble::One);
}

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions

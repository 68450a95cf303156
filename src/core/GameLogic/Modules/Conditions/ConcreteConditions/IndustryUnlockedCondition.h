#pragma once

#include <memory>

#include "GameLogic/Modules/Conditions/BaseCondition.h"
#include "GameLogic/Modules/Industries/IIndustriesStateWrap.h"
#include "TypedEntities/ItemId.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Satisfied (counter 1) once the industry ConditionId is unlocked; target 1. It never becomes
// unsatisfied again: industries are never locked.
class IndustryUnlockedCondition final : public BaseCondition {
public:
    IndustryUnlockedCondition(const Balance::ConditionData& data,
                              std::shared_ptr<::GameLogic::Modules::Industries::IIndustriesStateWrap> unlockedIndustries);
    ~IndustryUnlockedCondition() override;

protected:
    void OnDispose() override { _subscription.Dispose(); }

private:
    void SetUnlocked();

    std::shared_ptr<::GameLogic::Modules::Industries::IIndustriesStateWrap> _unlockedIndustries;
    ::TypedEntities::ItemId _industryId;
    Platform::Rx::Subscription _subscription;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions

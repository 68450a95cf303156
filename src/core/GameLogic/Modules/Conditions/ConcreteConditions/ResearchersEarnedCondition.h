#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Balance/ResearcherData.h"
#include "GameLogic/Modules/Conditions/ICondition.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Counts researcher cards received from now on, starting from the given counter: every increase
// of a researcher's card amount adds to the counter, for researchers of one rarity (ConditionId
// names a Rarity member exactly) or of all ("any", in any case). Once the counter reaches the
// target the condition stays satisfied for its whole life.
class ResearchersEarnedCondition final : public ICondition {
public:
    // A ConditionId that is neither "any" nor a Rarity name is an ArgumentError.
    ResearchersEarnedCondition(const Balance::ConditionData& data, BigDouble target, BigDouble counter,
                               const std::vector<Balance::ResearcherData>& researchers,
                               std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resources);
    ResearchersEarnedCondition(const ResearchersEarnedCondition&) = delete;
    ResearchersEarnedCondition& operator=(const ResearchersEarnedCondition&) = delete;
    ~ResearchersEarnedCondition() override;

    BigDouble Target() const override { return _target; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsSatisfied() const override { return _isSatisfied; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Counter() const override { return _counter; }
    Balance::ConditionType Type() const override { return _type; }
    void Dispose() override;

private:
    // The last card amount seen of one researcher.
    struct ResearcherState {
        BigDouble Amount;
    };

    Platform::Rx::ReactiveProperty<BigDouble> _counter{BigDouble::Zero};
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::ReactiveProperty<bool> _isSatisfied{false};
    BigDouble _target;
    Balance::ConditionType _type;
    std::vector<std::unique_ptr<ResearcherState>> _researchers;
    std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> _resources;
};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions

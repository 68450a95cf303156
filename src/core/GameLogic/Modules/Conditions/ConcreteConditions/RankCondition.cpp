/*
 * Judges the rank anew on each value the rank module publishes; that subscription is the only
 * source of its state.
 */
#include "GameLogic/Modules/Conditions/ConcreteConditions/RankCondition.h"

#include <utility>

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

RankCondition::RankCondition(Balance::ConditionType type, int rank,
                             std::shared_ptr<::GameLogic::Modules::Rank::IRankModule> rankModule)
    : BaseCondition(type), _rankModule(std::move(rankModule)) {
    // rank is captured by value because the constructor's parameter is gone when later values
    // arrive.
    _rankSubscription = _rankModule->Rank().Subscribe([this, rank](const ::TypedEntities::Level& current) {
        const bool reached = current.Value() >= rank;
        SetSatisfied(reached);
        // There is no else branch: with rank 5, the values 5 and then 4 leave the condition
        // unsatisfied but the counter at 1.
        if (reached) SetCounter(BigDouble::One);
    });
}

RankCondition::~RankCondition() { _rankSubscription.Dispose(); }

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions

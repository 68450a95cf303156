/*
 * Keeps one step's token count and settles when its two rewards can be taken. Tokens enter through
 * AddTokens, which stops at the model's requirement and hands the rest back to the caller. Each
 * half reads its item, amount and fullness through a raw pointer to the step, so Initialize must
 * run before a half is used and the step must outlive it.
 */
#include "Logic/Game/BattlePass/BpRewardContainer.h"

#include <algorithm>
#include <limits>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpRewardModel.h"

namespace Logic::Game::BattlePass {

std::shared_ptr<BpRewardContainer> BpRewardContainer::Create(const std::shared_ptr<BattlePassManager>& manager, const BpRewardModel* model) {
    auto step = std::make_shared<BpRewardContainer>();
    step->_managerRef = UnitRef<BattlePassManager>(manager);
    step->_model = model;
    step->Free = std::make_shared<BpFreeReward>();
    step->Premium = std::make_shared<BpPremiumReward>();
    step->Initialize();
    return step;
}

void BpRewardContainer::Initialize() {
    _manager = _managerRef.Unit();
    // A step read without a half gets a new one: the link back needs both.
    if (!Free) Free = std::make_shared<BpFreeReward>();
    if (!Premium) Premium = std::make_shared<BpPremiumReward>();
    Free->Initialize(this);
    Premium->Initialize(this);
}

std::int32_t BpRewardContainer::AddTokens(std::int32_t amount) {
    // Summed wide: a saved count near the int limit must not wrap.
    const std::int64_t total = static_cast<std::int64_t>(Tokens) + amount;
    const std::int32_t required = RequiredTokens();
    if (total <= required) {
        // Only a negative amount can bring the sum below the int range; it then stops at the
        // minimum.
        Tokens = static_cast<std::int32_t>(std::max<std::int64_t>(total, std::numeric_limits<std::int32_t>::min()));
        return 0;
    }
    // With 80 of 100 tokens stored, adding 50 leaves the step at exactly 100 and returns 30.
    // IsCompleted tests for equality, so the count must land on the requirement. Without a model
    // the requirement is 0 and a positive sum is returned whole.
    Tokens = required;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total - required, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t BpRewardContainer::RequiredTokens() const { return _model ? _model->Tokens : 0; }

const std::optional<std::string>& BpRewardContainer::Id() const {
    static const std::optional<std::string> none;
    return _model ? _model->Name : none;
}

bool BpRewardContainer::BpReward::Collect() {
    if (!IsCompleted() || !IsUnlocked() || IsCollected) return false;
    IsCollected = true;
    return true;
}

const Models::Base::Model* BpRewardContainer::BpFreeReward::Item() const {
    return Container && Container->_model ? Container->_model->FreeModel : nullptr;
}
std::int32_t BpRewardContainer::BpFreeReward::Amount() const { return Container && Container->_model ? Container->_model->FreeAmount : 0; }

const Models::Base::Model* BpRewardContainer::BpPremiumReward::Item() const {
    return Container && Container->_model ? Container->_model->PremiumModel : nullptr;
}
std::int32_t BpRewardContainer::BpPremiumReward::Amount() const {
    return Container && Container->_model ? Container->_model->PremiumAmount : 0;
}
bool BpRewardContainer::BpPremiumReward::IsUnlocked() const {
    // The pass is held weakly, so a pass that is gone leaves the half locked.
    auto manager = Container ? Container->Manager() : nullptr;
    return manager && manager->IsPremium;
}

}  // namespace Logic::Game::BattlePass

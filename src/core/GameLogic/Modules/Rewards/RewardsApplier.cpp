/*
 * Routes rewards by type through a map of appliers. The span and item overloads all funnel into
 * the single-reward ApplyReward, so the logging, the None check and the missing-type error live in
 * one place. Appliers have to be registered before a reward of their type arrives, and Dispose
 * empties the map again.
 */
#include "GameLogic/Modules/Rewards/RewardsApplier.h"

#include <string>
#include <utility>

#include "GameLogic/EnumText.h"
#include "Utils/Logger/Log.h"
#include "errors/Error.h"

namespace GameLogic::Modules::Rewards {

using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;

void RewardsApplier::RegisterApplier(std::shared_ptr<IRewardTypeApplier> typeApplier) {
    if (!typeApplier) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'typeApplier')");
    // Read while the pointer still holds the applier; the next line moves it into the map.
    const RewardType type = typeApplier->Type();
    _applyers[type] = std::move(typeApplier);
}

void RewardsApplier::ApplyReward(const RewardData& reward, bool register_) {
    if (reward.Reward == RewardType::None) return;
    // Written before the lookup, so a reward whose type has no applier still leaves a log line
    // ahead of the error.
    Logic::Platform::Logger::Log::Debug("[Reward] Apply reward: " + EnumText(reward.Reward) + " " + reward.RewardId +
                                        " " + reward.Value.ToString());
    const auto found = _applyers.find(reward.Reward);
    if (found == _applyers.end()) {
        throw Platform::KeyNotFoundError("Unregisterer reward type " + EnumText(reward.Reward));
    }
    // A copy of the pointer: the applier may register another one while it runs.
    const std::shared_ptr<IRewardTypeApplier> applier = found->second;
    applier->ApplyReward(reward, register_);
}

void RewardsApplier::ApplyReward(std::span<const RewardData> rewards, bool register_) {
    // An empty span does nothing, and an entry of type None is skipped without ending the run.
    for (const RewardData& reward : rewards) ApplyReward(reward, register_);
}

void RewardsApplier::ApplyReward(std::span<const Balance::ItemQuantity> items, bool register_) {
    for (const Balance::ItemQuantity& item : items) ApplyReward(item, register_);
}

void RewardsApplier::ApplyReward(const Balance::ItemQuantity& item, bool register_) {
    RewardData reward;
    reward.Reward = RewardType::Resources;
    // value_or keeps an item without an id from throwing here; it goes on to the Resources applier
    // like the others.
    reward.RewardId = item.Resource().Value().value_or("");
    reward.Value = item.Qty();
    ApplyReward(reward, register_);
}

// A second call finds an empty map and does nothing.
void RewardsApplier::Dispose() {
    // Released after the map is empty, so that an applier's own teardown finds no registry to use.
    auto released = std::exchange(_applyers, {});
    released.clear();
}

}  // namespace GameLogic::Modules::Rewards

/*
 * Turns a chest reward into a payment of its rolled contents: ApplyReward gets the chest module,
 * has it roll, and hands the roll the shared rewards applier to pay the items through. Both
 * constructors end with a provider function, so ApplyReward has a single path.
 */
#include "GameLogic/Modules/Rewards/GachaRewardApplier.h"

#include <utility>

#include "GameLogic/Messages/ChestRewardMessage.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/GachaOpened.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Rewards {

GachaRewardApplier::GachaRewardApplier(GachaModuleProvider gachaModule, std::shared_ptr<IRewardApplier> rewardsApplier,
                                       std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _gachaModule(std::move(gachaModule)),
      _rewardsApplier(Platform::NotNull(std::move(rewardsApplier), "rewardsApplier")),
      _messageBus(Platform::NotNull(std::move(messageBus), "messageBus")) {
    // An empty std::function is refused here, since calling it at the first chest would throw
    // std::bad_function_call.
    if (!_gachaModule) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'gachaModule')");
}

// Wraps a fixed module in a provider that returns it at each call. The lambda's pointer keeps the
// module alive as long as the provider, and a null module fails at construction instead of at the
// first chest.
GachaRewardApplier::GachaRewardApplier(std::shared_ptr<Gacha::IGachaModule> gachaModule,
                                       std::shared_ptr<IRewardApplier> rewardsApplier,
                                       std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : GachaRewardApplier(
          [module = Platform::NotNull(std::move(gachaModule), "gachaModule")] { return module; },
          std::move(rewardsApplier), std::move(messageBus)) {}

void GachaRewardApplier::ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) {
    const auto gachaModule = Platform::NotNull(_gachaModule(), "gachaModule");
    const auto rolled = gachaModule->GetReward(TypedEntities::ItemId(reward.RewardId));
    if (register_) _messageBus->Fire(Messages::ChestRewardMessage{rolled->Id(), rolled->Items()});
    rolled->Take(*_rewardsApplier);
    // Does not depend on register_, and comes after Take has returned: if Take throws, this event
    // is not fired, although the chest message may already be out.
    _messageBus->Fire(NewLogic::GameLogic::Modules::Conditions::ConcreteConditions::GachaOpened{});
}

}  // namespace GameLogic::Modules::Rewards

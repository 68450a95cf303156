/*
 * Resolves a rarity to one concrete researcher and pays the reward's value into that researcher's
 * resource. ApplyReward does its parsing, searching and picking before it touches the bus or the
 * resources, and those later steps both rely on that order.
 */
#include "GameLogic/Modules/Rewards/ResearcherByRarityRewardApplier.h"

#include <utility>
#include <vector>

#include "GameLogic/EnumText.h"
#include "GameLogic/Messages/ItemRewardMessage.h"
#include "Utils/CollectionExt.h"
#include "errors/NotNull.h"
#include "log/Log.h"

namespace GameLogic::Modules::Rewards {

using Balance::Rarity;

ResearcherByRarityRewardApplier::ResearcherByRarityRewardApplier(
    QueriesProvider researcherQueries, std::shared_ptr<Resource::IResourceModule> resources, std::shared_ptr<Utils::Random::IRandomProvider> randomProvider,
    std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _researcherQueries(std::move(researcherQueries)),
      _resources(Platform::NotNull(std::move(resources), "resources")),
      _randomProvider(Platform::NotNull(std::move(randomProvider), "randomProvider")),
      _messageBus(Platform::NotNull(std::move(messageBus), "messageBus")) {}

void ResearcherByRarityRewardApplier::ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) {
    const Rarity asked = ParseEnumName<Rarity>(reward.RewardId);
    // An empty provider passes the constructor and is treated here like one that returns null:
    // both end in the NotNull error.
    const auto queries = Platform::NotNull(_researcherQueries ? _researcherQueries() : nullptr, "researcherQueries");
    int rarity = static_cast<int>(asked);
    std::vector<TypedEntities::ItemId> available = queries->AvailableWithRarity(asked);
    // Goes down one enum value per query and stops at the first non-empty list, or once CommonCard
    // has been asked. If the asked rarity is 3 above CommonCard and only the one 2 below it has a
    // researcher, three queries run. Afterwards rarity holds the value queried last.
    while (available.empty() && rarity > static_cast<int>(Rarity::CommonCard))
        available = queries->AvailableWithRarity(static_cast<Rarity>(--rarity));
    // Logged only when a lower rarity did supply a researcher; a list that is still empty goes on
    // to fail in the pick below.
    if (!available.empty() && rarity != static_cast<int>(asked)) {
        Platform::Log::Warning("No researcher of rarity " + reward.RewardId + " is unlocked; the cards go to one of rarity " +
                               EnumText(static_cast<Rarity>(rarity)));
    }
    const TypedEntities::ItemId picked = Utils::CollectionExt::RandomElement(available, *_randomProvider);
    // The pick is drawn once and used for both calls, so the researcher announced is the one paid.
    if (register_) _messageBus->Fire(Messages::ItemRewardMessage{Balance::ItemQuantity(picked, reward.Value)});
    _resources->AddAmount(picked, reward.Value);
}

}  // namespace GameLogic::Modules::Rewards

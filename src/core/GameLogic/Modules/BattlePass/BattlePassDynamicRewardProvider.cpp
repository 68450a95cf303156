/*
 * Indexes the reward table by id once, and keeps a second list for the current rank that is
 * rebuilt on rank changes. SelectRewardId draws from the rank list, while GetReward searches the
 * whole table, so an id chosen earlier still resolves after the rank has moved on. Both hold raw
 * pointers into the table, which _rewards keeps alive.
 */
#include "GameLogic/Modules/BattlePass/BattlePassDynamicRewardProvider.h"

#include <string>
#include <utility>

#include "Utils/CollectionExt.h"
#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::BattlePass {

using Balance::SpecOpsRewardSizeData;
using Platform::NotNull;

BattlePassDynamicRewardProvider::BattlePassDynamicRewardProvider(
    std::shared_ptr<const std::vector<SpecOpsRewardSizeData>> rewards, std::shared_ptr<Rank::IRankModule> rankModule,
    std::shared_ptr<Utils::Random::IRandomProvider> randomProvider)
    : _rewards(Utils::SharedTableOrEmpty(std::move(rewards))),
      _randomProvider(NotNull(std::move(randomProvider), "randomProvider")) {
    NotNull(rankModule, "rankModule");
    for (const SpecOpsRewardSizeData& entry : *_rewards) {
        if (!_byId.emplace(entry.Id, &entry).second) {
            std::string message = "An item with the same key has already been added. Key: ";
            message += entry.Id.ToString();
            throw Platform::ArgumentError(message);
        }
    }
    // Nothing else fills _currentRank, so it is empty until this handler first runs. At rank 4,
    // entries for ranks 1 to 4 and 4 to 8 are both kept.
    _disposableList += rankModule->Rank().Subscribe([this](TypedEntities::Level rank) {
        _currentRank.clear();
        for (const SpecOpsRewardSizeData& entry : *_rewards) {
            if (entry.RankMin <= rank && rank <= entry.RankMax) _currentRank.push_back(&entry);
        }
    });
}

TypedEntities::BattlePassRewardId BattlePassDynamicRewardProvider::SelectRewardId(Balance::RewardSize size) {
    std::vector<const SpecOpsRewardSizeData*> sized;
    for (const auto* entry : _currentRank) {
        if (entry->RewardSize == size) sized.push_back(entry);
    }
    // After the size filter, an entry's weight competes only with entries of the same rank and
    // size.
    const SpecOpsRewardSizeData* picked = Utils::CollectionExt::WeightedRandomInList(
        sized, [](const SpecOpsRewardSizeData* entry) { return entry->Weight; }, *_randomProvider);
    return picked->Id;
}

const Balance::Rewards::RewardData& BattlePassDynamicRewardProvider::GetReward(
    const TypedEntities::BattlePassRewardId& id) const {
    const auto found = _byId.find(id);
    if (found == _byId.end()) {
        std::string message = "No BattlePassReward with id ";
        message += id.ToString();
        throw Platform::KeyNotFoundError(message);
    }
    // The reference points into the shared table and is valid only as long as that table lives.
    return found->second->Reward;
}

}  // namespace GameLogic::Modules::BattlePass

#pragma once

// ChestContent: what a chest may hold, or the one reward of a mission, as the info dialog lists it.
//   ChestContent(gachaId, ...): the rows of the chest's rough estimate that have an amount text,
//     the whole-card counts per rarity (Value > 0) and the card chances per rarity (Chance > 0.01),
//     each in the estimate's order. A card estimate whose id is no Rarity name is left out with an
//     engine-log error. A chest without a loot table fails with the gacha module's error.
//   ChestContent(reward, ...): the reward's one row (none for a None reward, logged); no cards.

#include <memory>
#include <utility>
#include <vector>

#include "Balance/ResearcherData.h"
#include "Balance/Rewards/RewardData.h"
#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "UI/Models/Rewards/IRewardItemData.h"

namespace GameLogic::Modules::Gacha {
class IGachaModule;
}

namespace UI::Models::Factories {
class RewardsDataFactory;
}

namespace UI::Models::ChestInfo {

class IChestContent {
public:
    using RarityAmount = std::pair<Balance::Rarity, Scripts::Utils::MathUtils::BigDouble>;

    virtual ~IChestContent() = default;

    virtual const std::vector<std::shared_ptr<Rewards::IRewardItemData>>& Rewards() const = 0;
    virtual const std::vector<RarityAmount>& CardsFlatData() const = 0;
    virtual const std::vector<RarityAmount>& CardsChanceData() const = 0;
};

class ChestContent final : public IChestContent {
public:
    ChestContent(const TypedEntities::ItemId& gachaId, std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                 const Factories::RewardsDataFactory& rewardsDataFactory);
    ChestContent(const Balance::Rewards::RewardData& reward, const Factories::RewardsDataFactory& rewardsDataFactory);
    ~ChestContent() override;
    ChestContent(const ChestContent&) = delete;
    ChestContent& operator=(const ChestContent&) = delete;

    const std::vector<std::shared_ptr<Rewards::IRewardItemData>>& Rewards() const override { return _rewards; }
    const std::vector<RarityAmount>& CardsFlatData() const override { return _cardsFlatData; }
    const std::vector<RarityAmount>& CardsChanceData() const override { return _cardsChanceData; }

    // Ends the rows' live names.
    void Dispose();

private:
    std::vector<std::shared_ptr<Rewards::IRewardItemData>> _rewards;
    std::vector<RarityAmount> _cardsFlatData;
    std::vector<RarityAmount> _cardsChanceData;
    std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> _gachaModule;
};

}  // namespace UI::Models::ChestInfo

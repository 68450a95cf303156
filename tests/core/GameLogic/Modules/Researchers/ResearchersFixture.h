#pragma once

// Small researcher records and level costs for the researcher, module and card-shop tests.

#include <memory>
#include <vector>

#include "Balance/ResearcherData.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "PlayerState/Researchers/ResearcherStorage.h"
#include "PlayerState/Resource/ResourceStorage.h"

namespace ResearchersTests {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// A researcher of value 1 at every level (BasePower 1, the rest 0, output rate 1).
inline Balance::ResearcherData Record(const char* id, Balance::ResearcherModeType mode, std::vector<const char*> targets = {},
                                      Balance::Rarity rarity = Balance::Rarity::CommonCard, int unlockRank = 1) {
    Balance::ResearcherData record;
    record.Id = ItemId(id);
    record.ModType = mode;
    for (const char* target : targets) record.TargetIds.emplace_back(target);
    record.ExpoGrowth = BigDouble(1);
    record.BasePower = BigDouble(1);
    record.Rarity = rarity;
    record.PlayerRankUnlock = TypedEntities::Level(unlockRank);
    record.ResearchOutputRate = BigDouble(1);
    return record;
}

// Two levels to buy: 2 cards and 10 soft currency to level 2, 5 and 50 to level 3 (the top).
inline Balance::ResearcherRankData Costs(Balance::Rarity rarity = Balance::Rarity::CommonCard) {
    return Balance::ResearcherRankData{rarity, {BigDouble(2), BigDouble(5)}, {BigDouble(10), BigDouble(50)}};
}

// The saved levels and card amounts of the researchers (level 0, no card), next to "cash".
struct Saves {
    std::shared_ptr<PlayerState::Researchers::ResearcherStorage> levels =
        std::make_shared<PlayerState::Researchers::ResearcherStorage>();
    std::shared_ptr<PlayerState::Resource::ResourceStorage> amounts =
        std::make_shared<PlayerState::Resource::ResourceStorage>(
            PlayerState::Resource::ResourceStorage{{ItemId("cash"), BigDouble(100)}});

    void Add(const Balance::ResearcherData& record, int level = 0, double cards = 0) {
        (*levels)[record.Id] =
            std::make_shared<PlayerState::Researchers::ResearcherStateData>(PlayerState::Researchers::ResearcherStateData{
                TypedEntities::Level(level)});
        (*amounts)[record.Id] = BigDouble(cards);
    }

    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> Resources() const {
        return std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), amounts, nullptr);
    }
};

}  // namespace ResearchersTests

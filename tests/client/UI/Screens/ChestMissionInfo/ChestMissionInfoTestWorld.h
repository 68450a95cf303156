/*
 * Sets up the data that the chest and mission info tests read back as text. The constructor
 * scripts two chests and binds the gacha fake and the row factory into the screen container, which
 * has to happen before a test resolves them. The small chest leaves cells empty, and the big one
 * has more rows than the block can show, so the two cover both ends.
 */
#pragma once

// ChestMissionInfoTestWorld: a ScreenTestWorld (production option) with the chest and mission info
// templates, a scripted gacha module in the screen container ("chest_a": 100 gold, 5 cash, 2
// rare cards, 25% epic cards; "chest_big": seven resource rows and four card chances), the reward
// row factory, and English-like texts for the rows the dialog shows.

#include <memory>
#include <string>

#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoTemplates.h"
#include "support/FakeGachaModule.h"
#include "support/ScreenTestWorld.h"

namespace Support {

struct ChestMissionInfoTestWorld {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using Estimation = GameLogic::Modules::Gacha::GachaRewardEstimation;
    using RewardType = Balance::Rewards::RewardType;

    // The value goes into the amount field; the chance stays empty, since a resource row is a flat
    // amount.
    static Estimation Resource(const char* id, double value) { return {RewardType::Resources, id, {}, {}, BigDouble(value), {}}; }
    // A card has either a flat count or a chance here. The count leads to a text such as "2 rare
    // cards", the chance 0.25 to "25% chance".
    static Estimation Card(const char* rarity, std::optional<double> value, std::optional<double> chance) {
        // Keeps an empty optional empty, so a missing count isn't turned into a count of zero.
        auto big = [](std::optional<double> v) { return v ? std::optional<BigDouble>(BigDouble(*v)) : std::nullopt; };
        return {RewardType::ResearcherByRarity, rarity, {}, {}, big(value), big(chance)};
    }

    ChestMissionInfoTestWorld() {
        gacha->Chests[TypedEntities::ItemId("chest_a")] = {
            {Resource("gold", 100), Resource("cash", 5)}, {Card("RareCard", 2, std::nullopt), Card("EpicCard", std::nullopt, 0.25)}};
        FakeGachaModule::Chest big;
        // Amounts equal the row's position counted from 1, so a test can tell from the number
        // which row it is looking at.
        for (int i = 1; i <= 7; ++i) big.Rewards.push_back(Resource("gold", i));
        for (const char* rarity : {"CommonCard", "RareCard", "EpicCard", "LegendaryCard"}) big.Cards.push_back(Card(rarity, std::nullopt, 0.5));
        gacha->Chests[TypedEntities::ItemId("chest_big")] = big;
        world.screens->BindInstance<FakeGachaModule, GameLogic::Modules::Gacha::IGachaModule>(gacha);
        world.screens->BindInstance<UI::Models::Factories::RewardsDataFactory>(
            std::make_shared<UI::Models::Factories::RewardsDataFactory>(std::make_shared<FakeResearchersModule>()));
    }

    // Kept as a member so a test can change the chests after the module has been bound.
    std::shared_ptr<FakeGachaModule> gacha = std::make_shared<FakeGachaModule>();
    ScreenTestWorld world{ScreenTestWorld::Kind::Production,
                          {{"item.gold.name", "Gold"},
                           {"item.cash.name", "Cash"},
                           {"chest.chest_a.name", "Oak chest"},
                           {"rank.x", "Rank {0}"},
                           {"mission.title", "Mission"},
                           {"chestinfo.claim", "Claim"},
                           {"rarity.rarecard", "rare"},
                           {"rarity.epiccard", "epic"},
                           {"cards.rawval", "{amount} {rare} cards"},
                           {"cards.chance", "{percent}% chance"}},
                          UI::Screens::ChestMissionInfo::ChestMissionInfoTemplates::Register};
};

}  // namespace Support

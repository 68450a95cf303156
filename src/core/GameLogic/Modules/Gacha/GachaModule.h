#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ResearcherData.h"
#include "Balance/Store/GachaData.h"
#include "GameLogic/Modules/Gacha/GachaStats.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "Utils/Random/IRandomProvider.h"

namespace GameLogic::Modules::Gacha {

// Turns a chest id into its contents. A Scripted table gives its script's fixed contents; every
// other table rolls from its loot table under the chest statistics: the type statistics of the
// table's loot type (patched per rank) and the chest's own statistics (patched by researchers),
// each counted once.
//
// A rolled chest, in this order (the draws in brackets):
// - soft currency (bounds times the soft multiplier), hard currency, battle-pass tokens (only while
//   the pass is enabled and both bounds are given), each rounded down [one Range each when its
//   bounds differ, in single precision];
// - each bonus resource of the statistics [one Next; at most ExtraResChance pays]: an hour of the
//   production per second of the generator that makes the item, times the bonus value;
// - event tokens (both bounds given) [one Range when they differ];
// - cards: Ceiling(CommonCardWeight x cards multiplier); of these, total / weight of each of the rare,
//   epic and legendary weights, its whole part plus one more when a draw is at most its fraction
//   [three Next]; then stacks of legendary, epic, rare and common cards (the rest) over the
//   researchers available at each rarity, a stack count from the split table, one researcher per
//   stack [one Next per stack but the last, one pick per stack].
// Cards of a rarity without an available researcher stay with the common cards; common cards
// without a common researcher go to the lowest rarity that has one, and only with no researcher at
// all are they dropped (logged). Entries of zero are left out.
//
// Every call reads the statistics as they are at the call, so a chest opened after a rank-up rolls
// with the new rank's multipliers. The module keeps no state after construction.
class GachaModule final : public IGachaModule {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using TypeProcessor = Stats::IStatsProcessor<Balance::Store::GachaLootType, GachaStatsRef>;
    using ChestProcessor = Stats::IStatsProcessor<TypedEntities::ItemId, GachaStatsRef>;

    // Absent tables are empty. Two scripts or two loot tables of one id are an ArgumentError "An item
    // with the same key has already been added. Key: {id}"; without MiscData an InvalidOperationError.
    // An absent battle-pass state counts as a pass that is not enabled.
    GachaModule(std::shared_ptr<const std::vector<Balance::Store::GachaScriptData>> gachaScripts,
                std::shared_ptr<const std::vector<Balance::Store::GachaLootTableData>> lootTables,
                std::shared_ptr<const Balance::MiscData> miscData,
                std::shared_ptr<const std::vector<Balance::Store::GachaStackSplitData>> splits,
                std::shared_ptr<TypeProcessor> typeStats, std::shared_ptr<ChestProcessor> chestStats,
                std::shared_ptr<Rank::IRankModule> rankModule,
                std::shared_ptr<Utils::Random::IRandomProvider> randomProvider,
                std::shared_ptr<Researchers::IResearchersQueries> researchersQueries,
                std::shared_ptr<const PlayerState::SpecOps::SpecOpsState> specOpsState,
                std::shared_ptr<Generators::GeneratorsModule> generatorsModule);

    // A Scripted table without a script is a KeyNotFoundError "No Gacha script with id {id}". A bonus
    // resource that no generator makes is a KeyNotFoundError (the balance check refuses such data).
    std::shared_ptr<IGachaReward> GetReward(const TypedEntities::ItemId& gachaId) override;
    // The type statistics alone. A scripted chest with a script: its non-common cards summed per
    // rarity; otherwise the whole cards of each of the rare, epic and legendary rarities, then a
    // chance row for each fraction above 0.01.
    std::vector<GachaRewardEstimation> EstimateCards(const TypedEntities::ItemId& gachaId) override;
    // A scripted chest with a script: its fixed values; otherwise the cards, the soft currency range,
    // the hard currency range, the battle-pass tokens (while the pass is enabled) and the event
    // tokens, under the type and the chest's own multipliers (1 for the type of a Fixed chest).
    std::vector<GachaRewardEstimation> EstimateRewardsRough(const TypedEntities::ItemId& gachaId) override;
    TypedEntities::ItemId GetMimicId(const TypedEntities::ItemId& gachaId) const override;

    // The currency ranges of a chest under its type statistics alone (1 for a Fixed chest, the fixed
    // values for a scripted one): soft, hard, battle-pass and event tokens, each bound only when given.
    std::vector<GachaRewardEstimation> EstimateRewards(const TypedEntities::ItemId& gachaId);

    // The rolled contents of a table under `stats` (the type statistics patched with the chest's
    // own). A Scripted table is an InvalidOperationError "Scripted gacha is not calculatable for
    // rewards!".
    std::shared_ptr<IGachaReward> CalculateRewards(const GachaStats& stats,
                                                   const Balance::Store::GachaLootTableData& table);

private:
    using Stack = Balance::ItemQuantity;
    using Split = std::pair<BigDouble, int>;  // (threshold, stack count)

    const Balance::Store::GachaLootTableData& LootTable(const TypedEntities::ItemId& gachaId) const;
    const Balance::Store::GachaScriptData* FindScript(const TypedEntities::ItemId& gachaId) const;
    GachaStatsRef TypeStats(const Balance::Store::GachaLootTableData& table) const;
    GachaStatsRef ChestStats(const Balance::Store::GachaLootTableData& table) const;
    bool BattlePassEnabled() const;

    std::shared_ptr<IGachaReward> GetScriptedReward(const Balance::Store::GachaLootTableData& table) const;
    BigDouble GetResourceAmount(const BigDouble& min, const BigDouble& max, const BigDouble& mul);
    // The whole and the fractional cards of a rarity in a card total.
    std::pair<BigDouble, BigDouble> CalculateCardsAmountByRarity(const BigDouble& total, Balance::Rarity rarity,
                                                                 const Balance::Store::GachaLootTableData& table) const;
    int GetSplitCount(Balance::Rarity rarity, const BigDouble& amount) const;
    // Hands `target` cards of the rarity out in at most `splits` stacks, lowering `total` by what it
    // hands out; nothing when the rarity has no available researcher.
    std::vector<Stack> AddResearchersByRarity(Balance::Rarity rarity, const BigDouble& target, BigDouble& total,
                                              int splits);
    // The common cards: to common researchers, else to the lowest rarity with an available one.
    std::vector<Stack> AddCommonCards(const BigDouble& target, BigDouble& total, const TypedEntities::ItemId& chest);

    std::map<TypedEntities::ItemId, Balance::Store::GachaScriptData> _gachaScripts;
    std::map<TypedEntities::ItemId, Balance::Store::GachaLootTableData> _gachaLootTables;
    std::shared_ptr<const Balance::MiscData> _miscData;
    // Per rarity, the split rows in reverse balance order.
    std::map<Balance::Rarity, std::vector<Split>> _splits;
    std::shared_ptr<TypeProcessor> _typeStats;
    std::shared_ptr<ChestProcessor> _chestStats;
    std::shared_ptr<Rank::IRankModule> _rankModule;
    std::shared_ptr<Utils::Random::IRandomProvider> _randomProvider;
    std::shared_ptr<Researchers::IResearchersQueries> _researchersQueries;
    std::shared_ptr<const PlayerState::SpecOps::SpecOpsState> _specOpsState;
    std::shared_ptr<Generators::GeneratorsModule> _generatorsModule;
};

}  // namespace GameLogic::Modules::Gacha

/*
 * Turns a chest id into its contents, either by rolling a loot table or by reading a fixed script,
 * and builds the preview rows shown for the same chest. The constructor indexes scripts, loot
 * tables and stack splits once; the methods then look records up by id. An opening merges the
 * statistics of the chest's type with the chest's own, rolls the currencies, then divides one card
 * total among rarities and researchers. That total is passed by reference and shrinks as the rarer
 * cards are handed out, so the order of those calls matters. Previews draw no random numbers.
 */
#include "GameLogic/Modules/Gacha/GachaModule.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "BigNumbers/BigDoubleExt.h"
#include "GameLogic/EnumText.h"
#include "GameLogic/Modules/Gacha/GachaReward.h"
#include "TypedEntities/TimeStamp.h"
#include "Utils/CollectionExt.h"
#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/Log.h"

namespace GameLogic::Modules::Gacha {

using Balance::ItemQuantity;
using Balance::Rarity;
using Balance::Rewards::RewardType;
using Balance::Store::GachaLootTableData;
using Balance::Store::GachaLootType;
using Balance::Store::GachaScriptData;
using TypedEntities::ItemId;
using BigDouble = GachaModule::BigDouble;

namespace {

// A bound or weight absent from the table counts as 0 here; callers that must tell absent from 0
// test the optional themselves.
BigDouble Or0(const std::optional<BigDouble>& value) { return value.value_or(BigDouble::Zero); }

template <typename Record>
void AddUnique(std::map<ItemId, Record>& map, const ItemId& id, const Record& record) {
    // emplace leaves an existing entry alone and reports false, so a duplicate id stops
    // construction instead of one record silently replacing the other.
    if (!map.emplace(id, record).second)
        throw Platform::ArgumentError("An item with the same key has already been added. Key: " + id.ToString());
}

// Whether a chest type's own multipliers count (a Fixed chest rolls with 1).
bool TypeMultiplies(GachaLootType type) {
    return type == GachaLootType::Normal || type == GachaLootType::Premium || type == GachaLootType::Epic;
}

// Sets only the type and id. Callers fill in a value, a range or a chance afterwards, and whatever
// they leave out keeps the default of the row.
GachaRewardEstimation Row(RewardType type, std::string id) {
    GachaRewardEstimation row;
    row.Type = type;
    row.RewardId = std::move(id);
    return row;
}

GachaRewardEstimation ValueRow(RewardType type, std::string id, const BigDouble& value) {
    GachaRewardEstimation row = Row(type, std::move(id));
    row.Value = value;
    return row;
}

// The currencies of a script as preview rows: soft always, hard when above 0, tokens when given.
std::vector<GachaRewardEstimation> ScriptCurrencyRows(const GachaScriptData& script, const Balance::MiscData& misc) {
    std::vector<GachaRewardEstimation> rows;
    rows.push_back(ValueRow(RewardType::Resources, misc.SoftCurrencyId.ToString(), script.SoftCurrency));
    if (script.HardCurrency > BigDouble::Zero)
        rows.push_back(ValueRow(RewardType::Resources, misc.HardCurrencyId.ToString(), script.HardCurrency));
    if (script.Points) rows.push_back(ValueRow(RewardType::Resources, misc.SpecOpsTokenId.ToString(), *script.Points));
    if (script.Trophy) rows.push_back(ValueRow(RewardType::Resources, misc.EventToken.ToString(), *script.Trophy));
    return rows;
}

}  // namespace

// The members checked with NotNull fail at construction. specOpsState may be empty, which
// BattlePassEnabled reads as a disabled pass.
GachaModule::GachaModule(std::shared_ptr<const std::vector<GachaScriptData>> gachaScripts,
                         std::shared_ptr<const std::vector<GachaLootTableData>> lootTables,
                         std::shared_ptr<const Balance::MiscData> miscData,
                         std::shared_ptr<const std::vector<Balance::Store::GachaStackSplitData>> splits,
                         std::shared_ptr<TypeProcessor> typeStats, std::shared_ptr<ChestProcessor> chestStats,
                         std::shared_ptr<Rank::IRankModule> rankModule,
                         std::shared_ptr<Utils::Random::IRandomProvider> randomProvider,
                         std::shared_ptr<Researchers::IResearchersQueries> researchersQueries,
                         std::shared_ptr<const PlayerState::SpecOps::SpecOpsState> specOpsState,
                         std::shared_ptr<Generators::GeneratorsModule> generatorsModule)
    : _miscData(std::move(miscData)),
      _typeStats(Platform::NotNull(std::move(typeStats), "typeStats")),
      _chestStats(Platform::NotNull(std::move(chestStats), "chestStats")),
      _rankModule(std::move(rankModule)),
      _randomProvider(Platform::NotNull(std::move(randomProvider), "randomProvider")),
      _researchersQueries(Platform::NotNull(std::move(researchersQueries), "researchersQueries")),
      _specOpsState(std::move(specOpsState)),
      _generatorsModule(Platform::NotNull(std::move(generatorsModule), "generatorsModule")) {
    // Runs before anything else in the body because the other methods dereference _miscData
    // without a test of their own.
    Balance::RequireMiscBalance(_miscData.get());
    for (const auto& script : Utils::TableOrEmpty(gachaScripts)) AddUnique(_gachaScripts, script.GachaId, script);
    for (const auto& table : Utils::TableOrEmpty(lootTables)) AddUnique(_gachaLootTables, table.Id, table);

    // Indexing creates an empty list for each of these three rarities. Legendary gets none, so
    // GetSplitCount answers 1 for it and its cards go to a single researcher.
    for (const Rarity rarity : {Rarity::CommonCard, Rarity::RareCard, Rarity::EpicCard}) _splits[rarity];
    for (const auto& row : Utils::TableOrEmpty(splits)) {
        const auto insert = [&](Rarity rarity, const std::optional<int>& threshold) {
            if (threshold) {
                auto& list = _splits[rarity];
                // Inserting at the front reverses the table's order. GetSplitCount needs ascending
                // thresholds, so the rows have to come with the highest threshold first: rows 50,
                // 20, 10 are stored as 10, 20, 50.
                list.insert(list.begin(), Split(BigDouble(*threshold), row.CardSplit));
            }
        };
        insert(Rarity::CommonCard, row.CommonCardSplit);
        insert(Rarity::RareCard, row.RareCardSplit);
        insert(Rarity::EpicCard, row.EpicCardSplit);
    }
}

// ---- lookups ------------------------------------------------------------------------------------

const GachaLootTableData& GachaModule::LootTable(const ItemId& gachaId) const {
    // The returned reference points into the map filled by the constructor, so it lives as long as
    // the module and callers need no copy.
    const auto found = _gachaLootTables.find(gachaId);
    if (found == _gachaLootTables.end()) {
        std::string message = "Gacha ";
        message += gachaId.ToString();
        message += " without loot table!";
        throw Platform::KeyNotFoundError(message);
    }
    return found->second;
}

// A missing script is a null pointer and not an error, which lets the previews and GetMimicId fall
// back; GetScriptedReward turns it into an error itself.
const GachaScriptData* GachaModule::FindScript(const ItemId& gachaId) const {
    const auto found = _gachaScripts.find(gachaId);
    return found == _gachaScripts.end() ? nullptr : &found->second;
}

GachaStatsRef GachaModule::TypeStats(const GachaLootTableData& table) const {
    return _typeStats->GetStats(table.Type).Value();
}

GachaStatsRef GachaModule::ChestStats(const GachaLootTableData& table) const {
    return _chestStats->GetStats(table.Id).Value();
}

bool GachaModule::BattlePassEnabled() const { return _specOpsState && _specOpsState->IsEnabled; }

ItemId GachaModule::GetMimicId(const ItemId& gachaId) const {
    const GachaScriptData* script = FindScript(gachaId);
    // A chest without a script stands for itself.
    return script ? script->MimicGachaId : gachaId;
}

// ---- opening ------------------------------------------------------------------------------------

std::shared_ptr<IGachaReward> GachaModule::GetReward(const ItemId& gachaId) {
    const GachaLootTableData& table = LootTable(gachaId);
    // Scripted chests must branch off here, since CalculateRewards refuses them. They draw
    // nothing, so opening one leaves the random sequence as it was.
    if (table.Type == GachaLootType::Scripted) return GetScriptedReward(table);
    return CalculateRewards(*TypeStats(table)->Patch(*ChestStats(table)), table);
}

std::shared_ptr<IGachaReward> GachaModule::GetScriptedReward(const GachaLootTableData& table) const {
    const GachaScriptData* script = FindScript(table.Id);
    // The loot table only marks the chest as scripted; the contents are in the script, so without
    // one there is nothing to pay.
    if (!script) throw Platform::KeyNotFoundError("No Gacha script with id " + table.Id.ToString());
    const Balance::MiscData& misc = *_miscData;
    std::vector<ItemQuantity> items;
    items.emplace_back(misc.SoftCurrencyId, script->SoftCurrency);
    if (script->HardCurrency > BigDouble::Zero) items.emplace_back(misc.HardCurrencyId, script->HardCurrency);
    // Tokens of the pass are paid only while it is enabled, even when the script lists them. The
    // event token below has no such condition.
    if (script->Points && BattlePassEnabled()) items.emplace_back(misc.SpecOpsTokenId, *script->Points);
    if (script->Trophy) items.emplace_back(misc.EventToken, *script->Trophy);
    for (const auto& card : script->Card) items.emplace_back(card.Id, card.Value);
    // The reward carries the mimic id and not the id of the chest that was opened, whereas a
    // rolled chest carries its own.
    return std::make_shared<GachaReward>(script->MimicGachaId, std::move(items));
}

BigDouble GachaModule::GetResourceAmount(const BigDouble& min, const BigDouble& max, const BigDouble& mul) {
    // Equal bounds use no draw, and the amount skips the conversion to single precision, so a
    // fixed amount stays exact. Otherwise the multiplier applies to the drawn value: bounds 100
    // and 200, a draw of 120 and a multiplier of 1.5 give 180.
    if (min == max) return min * mul;
    // The engine's float range: single precision, both ends included.
    const float drawn = _randomProvider->Range(static_cast<float>(min.ToDouble()), static_cast<float>(max.ToDouble()));
    return BigDouble(static_cast<double>(drawn)) * mul;
}

std::shared_ptr<IGachaReward> GachaModule::CalculateRewards(const GachaStats& stats, const GachaLootTableData& table) {
    // A scripted chest has to go through GetScriptedReward, which GetReward selects before it gets
    // here.
    if (table.Type == GachaLootType::Scripted)
        throw Platform::InvalidOperationError("Scripted gacha is not calculatable for rewards!");
    // `stats` already holds the chest's own statistics once; they are not applied again.
    const bool multiplies = TypeMultiplies(table.Type);
    const BigDouble cardsMultiplier = multiplies ? stats.CardsMultiplier : BigDouble::One;
    const BigDouble softMultiplier = multiplies ? stats.SoftMultiplier : BigDouble::One;
    const BigDouble pointsMultiplier = multiplies ? stats.PointsMultiplier : BigDouble::One;
    const BigDouble trophyMultiplier = multiplies ? stats.TrophyMultiplier : BigDouble::One;
    const Balance::MiscData& misc = *_miscData;

    std::vector<ItemQuantity> items;
    // The floor comes after the multiplier, so a draw of 15 times 1.5 pays 22. Missing bounds make
    // an amount of 0, which the filter at the end removes.
    items.emplace_back(misc.SoftCurrencyId,
                       BigDouble::Floor(GetResourceAmount(Or0(table.SoftCurrencyMin), Or0(table.SoftCurrencyMax), softMultiplier)));
    // Hard currency is rolled with a multiplier of 1 for all chest types, so no statistic raises
    // it.
    items.emplace_back(misc.HardCurrencyId,
                       BigDouble::Floor(GetResourceAmount(Or0(table.HardCurrencyMin), Or0(table.HardCurrencyMax), BigDouble::One)));
    // Both bounds must be given; with only one of them, or with the pass disabled, no draw is made
    // for these tokens.
    if (BattlePassEnabled() && table.PointsMin && table.PointsMax) {
        items.emplace_back(misc.SpecOpsTokenId,
                           BigDouble::Floor(GetResourceAmount(*table.PointsMin, *table.PointsMax, pointsMultiplier)));
    }
    for (const auto& [item, percent] : stats.BonusPercent) {
        // Each bonus resource has its own draw, so one chest can pay several of them or none. With
        // a chance of 0.1 a draw of 0.05 pays and 0.5 does not. The generator is looked up only
        // after a successful draw, so a resource that no generator makes raises its error only
        // then.
        if (!(BigDouble(_randomProvider->Next()) <= misc.ExtraResChance)) continue;
        const auto generator = _generatorsModule->GetGeneratorForResource(item);
        if (!generator) {
            throw Platform::KeyNotFoundError("No generator makes " + item.ToString() + ", a bonus resource of chest " +
                                             table.Id.ToString());
        }
        // An hour of its production; the bonus value is a factor as it stands, not a percentage.
        const BigDouble hour(TypedEntities::TimeStamp::Hour().Value());
        // With 5 per second and a factor of 0.5 this is 5 * 3600 * 0.5 = 9000. Unlike the rolled
        // currencies, the amount is not rounded down.
        items.emplace_back(item, generator->ProductionPerSecond().Value().Qty() * (hour * percent));
    }
    if (table.TrophyMin && table.TrophyMax) {
        items.emplace_back(misc.EventToken,
                           BigDouble::Floor(GetResourceAmount(*table.TrophyMin, *table.TrophyMax, trophyMultiplier)));
    }

    // This is the number of cards of all rarities together, although it comes from the common
    // weight: 10 * 1.25 = 12.5 becomes 13. Rarer cards are taken out of it, not added to it.
    BigDouble total = BigDouble::Ceiling(Or0(table.CommonCardWeight) * cardsMultiplier);
    // All three shares must be computed from the full total, before the AddResearchersByRarity
    // calls start reducing it.
    const auto rareShare = CalculateCardsAmountByRarity(total, Rarity::RareCard, table);
    const auto epicShare = CalculateCardsAmountByRarity(total, Rarity::EpicCard, table);
    const auto legendaryShare = CalculateCardsAmountByRarity(total, Rarity::LegendaryCard, table);
    const auto count = [this](const std::pair<BigDouble, BigDouble>& share) {
        // The fraction is the chance of one more card. A share of 2 and 0.5 gives 3 cards on a
        // draw of 0.3 and 2 cards on a draw of 0.7.
        return BigDouble(_randomProvider->Next()) <= share.second ? share.first + BigDouble::One : share.first;
    };
    const BigDouble rare = count(rareShare);
    const BigDouble epic = count(epicShare);
    const BigDouble legendary = count(legendaryShare);

    // Each call subtracts from total the cards it hands out, so the common cards must come last
    // and take what is left: 25 cards with 2 rare ones and nothing rarer leave 23. A rarity
    // without an available researcher subtracts nothing, so its cards stay in total and end up
    // among the common ones.
    const auto legendaryStacks =
        AddResearchersByRarity(Rarity::LegendaryCard, legendary, total, GetSplitCount(Rarity::LegendaryCard, legendary));
    const auto epicStacks = AddResearchersByRarity(Rarity::EpicCard, epic, total, GetSplitCount(Rarity::EpicCard, epic));
    const auto rareStacks = AddResearchersByRarity(Rarity::RareCard, rare, total, GetSplitCount(Rarity::RareCard, rare));
    // A copy, because the call below reduces total through its reference while it hands out this
    // amount.
    const BigDouble common = total;
    const auto commonStacks = AddCommonCards(common, total, table.Id);

    // Cards are listed from common to legendary, the reverse of the order in which the rarer ones
    // were drawn.
    for (const auto* stacks : {&commonStacks, &rareStacks, &epicStacks, &legendaryStacks})
        items.insert(items.end(), stacks->begin(), stacks->end());
    // Drops amounts of 0 or less: currencies without bounds, empty stacks, and the common stack
    // when the rarer cards used up the total.
    std::erase_if(items, [](const ItemQuantity& item) { return !(item.Qty() > BigDouble::Zero); });
    return std::make_shared<GachaReward>(table.Id, std::move(items));
}

// A weight is the number of cards that yields one card of the rarity. A total of 25 with a weight
// of 10 gives 2.5, returned as 2 certain cards and a fraction of 0.5.
std::pair<BigDouble, BigDouble> GachaModule::CalculateCardsAmountByRarity(const BigDouble& total, Rarity rarity,
                                                                          const GachaLootTableData& table) const {
    BigDouble weight = BigDouble::Zero;
    switch (rarity) {
        case Rarity::RareCard:
            weight = Or0(table.RareCardWeight);
            break;
        case Rarity::EpicCard:
            weight = Or0(table.EpicCardWeight);
            break;
        case Rarity::LegendaryCard:
            weight = Or0(table.LegendaryCardWeight);
            break;
        case Rarity::LteRareCard:
            weight = Or0(table.LteRareCardWeight);
            break;
        default:
            break;
    }
    // An absent or zero weight means the chest has no card of this rarity; returning here also
    // keeps the divisions below from dividing by zero.
    if (weight == BigDouble::Zero) return {BigDouble::Zero, BigDouble::Zero};
    // The big-number quotient multiplies by the reciprocal, which makes 7 / 7 a little below 1 (no
    // whole card, a fraction of almost 1). Card counts fit a double, whose quotient is exact there.
    const double quotient = total.ToDouble() / weight.ToDouble();
    // The big-number quotient is used only when the double result is not finite, as with a total
    // too large for a double.
    const BigDouble x = std::isfinite(quotient) ? BigDouble(quotient) : total / weight;
    const BigDouble whole = BigDouble::Floor(x);
    return {whole, x - whole};
}

// The stack count belongs to the highest threshold not above the amount. With 10 giving 2 stacks
// and 50 giving 3, an amount of 30 gives 2, exactly 50 gives 3, and 5 stays at the default of 1.
int GachaModule::GetSplitCount(Rarity rarity, const BigDouble& amount) const {
    const auto found = _splits.find(rarity);
    if (found == _splits.end()) return 1;
    int result = 1;
    for (const auto& [threshold, stacks] : found->second) {
        // Stopping at the first larger threshold is right only for an ascending list, the order
        // the constructor relies on.
        if (threshold > amount) break;
        result = stacks;
    }
    return result;
}

std::vector<GachaModule::Stack> GachaModule::AddResearchersByRarity(Rarity rarity, const BigDouble& target,
                                                                    BigDouble& total, int splits) {
    // Hands the target out to distinct random researchers of one rarity and lowers total by what
    // was handed out. The list is a local copy because picked researchers are erased from it.
    std::vector<ItemId> candidates = _researchersQueries->AvailableWithRarity(rarity);
    std::vector<Stack> stacks;
    // Must come before the cast below, where a negative count would turn into a huge unsigned
    // number.
    if (splits <= 0) return stacks;
    // There can be no more stacks than researchers, as nobody is picked twice. With no candidate
    // the method returns before it draws or touches total.
    const int n = static_cast<int>(std::min(candidates.size(), static_cast<std::size_t>(splits)));
    if (n == 0) return stacks;
    // Traced for a target of 10, 3 splits, 3 candidates and draws of 0.5: the first stack is
    // floor(0.5 * 7) = 3, the second floor(0.5 * 4) = 2, and the last takes the remaining 5.
    BigDouble remaining = target;
    for (int i = 0; i < n; ++i) {
        // The last stack takes all that remains without a draw, so the stacks add up to the target
        // exactly.
        BigDouble amount = remaining;
        if (i != n - 1) {
            // Below the split count the draw would give a negative stack, and the last one would then
            // hold more than the whole amount: such a stack is empty instead.
            amount = BigDouble::Floor(BigDouble(_randomProvider->Next()) * (remaining - BigDouble(splits)));
            if (amount < BigDouble::Zero) amount = BigDouble::Zero;
        }
        remaining = remaining - amount;
        const ItemId picked = Utils::CollectionExt::RandomElementAtList(candidates, *_randomProvider);
        // Erasing the pick prevents a second stack for the same researcher. The loop runs at most
        // as often as there are candidates, so the list is never empty at a pick.
        candidates.erase(std::find(candidates.begin(), candidates.end(), picked));
        total = total - amount;
        stacks.emplace_back(picked, amount);
    }
    return stacks;
}

std::vector<GachaModule::Stack> GachaModule::AddCommonCards(const BigDouble& target, BigDouble& total,
                                                            const ItemId& chest) {
    Rarity rarity = Rarity::CommonCard;
    // Without cards to give there is no search for a substitute rarity and no warning.
    if (target > BigDouble::Zero) {
        // No common researcher: the lowest rarity that has one takes the cards.
        for (const Rarity next : {Rarity::CommonCard, Rarity::RareCard, Rarity::EpicCard, Rarity::LegendaryCard}) {
            // Assigned before the test, so that after the break rarity names the one that was
            // found.
            rarity = next;
            if (!_researchersQueries->AvailableWithRarity(next).empty()) break;
            // Reached only when the last rarity has no researcher either. Nothing is handed out
            // then, but the chest's other items are still paid.
            if (next == Rarity::LegendaryCard) {
                Platform::Log::Warning("No researcher is available; the " + target.ToString() + " cards of chest " +
                                       chest.ToString() + " are dropped");
                return {};
            }
        }
        if (rarity != Rarity::CommonCard) {
            Platform::Log::Warning("No common researcher is available; the common cards of chest " + chest.ToString() +
                                   " go to one of rarity " + EnumText(rarity));
        }
    }
    // The split count follows the rarity that takes the cards, so common cards that fall through
    // to legendary form one stack.
    return AddResearchersByRarity(rarity, target, total, GetSplitCount(rarity, target));
}

// ---- previews -----------------------------------------------------------------------------------

std::vector<GachaRewardEstimation> GachaModule::EstimateCards(const ItemId& gachaId) {
    const GachaLootTableData& table = LootTable(gachaId);
    std::vector<GachaRewardEstimation> rows;
    // A scripted chest without a script leaves this null and is previewed from its loot table,
    // where an opening would throw.
    const GachaScriptData* script = table.Type == GachaLootType::Scripted ? FindScript(table.Id) : nullptr;
    if (script) {
        // Summed as doubles, grouped by rarity in order of first appearance; common cards left out.
        std::vector<std::pair<Rarity, double>> groups;
        for (const auto& card : script->Card) {
            const Rarity rarity = _researchersQueries->GetResearcherRarity(card.Id);
            if (rarity == Rarity::CommonCard) continue;
            auto group = std::find_if(groups.begin(), groups.end(), [rarity](const auto& g) { return g.first == rarity; });
            // emplace may move the vector's storage, so the iterator is taken again from its
            // result before it is used below.
            if (group == groups.end()) group = groups.emplace(groups.end(), rarity, 0.0);
            group->second += card.Value.ToDouble();
        }
        for (const auto& group : groups)
            rows.push_back(ValueRow(RewardType::ResearcherByRarity, EnumText(group.first), BigDouble(group.second)));
        return rows;
    }
    const BigDouble total = BigDouble::Ceiling(Or0(table.CommonCardWeight) * TypeStats(table)->CardsMultiplier);
    const Rarity rarities[] = {Rarity::RareCard, Rarity::EpicCard, Rarity::LegendaryCard};
    std::vector<std::pair<BigDouble, BigDouble>> shares;
    for (const Rarity rarity : rarities) {
        shares.push_back(CalculateCardsAmountByRarity(total, rarity, table));
        // The certain cards get one row for each rarity, including a row of 0. Chances follow in a
        // separate loop so that they come after all of these rows.
        rows.push_back(ValueRow(RewardType::ResearcherByRarity, EnumText(rarity), shares.back().first));
    }
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // A chance of 0.01 or less gets no row. A share of 2.5 therefore shows as a row with value
        // 2 and a later one with chance 0.5, while a share of exactly 2 has only the first.
        if (!(shares[i].second > BigDouble(0.01))) continue;
        GachaRewardEstimation row = Row(RewardType::ResearcherByRarity, EnumText(rarities[i]));
        row.Chance = Scripts::Utils::MathUtils::BigDoubleExt::RoundVisible(shares[i].second, 2);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<GachaRewardEstimation> GachaModule::EstimateRewardsRough(const ItemId& gachaId) {
    const GachaLootTableData& table = LootTable(gachaId);
    const Balance::MiscData& misc = *_miscData;
    const GachaScriptData* script = table.Type == GachaLootType::Scripted ? FindScript(table.Id) : nullptr;
    if (script) {
        std::vector<GachaRewardEstimation> rows = ScriptCurrencyRows(*script, misc);
        // All card amounts of the script are added into one row, without regard to rarity or
        // researcher.
        BigDouble cards = BigDouble::Zero;
        for (const auto& card : script->Card) cards = cards + card.Value;
        rows.push_back(ValueRow(RewardType::Researcher, "any", cards));
        return rows;
    }

    const GachaStatsRef own = ChestStats(table);
    GachaStats type = *GachaStats::Default();
    // The type's statistics are read only for types whose multipliers count; the others keep the
    // default set.
    if (TypeMultiplies(table.Type)) type = *TypeStats(table);
    const BigDouble cardsMultiplier = type.CardsMultiplier * own->CardsMultiplier;
    const BigDouble softMultiplier = type.SoftMultiplier * own->SoftMultiplier;
    const BigDouble pointsMultiplier = type.PointsMultiplier * own->PointsMultiplier;
    const BigDouble trophyMultiplier = type.TrophyMultiplier * own->TrophyMultiplier;

    std::vector<GachaRewardEstimation> rows;
    rows.push_back(ValueRow(RewardType::Researcher, "any", BigDouble::Ceiling(Or0(table.CommonCardWeight) * cardsMultiplier)));
    GachaRewardEstimation soft = Row(RewardType::Resources, misc.SoftCurrencyId.ToString());
    soft.MinValue = BigDouble::Floor(Or0(table.SoftCurrencyMin) * softMultiplier);
    soft.MaxValue = BigDouble::Floor(Or0(table.SoftCurrencyMax) * softMultiplier);
    rows.push_back(std::move(soft));
    if (table.HardCurrencyMin && table.HardCurrencyMax) {
        GachaRewardEstimation hard = Row(RewardType::Resources, misc.HardCurrencyId.ToString());
        hard.MinValue = *table.HardCurrencyMin;
        hard.MaxValue = *table.HardCurrencyMax;
        rows.push_back(std::move(hard));
    }
    if (BattlePassEnabled()) {
        GachaRewardEstimation points = Row(RewardType::Resources, misc.SpecOpsTokenId.ToString());
        // Only a real range becomes a minimum and a maximum. Equal bounds, or a maximum alone,
        // give a single value: 10 and 10 with a multiplier of 1.5 show 15. Without a maximum the
        // row is still added, with no amount.
        if (table.PointsMin && table.PointsMax && *table.PointsMin < *table.PointsMax) {
            points.MinValue = *table.PointsMin * pointsMultiplier;
            points.MaxValue = *table.PointsMax * pointsMultiplier;
        } else if (table.PointsMax) {
            points.Value = *table.PointsMax * pointsMultiplier;
        }
        rows.push_back(std::move(points));
    }
    if (table.TrophyMin && table.TrophyMax) {
        GachaRewardEstimation trophy = Row(RewardType::Resources, misc.EventToken.ToString());
        // Equal bounds are shown as one value here too, but a missing bound leaves out the whole
        // row.
        if (*table.TrophyMin < *table.TrophyMax) {
            trophy.MinValue = *table.TrophyMin * trophyMultiplier;
            trophy.MaxValue = *table.TrophyMax * trophyMultiplier;
        } else {
            trophy.Value = *table.TrophyMax * trophyMultiplier;
        }
        rows.push_back(std::move(trophy));
    }
    return rows;
}

std::vector<GachaRewardEstimation> GachaModule::EstimateRewards(const ItemId& gachaId) {
    const GachaLootTableData& table = LootTable(gachaId);
    const Balance::MiscData& misc = *_miscData;
    if (table.Type == GachaLootType::Scripted) {
        // A script that is not found falls through to the loot table's ranges.
        if (const GachaScriptData* script = FindScript(table.Id)) return ScriptCurrencyRows(*script, misc);
    }
    GachaStats stats = *GachaStats::Default();
    if (table.Type != GachaLootType::Fixed) stats = *TypeStats(table);
    const auto range = [](RewardType type, const ItemId& item, const std::optional<BigDouble>& min,
                          const std::optional<BigDouble>& max, const BigDouble& multiplier) {
        GachaRewardEstimation row = Row(type, item.ToString());
        // An absent bound leaves its field unset, so the row differs from one whose bound is 0.
        if (min) row.MinValue = *min * multiplier;
        if (max) row.MaxValue = *max * multiplier;
        return row;
    };
    // The result has these four rows in this order whatever bounds the table gives; a resource
    // without bounds still has its row, with neither end set.
    return {range(RewardType::Resources, misc.SoftCurrencyId, table.SoftCurrencyMin, table.SoftCurrencyMax,
                  stats.SoftMultiplier),
            range(RewardType::Resources, misc.HardCurrencyId, table.HardCurrencyMin, table.HardCurrencyMax,
                  stats.SoftMultiplier),
            range(RewardType::Resources, misc.SpecOpsTokenId, table.PointsMin, table.PointsMax, stats.PointsMultiplier),
            range(RewardType::Resources, misc.EventToken, table.TrophyMin, table.TrophyMax, stats.TrophyMultiplier)};
}

}  // namespace GameLogic::Modules::Gacha

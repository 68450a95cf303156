/*
 * Turns gacha estimates or a single reward into the lists the info dialog shows. Both constructors
 * do all the work up front, and afterwards the lists don't change. The object owns the rows it
 * keeps, so Dispose, which the destructor also calls, passes the call on to them.
 */
#include "UI/Models/ChestInfo/ChestContent.h"

#include "GameLogic/EnumText.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Models::ChestInfo {

namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;

// Chances at or below this are too small to list.
const BigDouble MinListedChance(0.01);

}  // namespace

ChestContent::ChestContent(const TypedEntities::ItemId& gachaId,
                           std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                           const Factories::RewardsDataFactory& rewardsDataFactory)
    : _gachaModule(Platform::NotNull(std::move(gachaModule), "gachaModule")) {
    for (auto& row : rewardsDataFactory.GachaData(_gachaModule->EstimateRewardsRough(gachaId))) {
        // A row without an amount text never enters _rewards, so Dispose would not reach it; it is
        // ended here instead.
        if (!row->Amount().empty()) _rewards.push_back(row);
        else row->Dispose();
    }
    for (const auto& card : _gachaModule->EstimateCards(gachaId)) {
        const auto rarity = GameLogic::TryParseEnumName<Balance::Rarity>(card.RewardId);
        if (!rarity) {
            Platform::EngineLog::Error("The card estimate '" + card.RewardId + "' of chest '" + gachaId.ToString() +
                                       "' names no rarity; it is left out");
            continue;
        }
        // The two tests are independent: a card with Value 2 and Chance 0.5 lands in both lists,
        // one with Chance 0.01 and no Value in neither.
        if (card.Value && *card.Value > BigDouble(0.0)) _cardsFlatData.emplace_back(*rarity, *card.Value);
        if (card.Chance && *card.Chance > MinListedChance) _cardsChanceData.emplace_back(*rarity, *card.Chance);
    }
}

ChestContent::ChestContent(const Balance::Rewards::RewardData& reward, const Factories::RewardsDataFactory& rewardsDataFactory) {
    if (auto row = rewardsDataFactory.TryCreateRow(reward)) _rewards.push_back(std::move(row));
}

ChestContent::~ChestContent() { Dispose(); }

void ChestContent::Dispose() {
    // The rows stay in the list, so an explicit call followed by destruction disposes each row
    // twice.
    for (const auto& row : _rewards) row->Dispose();
}

}  // namespace UI::Models::ChestInfo

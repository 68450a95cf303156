#pragma once

#include <memory>

#include "Balance/MiscData.h"
#include "GameLogic/Modules/Store/IResearcherConverter.h"

namespace GameLogic::Modules::Store {

// Picks a slot's rarity by weight, the whole parts of its CommonCard, EpicCard, RareCard,
// LegendaryCard, LteCommonCard and LteRareCard in that order, then its price: hard currency when
// HardCurrencyCostChance is at least a roll in [0, 1], else the ad placement "Default" when
// AdWatchChance is at least a second roll, else soft currency; the currency prices have amount 0.
// Each call draws from a new engine random provider. The card shop's generator holds one but makes
// its deals itself.
class ResearcherConverter final : public IResearcherConverter {
public:
    // Without MiscData an InvalidOperationError.
    explicit ResearcherConverter(std::shared_ptr<const Balance::MiscData> miscData);

    CardForSlot GetConvertedCard(const Balance::Store::DailyDealSlotChanceData& slot, CardForSlot& card) override;

private:
    std::shared_ptr<const Balance::MiscData> _miscData;
};

}  // namespace GameLogic::Modules::Store

#pragma once

#include "Balance/Store/CardStoreData.h"
#include "GameLogic/Modules/Store/CardForSlot.h"

namespace GameLogic::Modules::Store {

// Gives a card-shop slot's card a rarity and a kind of price.
class IResearcherConverter {
public:
    virtual ~IResearcherConverter() = default;
    // Clears `card`, fills it for the slot and returns a copy of it.
    virtual CardForSlot GetConvertedCard(const Balance::Store::DailyDealSlotChanceData& slot, CardForSlot& card) = 0;
};

}  // namespace GameLogic::Modules::Store

#pragma once

#include <optional>

#include "Balance/ResearcherData.h"
#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Price.h"

namespace GameLogic::Modules::Store {

// A card-shop deal in the making: its rarity, researcher, price and card count.
struct CardForSlot {
    Balance::Rarity Rarity = Balance::Rarity::CommonCard;
    std::optional<TypedEntities::ItemId> ResourceId;
    TypedEntities::Price Price;
    Scripts::Utils::MathUtils::BigDouble Count;
};

// The weight of one rarity in a slot's rarity pick.
struct ResearcherWidth {
    Balance::Rarity Rarity = Balance::Rarity::CommonCard;
    int Width = 0;
};

}  // namespace GameLogic::Modules::Store

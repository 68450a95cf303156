/*
 * Presents one trader as a row of the kingdom tab, forwarding the purchase to it; the constructor
 * rejects an empty trader, so the getters use it unchecked.
 */
#include "Logic/Models/Game/Kingdom/TradeItemData.h"

#include "errors/NotNull.h"

namespace Logic::Models::Game::Kingdom {

TradeItemData::TradeItemData(TypedEntities::ItemId primaryResourceId, TypedEntities::ItemId industryItemId,
                             std::shared_ptr<GameLogic::Modules::Trade::ITrader> trader)
    : _primaryResourceId(std::move(primaryResourceId)),
      _industryItemId(std::move(industryItemId)),
      _trader(Platform::NotNull(std::move(trader), "trader")) {}

void TradeItemData::Collect() { _trader->Trade(); }

}  // namespace Logic::Models::Game::Kingdom

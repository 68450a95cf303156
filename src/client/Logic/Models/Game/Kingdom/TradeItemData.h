#pragma once

// TradeItemData: one trade of the kingdom tab. Its reactive members are the trader's own values,
// shared, not copied; it keeps the trader for as long as it lives. It holds no subscription of its
// own, so Dispose has nothing to release.

#include <memory>

#include "GameLogic/Modules/Trade/ITrader.h"
#include "Logic/Models/Game/Kingdom/IKingdomData.h"

namespace Logic::Models::Game::Kingdom {

class TradeItemData final : public ITradeItemData {
public:
    // ArgumentNullError for an empty trader.
    TradeItemData(TypedEntities::ItemId primaryResourceId, TypedEntities::ItemId industryItemId,
                  std::shared_ptr<GameLogic::Modules::Trade::ITrader> trader);
    TradeItemData(const TradeItemData&) = delete;
    TradeItemData& operator=(const TradeItemData&) = delete;

    const TypedEntities::ItemId& IndustryItemId() const override { return _industryItemId; }
    const TypedEntities::ItemId& PrimaryResourceId() const override { return _primaryResourceId; }
    const ReadOnly<bool>& CanCollect() const override { return _trader->CanTrade(); }
    const ReadOnly<BigDouble>& CurrentBonus() const override { return _trader->Performance(); }
    const ReadOnly<BigDouble>& Target() const override { return _trader->NextPrice(); }
    const ReadOnly<float>& Progress() const override { return _trader->TradeProgress(); }
    void Collect() override;

    void Dispose() override {}

private:
    TypedEntities::ItemId _primaryResourceId;
    TypedEntities::ItemId _industryItemId;
    std::shared_ptr<GameLogic::Modules::Trade::ITrader> _trader;
};

}  // namespace Logic::Models::Game::Kingdom

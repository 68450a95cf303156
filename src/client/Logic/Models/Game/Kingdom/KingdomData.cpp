/*
 * Wires the kingdom tab's values once, in the constructor. The generator's production is pushed
 * into a property owned here, while each trade gets an item that reads straight from its trader.
 * The services themselves are not kept; only the subscription, the items and the shop callback
 * are.
 */
#include "Logic/Models/Game/Kingdom/KingdomData.h"

#include "Logic/Models/Game/Kingdom/TradeItemData.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Logic::Models::Game::Kingdom {

KingdomData::KingdomData(const std::shared_ptr<const Balance::MiscData>& miscData,
                         const std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule>& generatorsModule,
                         const std::shared_ptr<GameLogic::Modules::Trade::ITradeModule>& tradeModule,
                         std::function<void()> onShop)
    : _onShop(std::move(onShop)) {
    Platform::NotNull(miscData, "miscData");
    Platform::NotNull(generatorsModule, "generatorsModule");
    Platform::NotNull(tradeModule, "tradeModule");
    _primaryItemId = miscData->PrimaryResourceId;
    if (auto generator = generatorsModule->GetGenerator(miscData->PrimaryGeneratorId)) {
        // The callback holds a bare `this`, so the subscription must end before this object does;
        // the destructor's Dispose sees to that.
        _disposableList += generator->ProductionAmount().Subscribe(
            [this](const Balance::ItemQuantity& amount) { _tradeSpeed.Set(amount.Qty()); });
    } else {
        Platform::EngineLog::Error("The kingdom has no primary generator \"" + miscData->PrimaryGeneratorId.ToString() +
                                   "\": its production shows 0");
    }
    for (const auto& [itemId, trader] : tradeModule->Trades()) {
        _tradeItems.Add(std::make_shared<TradeItemData>(_primaryItemId, itemId, trader));
    }
}

void KingdomData::OnShop() {
    if (_onShop) _onShop();
}

void KingdomData::Dispose() {
    _disposableList.Dispose();
    // Disposed items stay in the collection, so TradeItems still lists them afterwards.
    for (const auto& item : _tradeItems.Items()) item->Dispose();
}

}  // namespace Logic::Models::Game::Kingdom

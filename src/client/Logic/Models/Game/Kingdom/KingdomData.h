#pragma once

// KingdomData: the kingdom tab's data over a world's trades. PrimaryProduction follows the primary
// generator's payout of one cycle (MiscData::PrimaryGeneratorId); a balance whose primary generator
// does not exist leaves it at 0 and logs an error. The trade items are made once, one per trade in
// ITradeModule::Trades order. Dispose (also in the destructor) releases the generator subscription
// and the trade items.

#include <functional>
#include <memory>

#include "Balance/MiscData.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "Logic/Models/Game/Kingdom/IKingdomData.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace Logic::Models::Game::Kingdom {

class KingdomData final : public IKingdomData, public Platform::Rx::IDisposable {
public:
    // ArgumentNullError for an empty service.
    KingdomData(const std::shared_ptr<const Balance::MiscData>& miscData,
                const std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule>& generatorsModule,
                const std::shared_ptr<GameLogic::Modules::Trade::ITradeModule>& tradeModule, std::function<void()> onShop);
    ~KingdomData() override { Dispose(); }
    KingdomData(const KingdomData&) = delete;
    KingdomData& operator=(const KingdomData&) = delete;

    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& PrimaryProduction() const override { return _tradeSpeed; }
    const TypedEntities::ItemId& PrimaryItemId() const override { return _primaryItemId; }
    const TradeItemList& TradeItems() const override { return _tradeItems; }
    void OnShop() override;

    void Dispose() override;

private:
    TypedEntities::ItemId _primaryItemId;
    Platform::Rx::ReactiveCollection<std::shared_ptr<ITradeItemData>> _tradeItems;
    Platform::Rx::ReactiveProperty<BigDouble> _tradeSpeed{BigDouble(0.0)};
    std::function<void()> _onShop;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace Logic::Models::Game::Kingdom

#pragma once

// The data of an earlier offer section of the shop, which nothing makes:
//   IOfferStoreItemData / OfferStoreItemData: one offer of the section: the store item's name,
//   rewards and prices (read from the item at each call), its researcher card, countdown, the two
//   info actions (a chest reward, a researcher card), and the profit text "offer.profit" with its
//   parameter "0" set to ProfitCount (a new text at each call, owned by the caller).
//   IOfferStoreCategoryData / OfferStoreCategoryData: the section's items, which stay empty, and
//   no countdown; the offer module it is made with is not read.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/Store/IStoreItem.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "UI/Screens/Shop/IStoreItemData.h"
#include "UI/Screens/Shop/StoreItemData.h"
#include "rx/ReactiveCollection.h"

namespace UI::Screens::Shop {

class IOfferStoreItemData : public IStoreItemData {
public:
    using GachaInfo = std::function<void(const Balance::Rewards::RewardData&)>;
    using ManagerInfo = std::function<void(const std::shared_ptr<Models::Managers::IManagerCardData>&)>;

    virtual const std::shared_ptr<GameLogic::Modules::Store::IOfferStoreItem>& Item() const = 0;
    // Empty when the offer has no researcher.
    virtual const std::shared_ptr<Models::Managers::IManagerCardData>& CardData() const = 0;
    // Absent: no countdown.
    virtual const TimerProperty* Timer() const = 0;
    virtual const GachaInfo& OnOfferGachaInfo() const = 0;
    virtual const ManagerInfo& OnManagerInfo() const = 0;
    virtual std::shared_ptr<Text::ILocale> Profit() const = 0;
    virtual int ProfitCount() const = 0;
    virtual bool ShowTakeover() const = 0;
};

class OfferStoreItemData final
    : public StoreItemDataBase<IOfferStoreItemData, GameLogic::Modules::Store::IOfferStoreItem> {
public:
    static constexpr const char* ProfitKey = "offer.profit";

    struct Parts {
        bool ShowTakeover = false;
        std::shared_ptr<Views::Elements::PurchaseBtnData> PurchaseBtnData;
        std::shared_ptr<GameLogic::Modules::Store::IOfferStoreItem> Item;
        std::shared_ptr<Models::Managers::IManagerCardData> CardData;
        const TimerProperty* Timer = nullptr;
        GachaInfo OnOfferGachaInfo;
        ManagerInfo OnManagerInfo;
        int ProfitCount = 0;
    };

    explicit OfferStoreItemData(Parts parts);

    const std::shared_ptr<Models::Managers::IManagerCardData>& CardData() const override { return _cardData; }
    const TimerProperty* Timer() const override { return _timer; }
    const GachaInfo& OnOfferGachaInfo() const override { return _onOfferGachaInfo; }
    const ManagerInfo& OnManagerInfo() const override { return _onManagerInfo; }
    std::shared_ptr<Text::ILocale> Profit() const override;
    int ProfitCount() const override { return _profitCount; }
    bool ShowTakeover() const override { return _showTakeover; }

private:
    bool _showTakeover;
    std::shared_ptr<Models::Managers::IManagerCardData> _cardData;
    const TimerProperty* _timer;
    GachaInfo _onOfferGachaInfo;
    ManagerInfo _onManagerInfo;
    int _profitCount;
};

using IOfferStoreCategoryData = IStoreCategoryData<IOfferStoreItemData>;

class OfferStoreCategoryData final : public IOfferStoreCategoryData {
public:
    explicit OfferStoreCategoryData(std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> offerModule)
        : _offerModule(std::move(offerModule)) {}

    const ItemList& Items() const override { return _items; }
    const TimerProperty* Timer() const override { return nullptr; }

private:
    std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> _offerModule;
    Platform::Rx::ReactiveCollection<std::shared_ptr<IOfferStoreItemData>> _items;
};

}  // namespace UI::Screens::Shop

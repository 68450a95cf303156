#pragma once

// The models of three offer dialogs that nothing opens (the dialog factory can make them):
//   OfferCardInfoModel: the researcher card of an offer.
//   OfferChestInfoModel: a chest of an offer; its chest information (MissionOrChestInfoData) is
//   made when the model receives its services.
//   OfferScreenModel: one offer of the shop's earlier offer section.
// Each closes by hiding its own dialog.

#include <memory>

#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "TypedEntities/ItemId.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/ChestInfo/MissionOrChestInfoData.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "UI/Screens/Shop/OfferStoreData.h"

namespace UI::Models::Factories {
class RewardsDataFactory;
}

namespace UI::Screens::Shop {

class OfferCardInfoModel final : public Core::AbstractDialogModel {
public:
    explicit OfferCardInfoModel(std::shared_ptr<Models::Managers::IManagerCardData> cardData) : _cardData(std::move(cardData)) {}
    const std::shared_ptr<Models::Managers::IManagerCardData>& CardData() const { return _cardData; }
    void Close() override;

private:
    std::shared_ptr<Models::Managers::IManagerCardData> _cardData;
};

class OfferChestInfoModel final : public Core::AbstractDialogModel {
public:
    explicit OfferChestInfoModel(TypedEntities::ItemId gachaId) : _gachaId(std::move(gachaId)) {}
    ~OfferChestInfoModel() override;

    void Inject(std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                const Models::Factories::RewardsDataFactory& rewardsDataFactory);
    const TypedEntities::ItemId& GachaId() const { return _gachaId; }
    // Empty until Inject.
    Models::ChestInfo::MissionOrChestInfoData* Data() const { return _data.get(); }
    void Close() override;

private:
    TypedEntities::ItemId _gachaId;
    std::unique_ptr<Models::ChestInfo::MissionOrChestInfoData> _data;
};

class OfferScreenModel final : public Core::AbstractDialogModel {
public:
    explicit OfferScreenModel(std::shared_ptr<IOfferStoreItemData> offerStoreItem) : _offerStoreItem(std::move(offerStoreItem)) {}
    const std::shared_ptr<IOfferStoreItemData>& OfferStoreItem() const { return _offerStoreItem; }
    void Close() override;

private:
    std::shared_ptr<IOfferStoreItemData> _offerStoreItem;
};

}  // namespace UI::Screens::Shop

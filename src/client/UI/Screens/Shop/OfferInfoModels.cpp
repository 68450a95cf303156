/*
 * Lets each offer dialog hide itself through the UI manager, looked up by its model type; with the
 * manager gone, closing does nothing. The chest dialog also owns its chest data, built from the
 * injected services.
 */
#include "UI/Screens/Shop/OfferInfoModels.h"

#include "UI/Core/IUIManager.h"
#include "UI/Models/Factories/RewardsDataFactory.h"

namespace UI::Screens::Shop {

void OfferCardInfoModel::Close() {
    if (auto* manager = _uiManager.Get()) manager->Hide<OfferCardInfoModel>();
}

OfferChestInfoModel::~OfferChestInfoModel() {
    if (_data) _data->Dispose();
}

void OfferChestInfoModel::Inject(std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                                 std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                                 const Models::Factories::RewardsDataFactory& rewardsDataFactory) {
    // A second Inject replaces the data, so a pointer taken earlier from Data() is no longer valid
    // afterwards.
    if (_data) _data->Dispose();
    _data = std::make_unique<Models::ChestInfo::MissionOrChestInfoData>(_gachaId, std::move(gachaModule), std::move(rankModule),
                                                                       rewardsDataFactory);
}

void OfferChestInfoModel::Close() {
    if (auto* manager = _uiManager.Get()) manager->Hide<OfferChestInfoModel>();
}

void OfferScreenModel::Close() {
    if (auto* manager = _uiManager.Get()) manager->Hide<OfferScreenModel>();
}

}  // namespace UI::Screens::Shop

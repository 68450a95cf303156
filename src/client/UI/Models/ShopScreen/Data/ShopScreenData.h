#pragma once

// IShopScreenData / ShopScreenData: the earlier shop data model's whole shop. Its categories are
// never assigned (empty) and its offers stay an empty list; TryReinit asks the shop module to
// initialise its in-app purchases again when they are not. The live shop's model never has one
// (ShopScreenModel::Data is empty).

#include <memory>
#include <vector>

#include "UI/Models/ShopScreen/Data/ShopCategoryData.h"
#include "UI/Screens/Shop/OfferDialog.h"
#include "rx/Event.h"

namespace UI::Models::ShopScreen::Data {

class IShopScreenData {
public:
    virtual ~IShopScreenData() = default;
    virtual void TryReinit() = 0;
};

class ShopScreenData final : public IShopScreenData {
public:
    explicit ShopScreenData(std::shared_ptr<IShopModule> shopModule);

    std::shared_ptr<ManagersCategoryData> Managers;
    std::shared_ptr<ManagersCategoryData> Researchers;
    std::shared_ptr<ChestsCategoryData> Chests;
    std::shared_ptr<CrystalsCategoryData> Crystals;
    std::shared_ptr<TimeWrapCategoryData> TimeWrap;
    std::shared_ptr<ManaCategoryData> Mana;

    const std::vector<std::shared_ptr<Screens::Shop::OfferDialog::IOfferData>>& Offers() const { return _offers; }
    Platform::Rx::Event<>& OffersUpdated() { return _offersUpdated; }
    void TryReinit() override;

private:
    std::shared_ptr<IShopModule> _shopModule;
    std::vector<std::shared_ptr<Screens::Shop::OfferDialog::IOfferData>> _offers;
    Platform::Rx::Event<> _offersUpdated{"OffersUpdated"};
};

}  // namespace UI::Models::ShopScreen::Data

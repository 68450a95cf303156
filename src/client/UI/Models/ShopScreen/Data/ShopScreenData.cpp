/*
 * Keeps the module given at construction and refuses a null one, so TryReinit can use it without a
 * check.
 */
#include "UI/Models/ShopScreen/Data/ShopScreenData.h"

#include "errors/NotNull.h"

namespace UI::Models::ShopScreen::Data {

ShopScreenData::ShopScreenData(std::shared_ptr<IShopModule> shopModule)
    : _shopModule(Platform::NotNull(std::move(shopModule), "shopModule")) {}

void ShopScreenData::TryReinit() {
    if (!_shopModule->IsIapInitialized()) _shopModule->InitIap();
}

}  // namespace UI::Models::ShopScreen::Data

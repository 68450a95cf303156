#include "Logic/Player/ShopState.h"

#include "Logic/Models/Game/Shop/ShopModels.h"

namespace Logic::Player {

std::shared_ptr<Models::Game::Shop::ShopItem> ShopManagerSlot::GetShopItem() const {
    using Models::Game::Shop::ShopCategory;
    return std::make_shared<Models::Game::Shop::ShopItem>(Currency, Reward, PurchaseName.value_or(""), ShopCategory::Managers, 1);
}

}  // namespace Logic::Player

/*
 * Converts a researcher shop slot into an ordinary ShopItem, sharing the slot's Currency and
 * Reward objects rather than copying them.
 */
#include "Logic/Player/ShopState.h"

#include "Logic/Models/Game/Shop/ShopModels.h"

namespace Logic::Player {

std::shared_ptr<Models::Game::Shop::ShopItem> ShopManagerSlot::GetShopItem() const {
    using Models::Game::Shop::ShopCategory;
    auto item = std::make_shared<Models::Game::Shop::ShopItem>(Currency, Reward, std::string(), ShopCategory::Managers, 1);
    // The constructor takes a plain string and so always sets a name; this assignment restores the
    // difference between absent and empty.
    item->Name = PurchaseName;  // a null name stays null
    return item;
}

}  // namespace Logic::Player

#pragma once

// The shop section that the show-shop-at-category flow scrolls to.

namespace Logic::Models::Game::Shop {

enum class ShopCategory : int {
    BattlePass = 0,
    Offer = 1,
    Managers = 2,
    Chests = 3,
    TimeWrap = 4,
    Hard = 5,
    ManaOrEfir = 6,
    Crystals = 7,
};

}  // namespace Logic::Models::Game::Shop

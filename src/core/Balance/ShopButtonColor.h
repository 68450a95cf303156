#pragma once

// The colour state of a purchase button; the number is also the state index its view shows.

namespace Logic::Models::Game::Shop {

enum class ShopButtonColor : int {
    Green = 0,
    Blue = 1,
    Yellow = 2,
};

}  // namespace Logic::Models::Game::Shop

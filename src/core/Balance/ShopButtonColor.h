#pragma once

// The colour state of a purchase button; the number is also the state index its view shows.

#include "json/Fields.h"

namespace Logic::Models::Game::Shop {

enum class ShopButtonColor : int {
    Green = 0,
    Blue = 1,
    Yellow = 2,
};

}  // namespace Logic::Models::Game::Shop

template <>
struct Platform::Json::EnumNames<Logic::Models::Game::Shop::ShopButtonColor> {
    static constexpr EnumName<Logic::Models::Game::Shop::ShopButtonColor> List[] = {
        {Logic::Models::Game::Shop::ShopButtonColor::Green, "Green"},
        {Logic::Models::Game::Shop::ShopButtonColor::Blue, "Blue"},
        {Logic::Models::Game::Shop::ShopButtonColor::Yellow, "Yellow"},
    };
};

/*
 * Numbers the shop sections and pairs each number with its JSON name, so that a section can be
 * chosen from data.
 */
#pragma once

// The shop section that the show-shop-at-category flow scrolls to.

#include "json/Fields.h"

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

template <>
struct Platform::Json::EnumNames<Logic::Models::Game::Shop::ShopCategory> {
    // Each string matches its enumerator's spelling, TimeWrap and ManaOrEfir included. Data refers
    // to a section by this text, so changing a string stops existing data that uses it from
    // matching.
    static constexpr EnumName<Logic::Models::Game::Shop::ShopCategory> List[] = {
        {Logic::Models::Game::Shop::ShopCategory::BattlePass, "BattlePass"},
        {Logic::Models::Game::Shop::ShopCategory::Offer, "Offer"},
        {Logic::Models::Game::Shop::ShopCategory::Managers, "Managers"},
        {Logic::Models::Game::Shop::ShopCategory::Chests, "Chests"},
        {Logic::Models::Game::Shop::ShopCategory::TimeWrap, "TimeWrap"},
        {Logic::Models::Game::Shop::ShopCategory::Hard, "Hard"},
        {Logic::Models::Game::Shop::ShopCategory::ManaOrEfir, "ManaOrEfir"},
        {Logic::Models::Game::Shop::ShopCategory::Crystals, "Crystals"},
    };
};

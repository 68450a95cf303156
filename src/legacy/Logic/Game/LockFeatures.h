#pragma once

// The features of the old game that open one by one. The game state lists the UNLOCKED ones
// (by name in the JSON form, by number in the binary one).

#include <cstdint>

namespace Logic::Game {

enum class LockFeatures : std::int32_t {
    Kingdom = 0,
    Cards = 1,
    BattlePass = 2,
    Event = 3,
    Shop = 4,
    Karavan = 5,
    Offers = 6,
    BoostX2 = 7,
    Industries = 8,
    Mana = 9,
    BottomPanel = 10,
    Missions = 11,
    BattlePassDialog = 12,
};

}  // namespace Logic::Game

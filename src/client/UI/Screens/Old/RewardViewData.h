#pragma once

// The records the old reward screen (RewardScreenView) walks through, over the previous
// generation's item, chest and researcher types. Plain data: the screen picks the routine for a
// record by its class, so the family stays together in this header.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Game/Science/Researcher.h"
#include "Logic/Models/Game/Items/Item.h"

namespace UI::Screens::Old {

class RewardViewData {
public:
    virtual ~RewardViewData() = default;
};

class ItemData final : public RewardViewData {
public:
    Logic::Game::ItemAmountPtr Rewards;
};

class ChestData final : public RewardViewData {
public:
    const Logic::Models::Game::Items::ChestItem* Chest = nullptr;
    std::vector<std::shared_ptr<ItemData>> Items;
};

class RankUpData final : public RewardViewData {
public:
    std::int32_t OldRank = 0;
    std::int32_t NewRank = 0;
};

class ManagerUpData final : public RewardViewData {
public:
    std::shared_ptr<Logic::Game::Science::Researcher> Manager;
    Logic::Game::BigNumberPtr OldValue;
    Logic::Game::BigNumberPtr NewValue;
};

class RewardScreenData final {
public:
    std::vector<std::shared_ptr<RewardViewData>> Rewards;
    std::function<void()> OnDone;
};

}  // namespace UI::Screens::Old

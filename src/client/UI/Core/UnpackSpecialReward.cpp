// UIManager::UnpackSpecialReward: kept apart so that UIManager.cpp needs no legacy header.

#include "UI/Core/UIManager.h"
#include "UI/Screens/Old/RewardViewData.h"

namespace UI::Core {

// A chest takes precedence over the item list: each item is wrapped in its own ItemData inside one
// ChestData, so an empty list still gives a chest. Without a chest only the first item is kept,
// and an empty list gives null.
std::shared_ptr<Screens::Old::RewardViewData> UIManager::UnpackSpecialReward(
    const std::vector<std::shared_ptr<Logic::Game::ItemAmount>>& items, const Logic::Models::Game::Items::ChestItem* chest) {
    if (chest) {
        auto data = std::make_shared<Screens::Old::ChestData>();
        data->Chest = chest;
        for (const auto& item : items) {
            auto entry = std::make_shared<Screens::Old::ItemData>();
            entry->Rewards = item;
            data->Items.push_back(std::move(entry));
        }
        return data;
    }
    if (items.empty()) return nullptr;
    auto data = std::make_shared<Screens::Old::ItemData>();
    data->Rewards = items.front();
    return data;
}

}  // namespace UI::Core

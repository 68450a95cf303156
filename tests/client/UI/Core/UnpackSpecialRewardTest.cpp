/*
 * Checks how a list of amounts and an optional chest become one reward record. With a chest the
 * record has to be a ChestData with one entry per amount, even for an empty list; without one it
 * has to be an ItemData for the first amount, or null when there is none. One table of cases
 * drives a single loop, and the expected columns of each case select the check.
 */
#include <gtest/gtest.h>

#include "UI/Core/UIManager.h"
#include "UI/Screens/Old/RewardViewData.h"
#include "support/LegacyWorld.h"

namespace UI::Core {
namespace {

using Logic::Game::ItemAmountPtr;
using namespace UI::Screens::Old;

TEST(UnpackSpecialRewardTest, AChestListsEveryAmountOtherwiseTheFirstAmountAlone) {
    LegacyTests::LegacyWorld world;
    const std::vector<ItemAmountPtr> two{LegacyTests::LegacyWorld::Amount(&world.Gold, 5),
                                         LegacyTests::LegacyWorld::Amount(&world.Science, 7)};
    struct Case {
        const char* name;
        std::vector<ItemAmountPtr> items;
        const Logic::Models::Game::Items::ChestItem* chest;
        int chestItems;  // -1: not a chest record
        // Null together with a chestItems of -1 means that no record is expected at all.
        ItemAmountPtr single;
    };
    const Case cases[] = {
        {"chest", two, &world.Chest, 2, nullptr},
        {"empty chest", {}, &world.Chest, 0, nullptr},
        {"no chest", two, nullptr, -1, two[0]},
        {"nothing", {}, nullptr, -1, nullptr},
    };
    for (const auto& test : cases) {
        const auto record = UIManager::UnpackSpecialReward(test.items, test.chest);
        if (test.chestItems >= 0) {
            const auto* chest = dynamic_cast<const ChestData*>(record.get());
            ASSERT_NE(chest, nullptr) << test.name;
            EXPECT_EQ(chest->Chest, test.chest) << test.name;
            // Stops on a wrong size, because the loop below indexes test.items by the record's own
            // length.
            ASSERT_EQ(chest->Items.size(), static_cast<std::size_t>(test.chestItems)) << test.name;
            for (std::size_t i = 0; i < chest->Items.size(); ++i) EXPECT_EQ(chest->Items[i]->Rewards, test.items[i]) << test.name;
        } else if (test.single) {
            const auto* item = dynamic_cast<const ItemData*>(record.get());
            ASSERT_NE(item, nullptr) << test.name;
            EXPECT_EQ(item->Rewards, test.single) << test.name;
        } else {
            EXPECT_EQ(record, nullptr) << test.name;
        }
    }
}

}  // namespace
}  // namespace UI::Core

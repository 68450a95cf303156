/*
 * Checks how the wrapper keeps the saved set of unlocked industries in step with its observable
 * collection. Ids already in the save are listed from construction, and a new unlock reaches the
 * saved set, the subscribers and the lookup.
 */
#include "GameLogic/Modules/Industries/IndustriesStateWrap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "errors/Error.h"

namespace {

using GameLogic::Modules::Industries::IndustriesStateWrap;
using PlayerState::Industries::IndustriesStatus;
using TypedEntities::ItemId;

TEST(IndustriesStateWrapTest, UnlockSavesAndAnnouncesEachIdOnce) {
    auto saved = std::make_shared<IndustriesStatus>(IndustriesStatus{ItemId("farm")});
    IndustriesStateWrap wrap(saved);
    ASSERT_EQ(wrap.UnlockedIndustries().Items(), std::vector<ItemId>{ItemId("farm")});
    std::vector<ItemId> announced;
    auto subscription = wrap.UnlockedIndustries().ObserveAdd().Subscribe(
        [&](const Platform::Rx::CollectionAddEvent<ItemId>& added) { announced.push_back(added.Value); });

    // Ids compare without regard to case, so the second call finds "forge" present, just as the
    // third finds the loaded "farm". Three calls therefore raise one add event.
    wrap.UnlockIndustry(ItemId("Forge"));
    wrap.UnlockIndustry(ItemId("forge"));
    wrap.UnlockIndustry(ItemId("farm"));

    EXPECT_EQ(announced, std::vector<ItemId>{ItemId("forge")});
    EXPECT_EQ(*saved, (IndustriesStatus{ItemId("farm"), ItemId("forge")}));
    EXPECT_TRUE(wrap.Contains(ItemId("forge")));
    EXPECT_FALSE(wrap.Contains(ItemId("mill")));
}

TEST(IndustriesStateWrapTest, AnAbsentRecordIsRefused) {
    EXPECT_THROW(IndustriesStateWrap(nullptr), Platform::ArgumentNullError);
}

}  // namespace

/*
 * Covers the rank-up state: the avatar and name of the rank, the previews of its researchers and
 * the single rank-up that continuing triggers. Continue runs the reward's action at once and shows
 * the next rank; the state then leaves, immediately if there are no previews and otherwise after
 * they have unlocked in turn. Fake researchers with numbered ids let the tests read the order of
 * the slots from the portrait sprites.
 */
#include "UI/Screens/RewardScreen/RankUpState.h"

#include <gtest/gtest.h>

#include "RewardScreenWorld.h"
#include "UI/Models/Managers/ManagerCardData.h"
#include "support/FakeResearcher.h"

namespace UI::Screens::RewardScreen {
namespace {

using Balance::Rarity;
using Modules::Rewards::RankReward;
using Testing::RewardScreenWorld;

class RankUpStateTest : public testing::Test, protected RewardScreenWorld {
protected:
    // Card data of fake researchers "r<i>" of the given rarities.
    RankReward::Researchers Researchers(std::initializer_list<Rarity> rarities) {
        // Ids follow the argument order, so r5 is the sixth rarity in the list and a portrait of
        // item:r5 points back to it.
        RankReward::Researchers cards;
        int i = 0;
        for (const auto rarity : rarities) {
            auto researcher = std::make_shared<Support::FakeResearcher>("r" + std::to_string(i++), rarity);
            kept.push_back(researcher);
            cards.push_back(std::make_shared<Models::Managers::ManagerCardData>(researcher, researcher->ModType(), rarity));
        }
        return cards;
    }
    std::shared_ptr<RankReward> Reward(RankReward::Researchers researchers) {
        // The action only counts its calls, which is how the tests see a missing or repeated
        // rank-up.
        return std::make_shared<RankReward>(TypedEntities::Level(3), std::move(researchers), [this] { ++rankUps; });
    }
    std::string Slot(int i) { return "RankUp/Researchers/Preview" + std::to_string(i); }
    std::string Portrait(int i) { return Component<Platform::Ui::Image>(Slot(i) + "/Card/Portrait").Sprite(); }

    // The fixture holds its own share of each fake, so they last for the whole test whatever the
    // card data keeps.
    std::vector<std::shared_ptr<Support::FakeResearcher>> kept;
    int rankUps = 0;
};

TEST_F(RankUpStateTest, WithoutResearchersContinueRanksUpOnceAndTheStateLeavesAtOnce) {
    // The gold behind the rank gives the screen something to move on to, so the test can see the
    // state leave without the screen closing.
    Present({Reward({}), Resource("gold", 5.0)});
    ASSERT_TRUE(Until("RankUp/Continue"));
    EXPECT_EQ(Component<Platform::Ui::Image>("RankUp/Avatar").Sprite(), "avatar:3");
    EXPECT_EQ(TextOf("RankUp/Name"), "Reeve");
    // Without researchers all six slots stay hidden.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Active(Slot(i)));

    auto& state = Component<RankUpState>("RankUp");
    world.ui.Tap(Get("RankUp/Continue"));
    state.NextRank();  // a second continue, as a double tap would
    EXPECT_EQ(rankUps, 1);
    EXPECT_EQ(TextOf("RankUp/Name"), "Warden");  // the next rank, while the state still shows the old reward
    EXPECT_EQ(Component<Platform::Ui::Image>("RankUp/Avatar").Sprite(), "avatar:4");
    // No frame has run since the tap, so the hide starts within the call itself when there is
    // nothing to unlock.
    EXPECT_EQ(Component<Platform::Ui::Animator>("RankUp").CurrentState(), "Hide");
    ASSERT_TRUE(Until("Item/Continue"));  // the next item follows
    // Checked again after the transition, in case leaving the state ran the action a second time.
    EXPECT_EQ(rankUps, 1);
}

TEST_F(RankUpStateTest, TheHighestRaritiesFillTheSlotsAndEqualOnesKeepTheirOrder) {
    // Eight researchers compete for six slots, with several of equal rarity, so both the cut and
    // the order among equals are tested.
    Present({Reward(Researchers({Rarity::CommonCard, Rarity::EpicCard, Rarity::RareCard, Rarity::EpicCard,
                                 Rarity::CommonCard, Rarity::LegendaryCard, Rarity::RareCard, Rarity::CommonCard}))});
    ASSERT_TRUE(Until("RankUp/Continue"));
    // Legendary r5; epic r1, r3; rare r2, r6; common r0 (r4 and r7 left out).
    const char* expected[] = {"item:r5", "item:r1", "item:r3", "item:r2", "item:r6", "item:r0"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Active(Slot(i))) << i;
        EXPECT_EQ(Portrait(i), expected[i]) << i;
    }
    world.ui.Tap(Get("RankUp/Continue"));
    // The rank-up happens with the tap and does not wait for the previews.
    EXPECT_EQ(rankUps, 1);
    EXPECT_TRUE(Active(Slot(0)));  // the previews unlock one after another first
    // Stops as soon as the screen closes; the limit of 60 frames keeps a stuck unlock from looping
    // forever.
    for (int i = 0; i < 60 && world.manager->IsShown<RewardScreenModel>(); ++i) world.ui.Frame();
    EXPECT_FALSE(world.manager->IsShown<RewardScreenModel>());
    // Reads each slot's own flag, so a slot does not pass merely because the closed screen above
    // it is hidden.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Get(Slot(i)).Owner().ActiveSelf()) << i;
}

}  // namespace
}  // namespace UI::Screens::RewardScreen

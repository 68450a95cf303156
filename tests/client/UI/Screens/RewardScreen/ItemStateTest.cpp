/*
 * Checks what the item state shows for a single reward, which is either a researcher card or a
 * resource. Each kind has its own layout, and exactly one of the two is active, while ribbon, name
 * and description are shared. The rewards go through the whole screen, so a test waits for the
 * continue button before it reads anything.
 */
#include "UI/Screens/RewardScreen/ItemState.h"

#include <gtest/gtest.h>

#include "RewardScreenWorld.h"
#include "UI/Views/CardFace.h"
#include "support/FakeResearcher.h"

namespace UI::Screens::RewardScreen {
namespace {

using Testing::BigDouble;
using Testing::RewardScreenWorld;

class ItemStateTest : public testing::Test, protected RewardScreenWorld {
protected:
    // ASSERT_TRUE returns only from this helper; the calling test carries on, so a missing state
    // brings further failures after the first.
    void ShowItem(std::shared_ptr<Modules::Rewards::ItemReward> item) {
        Present({std::move(item)});
        ASSERT_TRUE(Until("Item/Continue"));
    }
    float Fill() { return Component<Platform::Ui::Image>("Item/CardLayout/Progress/Fill").FillAmount(); }
    Platform::Ui::Color Ribbon() { return Component<Platform::Ui::Image>("Item/Ribbon").Color(); }
};

TEST_F(ItemStateTest, ACardShowsItsRarityGrantedCountStatisticsAndProgress) {
    world.RaiseTo("m_farm2", 1);  // level 1, holding one card of the two the next level takes
    ShowItem(Card(world.Researcher("m_farm2"), 3.0));
    EXPECT_TRUE(Active("Item/CardLayout"));
    EXPECT_FALSE(Active("Item/ResourceLayout"));
    EXPECT_EQ(Ribbon(), Views::CardFace::FrameColors()[0]);
    EXPECT_EQ(TextOf("Item/Ribbon/Rarity"), "Common");
    EXPECT_EQ(TextOf("Item/Name"), "Reeve");
    EXPECT_EQ(TextOf("Item/Desc"), "Runs the barn.");
    // The granted count and the progress are separate: the reward gives 3 cards, yet the bar shows
    // the 1 of 2 the researcher holds, which fills it to 0.5.
    EXPECT_EQ(TextOf("Item/CardLayout/CardAmount"), "x3");
    EXPECT_EQ(TextOf("Item/CardLayout/Progress/CardsAmount"), "1/2");
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    // Only the leading x is compared, so the test does not depend on the balance value behind it.
    EXPECT_EQ(TextOf("Item/CardLayout/Stats/Current").substr(0, 1), "x");  // the statistic's format
    EXPECT_EQ(TextOf("Item/CardLayout/Stats/Next").substr(0, 1), "x");
    EXPECT_EQ(Component<Platform::Ui::Image>("Item/CardLayout/Stats/NextIcon").Sprite(), "target:m_farm2");

    world.ui.Tap(Get("Item/Continue"));
    // This was the only item, so continuing leads to the end of the presentation and the screen
    // closes.
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<RewardScreenModel>());
}

TEST_F(ItemStateTest, AResourceShowsItsIconAmountAndTheResourceRibbon) {
    ShowItem(Resource("gold", 250.0));
    EXPECT_FALSE(Active("Item/CardLayout"));
    EXPECT_TRUE(Active("Item/ResourceLayout"));
    EXPECT_EQ(Component<Platform::Ui::Image>("Item/ResourceLayout/ItemIcon").Sprite(), "item:gold");
    EXPECT_EQ(TextOf("Item/ResourceLayout/ItemAmount"), "x250");
    // A resource uses the same ribbon colour as a common card; the ribbon's text is what tells
    // them apart.
    EXPECT_EQ(Ribbon(), Views::CardFace::FrameColors()[0]);
    EXPECT_EQ(TextOf("Item/Ribbon/Rarity"), "Resource");
    EXPECT_EQ(TextOf("Item/Name"), "Gold");
    EXPECT_EQ(TextOf("Item/Desc"), "Shiny.");
}

TEST_F(ItemStateTest, AStatisticWithoutAValueShowsNothingAndNothingNeededFillsTheBar) {
    // A fake is used because the test needs a mode that yields no statistic text, together with
    // card counts set by hand.
    auto researcher = std::make_shared<Support::FakeResearcher>("m_odd", Balance::Rarity::EpicCard,
                                                                Balance::ResearcherModeType::PrimaryCurrencyOfflineBoost);
    researcher->LevelValue.Set(TypedEntities::Level(2));
    researcher->Cards.Set(BigDouble(4.0));
    // With 0 cards needed there is no ratio to take: 4 of 0 must come out as a full bar.
    researcher->Needed.Set(BigDouble(0.0));
    ShowItem(Card(researcher, 1.0));
    EXPECT_EQ(TextOf("Item/CardLayout/Stats/Current"), "");
    EXPECT_EQ(TextOf("Item/CardLayout/Stats/Next"), "");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    // Frame colours are indexed by rarity, with common at 0 and epic at 2.
    EXPECT_EQ(Ribbon(), Views::CardFace::FrameColors()[2]);
}

}  // namespace
}  // namespace UI::Screens::RewardScreen

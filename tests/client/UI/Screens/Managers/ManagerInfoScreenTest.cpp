/*
 * Tests the manager info dialog as the UI manager shows it. Open turns a researcher into a dialog
 * model through the models factory, shows and binds it, and runs five frames. The tests change the
 * researcher's cards, read the dialog's nodes and check the purchases recorded by the world's
 * scenarios. Researchers come either from the production world's data or from a fake whose values
 * are set directly.
 */
#include "UI/Screens/Managers/ManagerInfoScreen.h"

#include <gtest/gtest.h>

#include "UI/Views/CardFace.h"
#include "support/FakeResearcher.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Managers {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Models::Managers::ManagerInfoModel;

class ManagerInfoScreenTest : public testing::Test {
protected:
    std::shared_ptr<ManagerInfoModel> Open(std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher) {
        auto model = world.Resolve<Models::Factories::DynamicModelsFactory>()->CreateManagerInfo(std::move(researcher));
        world.manager->ShowAndBind(model);
        world.ui.Frames(5);
        return model;
    }
    Platform::Ui::RectTransform& Dialog() { return world.ui.Get(ManagerInfoScreen::TemplateName); }
    Platform::Ui::RectTransform& Node(const char* path) { return world.ui.Get(Dialog(), path); }
    // Reads the node's own flag, so the answer does not depend on whether the dialog around it is
    // shown.
    bool Active(const char* path) { return Node(path).Owner().ActiveSelf(); }
    std::string Text(const char* path) { return world.ui.TextOf(Node(path)); }
    Platform::Ui::Button& Button(const char* path) { return *Node(path).Owner().GetComponent<Platform::Ui::Button>(); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Production, {{"level.x", "Level {0}"}}, ManagerInfoScreen::Register};
};

TEST_F(ManagerInfoScreenTest, ShowsTheLevelRarityAndCardsAndSwapsTheButtonsWithTheCardsHeld) {
    world.RaiseTo("m_farm2", 1);  // one card held, two needed for level 2
    const auto model = Open(world.Researcher("m_farm2"));
    EXPECT_EQ(Text("Panel/Level"), "Level 1");
    EXPECT_EQ(Node("Panel/RareTape").Owner().GetComponent<Platform::Ui::Image>()->Color(), Views::CardFace::FrameColors()[0]);
    EXPECT_EQ(Text("Panel/CardsProgress"), "1/2");
    EXPECT_TRUE(Active("Panel/Automate"));  // a generator manager
    EXPECT_FALSE(Active("Panel/Upgrade"));
    EXPECT_TRUE(Active("Panel/NoCards"));

    // Adds one card to the one held: 1/2 becomes 2/2, and the upgrade button takes the place of
    // the no-cards one.
    world.Cards("m_farm2", 1.0);
    world.ui.Frame();
    EXPECT_EQ(Text("Panel/CardsProgress"), "2/2");
    EXPECT_TRUE(Active("Panel/Upgrade"));
    EXPECT_FALSE(Active("Panel/NoCards"));
    EXPECT_EQ(Text("Panel/Upgrade/Label"), "10");
    EXPECT_EQ(Node("Panel/Upgrade/Currency").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "item:cash");

    world.ui.Tap(Node("Panel/Upgrade"));
    // Stops the test here if nothing was bought, since the next line reads the first purchase.
    ASSERT_EQ(world.scenarios->Purchases.size(), 1u);
    // The purchase is named after the manager and the level being bought, 2, not the level held.
    EXPECT_EQ(world.scenarios->Purchases[0].Target, "manager_m_farm2_upgrade_2");
}

TEST_F(ManagerInfoScreenTest, TheCardsProgressIsThePlainNumberTextAndTheShopButtonDoesNothing) {
    auto researcher = std::make_shared<Support::FakeResearcher>("fake", Balance::Rarity::EpicCard);
    researcher->Cards.Set(BigDouble(3.0));
    const auto model = Open(researcher);
    EXPECT_EQ(Text("Panel/CardsProgress"), "3/10");
    EXPECT_EQ(Node("Panel/RareTape").Owner().GetComponent<Platform::Ui::Image>()->Color(), Views::CardFace::FrameColors()[2]);
    // A very large count has to appear as BigDouble's own text. The letters searched for below are
    // those of shortened amounts; "e" is not among them, so an exponent would pass.
    researcher->Cards.Set(BigDouble(1e21));
    EXPECT_EQ(Text("Panel/CardsProgress"), BigDouble(1e21).ToString() + "/10");
    EXPECT_EQ(Text("Panel/CardsProgress").find_first_of("KMBTabcd"), std::string::npos) << Text("Panel/CardsProgress");

    EXPECT_FALSE(Active("Panel/ToShop"));
    // The button is hidden, so its click event is raised directly instead of tapping a place on
    // the screen.
    Button("Panel/ToShop").Clicked().Raise();
    world.ui.Frames(3);
    EXPECT_TRUE(world.manager->IsShown<ManagerInfoModel>());
    EXPECT_TRUE(world.scenarios->Purchases.empty());
}

TEST_F(ManagerInfoScreenTest, AfterTheHideTheButtonsAndTheCardFollowNothing) {
    // With 2/2 cards the upgrade is affordable, so the empty purchase list below shows that the
    // listener is gone, not that cards were lacking.
    world.RaiseTo("m_farm2", 1, 1.0);  // enough for the next level
    const auto model = Open(world.Researcher("m_farm2"));
    world.ui.Tap(Node("Panel/Close"));
    world.ui.Frames(10);
    ASSERT_FALSE(world.manager->IsShown<ManagerInfoModel>());

    Button("Panel/Upgrade").Clicked().Raise();
    Button("Panel/NoCards").Clicked().Raise();
    EXPECT_TRUE(world.scenarios->Purchases.empty());
    // The text must keep its last value, 2/2, although ten more cards arrive: the hidden dialog no
    // longer listens.
    world.Cards("m_farm2", 10.0);
    EXPECT_EQ(Text("Panel/CardsProgress"), "2/2");
}

}  // namespace
}  // namespace UI::Screens::Managers

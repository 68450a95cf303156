/*
 * Checks the player info screen against a fake rank, fake missions and a fake reloader. The
 * constructor binds the model to the manager and shows it; the tests then change the fakes and
 * read sprites, texts and bar segments from the nodes. Changes travel from the fakes through the
 * model to the screen, so no test sets the model itself.
 */
#include "UI/Screens/PlayerInfo/PlayerInfoScreen.h"

#include <gtest/gtest.h>

#include "support/FakeMissionsModule.h"
#include "support/FakeRankModule.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::PlayerInfo {
namespace {

class PlayerInfoScreenTest : public testing::Test {
protected:
    PlayerInfoScreenTest() {
        reloader->Current = TypedEntities::WorldId("main");
        // Bind comes before Show because Show names just the model's type and relies on the
        // instance bound here. The frames let the screen open.
        world.manager->Bind(model);
        world.manager->Show<Models::PlayerInfo::PlayerInfoModel>();
        world.ui.Frames(5);
    }
    Platform::Ui::RectTransform& Node(const char* path) { return world.ui.Get(world.ui.Get(PlayerInfoScreen::TemplateName), path); }
    std::string Text(const char* path) { return world.ui.TextOf(Node(path)); }
    // Counts the active segments, which follow the target and not the missions done: 5 when 2 of 5
    // are completed.
    std::size_t Segments() { return Node("Panel/RankProgress/Bar").Owner().GetComponent<ProductionScreen::RankProgressBar>()->ActiveCount(); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"rank.progress", "{0} of {1}"}, {"rank.3.name", "Bailiff"}, {"rank.4.name", "Steward"}},
                                   PlayerInfoScreen::Register};
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(3, 3, 5);
    std::shared_ptr<CoreTests::FakeMissionsModule> missions = std::make_shared<CoreTests::FakeMissionsModule>();
    std::shared_ptr<Support::FakeWorldReloader> reloader = [] {
        auto made = std::make_shared<Support::FakeWorldReloader>();
        made->Current = TypedEntities::WorldId("main");
        return made;
    }();
    // Declared after the three fakes, since members are built in this order and the model takes
    // them as arguments.
    std::shared_ptr<Models::PlayerInfo::PlayerInfoModel> model =
        std::make_shared<Models::PlayerInfo::PlayerInfoModel>(rank, missions, reloader);
};

TEST_F(PlayerInfoScreenTest, ARankUpWhileOpenChangesTheAvatarTheNameTheProgressAndTheSegments) {
    missions->completed.Set(2);
    EXPECT_EQ(Node("Panel/Avatar").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "avatar:3");
    EXPECT_EQ(Text("Panel/Rank"), "Bailiff");
    EXPECT_EQ(Text("Panel/Progress"), "2 of 5");
    EXPECT_EQ(Segments(), 5u);

    rank->SetTarget(7);
    missions->completed.Set(0);
    rank->SetRank(4);
    // A frame passes before the new rank is read, while the completed count above is read straight
    // after its change.
    world.ui.Frame();
    EXPECT_EQ(Node("Panel/Avatar").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "avatar:4");
    EXPECT_EQ(Text("Panel/Rank"), "Steward");
    EXPECT_EQ(Text("Panel/Progress"), "0 of 7");
    EXPECT_EQ(Segments(), 7u);
}

TEST_F(PlayerInfoScreenTest, TheCloseButtonHidesOnceAndTheEventsButtonIsTheCheatBuildsOnly) {
    EXPECT_EQ(Node("Panel/Events").Owner().ActiveSelf(), PlayerInfoScreen::DebugButtons());
    world.ui.Tap(Node("Panel/Close"));  // the dialog's close and the model's close both run
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<Models::PlayerInfo::PlayerInfoModel>());
    // Shown again with the same bindings.
    world.manager->Show<Models::PlayerInfo::PlayerInfoModel>();
    world.ui.Frames(5);
    // Nothing is bound again before this change, so the new text shows that the reopened screen
    // still follows the model.
    missions->completed.Set(4);
    EXPECT_EQ(Text("Panel/Progress"), "4 of 5");
}

}  // namespace
}  // namespace UI::Screens::PlayerInfo

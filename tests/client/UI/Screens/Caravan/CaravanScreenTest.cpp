/*
 * Opens the real caravan screen in a test world and checks what a player sees and can tap. Open
 * puts a drop on offer, has the factory make the model, shows it through the manager and runs a
 * few frames; the tests then read nodes of the screen by path or tap them. The reward's colour
 * comes from a palette chosen by world and item, with white where there is no entry.
 */
#include "UI/Screens/Caravan/CaravanScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "log/EngineLog.h"
#include "support/FakeCaravanModule.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Caravan {
namespace {

class CaravanScreenTest : public testing::Test {
protected:
    CaravanScreenTest() {
        // The palette has colours for the main world only, so that world is selected here; one
        // test switches to an unknown world afterwards.
        palette->SetWorld(TypedEntities::WorldId::Main());
        world.screens->BindInstance<Support::FakeCaravanModule, GameLogic::Modules::Caravan::ICaravanModule>(caravans);
    }
    // The offer comes first, because the factory makes no model without a drop. The frames let the
    // screen appear before a test looks at it.
    std::shared_ptr<CaravanModel> Open(const char* item, bool isAd) {
        caravans->Offer(item, 250, isAd);
        auto model = world.Resolve<Models::Factories::DynamicModelsFactory>()->CreateCaravanModel();
        world.manager->ShowAndBind(model);
        world.ui.Frames(5);
        return model;
    }
    Platform::Ui::RectTransform& Node(const std::string& path) { return world.ui.Get(world.ui.Get(CaravanScreen::TemplateName), path); }
    // Asks for activity in the hierarchy, so a node under a hidden parent counts as hidden.
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    Platform::Ui::Color RewardColor() { return Node("Panel/Reward").Owner().GetComponent<Platform::Ui::Text>()->Color(); }

    // Declared before world, whose template registration uses this palette; members are built in
    // declaration order. The one entry, gold, leaves other items to the white fallback.
    std::shared_ptr<::VisualHelper::VisualHelper> palette = std::make_shared<::VisualHelper::VisualHelper>(
        ::VisualHelper::VisualHelper::FromJson(R"({"Worlds": [{"WorldId": "main", "Colors": [{"Id": "gold", "Color": "#F2C14EFF"}]}]})"));
    std::shared_ptr<Support::FakeCaravanModule> caravans = std::make_shared<Support::FakeCaravanModule>();
    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"caravan.message", "Watch for goods"}, {"caravan.freemessage", "Goods for you"}},
                                   [this](Platform::Ui::TemplateRegistry& registry) { CaravanScreen::Register(registry, palette); }};
};

// A free gold drop shows the gift message, the Free look and the palette's gold. A cash drop with
// an ad shows the ad message, the Ad look and white. The amount is 250 in both.
TEST_F(CaravanScreenTest, TheMessageTheButtonsLookAndTheRewardsColourFollowTheDrop) {
    struct Case {
        const char* Item;
        bool Ad;
        const char* Message;
        Platform::Ui::Color Color;
    };
    const Case cases[] = {{"gold", false, "Goods for you", Platform::Ui::Color::Rgba(0xF2C14EFF)},
                          {"cash", true, "Watch for goods", Platform::Ui::Color::White()}};  // no palette entry: white
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Item);
        const auto model = Open(test.Item, test.Ad);
        EXPECT_EQ(world.ui.TextOf(Node("Panel/Message")), test.Message);
        EXPECT_EQ(world.ui.TextOf(Node("Panel/Reward")), "250");
        EXPECT_EQ(Node("Panel/RewardImage").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), std::string("item:") + test.Item);
        EXPECT_EQ(Active("Panel/Take/Free"), !test.Ad);
        EXPECT_EQ(Active("Panel/Take/Ad"), test.Ad);
        EXPECT_EQ(RewardColor(), test.Color);
        // Closes this row's dialog and runs frames, so the next Open starts without it.
        model->Close();
        world.ui.Frames(5);
    }
}

TEST_F(CaravanScreenTest, TakeStartsThePurchaseAndCloseDismissesTheDrop) {
    auto model = Open("gold", true);
    world.ui.Tap(Node("Panel/Take"));
    // No result is preset, so the purchase stays open and the dialog is still there when the
    // failed answer arrives.
    ASSERT_EQ(world.scenarios->Purchases.size(), 1u);
    EXPECT_EQ(world.scenarios->Purchases[0].Target, CaravanModel::PurchaseTarget);
    world.scenarios->Answer(CaravanModel::PurchaseTarget, false);  // the ad was closed: the dialog stays
    EXPECT_TRUE(world.manager->IsShown<CaravanModel>());

    world.ui.Tap(Node("Panel/Close"));
    // Hiding takes frames to finish, so the manager is asked only after some have run.
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<CaravanModel>());
    EXPECT_EQ(caravans->Cancels, 1);
    EXPECT_TRUE(world.analytics->Names().back() == "m_caravan_close_tap");
}

TEST_F(CaravanScreenTest, APaletteWithoutTheWorldDrawsWhiteAndSaysSo) {
    Platform::ScopedEngineLogCapture log;
    // Has to come before Open, so that the screen binds while the palette has no colours for its
    // world. Even gold, which has an entry in the main world, is then white, and the log says why.
    palette->SetWorld(TypedEntities::WorldId("nowhere"));
    const auto model = Open("gold", false);
    EXPECT_EQ(RewardColor(), Platform::Ui::Color::White());
    EXPECT_TRUE(log.Contains("The air-drop dialog has no world palette")) << log.Lines().size();
}

}  // namespace
}  // namespace UI::Screens::Caravan

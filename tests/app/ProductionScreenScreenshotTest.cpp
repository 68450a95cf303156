// The production tab over the shipped main world, drawn through the SDL host with the game's
// sprites and English texts: the farmland with four generators shown, the missions of rank 1
// active and a boost running.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameLogic/Modules/Boost/IBoostModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"
#include "UI/Screens/ProductionScreen/ProductionScreen.h"
#include "UI/Screens/ProductionScreen/ProductionScreenStyle.h"
#include "UI/Screens/ProductionScreen/ProductionScreenTemplates.h"
#include "UI/Screens/ProductionScreen/RankProgressBar.h"
#include "support/FakeEventScheduleModule.h"
#include "support/FakeRewardViewService.h"
#include "support/FakeUIManager.h"
#include "support/PictureProbe.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens::ProductionScreen {
namespace {

using App::Testing::Centre;
using App::Testing::LightPixels;
using App::Testing::Near;
using App::Testing::PictureRect;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using NewLogic::TypedEntities::Features;
using TypedEntities::ItemId;
namespace M = GameLogic::Modules;

TEST(ProductionScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;
    auto& screens = *shipped.screens;
    auto& dialogs = Platform::Engine::GameObject::Create("Dialogs").AddComponent<Support::FakeUIManager>();
    // No event calendar: an idle schedule.
    screens.BindInstance<CoreTests::FakeEventScheduleModule, M::Events::IEventScheduleModule>(
        std::make_shared<CoreTests::FakeEventScheduleModule>());
    screens.BindInstance<Support::FakeRewardViewService, Modules::Rewards::IRewardViewService>(
        std::make_shared<Support::FakeRewardViewService>());
    auto features = screens.Resolve<M::IFeaturesModule>();
    for (auto feature : {Features::Missions, Features::Boost, Features::Amount}) features->Activate(feature);
    auto resources = screens.Resolve<M::Resource::IResourceModule>();
    resources->SetAmount(ItemId("crowns"), BigDouble(2500.0));
    resources->SetAmount(ItemId("field"), BigDouble(25.0));
    resources->SetAmount(ItemId("farmstead"), BigDouble(12.0));
    resources->SetAmount(ItemId("hamlet"), BigDouble(2.0));
    shipped.world.world->Start();  // the modules follow the frames
    shipped.world.updater.Frame(0.1f);
    screens.Resolve<M::Boost::IBoostModule>()->AddBoostTime();
    shipped.world.updater.Frame(0.1f);
    auto model = ProductionScreenModel::Create(screens);
    dialogs.Bind(model);

    ProductionScreenTemplates::Register(scene.registry);
    PriceTooltipContent::Register(scene.registry);
    auto& root = scene.registry.Instantiate(ProductionScreen::TemplateName, &scene.canvas);
    auto& screen = *root.Owner().GetComponent<ProductionScreen>();
    screen.Bind(model);
    screen.Show();
    model->OnIndustrySelect(0);
    scene.shot.Frames(30);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "production-screen.png");
    ASSERT_TRUE(picture->IsLoaded());
    const auto node = [&](const std::string& path) -> Platform::Ui::RectTransform& { return scene.ui.Get(root, path); };

    ASSERT_EQ(model->MissionsStatus().Value(), MissionsPanelStatus::Active);
    EXPECT_TRUE(node("Missions").Owner().ActiveInHierarchy());
    EXPECT_TRUE(node("UpperPanel/Timer").Owner().ActiveInHierarchy()) << "the boost runs";
    EXPECT_GT(LightPixels(*picture, node("UpperPanel/Timer/Label")), 50);
    EXPECT_GT(LightPixels(*picture, node("UpperPanel/Amount/Label")), 50);

    // The shown rows' buy buttons inside the list's view: green while affordable, grey otherwise;
    // each has its label.
    const auto view = PictureRect(node("List"));
    int rows = 0, buttons = 0;
    for (auto* row : node("List/Content").Children()) {
        if (!row->Owner().ActiveSelf()) continue;
        ++rows;
        auto* buy = scene.ui.Find(*row, "Unlocked/Production/Buy");
        if (!buy || !buy->Owner().ActiveInHierarchy()) continue;
        const auto rect = PictureRect(*buy);
        if (rect.Y < view.Y || rect.Y + rect.Height > view.Y + view.Height) continue;
        ++buttons;
        const auto pixel = Centre(*picture, *buy, 12.0f);
        EXPECT_TRUE(Near(pixel, 0x4CAF50, 20) || Near(pixel, 0x5A6070, 20)) << std::hex << pixel;
        EXPECT_GT(LightPixels(*picture, *scene.ui.Find(*buy, "Label")), 50);
    }
    EXPECT_EQ(rows, 4);
    EXPECT_GE(buttons, 2);
    // The missions' cards: an icon is drawn or its place hidden, never an empty white square.
    for (auto* card : node("Missions").Children()) {
        if (!card->Owner().ActiveSelf()) continue;
        auto& icon = scene.ui.Get(*card, "Icon");
        if (!icon.Owner().ActiveInHierarchy()) continue;
        EXPECT_LT(LightPixels(*picture, icon), PictureRect(icon).Width * PictureRect(icon).Height / 2);
    }
    // The rank bar: its left end and its right end are drawn in a segment colour.
    const auto segment = [&](const char* name) { return Centre(*picture, node(std::string("Rank/Bar/") + name), 10.0f); };
    for (const char* name : {"Left", "Right"}) {
        const auto pixel = segment(name);
        EXPECT_TRUE(Near(pixel, 0x4A5162, 16) || Near(pixel, 0xF2C14E, 16) || Near(pixel, 0x4CAF50, 16)) << name << std::hex << pixel;
    }
    // The tabs sit between the panel and the list, without overlapping either.
    const auto tabs = PictureRect(node("Tabs"));
    const auto list = PictureRect(node("List"));
    EXPECT_LE(tabs.Y + tabs.Height, list.Y + 1.0f);
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen

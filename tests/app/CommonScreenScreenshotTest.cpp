// The top bar and the tab bar over an empty production area, bound to a tab bar model over the
// shipped main world in which the researchers' tab is still locked; a tap on it shows its hint, and
// the notification banner shows its test texts. Drawn through the SDL host with the game's sprites
// and English texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/CommonScreen/CommonScreen.h"
#include "UI/Screens/CommonScreen/NotificationView.h"
#include "support/FakeEventScheduleModule.h"
#include "support/FakeUIManager.h"
#include "support/PictureProbe.h"
#include "support/RecordingScenarioExecutor.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens::CommonScreen {
namespace {

using App::Testing::LightPixels;
using App::Testing::PictureRect;
namespace M = GameLogic::Modules;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using NewLogic::TypedEntities::Features;

TEST(CommonScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;
    auto& screens = *shipped.screens;
    auto& dialogs = Platform::Engine::GameObject::Create("Dialogs").AddComponent<Support::FakeUIManager>();
    // No event calendar in this world: an idle schedule.
    screens.BindInstance<CoreTests::FakeEventScheduleModule, M::Events::IEventScheduleModule>(
        std::make_shared<CoreTests::FakeEventScheduleModule>());
    screens.Resolve<M::IFeaturesModule>()->Activate(Features::Trades | Features::Store | Features::BattlePass | Features::Events);
    auto resources = screens.Resolve<M::Resource::IResourceModule>();
    auto model = std::make_shared<Models::CommonScreen::CommonScreenModel>(Models::CommonScreen::CommonScreenModel::Services{
        std::make_shared<Support::RecordingScenarioExecutor>(), resources, screens.Resolve<M::Researchers::IResearchersModule>(),
        screens.Resolve<M::Rank::IRankModule>(), screens.Resolve<M::IFeaturesModule>(),
        screens.Resolve<M::Events::IEventScheduleModule>(), screens.Resolve<M::Trade::ITradeModule>(),
        screens.Resolve<NewLogic::Analytics::AnalyticsService>(), screens.Resolve<Balance::MiscData>()});
    model->SetManager(dialogs.Self());
    const auto& data = model->Data();
    resources->SetAmount(data.PrimaryItem(), BigDouble(1234567.0));
    resources->SetAmount(data.SoftItem(), BigDouble(860.0));
    resources->SetAmount(data.HardItem(), BigDouble(45.0));

    CommonScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(CommonScreen::TemplateName, &scene.canvas);
    auto& screen = *root.Owner().GetComponent<CommonScreen>();
    // The screen lets go of the model before the model's world ends.
    struct Unbind {
        CommonScreen& screen;
        ~Unbind() { screen.Bind(nullptr); }
    } unbind{screen};
    screen.Bind(model);
    screen.Show();
    const auto node = [&](const std::string& path) -> Platform::Ui::RectTransform& { return scene.ui.Get(root, path); };
    scene.shot.Frames(5);
    scene.ui.Tap(node("Bottom/Cards"));
    node("Notification").Owner().GetComponent<NotificationView>()->Test();
    scene.shot.Frames(30);  // the banner has faded in; the hint shows for 2 s
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "common-screen.png");
    ASSERT_TRUE(picture->IsLoaded());

    // The top bar: the rank, the three amounts as the formatter writes them, each readable.
    EXPECT_EQ(scene.ui.TextOf(node("Top/PlayerInfo/Rank")), "1");
    EXPECT_EQ(scene.ui.TextOf(node("Top/Trade/Amount")), "1.23 M");
    EXPECT_EQ(scene.ui.TextOf(node("Top/Science/Amount")), "860");
    EXPECT_EQ(scene.ui.TextOf(node("Top/Crystals/Amount")), "45");
    for (const char* label : {"Top/PlayerInfo/Rank", "Top/Trade/Amount", "Top/Science/Amount", "Top/Crystals/Amount"})
        EXPECT_GT(LightPixels(*picture, node(label)), 40) << label;
    // Icons drawn: their rectangles are not the bar's flat colour.
    for (const char* icon : {"Top/PlayerInfo/Crown", "Top/Trade/Icon", "Top/Science/Icon", "Top/Crystals/Icon", "Top/Settings/Icon",
                             "Bottom/Industry/Icon", "Bottom/Shop/Icon"}) {
        const auto rect = PictureRect(node(icon));
        const auto flat = picture->At(static_cast<int>(rect.X + 1), static_cast<int>(rect.Y + 1));
        int other = App::Testing::Count(*picture, static_cast<int>(rect.X), static_cast<int>(rect.Y), static_cast<int>(rect.Width),
                                        static_cast<int>(rect.Height), [&](std::uint32_t p) { return p != flat; });
        EXPECT_GT(other, static_cast<int>(rect.Width * rect.Height / 10)) << icon;
    }
    // The currencies sit side by side inside the bar, between the crown and the settings.
    const auto crown = PictureRect(node("Top/PlayerInfo"));
    const auto trade = PictureRect(node("Top/Trade"));
    const auto science = PictureRect(node("Top/Science"));
    const auto gems = PictureRect(node("Top/Crystals"));
    const auto settings = PictureRect(node("Top/Settings"));
    EXPECT_LE(crown.X + crown.Width, trade.X);
    EXPECT_LE(trade.X + trade.Width, science.X);
    EXPECT_LE(science.X + science.Width, gems.X);
    EXPECT_LE(gems.X + gems.Width, settings.X);
    EXPECT_LE(settings.X + settings.Width, 1080.0f);

    // The tab bar: the cards' tab locked, with its hint over it; the other tabs open.
    EXPECT_TRUE(node("Bottom/Cards/Locked").Owner().ActiveInHierarchy());
    EXPECT_FALSE(node("Bottom/Industry/Locked").Owner().ActiveInHierarchy());
    ASSERT_TRUE(node("LockedHints/Hint1").Owner().ActiveInHierarchy());
    EXPECT_EQ(scene.ui.TextOf(node("LockedHints/Hint1/Text")), "Opens at a later rank");
    EXPECT_GT(LightPixels(*picture, node("LockedHints/Hint1/Text")), 40);
    const auto hint = PictureRect(node("LockedHints/Hint1"));
    const auto cards = PictureRect(node("Bottom/Cards"));
    EXPECT_LE(hint.Y + hint.Height, cards.Y + 1.0f) << "the hint stands above the bar";
    EXPECT_NEAR(hint.X + hint.Width / 2, cards.X + cards.Width / 2, 1.0f);
    // Between the bars the production area stays clear: the canvas's background shows.
    EXPECT_EQ(picture->At(540, 960) & 0xFFFFFF, App::Testing::Background);

    // The banner under the top bar.
    EXPECT_EQ(scene.ui.TextOf(node("Notification/Banner/Header")), "Test header");
    EXPECT_GT(LightPixels(*picture, node("Notification/Banner/Description")), 40);
    EXPECT_GE(PictureRect(node("Notification")).Y, crown.Y + crown.Height);
}

}  // namespace
}  // namespace UI::Screens::CommonScreen

// The event screens drawn by the SDL layer with the shipped icons and English texts, over fake
// event modules at the shipped "orchard_fair": the event screen during the event, and the event
// info dialog at its leaderboard tab with the player's bar two places above the end.

#include <gtest/gtest.h>

#include "Game/Assets/IconsManager.h"
#include "Game/Assets/SpriteProvider.h"
#include "UI/Screens/Events/EventFakes.h"
#include "UI/Screens/Events/EventInfoScreen.h"
#include "UI/Screens/Events/EventParts.h"
#include "UI/Screens/Events/EventScreen.h"
#include "UI/Screens/Events/EventTemplates.h"
#include "engine/GameObject.h"
#include "support/FakeWorldReloader.h"
#include "support/ShotScene.h"
#include "support/SpriteNames.h"

namespace UI::Screens::Events {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Platform::Ui::RectTransform;
using Support::EventFakes;

// A colour as the picture's 0xRRGGBB.
std::uint32_t Rgb(Platform::Ui::Color color) {
    const auto channel = [](float c) { return static_cast<std::uint32_t>(c * 255.0f + 0.5f); };
    return channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

// The scene with the game's sprite names (after the fakes' own icons) and the event templates.
struct EventShot {
    EventShot() {
        auto provider = std::make_shared<Game::Assets::SpriteProvider>();
        provider->Inject(std::make_shared<App::Testing::NoIndustries>(), std::make_shared<App::Testing::SpriteNames>());
        Game::Assets::IconsManager::InitWithProvider(provider);
        EventTemplates::Register(scene.registry);
        fakes.schedule->event.Set(EventFakes::Event("orchard_fair"));
        fakes.schedule->timeToEnd.Set(TypedEntities::TimeStamp(5 * 3600 + 23 * 60));
    }
    // A node's rectangle in picture pixels (y down).
    static Platform::Ui::Rect PictureRect(const RectTransform& node) {
        const auto world = node.WorldRect();
        return {world.X, App::Testing::Screenshot::Height - world.Y - world.Height, world.Width, world.Height};
    }
    static int LightPixels(const App::Testing::Picture& picture, const RectTransform& node) {
        const auto r = PictureRect(node);
        return Count(picture, static_cast<int>(r.X), static_cast<int>(r.Y), static_cast<int>(r.Width), static_cast<int>(r.Height),
                     Light);
    }
    // Makes the screen of the template, binds and shows it, steps `frames` and captures the file.
    template <typename TScreen, typename TModel>
    std::unique_ptr<App::Testing::Picture> Draw(const char* name, std::shared_ptr<TModel> model, const char* file, int frames) {
        root = &scene.registry.Instantiate(name, &scene.canvas);
        auto& screen = *root->Owner().GetComponent<TScreen>();
        screen.Bind(std::move(model));
        screen.Show();
        scene.shot.Frames(frames);
        return scene.shot.Capture(App::Testing::Screenshot::Folder() / file);
    }
    // Pixels near a colour.
    static int Pixels(const App::Testing::Picture& picture, const RectTransform& node, std::uint32_t color) {
        const auto r = PictureRect(node);
        return Count(picture, static_cast<int>(r.X), static_cast<int>(r.Y), static_cast<int>(r.Width), static_cast<int>(r.Height),
                     [color](std::uint32_t p) { return Near(p, color, 24); });
    }
    static std::uint32_t At(const App::Testing::Picture& picture, const RectTransform& node, float dx, float dy) {
        const auto r = PictureRect(node);
        return picture.At(static_cast<int>(r.X + dx), static_cast<int>(r.Y + dy));
    }

    EventFakes fakes;
    App::Testing::ShotScene scene;
    RectTransform* root = nullptr;
};

TEST(EventScreenTest, Screenshot) {
    EventShot s;
    s.fakes.schedule->haveActiveEvent.Set(true);
    auto model = std::make_shared<EventScreenModel>(s.fakes.state, s.fakes.schedule, std::make_shared<Support::FakeWorldReloader>(),
                                                    s.fakes.analyticsService);
    const auto picture = s.Draw<EventScreen>(EventScreen::TemplateName, model, "event-screen.png", 20);
    ASSERT_TRUE(picture->IsLoaded());
    const auto& root = *s.root;

    const auto& ui = s.scene.ui;
    EXPECT_EQ(ui.TextOf(ui.Get(root, "Name")), "Orchard Fair");
    EXPECT_EQ(ui.TextOf(ui.Get(root, "TimerToEnd/Time")), "5h 23m");
    EXPECT_FALSE(ui.Get(root, "TimerToStart").Owner().ActiveSelf());
    EXPECT_EQ(ui.Get(root, "Banner").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "banner_orchard_fair");
    // The banner's picture, the name, the description and the countdown are drawn.
    EXPECT_FALSE(Near(EventShot::At(*picture, ui.Get(root, "Banner"), 500, 210), Rgb(EventScreenStyle::Background), 8));
    for (const char* label : {"Desc", "TimerToEnd/Caption", "Start/Label", "Rewards/Label", "Ranking/Label"})
        EXPECT_GT(EventShot::LightPixels(*picture, ui.Get(root, label)), 100) << label;
    // The name and the time in gold.
    for (const char* label : {"Name", "TimerToEnd/Time"})
        EXPECT_GT(EventShot::Pixels(*picture, ui.Get(root, label), Rgb(EventStyle::Gold)), 100) << label;
    // The start button in its active (green) look, the table buttons blue.
    EXPECT_TRUE(Near(EventShot::At(*picture, ui.Get(root, "Start"), 30, 80), Rgb(EventStyle::Green), 24))
        << std::hex << EventShot::At(*picture, ui.Get(root, "Start"), 30, 80);
    EXPECT_TRUE(Near(EventShot::At(*picture, ui.Get(root, "Rewards"), 30, 70), Rgb(EventStyle::Blue), 24));
    // Nothing overlaps: the description ends above the countdown, the countdown above the button.
    const auto desc = EventShot::PictureRect(ui.Get(root, "Desc"));
    const auto timer = EventShot::PictureRect(ui.Get(root, "TimerToEnd"));
    const auto start = EventShot::PictureRect(ui.Get(root, "Start"));
    EXPECT_LE(desc.Y + desc.Height, timer.Y);
    EXPECT_LT(timer.Y + timer.Height, start.Y);
}

TEST(EventInfoScreenTest, Screenshot) {
    EventShot s;
    const char* positions[] = {"5", "4", "3", "2", "1"};
    const double prizes[] = {10, 25, 50, 100, 250};
    for (int i = 0; i < 5; ++i) s.fakes.leaderboards->leaderboardRewards.Add(EventFakes::Place(positions[i], "hardcurrency", prizes[i]));
    s.fakes.leaderboards->completedPlaces.Set(2);
    s.fakes.leaderboards->tokensCurrent.Set(BigDouble(340));
    s.fakes.leaderboards->tokensToNext.Set(BigDouble(500));
    s.fakes.leaderboards->tokensProgress.Set(0.68f);
    auto model = std::make_shared<EventInfoModel>(s.fakes.schedule, s.fakes.leaderboards, s.fakes.resources, s.fakes.misc,
                                                  s.fakes.analyticsService, s.fakes.state, s.fakes.rewardView);
    model->SetTab(EventInfoModel::EventInfoTab::Leaders);
    const auto picture = s.Draw<EventInfoScreen>(EventInfoScreen::TemplateName, model, "event-info-leaderboard.png", 40);
    ASSERT_TRUE(picture->IsLoaded());
    const auto& root = *s.root;

    const auto& ui = s.scene.ui;
    EXPECT_EQ(ui.TextOf(ui.Get(root, "Panel/Name")), "Orchard Fair");
    EXPECT_EQ(ui.TextOf(ui.Get(root, "Panel/Leaders/List/Content/PlayerBar/Label")), "340/500");
    EXPECT_TRUE(Near(EventShot::At(*picture, ui.Get(root, "Panel"), 10, 600), Rgb(EventStyle::Panel), 12));
    // The leaderboard tab is the selected (gold) one, the ranks tab the other colour.
    EXPECT_TRUE(Near(EventShot::At(*picture, ui.Get(root, "Panel/Tabs/Leaders"), 30, 55), Rgb(EventInfoStyle::TabSelected), 24));
    EXPECT_TRUE(Near(EventShot::At(*picture, ui.Get(root, "Panel/Tabs/Progress"), 30, 55), Rgb(EventInfoStyle::TabOther), 24));
    // The player's bar, filled about two thirds, between the third and the fourth place.
    const auto& bar = ui.Get(root, "Panel/Leaders/List/Content/PlayerBar");
    EXPECT_TRUE(Near(EventShot::At(*picture, bar, 15, 55), Rgb(EventInfoStyle::PlayerBar), 12));
    EXPECT_EQ(bar.Owner().SiblingIndex(), 3u);
    EXPECT_GT(EventShot::Pixels(*picture, ui.Get(bar, "Label"), Rgb(EventStyle::Gold)), 50);
    // The close cross shows its mark.
    EXPECT_GT(EventShot::LightPixels(*picture, ui.Get(root, "Panel/Close")), 50);
    // Each place's header and reward text are drawn.
    for (auto* child : ui.Get(root, "Panel/Leaders/List/Content").Children()) {
        if (child == &bar) continue;
        EXPECT_GT(Count(*picture, static_cast<int>(EventShot::PictureRect(ui.Get(*child, "RewardText")).X),
                        static_cast<int>(EventShot::PictureRect(ui.Get(*child, "RewardText")).Y), 150, 60, Light),
                  20);
    }
    EXPECT_TRUE(ui.Get(root, "Panel/Timers/TimeLeft").Owner().ActiveInHierarchy());
    EXPECT_FALSE(ui.Get(root, "Panel/Collect").Owner().ActiveInHierarchy());
}

}  // namespace
}  // namespace UI::Screens::Events

// The player's dialogs drawn by the SDL layer with the shipped texts and icons: settings, the
// offline reward, the player info, the rate-us and the migration dialogs.

#include <gtest/gtest.h>

#include "Settings/GameSettingsData.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "UI/Screens/PlayerInfo/PlayerInfoScreen.h"
#include "UI/Screens/Migration/MigrationScreen.h"
#include "UI/Screens/RateUs/RateUsDialog.h"
#include "UI/Screens/Rewards/SimpleRewardScreen.h"
#include "UI/Screens/Settings/SettingsScreen.h"
#include "support/FakeRateUsModule.h"
#include "support/FakeWorldReloader.h"
#include "support/ShippedScreenWorld.h"
#include "services/FakeDeviceInfo.h"
#include "services/FakeKeyValueStore.h"
#include "services/FakeUrlOpener.h"
#include "support/ShotScene.h"

namespace UI::Screens {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;

TEST(SettingsScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    auto store = std::make_shared<Platform::Services::FakeKeyValueStore>();
    store->SetInt(::Settings::GameSettingsData::MUSIC_KEY, 0);
    store->SetInt(::Settings::GameSettingsData::VIBRATION_KEY, 0);
    auto settings = std::make_shared<::Settings::GameSettingsData>(store);
    settings->SetUserId("3f2a-77c1");
    Settings::SettingsScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(Settings::SettingsScreen::TemplateName, &scene.canvas);
    auto& dialog = *root.Owner().GetComponent<Settings::SettingsScreen>();
    dialog.Bind(std::make_shared<Models::Settings::SettingsModel>(settings, std::make_shared<Platform::Services::FakeDeviceInfo>(),
                                                                  std::make_shared<Platform::Services::FakeUrlOpener>()));
    dialog.Show();
    scene.shot.Frames(40);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "settings.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"ID: 3f2a-77c1\""), std::string::npos) << tree;

    // The panel (1000 x 1380): x 40..1040, y 270..1650. The rows start 170 below its top, 146 apart.
    EXPECT_TRUE(Near(picture->At(540, 280), 0x2B3040, 8)) << std::hex << picture->At(540, 280);
    // Each row's name in light text on its left.
    for (int row = 0; row < 5; ++row) EXPECT_GT(Count(*picture, 100, 460 + 146 * row, 300, 70, Light), 100) << row;
    // Notifications on: its check mark green; vibration off: no green in its box.
    EXPECT_TRUE(Near(picture->At(880, 505 + 146 * 2), 0x4CAF50, 16)) << std::hex << picture->At(880, 505 + 146 * 2);
    EXPECT_FALSE(Near(picture->At(880, 505 + 146 * 3), 0x4CAF50, 16));
    scene.shot.App().Shutdown();
}

TEST(SimpleRewardScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;
    Rewards::SimpleRewardScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(Rewards::SimpleRewardScreen::OfflineTemplate, &scene.canvas);
    auto& dialog = *root.Owner().GetComponent<Rewards::SimpleRewardScreen>();
    auto model = std::make_shared<Models::SimpleReward::SimpleRewardInfoModel>(
        Balance::ItemQuantity(TypedEntities::ItemId("crowns"), Scripts::Utils::MathUtils::BigDouble(1.5e6)),
        TypedEntities::TimeStamp(2 * 3600 + 5 * 60), false);
    model->Inject(shipped.screens->Resolve<GameLogic::Modules::Rank::IRankModule>());
    dialog.Bind(model);
    dialog.Show();
    scene.Sprite(root, "Panel/Icon", "crowns");
    scene.Sprite(root, "Panel/RankAvatar", "king_1");
    scene.shot.Frames(40);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "offline-reward.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"1.50 M\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("text=\"2h 5m\""), std::string::npos) << tree;

    // The panel (900 x 1100): x 90..990, y 410..1510; the green collect button at its bottom.
    EXPECT_TRUE(Near(picture->At(540, 420), 0x2B3040, 8)) << std::hex << picture->At(540, 420);
    EXPECT_TRUE(Near(picture->At(400, 1400), 0x4CAF50, 12)) << std::hex << picture->At(400, 1400);
    // The avatar drawn (not the panel's colour) and the amount's yellow text.
    EXPECT_FALSE(Near(picture->At(540, 650), 0x2B3040, 8));
    EXPECT_GT(Count(*picture, 240, 1140, 600, 110, [](std::uint32_t p) { return Near(p, 0xF2C14E, 40); }), 200);
    scene.shot.App().Shutdown();
}

TEST(PlayerInfoScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;
    PlayerInfo::PlayerInfoScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(PlayerInfo::PlayerInfoScreen::TemplateName, &scene.canvas);
    auto& dialog = *root.Owner().GetComponent<PlayerInfo::PlayerInfoScreen>();
    auto reloader = std::make_shared<Support::FakeWorldReloader>();
    reloader->Current = TypedEntities::WorldId("main");
    auto& screens = *shipped.screens;
    dialog.Bind(std::make_shared<Models::PlayerInfo::PlayerInfoModel>(
        screens.Resolve<GameLogic::Modules::Rank::IRankModule>(), screens.Resolve<GameLogic::Modules::Missions::IMissionsModule>(),
        reloader));
    dialog.Show();
    scene.Sprite(root, "Panel/Avatar", "king_1");
    scene.shot.Frames(40);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "player-info.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);

    // The panel (1000 x 1000): x 40..1040, y 460..1460; the rank's name in light text.
    EXPECT_TRUE(Near(picture->At(540, 470), 0x2B3040, 8)) << std::hex << picture->At(540, 470);
    EXPECT_GT(Count(*picture, 140, 825, 800, 80, Light), 200) << tree;
    // The bar's left end, open (no mission done at the start).
    EXPECT_TRUE(Near(picture->At(160, 1045), 0x4A5162, 12)) << std::hex << picture->At(160, 1045);
    scene.shot.App().Shutdown();
}

TEST(RateUsDialogTest, Screenshot) {
    App::Testing::ShotScene scene;
    RateUs::RateUsDialog::Register(scene.registry);
    auto& root = scene.registry.Instantiate(RateUs::RateUsDialog::TemplateName, &scene.canvas);
    auto& dialog = *root.Owner().GetComponent<RateUs::RateUsDialog>();
    dialog.Bind(std::make_shared<Models::RateUs::RateUsModel>(std::make_shared<Support::FakeRateUsModule>()));
    dialog.Show();
    scene.shot.Frames(20);
    scene.ui.Tap(scene.ui.Get(root, "Panel/Star3"));  // four stars
    scene.shot.Frames(20);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "rate-us.png");
    ASSERT_TRUE(picture->IsLoaded());
    EXPECT_EQ(dialog.Rating(), 4);

    // The panel (940 x 1000): x 70..1010, y 460..1460. The stars' row: 150 wide, 20 apart, centred,
    // 560 below the panel's top; the first four lit (yellow), the fifth dimmed.
    EXPECT_TRUE(Near(picture->At(540, 470), 0x2B3040, 8)) << std::hex << picture->At(540, 470);
    const auto yellow = [](std::uint32_t p) { return ((p >> 16) & 0xFF) > 0xD0 && ((p >> 8) & 0xFF) > 0xA0 && (p & 0xFF) < 0x80; };
    for (int star = 0; star < 5; ++star) {
        const int x = 150 + star * 170;  // star centres at 200 + 170 i
        EXPECT_EQ(Count(*picture, x, 1035, 100, 50, yellow) > 200, star < 4) << star;
    }
    // The green rate button, enabled.
    EXPECT_TRUE(Near(picture->At(400, 1340), 0x4CAF50, 12)) << std::hex << picture->At(400, 1340);
    scene.shot.App().Shutdown();
}

TEST(MigrationScreenTest, Screenshot) {
    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;  // the game's sprites
    Migration::MigrationScreen::Register(scene.registry);
    auto& root = scene.registry.Instantiate(Migration::MigrationScreen::TemplateName, &scene.canvas);
    auto& dialog = *root.Owner().GetComponent<Migration::MigrationScreen>();
    dialog.Bind(std::make_shared<Migration::MigrationModel>(Migration::MigrationModel::BigDouble(1.5e6)));
    dialog.Show();
    scene.shot.Frames(40);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "migration.png");
    ASSERT_TRUE(picture->IsLoaded());
    const std::string tree = App::Testing::Screenshot::Tree(root);
    EXPECT_NE(tree.find("text=\"1.50 M\""), std::string::npos) << tree;

    // The panel (900 x 900): x 90..990, y 510..1410; the currency picture, the yellow amount and
    // the green OK button.
    EXPECT_TRUE(Near(picture->At(540, 520), 0x2B3040, 8)) << std::hex << picture->At(540, 520);
    EXPECT_FALSE(Near(picture->At(540, 945), 0x2B3040, 8));
    EXPECT_GT(Count(*picture, 240, 1040, 600, 110, [](std::uint32_t p) { return Near(p, 0xF2C14E, 40); }), 200);
    EXPECT_TRUE(Near(picture->At(400, 1320), 0x4CAF50, 12)) << std::hex << picture->At(400, 1320);
    scene.shot.App().Shutdown();
}

}  // namespace
}  // namespace UI::Screens

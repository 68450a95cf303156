// The player's dialogs drawn by the SDL layer with the shipped texts: settings.

#include <gtest/gtest.h>

#include "Settings/GameSettingsData.h"
#include "UI/Screens/Settings/SettingsScreen.h"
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

}  // namespace
}  // namespace UI::Screens

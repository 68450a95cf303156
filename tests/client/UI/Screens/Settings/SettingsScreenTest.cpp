/*
 * Runs the settings dialog over a fake store, device info and URL opener, and checks that its
 * switches and the stored settings follow each other. The fixture binds the model and shows the
 * dialog for each test, so they start from the same stored values. Changes then come from both
 * sides: through the model, where a switch has to follow without issuing a command, and by taps,
 * where a setting has to flip exactly once. The last test reads the texts and uses the links and
 * buttons.
 */
#include "UI/Screens/Settings/SettingsScreen.h"

#include <gtest/gtest.h>

#include "Settings/GameSettingsData.h"
#include "services/FakeDeviceInfo.h"
#include "services/FakeKeyValueStore.h"
#include "services/FakeUrlOpener.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Settings {
namespace {

using ::Settings::GameSettingsData;

class SettingsScreenTest : public testing::Test {
protected:
    // The body runs after all the members below have been initialized, so the model can be bound
    // here although it is declared last.
    SettingsScreenTest() {
        world.manager->Bind(model);
        world.manager->Show<Models::Settings::SettingsModel>();
        world.ui.Frames(5);
    }
    // Paths start at the root of the dialog, while Custom and Standard take the name of a row
    // below its panel.
    Platform::Ui::RectTransform& Node(const char* path) { return world.ui.Get(world.ui.Get(SettingsScreen::TemplateName), path); }
    // Music and Sound use this custom switch, where NeedState is 1 for on and 0 for off;
    // Notifications and Vibration use the standard toggle.
    Views::CustomToggle& Custom(const char* row) {
        return *world.ui.Get(Node("Panel"), std::string(row) + "/Switch").Owner().GetComponent<Views::CustomToggle>();
    }
    Platform::Ui::Toggle& Standard(const char* row) { return *world.ui.Get(Node("Panel"), std::string(row) + "/Toggle").Owner().GetComponent<Platform::Ui::Toggle>(); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"settings.terms.url", "https://example.com/terms"}, {"language.key", "English"}},
                                   SettingsScreen::Register};
    // Has to stay above settings, and settings above model: members are initialized in declaration
    // order, and each of these is built from the one before it.
    std::shared_ptr<Platform::Services::FakeKeyValueStore> store = [] {
        auto stored = std::make_shared<Platform::Services::FakeKeyValueStore>();
        stored->SetInt(GameSettingsData::MUSIC_KEY, 0);  // music off, the rest on
        return stored;
    }();
    std::shared_ptr<GameSettingsData> settings = [this] {
        auto made = std::make_shared<GameSettingsData>(store);
        made->SetUserId("player-7");
        return made;
    }();
    std::shared_ptr<Platform::Services::FakeUrlOpener> opener = std::make_shared<Platform::Services::FakeUrlOpener>();
    std::shared_ptr<Models::Settings::SettingsModel> model = std::make_shared<Models::Settings::SettingsModel>(
        settings, std::make_shared<Platform::Services::FakeDeviceInfo>(), opener);
};

TEST_F(SettingsScreenTest, TheSwitchesShowTheStoredSettingsAndValuesNeverFeedBack) {
    EXPECT_EQ(Custom("Music").NeedState(), 0);
    EXPECT_EQ(Custom("Sound").NeedState(), 1);
    EXPECT_TRUE(Standard("Notifications").IsOn());
    EXPECT_TRUE(Standard("Vibration").IsOn());
    EXPECT_FALSE(settings->MusicEnabled());  // binding wrote nothing
    EXPECT_TRUE(settings->NotificationsEnabled());

    // A value from the data moves the switch and runs no command (which would flip it back).
    model->Data().OnClickNotifications();
    model->Data().OnClickMusic();
    EXPECT_FALSE(Standard("Notifications").IsOn());
    EXPECT_EQ(Custom("Music").NeedState(), 1);
    EXPECT_FALSE(settings->NotificationsEnabled());
    EXPECT_TRUE(settings->MusicEnabled());
}

TEST_F(SettingsScreenTest, EachTapOnASwitchFlipsItsSettingOnce) {
    struct Case {
        const char* tap;
        bool (GameSettingsData::*read)() const;
    };
    const Case cases[] = {{"Panel/Music/Switch/Handle", &GameSettingsData::MusicEnabled},
                          {"Panel/Sound/Switch/Handle", &GameSettingsData::SoundEnabled},
                          {"Panel/Notifications/Toggle", &GameSettingsData::NotificationsEnabled},
                          {"Panel/Vibration/Toggle", &GameSettingsData::VibrationEnabled}};
    // Music starts off and the others on. A setting flipped twice by one tap would be back at its
    // old value and fail the first check. The second tap tries the other direction and restores
    // the start value, so the final checks after the loop can expect Sound and Vibration to be on.
    for (const auto& c : cases) {
        // A shared_ptr has no ->* operator, so it is dereferenced before the member pointer is
        // applied.
        const bool before = ((*settings).*c.read)();
        world.ui.Tap(Node(c.tap));
        world.ui.Frames(3);
        EXPECT_EQ(((*settings).*c.read)(), !before) << c.tap;
        world.ui.Tap(Node(c.tap));
        world.ui.Frames(3);
        EXPECT_EQ(((*settings).*c.read)(), before) << c.tap;
    }
    EXPECT_EQ(Custom("Sound").NeedState(), 1);
    EXPECT_TRUE(Standard("Vibration").IsOn());
}

TEST_F(SettingsScreenTest, TextsLinksAndTheCheatButtonOfTheCheatBuild) {
    EXPECT_EQ(world.ui.TextOf(Node("Panel/Id")), "ID: player-7");
    EXPECT_EQ(world.ui.TextOf(Node("Panel/Language/LanguageButton/Label")), "English");
    // Whether the button is active depends on the build, so the flag itself is the expected value,
    // and the tap is tried only where the button is there to be hit.
    EXPECT_EQ(Node("Panel/Cheats").Owner().ActiveSelf(), SettingsScreen::CheatsBuilt);
    if (SettingsScreen::CheatsBuilt) {
        world.ui.Tap(Node("Panel/Cheats"));
        EXPECT_FALSE(Node("Panel/Cheats").Owner().ActiveSelf()) << "a tap hides it";
    }
    world.ui.Tap(Node("Panel/Terms"));
    // Ends the test here if the count is wrong, since the next line reads the first entry.
    ASSERT_EQ(opener->Asked.size(), 1u);
    EXPECT_EQ(opener->Asked[0], "https://example.com/terms");
    // Closing through the close button hides the dialog.
    world.ui.Tap(Node("Panel/Close"));
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<Models::Settings::SettingsModel>());
}

}  // namespace
}  // namespace UI::Screens::Settings

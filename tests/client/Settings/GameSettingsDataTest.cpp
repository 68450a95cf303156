/*
 * Checks the four on/off settings and the user id over a fake key-value store. The switches are
 * kept in the store and saved on each change, while the user id lives only in the object. A
 * restart is imitated by building a second settings object over the same store. Most tests walk
 * one table, so a switch added there is covered by them too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Settings/GameSettingsData.h"
#include "errors/Error.h"
#include "services/FakeKeyValueStore.h"

namespace Settings {
namespace {

using Platform::Services::FakeKeyValueStore;

// Ties a store key to its getter and setter, so one loop can test every switch alike.
struct Switch {
    const char* Key;
    std::function<bool(const GameSettingsData&)> Get;
    std::function<void(GameSettingsData&, bool)> Set;
};

const std::vector<Switch>& Switches() {
    static const std::vector<Switch> switches = {
        {"Settings.Sound", &GameSettingsData::SoundEnabled, &GameSettingsData::SetSoundEnabled},
        {"Settings.Music", &GameSettingsData::MusicEnabled, &GameSettingsData::SetMusicEnabled},
        {"Settings.Notification", &GameSettingsData::NotificationsEnabled, &GameSettingsData::SetNotificationsEnabled},
        {"Settings.Vibro", &GameSettingsData::VibrationEnabled, &GameSettingsData::SetVibrationEnabled},
    };
    return switches;
}

TEST(GameSettingsDataTest, AFirstRunHasEverySwitchOnAndWritesNothing) {
    auto store = std::make_shared<FakeKeyValueStore>();
    GameSettingsData settings(store);
    for (const auto& s : Switches()) EXPECT_TRUE(s.Get(settings)) << s.Key;
    EXPECT_EQ(settings.UserId(), "");
    EXPECT_EQ(store->SaveCount(), 0u);
    EXPECT_TRUE(store->Saved().empty());
}

TEST(GameSettingsDataTest, StoredValuesReadAsOnAboveZero) {
    // Any number above zero reads as on, so 5 is on while 0 and -3 are off.
    const std::pair<int, bool> cases[] = {{1, true}, {5, true}, {0, false}, {-3, false}};
    for (const auto& s : Switches()) {
        for (const auto& [stored, on] : cases) {
            auto store = std::make_shared<FakeKeyValueStore>();
            store->SetInt(s.Key, stored);
            EXPECT_EQ(s.Get(GameSettingsData(store)), on) << s.Key << " = " << stored;
        }
        auto store = std::make_shared<FakeKeyValueStore>();
        store->SetString(s.Key, "0");  // not an int: as if missing
        EXPECT_TRUE(s.Get(GameSettingsData(store))) << s.Key;
    }
}

TEST(GameSettingsDataTest, ASwitchTurnedOffStaysOffAfterARestart) {
    for (const auto& s : Switches()) {
        auto store = std::make_shared<FakeKeyValueStore>();
        {
            GameSettingsData settings(store);
            s.Set(settings, false);
            EXPECT_FALSE(s.Get(settings));
        }
        EXPECT_EQ(store->SaveCount(), 1u) << s.Key;
        // `std::get` throws for another type, so this also checks that the switch is stored as a
        // 32-bit integer.
        EXPECT_EQ(std::get<std::int32_t>(store->Saved().at(s.Key)), 0);
        GameSettingsData restarted(store);
        EXPECT_FALSE(s.Get(restarted)) << s.Key;
        for (const auto& other : Switches()) {
            // This compares addresses, not text. It works because both loops walk the same static
            // table, where each entry keeps its own pointer.
            if (other.Key != s.Key) {
                EXPECT_TRUE(other.Get(restarted)) << other.Key;
            }
        }
    }
}

// Reading leaves the 5 alone, but writing stores only 0 or 1. Each of the two changes saves once.
TEST(GameSettingsDataTest, AValueOfFiveIsStoredAsOneAfterATurnOffAndOn) {
    auto store = std::make_shared<FakeKeyValueStore>();
    store->SetInt("Settings.Sound", 5);
    GameSettingsData settings(store);
    settings.SetSoundEnabled(false);
    settings.SetSoundEnabled(true);
    EXPECT_EQ(store->GetInt("Settings.Sound"), 1);
    EXPECT_EQ(store->SaveCount(), 2u);
}

TEST(GameSettingsDataTest, TheUserIdIsKeptForTheRunOnly) {
    auto store = std::make_shared<FakeKeyValueStore>();
    GameSettingsData settings(store);
    settings.SetUserId("u-42");
    EXPECT_EQ(settings.UserId(), "u-42");
    EXPECT_EQ(store->SaveCount(), 0u);
    // A second object over the same store finds no id, as after a restart.
    EXPECT_EQ(GameSettingsData(store).UserId(), "");
}

// The setter throws when saving fails, but the new value is already in effect, so the switch reads
// as off afterwards.
TEST(GameSettingsDataTest, AFailedSaveIsReportedAndTheSwitchHoldsForTheRun) {
    auto store = std::make_shared<FakeKeyValueStore>();
    GameSettingsData settings(store);
    store->SetFailSaves(true);
    EXPECT_THROW(settings.SetMusicEnabled(false), Platform::Error);
    EXPECT_FALSE(settings.MusicEnabled());
    EXPECT_THROW(GameSettingsData(nullptr), Platform::ArgumentNullError);
}

}  // namespace
}  // namespace Settings

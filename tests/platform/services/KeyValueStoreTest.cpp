/*
 * Tests the store of integers and strings that is read from settings.json and written back by
 * Save. Changes stay in memory until Save, which writes only if something differs from the last
 * successful write. The first test uses a real folder to show the round trip through the disk; the
 * others use a fake one, which counts writes and can make them fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempFolder.h"
#include "errors/Error.h"
#include "json/Parse.h"
#include "services/DataFolder.h"
#include "services/FakeDataFolder.h"
#include "services/KeyValueStore.h"

namespace Platform::Services {
namespace {

TEST(KeyValueStoreTest, ValuesSurviveASaveAndANewStore) {
    Testing::TempFolder temp;
    auto folder = std::make_shared<DataFolder>(temp.Path());
    {
        KeyValueStore store(folder);
        store.SetInt("Settings.Music", 0);
        store.SetString("GameServices.PlayerId", "p-1");
        store.SetInt("Gone", 3);
        store.DeleteKey("Gone");
        store.Save();
    }
    KeyValueStore store(folder);
    // The default 1 differs from the stored 0, so a 0 here can only come from the file.
    EXPECT_EQ(store.GetInt("Settings.Music", 1), 0);
    EXPECT_EQ(store.GetString("GameServices.PlayerId"), "p-1");
    EXPECT_FALSE(store.HasKey("Gone"));
    // Parsed values are compared, so spacing and layout don't matter, and the deleted key must
    // have left no entry.
    EXPECT_EQ(Json::Parse(*folder->ReadText("settings.json")),
              Json::Parse(R"({"GameServices.PlayerId":"p-1","Settings.Music":0})"));
}

TEST(KeyValueStoreTest, AMissingKeyOrAValueOfTheOtherKindGivesTheDefault) {
    KeyValueStore store(std::make_shared<FakeDataFolder>());
    store.SetString("Settings.Sound", "5");
    store.SetInt("Count", 5);
    // Kinds are not converted: the string "5" does not become the number 5, nor the number a
    // string.
    EXPECT_EQ(store.GetInt("Settings.Sound", 1), 1);
    EXPECT_EQ(store.GetString("Count", "none"), "none");
    EXPECT_EQ(store.GetInt("Missing", 7), 7);
    EXPECT_EQ(store.GetString("Missing"), "");
}

TEST(KeyValueStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    auto folder = std::make_shared<FakeDataFolder>();
    KeyValueStore store(folder);
    store.Save();
    // Deleting a key that isn't there is no change, so the Save after it has nothing to write.
    store.DeleteKey("Missing");
    store.Save();
    EXPECT_EQ(folder->WriteCount(), 0u);

    store.SetInt("Settings.Vibro", 1);
    store.Save();
    store.SetInt("Settings.Vibro", 1);  // the same value again
    store.Save();
    EXPECT_EQ(folder->WriteCount(), 1u);
}

TEST(KeyValueStoreTest, AFailedSaveKeepsTheChangesForTheNextSave) {
    auto folder = std::make_shared<FakeDataFolder>();
    KeyValueStore store(folder);
    store.SetInt("Settings.Music", 0);
    folder->SetFailWrites(true);
    // The error reaches the caller, and the change must still count as unsaved, or the next Save
    // would skip the write.
    EXPECT_THROW(store.Save(), Error);
    folder->SetFailWrites(false);
    store.Save();
    EXPECT_EQ(KeyValueStore(folder).GetInt("Settings.Music", 1), 0);
}

TEST(KeyValueStoreTest, AnUnreadableFileIsKeptAsBadAndTheStoreStartsEmpty) {
    // One text is broken JSON; the others parse but have the wrong shape: not an object, or a
    // value that is neither a string nor an int. 2147483648 is one more than a 32-bit int can
    // hold.
    const std::string files[] = {
        "{not json", "[1, 2]", "\"text\"", R"({"Settings.Music": 0.5})", R"({"Settings.Music": true})",
        R"({"Settings.Music": null})", R"({"a": {"b": 1}})", R"({"big": 2147483648})",
    };
    for (const std::string& content : files) {
        auto folder = std::make_shared<FakeDataFolder>();
        folder->WriteText("settings.json", content);
        KeyValueStore store(folder);
        EXPECT_FALSE(store.HasKey("Settings.Music")) << content;
        EXPECT_EQ(folder->ReadText("settings.json.bad"), content);
        // The bad file is moved, not copied, so the next save starts a new one.
        EXPECT_EQ(folder->ReadText("settings.json"), std::nullopt) << content;
    }
}

}  // namespace
}  // namespace Platform::Services

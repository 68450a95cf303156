/*
 * Checks how LocalPlayerPlayerStateReader gets the player's state from the local save, and what it
 * does with a missing, damaged or oversized one. A save is written through StateReaderWriterUtils,
 * which encodes it, and read back by GetPlayerState; without a usable save the result is a new
 * game at the clock's time. ReadBlob is a separate path that reads a saved blob from state.data
 * through the data folder. Both work in one temporary folder on disk, so the tests can also look
 * at the files themselves.
 */
#include "StateLogic/LocalPlayerPlayerStateReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/services/TempFolder.h"
#include "Logic/Player/PlayerContext.h"
#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoSerializer.h"
#include "PlayerState/State.h"
#include "log/EngineLog.h"
#include "services/DataFolder.h"
#include "services/FakeDeviceInfo.h"
#include "support/LegacyStateWorld.h"
#include "time/ManualClock.h"

namespace StateLogic {
namespace {

using Platform::Services::Testing::TempFolder;

class LocalPlayerPlayerStateReaderTest : public testing::Test {
protected:
    // Points the device's data path at the temporary folder, so the save file ends up there too.
    static Platform::Services::FakeDeviceInfo DeviceIn(const TempFolder& folder) {
        Platform::Services::FakeDeviceInfo device;
        device.DeviceId = "device-7f3a9c";
        device.DataPath = folder.Path();
        return device;
    }

    const Platform::DateTime now{2026, 5, 1, 9, 0, 0, Platform::DateTimeKind::Utc};
    // The order of these members matters, as they are built from top to bottom: device needs temp,
    // file needs device, models needs world, and reader needs file and folder.
    TempFolder temp;
    Platform::Services::FakeDeviceInfo device = DeviceIn(temp);
    std::shared_ptr<Platform::Services::DataFolder> folder = std::make_shared<Platform::Services::DataFolder>(temp.Path());
    std::shared_ptr<StateReaderWriterUtils> file = std::make_shared<StateReaderWriterUtils>(device);
    LegacyTests::LegacyWorld world;
    std::shared_ptr<LegacyTests::WorldDatabase> models = std::make_shared<LegacyTests::WorldDatabase>(world);
    LocalPlayerPlayerStateReader reader{file, folder, std::make_shared<Platform::ManualClock>(now)};
};

TEST_F(LocalPlayerPlayerStateReaderTest, NoSaveIsANewGameAtTheClocksNowAndASaveIsReadBack) {
    {
        Platform::ScopedEngineLogCapture log;
        const PlayerStateData fresh = reader.GetPlayerState(models);
        EXPECT_TRUE(fresh.IsNew);
        EXPECT_TRUE(log.Contains("[STATE] No saved blob!"));
        ASSERT_TRUE(fresh.GameState && fresh.GameState->MainState);
        EXPECT_EQ(fresh.GameState->CurrentTime, now);
        // Its text is the state's own and reads back.
        EXPECT_EQ(LocalPlayerPlayerStateReader::ReadState(fresh.Json, models)->CurrentTime, now);
    }
    // A time well away from the clock's now, so that a state read from the save cannot be mistaken
    // for a new game.
    const auto played = world.Setup(Platform::DateTime(2025, 1, 2, 3, 4, 5, Platform::DateTimeKind::Utc));
    const std::string text = LocalPlayerPlayerStateReader::WriteState(*played);
    file->WriteState(text);
    const PlayerStateData saved = reader.GetPlayerState(models);
    EXPECT_FALSE(saved.IsNew);
    // The text comes back exactly as written, so encoding and decoding cancel out.
    EXPECT_EQ(saved.Json, text);
    EXPECT_EQ(saved.GameState->CurrentTime, played->CurrentTime);
    EXPECT_EQ(saved.Models, models);
}

TEST_F(LocalPlayerPlayerStateReaderTest, AnUnreadableSaveIsSetAsideAndCountsAsNone) {
    const std::string good = LocalPlayerPlayerStateReader::WriteState(*world.Setup());
    // Three kinds of damage: no JSON at all, a real save cut in half, and valid JSON that is a
    // list instead of an object.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "state"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"a list", "[1,2]"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [what, text] = cases[i];
        Platform::ScopedEngineLogCapture log;
        file->WriteState(text);
        const PlayerStateData data = reader.GetPlayerState(models);
        EXPECT_TRUE(data.IsNew) << what;
        EXPECT_TRUE(data.GameState && data.GameState->MainState) << what;
        EXPECT_TRUE(log.Contains("[STATE] The local save could not be read: ")) << what;
        // The player's save must not end up in the log, not even when it cannot be read.
        EXPECT_FALSE(log.Contains(text)) << what;
        // The bad file is moved out of the way, so the next start does not meet it again.
        EXPECT_FALSE(std::filesystem::exists(file->StatePath())) << what;
        std::string scrambled = text;
        // The cases share one folder, so the number counts up and earlier files are not
        // overwritten: the third case ends in ".unreadable.3". The file keeps its encoded content,
        // so the text is encoded here for the comparison.
        EXPECT_EQ(TempFolder::Read(file->StatePath().string() + ".unreadable." + std::to_string(i + 1)), file->Encode(scrambled)) << what;
    }
}

TEST_F(LocalPlayerPlayerStateReaderTest, ASaveOverTheCapIsNotReadIntoMemory) {
    // A sparse file: nothing is written or read.
    TempFolder::Put(file->StatePath(), "{");
    // One byte over the limit, so the size alone has to be enough to refuse it.
    std::filesystem::resize_file(file->StatePath(), PlayerState::State::MaxTextBytes + 1);
    Platform::ScopedEngineLogCapture log;
    EXPECT_TRUE(reader.GetPlayerState(models).IsNew);
    EXPECT_TRUE(log.Contains("[STATE] The local save could not be read: "));
}

TEST_F(LocalPlayerPlayerStateReaderTest, ReadBlobDecodesACompressedBlobAndRefusesWhatItCannotUse) {
    EXPECT_EQ(reader.ReadBlob(), std::nullopt);  // no file
    // An empty file counts as no blob, just like a missing one.
    folder->WriteText("state.data", "");
    EXPECT_EQ(reader.ReadBlob(), std::nullopt);

    // No blob is passed in here, while the import further down gets the one that was read.
    const Logic::Player::PlayerContext player(models, nullptr);
    const Logic::Player::SavedBlob exported = player.ExportBlob(player.Player(), true);
    // Writes the exported blob in the JSON form that ReadBlob expects, so the checks below cover
    // the whole way out and back.
    folder->WriteText("state.data", Protobuf::ProtoSerializer::Instance().SerializeAsJson(
                                        Protobuf::ProtoValue(Protobuf::ObjectPtr(std::make_shared<Logic::Player::SavedBlob>(exported))), nullptr));
    const auto blob = reader.ReadBlob();
    ASSERT_TRUE(blob);
    EXPECT_TRUE(blob->IsCompressed);
    EXPECT_EQ(blob->Data, exported.Data);
    EXPECT_EQ(blob->ModelVersion, "7");
    // The blob is the player it was made from.
    const Logic::Player::PlayerContext imported(models, &*blob);
    EXPECT_EQ(imported.Player()->GameState->CurrentTime, player.Player()->GameState->CurrentTime);

    // The first text breaks off, the second is complete JSON but a list. Neither yields a blob,
    // and both are logged.
    for (const std::string& damaged : {std::string("{\"Data\":"), std::string("[]")}) {
        Platform::ScopedEngineLogCapture log;
        folder->WriteText("state.data", damaged);
        EXPECT_EQ(reader.ReadBlob(), std::nullopt) << damaged;
        EXPECT_TRUE(log.Contains("[STATE] The saved blob could not be read: ")) << damaged;
    }
    // Over the cap: refused by its size (a sparse file: nothing is written or read).
    std::filesystem::resize_file(temp.Path() / "state.data", Protobuf::ProtoReader::MaxMessageBytes + 1);
    // A new capture, so the line checked below can only come from the oversized file.
    Platform::ScopedEngineLogCapture log;
    EXPECT_EQ(reader.ReadBlob(), std::nullopt);
    // 67108864 is ProtoReader's MaxMessageBytes written out, so changing that limit means changing
    // this text as well.
    EXPECT_TRUE(log.Contains("state.data is longer than 67108864 bytes"));
}

}  // namespace
}  // namespace StateLogic

/*
 * Builds player contexts with and without a saved blob and checks what they export, import and
 * refuse. The main path runs from a live player through a blob, plain or gzip, into a second
 * context, whose own export must give the same bytes. Comparing exports stands in for comparing
 * the two states field by field. After an import the links between objects are checked as well,
 * because equal bytes do not show that the profile and the missions point at the new state. The
 * tests share one world and one model database, set up by the fixture.
 */
#include "Logic/Player/PlayerContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Player/ContextSnapshot.h"
#include "Logic/Player/ExportContextException.h"
#include "Logic/Player/IGameFeatureCache.h"
#include "Logic/Player/JsonBlob.h"
#include "support/LegacyStateWorld.h"
#include "time/LocalTimeZone.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Logic::Player::PlayerContext;
using Logic::Player::SavedBlob;

struct PlayerContextTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    std::shared_ptr<LegacyTests::WorldDatabase> Models;

    // The world gets its mission before the database is built from it. World is also declared
    // before Models, so it is constructed first and destroyed last.
    PlayerContextTest() {
        World.AddMission(0, Logic::Models::Game::Ranks::MissionType::Own, &World.Gold, 5);
        Models = std::make_shared<LegacyTests::WorldDatabase>(World);
    }
    // A new game, loaded once so that its rank has missions.
    std::unique_ptr<PlayerContext> NewGame() const {
        auto context = std::make_unique<PlayerContext>(Models, nullptr);
        context->Player()->GameState->StateLoaded();
        return context;
    }
};

TEST_F(PlayerContextTest, AContextWithoutABlobHoldsANewGame) {
    // The context reads the real clock here, so the state's time can only be bounded by a reading
    // on each side, not compared with one value.
    const auto before = Platform::LocalTimeZone::Current().UtcNow();
    PlayerContext context(Models, nullptr);
    const auto after = Platform::LocalTimeZone::Current().UtcNow();
    const auto& state = *context.Player()->GameState;
    EXPECT_TRUE(state.GoldStorage && state.MainState && state.EventScheduler && state.BattlePass && state.TimeSkipStorage);
    EXPECT_GE(state.CurrentTime, before);
    EXPECT_LE(state.CurrentTime, after);
    EXPECT_EQ(context.Player()->Profile->GameState, &state);
    EXPECT_EQ(&context.Context(), &context);
}

TEST_F(PlayerContextTest, ExportedPlayersComeBackPlainAndCompressed) {
    auto original = NewGame();
    original->Player()->GameState->GoldStorage->IncreaseStoredItem(Logic::Game::BigDouble(3));
    const SavedBlob plain = original->ExportPlayer();
    ASSERT_TRUE(plain.Data);
    EXPECT_FALSE(plain.IsCompressed);
    EXPECT_EQ(plain.ModelVersion, "7");
    // A plain export is exactly the serialized player, with no header or wrapper around it.
    EXPECT_EQ(*plain.Data, Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ProtoValue(Protobuf::ObjectPtr(original->Player()))));
    for (bool compress : {false, true}) {
        const SavedBlob blob = original->ExportBlob(original->Player(), compress);
        if (compress) {
            // 0x1F 0x8B are the two bytes that open every gzip stream.
            EXPECT_EQ(Bytes(blob.Data->begin(), blob.Data->begin() + 2), (Bytes{0x1F, 0x8B}));
        }
        PlayerContext imported(Models, &blob);
        const auto& state = *imported.Player()->GameState;
        // The imported context always exports plain, whatever form it was read from, so both
        // passes compare with the same bytes.
        EXPECT_EQ(imported.ExportPlayer().Data, plain.Data) << "compressed " << compress;
        EXPECT_EQ(imported.Player()->Profile->GameState, &state);
        const auto& missions = *state.MainState->RankManager->Missions();
        ASSERT_EQ(missions.size(), 1u);
        // A mission holds its manager weakly, so the lock must yield the manager of this imported
        // state and not that of the original, which is still alive.
        EXPECT_EQ(missions[0]->Manager.lock(), state.MainState->RankManager) << "units attach to the imported state";
    }
}

TEST_F(PlayerContextTest, BlobsThatDoNotReadFailClearly) {
    auto original = NewGame();
    SavedBlob mislabelled = original->ExportBlob(original->Player(), true);
    // The data stays gzip but is now announced as plain, so it goes to the deserializer without
    // being inflated and fails there.
    mislabelled.IsCompressed = false;
    EXPECT_THROW(PlayerContext(Models, &mislabelled), Platform::Error);

    SavedBlob empty(Bytes{}, "7", false);
    try {
        PlayerContext context(Models, &empty);
        ADD_FAILURE() << "an empty blob read";
    } catch (const Platform::Error& e) {
        EXPECT_STREQ(e.what(), "Deserializing buffer length is 0.");
    }
    SavedBlob cut = original->ExportBlob(original->Player(), true);
    // A gzip stream ends in an eight-byte trailer, so dropping four bytes leaves the compressed
    // data whole and cuts only the stored length. That is still refused.
    cut.Data->resize(cut.Data->size() - 4);
    EXPECT_THROW(PlayerContext(Models, &cut), Platform::FormatError);
    // A player without a game state would be a blank state without worlds.
    auto stateless = std::make_shared<Logic::Player::PlayerState>();
    stateless->Profile = std::make_shared<Logic::Player::PlayerProfile>();
    // The payment count gives the profile something to write, so this blob is not rejected for
    // being empty and reaches the check for a game state.
    stateless->Profile->PaymentCount = 2;
    SavedBlob noState(Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ProtoValue(Protobuf::ObjectPtr(stateless))), "7", false);
    try {
        PlayerContext context(Models, &noState);
        ADD_FAILURE() << "a player without a game state read";
    } catch (const Platform::FormatError& e) {
        EXPECT_STREQ(e.what(), "The player blob holds no game state.");
    }
    // A profile that never paid writes no byte.
    EXPECT_THROW(original->ExportBlob(std::make_shared<Logic::Player::PlayerProfile>(), false), Logic::Player::ExportContextException);
}

TEST_F(PlayerContextTest, ASnapshotRevealsAFreshContextAndCountsDownToItsRevealTime) {
    auto original = NewGame();
    const Platform::DateTime reveal(2024, 3, 4, 12, 0, 0, Platform::DateTimeKind::Utc);
    const Logic::Player::ContextSnapshot snapshot({Models, original->ExportBlob(original->Player(), true)}, reveal);
    // The result is the reveal time minus the time passed in: 12:00 less 13:00 gives minus one
    // hour, so it turns negative once the reveal has passed.
    EXPECT_EQ(snapshot.GetElapsedTime(reveal + Platform::TimeSpan::FromHours(1)), -Platform::TimeSpan::FromHours(1));
    auto revealed = snapshot.RevealState();
    // Revealing builds a separate player from the blob, so it is a different object that exports
    // the same bytes.
    EXPECT_NE(revealed->Player(), original->Player());
    EXPECT_EQ(revealed->ExportPlayer().Data, original->ExportPlayer().Data);
}

}  // namespace

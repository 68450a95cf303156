/*
 * Checks that a new player comes with a game state and a profile tied to each other, how the
 * player announces itself while it is being read, and the text form of a saved blob. The
 * deserialization hooks are called by hand with a recording context, so no serialized data is
 * involved.
 */
#include "Logic/Player/PlayerState.h"
#include "Logic/Player/SavedBlob.h"
#include "Logic/StateConflict/SmallState.h"

#include <gtest/gtest.h>

#include <map>

#include "Logic/Game/Industries/GoldStorage.h"
#include "support/LegacyWorld.h"

namespace {

// Keeps the last value set under each key, which lets a test see both a registration and its
// withdrawal. Lookups do nothing and never call the setter.
struct RecordingContext final : Protobuf::IProtoContext {
    std::map<std::string, Protobuf::ObjectPtr> References;
    void GetReference(const Protobuf::TypeRow*, const std::string&, Setter) override {}
    void SetReference(const std::string& key, Protobuf::ObjectPtr value) override { References[key] = std::move(value); }
};

TEST(PlayerStateTest, ANewPlayerHoldsAStateAndAProfileBoundToIt) {
    LegacyTests::LegacyWorld world;
    auto player = std::make_shared<Logic::Player::PlayerState>(&world.Game);
    ASSERT_NE(player->GameState, nullptr);
    EXPECT_EQ(player->GameState->Config, &world.Game);
    EXPECT_EQ(player->Profile->GameState, player->GameState.get());
    EXPECT_FALSE(player->Profile->Payer());
    player->Setup(Platform::DateTime(2024, 1, 1));
    EXPECT_EQ(player->GameState->GoldStorage->Id(), 1);

    RecordingContext context;
    // The player is published under the key "PlayerState" only while reading lasts: the first hook
    // sets it and the second leaves null there.
    player->Deserialize(context);
    EXPECT_EQ(context.References["PlayerState"], player);
    player->Deserialized(context);
    EXPECT_EQ(context.References["PlayerState"], nullptr);
}

TEST(PlayerStateTest, SavedBlobText) {
    EXPECT_EQ(Logic::Player::SavedBlob(std::vector<std::uint8_t>(120), "7", false).ToString(),
              "Size: 120 bytesIsCompressed: False ModelVersion: 7");
    EXPECT_EQ(Logic::Player::SavedBlob().ToString(), "Size: 0 bytesIsCompressed: False ModelVersion: ");
}

}  // namespace

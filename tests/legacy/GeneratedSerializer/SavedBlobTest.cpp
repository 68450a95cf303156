/*
 * Checks the byte form of a saved blob and of two kinds of state, writing with Write and reading
 * with Read under a numeric type key. The blob tests start from one fixed byte string and then cut
 * it or raise a length in it. The state tests read through a context built over a legacy world,
 * whose Known entries are checked or filled by name.
 */
#include "Logic/Player/SavedBlob.h"

#include <gtest/gtest.h>

#include <string>

#include "GeneratedSerializer/StateFixture.h"
#include "Logic/Game/GameState.h"
#include "Logic/StateConflict/SmallState.h"
#include "errors/Error.h"

namespace {

using namespace StateTests;
using Logic::Player::SavedBlob;

// Field 1 (0A) holds the two data bytes, field 2 (10) the compressed flag as 1, and field 4 (22)
// the version "ab" behind its length of 2.
const Bytes Golden = {0x0A, 0x02, 0x01, 0x02, 0x10, 0x01, 0x22, 0x02, 0x61, 0x62};

TEST(SavedBlobTest, GoldenBytesBothWays) {
    EXPECT_EQ(Write(std::make_shared<SavedBlob>(Bytes{0x01, 0x02}, "ab", true)), Golden);
    auto blob = Read<SavedBlob>(Golden, 7, nullptr);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->Data, (Bytes{0x01, 0x02}));
    EXPECT_TRUE(blob->IsCompressed);
    EXPECT_EQ(blob->ModelVersion, "ab");
    // An empty array is written (0a 00) and comes back empty; a second field 1 replaces the first.
    EXPECT_EQ(Write(std::make_shared<SavedBlob>(Bytes{}, "", false)), (Bytes{0x0A, 0x00, 0x22, 0x00}));
    EXPECT_EQ(Read<SavedBlob>({0x0A, 0x01, 0x07, 0x0A, 0x00}, 7, nullptr)->Data, Bytes{});
}

// Every damaged form of the golden blob is a FormatError naming what went wrong.
TEST(SavedBlobTest, DamagedBlobsAreFormatErrors) {
    struct Case {
        std::string What;
        Bytes Input;
        std::string Message;
    };
    std::vector<Case> cases;
    for (std::size_t cut = 1; cut < Golden.size(); ++cut) {
        if (cut == 4 || cut == 6) continue;  // at a field's end: a shorter blob
        cases.push_back({"cut at " + std::to_string(cut), Bytes(Golden.begin(), Golden.begin() + static_cast<long>(cut)), "Invalid binary data"});
    }
    Bytes raised = Golden;
    // Byte 7 is the version's length: it now claims 5 bytes while only 61 and 62 follow.
    raised[7] = 0x05;
    cases.push_back({"the version's length raised", raised, "past the end of its block"});
    // The varint 80 80 80 80 08 is 8 shifted left by 28, or 2^31, one more than a signed 32-bit
    // length can hold.
    cases.push_back({"a data length of 2^31", {0x0A, 0x80, 0x80, 0x80, 0x80, 0x08, 0x01}, "past the end of its block"});
    for (const auto& c : cases) {
        try {
            Read<SavedBlob>(c.Input, 7, nullptr);
            ADD_FAILURE() << c.What << ": read";
        } catch (const Platform::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.What << ": " << e.what();
        }
    }
}

// A game state cut at every byte: a clear error or a shorter state, never a crash or a key left
// published.
TEST(SavedBlobTest, ACutGameStateLeavesNothingPublished) {
    LegacyTests::LegacyWorld world;
    const Bytes state = Write(world.Setup());
    for (std::size_t cut = 1; cut < state.size(); ++cut) {
        // Each cut gets its own context, so a state left behind by one cut cannot disturb the
        // check of another.
        auto context = WorldContext(world);
        try {
            Read<Logic::Game::GameState>(Bytes(state.begin(), state.begin() + static_cast<long>(cut)), 3, context.get());
        } catch (const Platform::FormatError&) {
        } catch (const Platform::InvalidCastError&) {
        }
        EXPECT_EQ(context->Known["GameState"], nullptr) << "cut at " << cut;
    }
}

TEST(SavedBlobTest, SmallStateRankConfigIsTheLastDelivery) {
    LegacyTests::LegacyWorld world;
    auto summary = std::make_shared<Logic::StateConflict::SmallState>();
    summary->RankConfig = &world.Ranks[1];
    const Bytes bytes = Write(summary);
    EXPECT_EQ(bytes, (Bytes{0x08, 0x00, 0x12, 0x05, 'R', 'a', 'n', 'k', '2'}));
    auto context = WorldContext(world);
    // This pointer has an empty owner, so it never deletes the world's rank. The bytes name Rank2,
    // and that must win over the Ranks[0] entry.
    context->Known["RankConfig"] = Protobuf::ObjectPtr(std::shared_ptr<void>(), &world.Ranks[0]);
    EXPECT_EQ(Read<Logic::StateConflict::SmallState>(bytes, 1001, context.get())->RankConfig, &world.Ranks[1]);
}

}  // namespace

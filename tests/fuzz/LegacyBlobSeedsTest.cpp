// The seeds of the LegacyBlob target are the shared legacy world's new game as a player blob,
// plain and gzip-compressed. The plain one must be what the fixture writes today, the compressed
// one must inflate to it, and both pass the target's check.
// BRINDLEMOOR_WRITE_LEGACY_BLOB_SEEDS=1 rewrites them from the fixture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "Logic/Player/PlayerState.h"
#include "Logic/Utilities/CompressionUtils.h"
#include "Protobuf/ProtoSerializer.h"
#include "support/LegacyStateWorld.h"

namespace {

const std::filesystem::path Corpus = std::filesystem::path(BRINDLEMOOR_FUZZ_REGRESSIONS) / ".." / "corpus" / "LegacyBlob";

std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(LegacyBlobSeedsTest, SeedsAreTheFixturesNewGameAndPassTheCheck) {
    LegacyTests::LegacyWorld world;
    auto player = std::make_shared<Logic::Player::PlayerState>(&world.Game);
    player->GameState = world.Setup();
    player->Profile = std::make_shared<Logic::Player::PlayerProfile>(player->GameState.get());
    const std::vector<std::uint8_t> plain = Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ObjectPtr(player));
    if (std::getenv("BRINDLEMOOR_WRITE_LEGACY_BLOB_SEEDS") != nullptr) {
        std::filesystem::create_directories(Corpus);
        const auto compressed = Logic::Utilities::CompressionUtils::Compress(plain);
        std::ofstream(Corpus / "new-game", std::ios::binary).write(reinterpret_cast<const char*>(plain.data()), static_cast<std::streamsize>(plain.size()));
        std::ofstream(Corpus / "new-game.gz", std::ios::binary)
            .write(reinterpret_cast<const char*>(compressed.data()), static_cast<std::streamsize>(compressed.size()));
    }
    const auto storedPlain = Read(Corpus / "new-game");
    const auto storedCompressed = Read(Corpus / "new-game.gz");
    EXPECT_EQ(storedPlain, plain);
    EXPECT_EQ(Logic::Utilities::CompressionUtils::Decompress(storedCompressed), plain);
    for (const auto* seed : {&storedPlain, &storedCompressed})
        EXPECT_NO_THROW(Fuzz::CheckLegacyBlob(std::string_view(reinterpret_cast<const char*>(seed->data()), seed->size())));
}

}  // namespace

// The seeds of the LegacyStateJson target are the shared legacy world's states in JSON: a new game
// and a played one. They must be what the fixture writes today, and pass the target's check.
// BRINDLEMOOR_WRITE_LEGACY_STATE_SEEDS=1 rewrites them from the fixture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "Protobuf/ProtoSerializer.h"
#include "support/LegacyStateWorld.h"

namespace {

const std::filesystem::path Corpus = std::filesystem::path(BRINDLEMOOR_FUZZ_REGRESSIONS) / ".." / "corpus" / "LegacyStateJson";

std::string Text(const std::shared_ptr<Logic::Game::GameState>& state) {
    return Protobuf::ProtoSerializer::Instance().SerializeAsJson(Protobuf::ProtoValue(Protobuf::ObjectPtr(state)), nullptr);
}

TEST(LegacyStateJsonSeedsTest, SeedsAreTheFixturesStatesAndPassTheCheck) {
    LegacyTests::LegacyWorld world;
    const std::vector<std::pair<std::string, std::string>> seeds = {{"new-game", Text(world.Setup())},
                                                                    {"played", Text(LegacyTests::PlayedState(world))}};
    const bool rewrite = std::getenv("BRINDLEMOOR_WRITE_LEGACY_STATE_SEEDS") != nullptr;
    for (const auto& [name, text] : seeds) {
        if (rewrite) {
            std::filesystem::create_directories(Corpus);
            std::ofstream(Corpus / name, std::ios::binary) << text;
        }
        std::ifstream file(Corpus / name, std::ios::binary);
        const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(stored, text) << name;
        EXPECT_NO_THROW(Fuzz::CheckLegacyStateJson(text)) << name;
    }
}

}  // namespace

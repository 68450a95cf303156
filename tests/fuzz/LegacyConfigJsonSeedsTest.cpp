// The seeds of the LegacyConfigJson target are the JSON texts of the tests' small config package:
// the package record itself and one model of every kind. They must be what the fixture writes
// today, and pass the target's check. BRINDLEMOOR_WRITE_LEGACY_CONFIG_JSON_SEEDS=1 rewrites them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "support/ConfigPackage.h"

namespace {

const std::filesystem::path Corpus = std::filesystem::path(BRINDLEMOOR_FUZZ_REGRESSIONS) / ".." / "corpus" / "LegacyConfigJson";

TEST(LegacyConfigJsonSeedsTest, SeedsAreTheFixturesTextsAndPassTheCheck) {
    const LegacyTests::ConfigPackage config;
    std::vector<std::pair<std::string, std::string>> seeds = {{"small-package", LegacyTests::JsonOf(Protobuf::ObjectPtr(config.Record()))}};
    for (const auto& model : config.Models) seeds.emplace_back("model-" + *model->Name, LegacyTests::JsonOf(Protobuf::ObjectPtr(model)));
    const bool rewrite = std::getenv("BRINDLEMOOR_WRITE_LEGACY_CONFIG_JSON_SEEDS") != nullptr;
    for (const auto& [name, text] : seeds) {
        if (rewrite) {
            std::filesystem::create_directories(Corpus);
            std::ofstream(Corpus / name, std::ios::binary) << text;
        }
        std::ifstream file(Corpus / name, std::ios::binary);
        const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(stored, text) << name;
        EXPECT_NO_THROW(Fuzz::CheckLegacyConfigJson(text)) << name;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TypedEntities/Features.h"
#include "errors/Error.h"

namespace NewLogic::TypedEntities {
namespace {

TEST(FeaturesTest, FlagValuesAndSetOperations) {
    EXPECT_EQ(static_cast<std::int64_t>(Features::Amount), 512);
    EXPECT_EQ(static_cast<std::int64_t>(Features::Mana), 65536);

    Features unlocked = Features::Missions | Features::Store;
    unlocked |= Features::Mana;
    EXPECT_EQ(static_cast<std::int64_t>(unlocked), 1 + 8 + 65536);
    EXPECT_NE(unlocked & (Features::Store | Features::Boost), Features::None);
    EXPECT_EQ(unlocked & Features::Boost, Features::None);
    unlocked &= ~Features::Missions;
    EXPECT_EQ(unlocked, Features::Store | Features::Mana);
    unlocked ^= Features::Store;
    EXPECT_EQ(unlocked, Features::Mana);
}

TEST(FeaturesTest, JsonIsTheSumOfTheFlags) {
    EXPECT_EQ(nlohmann::json(Features::Trades | Features::BattlePass).dump(), "66");
    EXPECT_EQ(nlohmann::ordered_json::parse("66").get<Features>(), Features::Trades | Features::BattlePass);
    // Bits without a name survive a round trip.
    EXPECT_EQ(static_cast<std::int64_t>(nlohmann::json::parse("1024").get<Features>()), 1024);
}

TEST(FeaturesTest, ReadsFlagNames) {
    EXPECT_EQ(nlohmann::json("Missions, Trades").get<Features>(), Features::Missions | Features::Trades);
    EXPECT_EQ(nlohmann::json("battlepass").get<Features>(), Features::BattlePass);
    EXPECT_EQ(nlohmann::json("None").get<Features>(), Features::None);
    EXPECT_THROW(nlohmann::json("Missions, Flying").get<Features>(), Platform::FormatError);
    EXPECT_THROW(nlohmann::json("").get<Features>(), Platform::FormatError);
    for (const char* text : {"null", "1.5", "true", "[]", "{}"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<Features>(), Platform::FormatError) << text;
    }
}

}  // namespace
}  // namespace NewLogic::TypedEntities

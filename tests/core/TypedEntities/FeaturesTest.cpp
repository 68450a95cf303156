/*
 * Checks a set of feature flags: the bitwise operators, the JSON form as the sum of the flags, and
 * reading from comma-separated names. The flags go through nlohmann's own conversions first, and
 * then through the field-list reader and writer of Platform::Json as a member of a small struct.
 * Both paths have to accept the same forms and write the number.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TypedEntities/Features.h"
#include "errors/Error.h"
#include "json/Json.h"

namespace NewLogic::TypedEntities {
namespace {

// A saved record holding a flag set, as the common state does.
struct Unlocked {
    Features Active = Features::None;
};

}  // namespace
}  // namespace NewLogic::TypedEntities

// Ties the JSON name to the member for the reader and the writer. It stands at global scope
// because a template cannot be specialized from inside an unrelated namespace, and ahead of the
// tests because a specialization must be declared before its first use.
template <>
struct Platform::Json::Fields<NewLogic::TypedEntities::Unlocked> {
    static constexpr auto List = std::make_tuple(Field("Active", &NewLogic::TypedEntities::Unlocked::Active));
};

namespace NewLogic::TypedEntities {
namespace {

TEST(FeaturesTest, FlagValuesAndSetOperations) {
    EXPECT_EQ(static_cast<std::int64_t>(Features::Amount), 512);
    EXPECT_EQ(static_cast<std::int64_t>(Features::Mana), 65536);

    Features unlocked = Features::Missions | Features::Store;
    unlocked |= Features::Mana;
    EXPECT_EQ(static_cast<std::int64_t>(unlocked), 1 + 8 + 65536);
    // A mask of two flags asks whether at least one is set: Boost is absent, but Store makes the
    // result non-zero.
    EXPECT_NE(unlocked & (Features::Store | Features::Boost), Features::None);
    EXPECT_EQ(unlocked & Features::Boost, Features::None);
    // Clearing Missions leaves 8 + 65536. The XOR below then turns Store off because it was on,
    // leaving 65536.
    unlocked &= ~Features::Missions;
    EXPECT_EQ(unlocked, Features::Store | Features::Mana);
    unlocked ^= Features::Store;
    EXPECT_EQ(unlocked, Features::Mana);
}

TEST(FeaturesTest, JsonIsTheSumOfTheFlags) {
    // Trades is 2 and BattlePass is 64, hence 66.
    EXPECT_EQ(nlohmann::json(Features::Trades | Features::BattlePass).dump(), "66");
    EXPECT_EQ(nlohmann::ordered_json::parse("66").get<Features>(), Features::Trades | Features::BattlePass);
    // Bits without a name survive a round trip.
    EXPECT_EQ(static_cast<std::int64_t>(nlohmann::json::parse("1024").get<Features>()), 1024);
}

TEST(FeaturesTest, ReadsFlagNames) {
    EXPECT_EQ(nlohmann::json("Missions, Trades").get<Features>(), Features::Missions | Features::Trades);
    EXPECT_EQ(nlohmann::json("battlepass").get<Features>(), Features::BattlePass);
    EXPECT_EQ(nlohmann::json("None").get<Features>(), Features::None);
    // One unknown name spoils the entire list, and empty text is not taken as None, which has to
    // be spelled out.
    EXPECT_THROW(nlohmann::json("Missions, Flying").get<Features>(), Platform::FormatError);
    EXPECT_THROW(nlohmann::json("").get<Features>(), Platform::FormatError);
    for (const char* text : {"null", "1.5", "true", "[]", "{}"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<Features>(), Platform::FormatError) << text;
    }
}

// The save's field-list reader takes the flag names as well as the number; writing keeps the number.
TEST(FeaturesTest, FieldListsReadNumbersAndNamesAndWriteNumbers) {
    // Each case is read and written back, and the number comes out whichever form went in.
    // "missions,Mana" shows that letter case and the space after the comma do not matter: 1 +
    // 65536 = 65537.
    const struct {
        const char* json;
        std::int64_t flags;
    } cases[] = {
        {R"({"Active":3})", 3},
        {R"({"Active":"Missions, Trades"})", 3},
        {R"({"Active":"BattlePass"})", 64},
        {R"({"Active":"missions,Mana"})", 65537},
        {R"({"Active":"None"})", 0},
        {R"({"Active":1024})", 1024},
    };
    for (const auto& c : cases) {
        const auto read = Platform::Json::Read<Unlocked>(Platform::Json::Parse(c.json));
        EXPECT_EQ(static_cast<std::int64_t>(read.Active), c.flags) << c.json;
        EXPECT_EQ(Platform::Json::Write(read).dump(), R"({"Active":)" + std::to_string(c.flags) + "}") << c.json;
    }
    for (const char* json : {R"({"Active":"Missions, Flying"})", R"({"Active":null})", R"({"Active":1.5})"}) {
        try {
            Platform::Json::Read<Unlocked>(Platform::Json::Parse(json));
            // Records the failure but goes on with the next text, where FAIL() would leave the
            // test.
            ADD_FAILURE() << json << " was read";
        } catch (const Platform::FormatError& error) {
            // With a start position of 0, rfind can match only at the beginning, so this is a
            // prefix check: the error has to open with the field's name.
            EXPECT_EQ(std::string(error.what()).rfind("Active: ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace NewLogic::TypedEntities

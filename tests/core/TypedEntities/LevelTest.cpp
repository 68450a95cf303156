/*
 * Checks a level number held as an int: arithmetic, ordering, hashing and JSON. Results outside
 * the int range throw Platform::OverflowError instead of wrapping. Reading is lenient, as null
 * becomes 0, fractions are rounded and integer text is parsed, but it separates a number that does
 * not fit from input that is no number.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "TypedEntities/Level.h"
#include "errors/Error.h"

namespace TypedEntities {
namespace {

TEST(LevelTest, ArithmeticAndValidity) {
    EXPECT_EQ(Level(3).Next(), Level(4));
    // Levels count from 1 and indexes from 0.
    EXPECT_EQ(Level(3).AsIndex(), 2);
    // -5 is as invalid as the named Invalid value, which is -1, while zero is valid.
    EXPECT_TRUE(Level(-5).IsInvalid());
    EXPECT_TRUE(Level::Invalid().IsInvalid());
    EXPECT_FALSE(Level::Zero().IsInvalid());
    EXPECT_EQ(Level(5) + Level(2), Level(7));
    EXPECT_EQ(Level(5) - Level(7), Level(-2));
    EXPECT_LT(Level::One(), Level(2));
    EXPECT_GE(Level(2), Level(2));
    EXPECT_EQ(Level(42).ToString(), "42");
    EXPECT_EQ(Level(-1).ToString(), "-1");
    EXPECT_EQ(Level().Value(), 0);
    EXPECT_EQ(std::unordered_set<Level>({Level(1), Level(1), Level(2)}).size(), 2u);
}

TEST(LevelTest, ArithmeticOutsideTheIntRangeIsAnOverflow) {
    const Level top(std::numeric_limits<int>::max());
    const Level bottom(std::numeric_limits<int>::min());
    EXPECT_THROW(top.Next(), Platform::OverflowError);
    // AsIndex() subtracts one, which the smallest int cannot take.
    EXPECT_THROW(bottom.AsIndex(), Platform::OverflowError);
    EXPECT_THROW(top + Level::One(), Platform::OverflowError);
    EXPECT_THROW(bottom - Level::One(), Platform::OverflowError);
}

TEST(LevelTest, WritesAJsonInteger) {
    EXPECT_EQ(nlohmann::json(Level(7)).dump(), "7");
    EXPECT_EQ(nlohmann::ordered_json(Level::Invalid()).dump(), "-1");
}

TEST(LevelTest, ReadsJson) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 2147483647.4
    // lies above the int maximum but is accepted, so the range applies to the rounded value.
    const struct {
        const char* json;
        int expected;
    } cases[] = {
        {"7", 7},           {"-1", -1},         {"null", 0},          {"2.5", 2},
        {"3.5", 4},         {"-2.5", -2},       {"2.4999", 2},        {"2.6", 3},
        {"\"12\"", 12},     {"\" -3 \"", -3},   {"\"+8\"", 8},        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},            {"2147483647.4", 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nlohmann::json::parse(c.json).get<Level>(), Level(c.expected)) << c.json;
    }
}

TEST(LevelTest, ReadErrors) {
    // 2147483647.5 rounds to the even 2147483648, one too many. 18446744073709551615 has all 64
    // bits set and must not pass as -1.
    for (const char* json : {"2147483648", "-2147483649", "18446744073709551615", "2147483647.5", "1e300",
                             "\"99999999999\""}) {
        EXPECT_THROW(nlohmann::json::parse(json).get<Level>(), Platform::OverflowError) << json;
    }
    // Text is held to a stricter rule than numbers: 1.5 is rounded, but "1.5" is refused.
    for (const char* json : {"\"1.5\"", "\"abc\"", "\"\"", "\"1 2\"", "true", "[1]", "{}"}) {
        EXPECT_THROW(nlohmann::json::parse(json).get<Level>(), Platform::FormatError) << json;
    }
}

}  // namespace
}  // namespace TypedEntities

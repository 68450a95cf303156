/*
 * Runs one set of checks against both integer id types: equality, hashing, text and a JSON form
 * that is a bare integer. Reading is strict, with no conversion from text, null or fractions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "TypedEntities/BattlePassMissionId.h"
#include "TypedEntities/BattlePassRewardId.h"
#include "errors/Error.h"

namespace TypedEntities {
namespace {

template <typename Id>
class Int64IdTest : public ::testing::Test {};

using AllInt64Ids = ::testing::Types<BattlePassMissionId, BattlePassRewardId>;
// A further id type joins these tests by being added to the list above; it then arrives as
// TypeParam.
TYPED_TEST_SUITE(Int64IdTest, AllInt64Ids);

TYPED_TEST(Int64IdTest, ValueEqualityHashAndText) {
    EXPECT_EQ(TypeParam(12), TypeParam(12));
    EXPECT_NE(TypeParam(12), TypeParam(13));
    EXPECT_EQ(TypeParam().Value(), 0);
    EXPECT_EQ(TypeParam(-7).ToString(), "-7");
    // The repeated 1 collapses only if equal ids also hash alike.
    std::unordered_set<TypeParam> set{TypeParam(1), TypeParam(1), TypeParam(2)};
    EXPECT_EQ(set.size(), 2u);
}

TYPED_TEST(Int64IdTest, JsonIsABareInteger) {
    const auto maxValue = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(nlohmann::json(TypeParam(12)).dump(), "12");
    EXPECT_EQ(nlohmann::json::parse("12").get<TypeParam>(), TypeParam(12));
    EXPECT_EQ(nlohmann::ordered_json::parse("-3").get<TypeParam>(), TypeParam(-3));
    EXPECT_EQ(nlohmann::json(TypeParam(maxValue)).get<TypeParam>(), TypeParam(maxValue));
}

TYPED_TEST(Int64IdTest, AnythingButAnIntegerFailsToRead) {
    // The last text is 2^63, one above the int64_t maximum, and must be refused rather than wrap
    // to a negative id.
    for (const char* text : {"\"12\"", "null", "12.0", "true", "[12]", "{}", "9223372036854775808"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<TypeParam>(), Platform::FormatError) << text;
    }
}

}  // namespace
}  // namespace TypedEntities

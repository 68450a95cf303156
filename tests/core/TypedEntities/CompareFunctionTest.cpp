/*
 * Checks that two enums are written to JSON as their number and are read from either the number or
 * the name. Other input has to throw Platform::FormatError.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TypedEntities/CompareFunction.h"
#include "TypedEntities/SegmentTrigger.h"
#include "errors/Error.h"

namespace TypedEntities {
namespace {

TEST(CompareFunctionTest, JsonByNumberOrName) {
    EXPECT_EQ(nlohmann::json(CompareFunction::LEqual).dump(), "4");
    EXPECT_EQ(nlohmann::json::parse("1").get<CompareFunction>(), CompareFunction::Greater);
    EXPECT_EQ(nlohmann::json("GEqual").get<CompareFunction>(), CompareFunction::GEqual);
    EXPECT_EQ(nlohmann::json("less").get<CompareFunction>(), CompareFunction::Less);
    // 5 and -1 are integers that match no value. 2.0 is refused although it is whole, because it
    // is a floating-point token.
    for (const char* text : {"5", "-1", "\"Above\"", "null", "2.0", "{}"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<CompareFunction>(), Platform::FormatError) << text;
    }
}

TEST(SegmentTriggerTest, JsonByNumberOrName) {
    EXPECT_EQ(nlohmann::json(SegmentTrigger::TotalRecentSpent).dump(), "2");
    EXPECT_EQ(nlohmann::json::parse("1").get<SegmentTrigger>(), SegmentTrigger::TotalSpent);
    EXPECT_EQ(nlohmann::json("Rank").get<SegmentTrigger>(), SegmentTrigger::Rank);
    try {
        // Has to throw, otherwise FAIL() is reached. The message must name both the number and the
        // enum.
        nlohmann::json::parse("3").get<SegmentTrigger>();
        FAIL();
    } catch (const Platform::FormatError& error) {
        EXPECT_EQ(error.Message(), "3 is not a value of SegmentTrigger");
    }
}

}  // namespace
}  // namespace TypedEntities

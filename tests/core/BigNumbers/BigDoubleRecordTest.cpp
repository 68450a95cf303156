#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BigNumbers/BigDouble.h"
#include "errors/Error.h"
#include "json/Json.h"

namespace {

using Scritps::Utils::MathUtils::BigDouble;

struct Purse {
    BigDouble Gold = BigDouble(5.0);
    std::map<std::string, BigDouble> Resources;
    std::map<BigDouble, int> Thresholds;
};

}  // namespace

template <>
struct Platform::Json::Fields<Purse> {
    static constexpr auto List = std::make_tuple(Field("Gold", &Purse::Gold), Field("Resources", &Purse::Resources),
                                                 Field("Thresholds", &Purse::Thresholds));
};

namespace Scritps::Utils::MathUtils {
namespace {

TEST(BigDoubleTest, AmountsInRecordsThroughTheJsonFields) {
    const Purse purse = Platform::Json::Read<Purse>(Platform::Json::Parse(
        R"({"gold": null, "Resources": {"wood": "1.5E+25", "stone": 12}, "Thresholds": {"1E+3": 1, "2.5": 2}})"));
    EXPECT_TRUE(purse.Gold == BigDouble::Zero);
    EXPECT_EQ(purse.Resources.at("wood").ToString(), "1.5E+25");
    EXPECT_EQ(purse.Resources.at("stone").ToString(), "12");
    ASSERT_EQ(purse.Thresholds.size(), 2u);
    EXPECT_EQ(purse.Thresholds.begin()->first.ToString(), "2.5");  // ordered by value, not by text

    EXPECT_EQ(Platform::Json::Write(purse).dump(),
              R"({"Gold":"0","Resources":{"stone":"12","wood":"1.5E+25"},"Thresholds":{"2.5":2,"1000":1}})");
    EXPECT_THROW(Platform::Json::Read<Purse>(Platform::Json::Parse(R"({"Gold": "lots"})")), Platform::FormatError);
    EXPECT_THROW(Platform::Json::Read<Purse>(Platform::Json::Parse(R"({"Gold": [1]})")), Platform::FormatError);
    EXPECT_THROW(Platform::Json::Read<Purse>(Platform::Json::Parse(R"({"Thresholds": {"x": 1}})")), Platform::FormatError);
}

}  // namespace
}  // namespace Scritps::Utils::MathUtils

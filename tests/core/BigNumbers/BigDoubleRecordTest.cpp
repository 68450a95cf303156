/*
 * Checks how BigDouble amounts travel through the JSON field machinery when they are record
 * members, map values and map keys. Purse lists its members once in Fields, and both reading and
 * the two ways of writing work from that list. The tests read a document into a Purse, write it
 * back, and compare the text produced by Write with that of WriteText.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "log/Log.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;

struct Purse {
    BigDouble Gold = BigDouble(5.0);
    std::map<std::string, BigDouble> Resources;
    std::map<BigDouble, int> Thresholds;
};

}  // namespace

// The specialization names Purse's members by pointer, so it has to follow the complete struct and
// come before the first Read or Write of a Purse.
template <>
struct Platform::Json::Fields<Purse> {
    static constexpr auto List = std::make_tuple(Field("Gold", &Purse::Gold), Field("Resources", &Purse::Resources),
                                                 Field("Thresholds", &Purse::Thresholds));
};

namespace Scripts::Utils::MathUtils {
namespace {

TEST(BigDoubleTest, AmountsInRecordsThroughTheJsonFields) {
    // The key "gold" fills Gold in spite of its case, and the explicit null replaces the default
    // of 5 with zero instead of leaving it. Amounts may be strings or plain numbers, as "stone"
    // shows.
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

TEST(BigDoubleTest, TheWriterWritesTheStringOfTheAmountsOwnJson) {
    // The writer writes an amount from its text in a buffer: the same string its to_json gives, in a
    // document and in text, long texts, infinities and the "0" of a NaN (with its error) included.
    const Platform::ScopedLogCapture log;
    const BigDouble amounts[] = {BigDouble(1.23456789012345, 6), BigDouble(-9.87654321098765, 300), BigDouble(2.5, -7), BigDouble::Zero,
                                 BigDouble::PositiveInfinity,    BigDouble::NegativeInfinity,        BigDouble::NaN};
    for (const BigDouble amount : amounts) {
        Purse purse;
        purse.Gold = amount;
        purse.Resources["wood"] = amount;
        const std::string text = Platform::Json::Document(amount).dump();
        std::string expected = R"({"Gold":)";
        expected += text;
        expected += R"(,"Resources":{"wood":)";
        expected += text;
        expected += R"(},"Thresholds":{}})";
        EXPECT_EQ(Platform::Json::WriteText(purse), expected);
        EXPECT_EQ(Platform::Json::Write(purse).dump(), expected);
    }
    // Only the NaN amount logs: once for the document of its own, twice in WriteText and twice in
    // Write, for Gold and for "wood", which makes five lines.
    EXPECT_EQ(log.Lines(), (std::vector<Platform::LogLine>(5, {Platform::LogLevel::Error, "A NaN amount was saved as 0."})));
}

}  // namespace
}  // namespace Scripts::Utils::MathUtils

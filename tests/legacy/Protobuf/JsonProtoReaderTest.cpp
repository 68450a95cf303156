/*
 * Checks how single JSON values turn into typed values, how date text is parsed, and how the token
 * reader walks a document. Convert does the shared work for the value table: it parses a text,
 * steps onto its first token, runs one read function and folds the value or the kind of error into
 * a Result. The small read functions adapt the reader's methods to that one signature, so a row
 * needs just a text, a function and an expected Result. The date and token tests call their
 * classes directly.
 */
#include "Protobuf/JsonProtoReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "errors/Error.h"
#include "json/Parse.h"

namespace {

using namespace Protobuf;
using Platform::Json::Document;

// What one conversion gives: a value of the reader's type, or the error's type.
enum class Fails { Format, Overflow };
// Stands for a null string, which keeps it distinct from an empty one. The variant comparison in
// the table needs this operator.
struct Null {
    bool operator==(const Null&) const = default;
};
using Result = std::variant<std::int64_t, std::uint64_t, double, bool, std::string, Null, std::vector<std::uint8_t>, Fails>;

// Reads the JSON value `json` with `read`.
Result Convert(const std::string& json, const std::function<Result(const JsonProtoReader&)>& read) {
    // Parsing happens outside the try, so a row whose text is not JSON escapes as an exception and
    // fails the test instead of passing as Fails::Format.
    const Document document = Platform::Json::Parse(json);
    JsonTokenReader tokens(document);
    // The token reader starts before the first token, and the conversions work on the token it
    // stands on, so one Read has to come first.
    tokens.Read();
    const JsonProtoReader reader(tokens, nullptr);
    try {
        return read(reader);
    } catch (const Platform::OverflowError&) {
        return Fails::Overflow;
    } catch (const Platform::FormatError&) {
        return Fails::Format;
    }
}

// Widened to int64, as the enum value is below, so the signed results share one alternative.
// Variants are equal only if they hold the same alternative, so an expected value must be written
// with exactly that type.
Result Int32(const JsonProtoReader& r) { return std::int64_t{r.ReadInt32()}; }
Result Int64(const JsonProtoReader& r) { return r.ReadInt64(); }
Result UInt64(const JsonProtoReader& r) { return r.ReadUInt64(); }
Result Double(const JsonProtoReader& r) { return r.ReadDouble(); }
Result Boolean(const JsonProtoReader& r) { return r.ReadBoolean(); }
Result String(const JsonProtoReader& r) {
    const auto text = r.ReadString();
    return text ? Result(*text) : Result(Null{});
}
Result Bytes(const JsonProtoReader& r) { return r.ReadBytes(); }
Result Enum(const JsonProtoReader& r) {
    const EnumName names[] = {{"First", 1}, {"Second", 2}};
    return std::int64_t{r.ReadEnum(names)};
}

TEST(JsonProtoReaderTest, ValueConversions) {
    struct Case {
        std::string Json;
        Result (*Read)(const JsonProtoReader&);
        Result Expected;
    };
    // Bare fractions round to the nearest integer, ties to even: 2.5 gives 2 and 3.5 gives 4,
    // while the quoted "2.5" is a format error. Quoting also changes the error for a negative
    // UInt64: -1 overflows, "-1" is malformed. Null depends on the target: 0 for the numbers
    // shown, a null string for String, refused for Boolean and Bytes. Enum names match by exact
    // case, and a quoted number passes even if no name has it, but a bare number does not.
    const Case cases[] = {
        {R"("-5")", Int64, std::int64_t{-5}},
        {"-5", Int64, std::int64_t{-5}},
        {R"(" +12 ")", Int64, std::int64_t{12}},
        {"null", Int64, std::int64_t{0}},
        {"9223372036854775808", Int64, Fails::Overflow},
        {"2.5", Int32, std::int64_t{2}},
        {"3.5", Int32, std::int64_t{4}},
        {"-2.5", Int32, std::int64_t{-2}},
        {R"("7")", Int32, std::int64_t{7}},
        {R"("2.5")", Int32, Fails::Format},
        {"true", Int32, std::int64_t{1}},
        {"2147483648", Int32, Fails::Overflow},
        {"1e300", Int32, Fails::Overflow},
        {R"("99999999999")", Int32, Fails::Overflow},
        {"[1]", Int32, Fails::Format},
        {R"("18446744073709551615")", UInt64, std::uint64_t{18446744073709551615ULL}},
        {"18446744073709551615", UInt64, std::uint64_t{18446744073709551615ULL}},
        {"-1", UInt64, Fails::Overflow},
        {R"("18446744073709551616")", UInt64, Fails::Overflow},
        {R"("-1")", UInt64, Fails::Format},
        {"2", Double, 2.0},
        {R"("1,000.5")", Double, 1000.5},
        {R"("-Infinity")", Double, -std::numeric_limits<double>::infinity()},
        {"null", Double, 0.0},
        {R"("x")", Double, Fails::Format},
        {R"(" TRUE ")", Boolean, true},
        {R"("False")", Boolean, false},
        {"true", Boolean, true},
        {R"("yes")", Boolean, Fails::Format},
        {"1", Boolean, Fails::Format},
        {"null", Boolean, Fails::Format},
        {R"("a")", String, std::string("a")},
        {"null", String, Null{}},
        {"5", String, Fails::Format},
        {"false", String, Fails::Format},
        {R"("")", Bytes, std::vector<std::uint8_t>{}},
        {R"("AQI=")", Bytes, std::vector<std::uint8_t>{1, 2}},
        {R"("AQI")", Bytes, Fails::Format},
        {"null", Bytes, Fails::Format},
        {R"("Second")", Enum, std::int64_t{2}},
        {R"("7")", Enum, std::int64_t{7}},
        {R"("second")", Enum, Fails::Format},
        {"2", Enum, Fails::Format},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert(c.Json, c.Read), c.Expected) << c.Json;
    // NaN compares unequal to itself.
    EXPECT_TRUE(std::isnan(std::get<double>(Convert(R"("NaN")", Double))));
}

TEST(JsonProtoReaderTest, DatesHaveExactlyOnePatternAndNoZone) {
    // The day comes before the month: 05:03 is the 5th of March.
    const auto date = JsonProtoReader::ParseDate("05:03:2019 14:07:09");
    ASSERT_TRUE(date);
    EXPECT_EQ(*date, Platform::DateTime(2019, 3, 5, 14, 7, 9));
    EXPECT_EQ(date->Kind(), Platform::DateTimeKind::Unspecified);
    // Each text breaks one rule: field width, missing seconds, separator, a 29 February outside a
    // leap year, hour 24, year 0, the T divider, a leading space, and a digit that is not ASCII.
    for (const char* bad : {"5:03:2019 14:07:09", "05:03:2019 14:07", "05/03/2019 14:07:09", "29:02:2019 00:00:00", "05:03:2019 24:00:00",
                            "05:03:0000 00:00:00", "05:03:2019T14:07:09", " 05:03:2019 14:07:09", "٠5:03:2019 14:07:09"}) {
        EXPECT_FALSE(JsonProtoReader::ParseDate(bad)) << bad;
    }
    EXPECT_TRUE(JsonProtoReader::ParseDate("29:02:2020 23:59:59"));
}

// The token walk gives the text's order; skipping an object or array passes over all it holds.
TEST(JsonProtoReaderTest, TokenReaderWalksAndSkipsInTextOrder) {
    const Document document = Platform::Json::Parse(R"({"b":[1,{"x":[[]]}],"a":null,"c":"t"})");
    JsonTokenReader tokens(document);
    std::vector<std::string> seen;
    while (tokens.Read()) {
        seen.emplace_back(JsonTokenName(tokens.Token()));
        if (tokens.Token() == JsonToken::PropertyName) seen.back() += ":" + tokens.PropertyName();
    }
    // The properties come out as b, a, c, the order of the text, and not sorted by name.
    EXPECT_EQ(seen, (std::vector<std::string>{"StartObject", "PropertyName:b", "StartArray", "Integer", "StartObject", "PropertyName:x",
                                              "StartArray", "StartArray", "EndArray", "EndArray", "EndObject", "EndArray", "PropertyName:a",
                                              "Null", "PropertyName:c", "String", "EndObject"}));

    JsonTokenReader skipping(document);
    skipping.Read();
    skipping.Read();
    skipping.Read();  // on the array of "b"
    // Skipping from the start of the array passes its matching end and lands on the next property
    // name. A loop that called Read again after SkipValue would step past "a".
    ASSERT_TRUE(skipping.SkipValue());
    EXPECT_EQ(skipping.PropertyName(), "a");
}

}  // namespace

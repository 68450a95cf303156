/*
 * Pins down a duration kept as a double count of seconds: cutting to whole units, arithmetic, text
 * parsing and JSON in both directions. Parse turns text into seconds. The JSON tests build on it,
 * since a JSON string other than the two infinity texts follows the duration rules, while a JSON
 * number is taken as seconds directly. Null is handled apart from both and means that there is no
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "TypedEntities/TimeStamp.h"
#include "errors/Error.h"
#include "log/Log.h"

namespace TypedEntities {
namespace {

TEST(TimeStampTest, TotalsAreTruncatedAndSaturate) {
    const TimeStamp ninety(90);
    EXPECT_EQ(ninety.Minutes(), 1);
    EXPECT_EQ(ninety.Seconds(), 90);
    EXPECT_EQ(ninety.TotalSeconds(), 90.0);
    // The cut goes toward zero: -90.5 seconds is about -1.51 minutes and gives -1, where rounding
    // down would give -2.
    EXPECT_EQ(TimeStamp(-90.5).Minutes(), -1);
    EXPECT_EQ(TimeStamp(-90.5).Seconds(), -90);
    // The constants ending in Ms are in seconds, the unit the constructor takes, so 2.5 * DayMs is
    // two and a half days.
    EXPECT_EQ(TimeStamp(2.5 * TimeStamp::DayMs).Days(), 2);
    // Hours is the whole duration in hours, not a clock part, so it can pass 23.
    EXPECT_EQ(TimeStamp(59.9 * TimeStamp::HourMs).Hours(), 59);

    // Casting a double outside the int range is undefined in C++, so the limits are returned
    // instead, and NaN gives 0.
    EXPECT_EQ(TimeStamp(1e300).Seconds(), std::numeric_limits<int>::max());
    EXPECT_EQ(TimeStamp(-1e300).Days(), std::numeric_limits<int>::min());
    EXPECT_EQ(TimeStamp(std::numeric_limits<double>::quiet_NaN()).Hours(), 0);
}

TEST(TimeStampTest, InvalidAndConstants) {
    // Exactly -1 is the error value; other negative times, such as -2, are ordinary durations.
    EXPECT_TRUE(TimeStamp(-1).IsError());
    EXPECT_EQ(TimeStamp(-1), TimeStamp::Invalid());
    EXPECT_FALSE(TimeStamp(-2).IsError());
    EXPECT_EQ(TimeStamp::Week(), TimeStamp::Day() * 7);
    EXPECT_EQ(TimeStamp::Hour().Value(), 3600.0);
    EXPECT_EQ(TimeStamp::Minute(), TimeStamp(TimeStamp::MinuteMs));
}

TEST(TimeStampTest, Arithmetic) {
    EXPECT_EQ(TimeStamp(10) + TimeStamp(5), TimeStamp(15));
    EXPECT_EQ(TimeStamp(10) - TimeStamp(15), TimeStamp(-5));
    EXPECT_EQ(TimeStamp(10) * 3, TimeStamp(30));
    EXPECT_EQ(2.5 * TimeStamp(10), TimeStamp(25));
    EXPECT_EQ(TimeStamp(10) * std::int64_t{4}, TimeStamp(40));
    // Dividing by a number gives a duration, dividing by a duration gives a plain ratio: 10 / 4 is
    // 2.5 either way, but of different types.
    EXPECT_EQ(TimeStamp(10) / 4, TimeStamp(2.5));
    EXPECT_EQ(TimeStamp(10) / TimeStamp(4), 2.5);
    // Exact comparison: no tolerance.
    EXPECT_NE(TimeStamp(0.1 + 0.2), TimeStamp(0.3));
    EXPECT_LT(TimeStamp(1), TimeStamp(1.0000001));
    EXPECT_EQ(TimeStamp(7.5).ToString(), "7.5");
    EXPECT_EQ(TimeStamp(90).ToString(), "90");
    EXPECT_EQ(TimeStamp(1e20).ToString(), "1E+20");
    // The sum is 0.30000000000000004, so two times that compare unequal can still print the same
    // text.
    EXPECT_EQ(TimeStamp(0.1 + 0.2).ToString(), "0.3");
}

// Text that is one whole int, with optional sign and outer spaces, is seconds. Otherwise the
// number directly before each unit letter is looked up and the parts are added: "1h30m" is 3600 +
// 1800 = 5400. Hence "1.5h" is 5 hours, "5 m" is 0 because of the space, and "1H" is 0 because
// unit letters are case sensitive.
TEST(TimeStampTest, Parse) {
    const struct {
        const char* text;
        double seconds;
    } cases[] = {
        {"90", 90},
        {" -15 ", -15},
        {"+3", 3},
        {"30m", 1800},
        {"1d12h", 36 * 3600},
        {"1h30m", 5400},
        {"2w", 14 * 86400},
        {"45s", 45},
        {"1w1d1h1m1s", 604800 + 86400 + 3600 + 60 + 1},
        // Any order, anything between the parts.
        {"1d 12h", 36 * 3600},
        {"12h1d", 36 * 3600},
        {"x1dy12hz", 36 * 3600},
        // Lenient cases: no pattern matches, or only the first run of a unit counts.
        {"7.5", 0},
        {"", 0},
        {"abc", 0},
        {"1.5", 0},
        {"1m2m", 60},
        {"5 m", 0},
        {"1.5h", 5 * 3600},
        {"12", 12},
        // A whole number outside the int range is not step 1; with no unit it reads as 0.
        {"99999999999", 0},
        {"1H", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeStamp::Parse(c.text), TimeStamp(c.seconds)) << '"' << c.text << '"';
    }
    // With a unit the same digits do match a part, and a part too large for an int throws instead
    // of reading as 0.
    EXPECT_THROW(TimeStamp::Parse("99999999999s"), Platform::OverflowError);
}

TEST(TimeStampTest, ReadsJson) {
    // Numbers pass through double: 9007199254740993 is 2^53 + 1, which a double can't hold, so it
    // becomes 9007199254740992. The number 7.5 is kept, while the string "7.5" goes by the text
    // rules and gives 0.
    const struct {
        const char* json;
        double seconds;
    } cases[] = {
        {"\"1d12h\"", 36 * 3600}, {"90", 90},         {"\"90\"", 90},   {"\"1h30m\"", 5400},
        {"\"2w\"", 14 * 86400},   {"7.5", 7.5},       {"\"7.5\"", 0},   {"-1", -1},
        {"9007199254740993", 9007199254740992.0},     {"18446744073709551615", 18446744073709551615.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nlohmann::json::parse(c.json).get<TimeStamp>(), TimeStamp(c.seconds)) << c.json;
        EXPECT_EQ(nlohmann::ordered_json::parse(c.json).get<std::optional<TimeStamp>>(), TimeStamp(c.seconds));
    }
}

TEST(TimeStampTest, NullMeansNoValue) {
    EXPECT_EQ(nlohmann::json(nullptr).get<std::optional<TimeStamp>>(), std::nullopt);
    TimeStamp held = TimeStamp::Hour();
    // Reading null into an existing time leaves it as it was, which lets a record member keep its
    // default.
    from_json(nlohmann::json(nullptr), held);
    EXPECT_EQ(held, TimeStamp::Hour());
    EXPECT_TRUE(nlohmann::json(std::optional<TimeStamp>()).is_null());
}

TEST(TimeStampTest, WritesNumbersAndRefusesOtherKinds) {
    EXPECT_EQ(nlohmann::json(TimeStamp(7.5)).dump(), "7.5");
    EXPECT_EQ(nlohmann::json(TimeStamp(90)), nlohmann::json(90.0));
    EXPECT_EQ(nlohmann::json(std::optional<TimeStamp>(TimeStamp(3))).dump(), "3.0");

    for (const char* json : {"true", "[]", "{}"}) {
        EXPECT_THROW(nlohmann::json::parse(json).get<TimeStamp>(), Platform::FormatError) << json;
    }
    // The exception is caught by hand because the message matters here, not just the type.
    try {
        nlohmann::json(true).get<TimeStamp>();
        FAIL();
    } catch (const Platform::FormatError& error) {
        EXPECT_EQ(error.Message(), "Unhandled type for boolean while parsing TimeStamp");
    }
}

// No raw non-finite double reaches the JSON writer: an infinity is written as its text and read
// back, a NaN (which counts as 0 everywhere else) is written as 0 with an error log.
TEST(TimeStampTest, NonFiniteTimesWriteTextOrZero) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        const char* written;
        double readBack;
    } cases[] = {
        {inf, R"("Infinity")", inf},
        {-inf, R"("-Infinity")", -inf},
        {std::numeric_limits<double>::quiet_NaN(), "0.0", 0.0},
    };
    for (const auto& c : cases) {
        // Must exist before the conversions below, which is when the error is logged, and be new
        // for each case so that the line count starts at zero.
        Platform::ScopedLogCapture log;
        // The JSON library dumps a non-finite number as null, which would read back as no value at
        // all.
        const nlohmann::json plain(TimeStamp(c.seconds));
        const nlohmann::ordered_json optional(std::optional<TimeStamp>(TimeStamp(c.seconds)));
        EXPECT_EQ(plain.dump(), c.written);
        EXPECT_EQ(optional.dump(), c.written);
        EXPECT_EQ(nlohmann::json::parse(plain.dump()).get<TimeStamp>(), TimeStamp(c.readBack)) << c.written;
        EXPECT_EQ(nlohmann::ordered_json::parse(optional.dump()).get<std::optional<TimeStamp>>(), TimeStamp(c.readBack))
            << c.written;
        const bool nan = std::isnan(c.seconds);
        // NaN logs once for the plain write and once for the optional one. ASSERT stops here on a
        // wrong count, before Lines()[0] is read.
        ASSERT_EQ(log.Lines().size(), nan ? 2u : 0u) << c.written;
        if (nan) {
            EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);
        }
    }
    // Only the exact texts are infinities; other texts keep the duration rules.
    for (const char* text : {R"("infinity")", R"("+Infinity")", R"("Infinity ")", R"("NaN")"}) {
        // None of these has digits before a unit letter, so each falls through to 0.
        EXPECT_EQ(nlohmann::json::parse(text).get<TimeStamp>(), TimeStamp(0)) << text;
    }
}

}  // namespace
}  // namespace TypedEntities

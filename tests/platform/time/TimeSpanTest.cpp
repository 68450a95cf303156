/*
 * Pins down a signed duration counted in ticks of 100 ns, 10,000 to the millisecond. The tests go
 * from building spans out of components and doubles, through checked arithmetic, to the text form
 * and the JSON form that reuses it. Failures are told apart by type: ArgumentError for NaN,
 * OverflowError for results beyond the range, FormatError for unreadable text or JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <nlohmann/json.hpp>

#include "time/TimeSpan.h"

namespace Platform {
namespace {

TEST(TimeSpanTest, ComponentsAndTotals) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Ticks(), ((((1 * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // 1 day, 2 h, 3 min, 4 s and 5 ms are 86400 + 7200 + 180 + 4 + 0.005 = 93784.005 s.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.005);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93784005);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 93784.005 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93784.005 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 93784.005 / 86400);

    // The sign is carried by each component, so the parts of a negative span still add up to the
    // whole.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Milliseconds(), -5);
    EXPECT_EQ(TimeSpan(25, 61, 61), TimeSpan(1, 2, 2, 1));  // components may overflow into the next
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).TotalSeconds(), 1.5);
    EXPECT_EQ(TimeSpan::FromSeconds(90).TotalSeconds(), 90);
}

TEST(TimeSpanTest, FromDoublesRoundsToWholeMilliseconds) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004), TimeSpan::Zero());
    // Halves round away from zero: 0.5 ms becomes 1 ms and -0.5 ms becomes -1 ms. The 2.5 ms case
    // below gives 3, which rounding to even would turn into 2.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 3 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(-36), TimeSpan(-1, -12, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);

    EXPECT_THROW(TimeSpan::FromSeconds(NAN), ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowError);
    EXPECT_THROW(TimeSpan::FromDays(-INFINITY), OverflowError);
    // The largest span is a little over 10675199 days, so that whole number fits and the next one
    // does not.
    EXPECT_THROW(TimeSpan::FromDays(10675199 + 1), OverflowError);
    EXPECT_EQ(TimeSpan::FromDays(10675199).Days(), 10675199);
}

TEST(TimeSpanTest, ArithmeticAndComparison) {
    EXPECT_EQ(TimeSpan(1, 0, 0) + TimeSpan(0, 30, 0), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(2, 0, 0), TimeSpan(-1, 0, 0));
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero());
    // One second is 10,000,000 ticks and the one-argument constructor takes ticks, so the right
    // side is a single tick short.
    EXPECT_GT(TimeSpan(0, 0, 1), TimeSpan(9'999'999));
    TimeSpan sum;
    sum += TimeSpan(5);
    sum -= TimeSpan(2);
    EXPECT_EQ(sum, TimeSpan(3));

    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowError);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), OverflowError);
    // The range reaches one tick further below zero than above it, so the smallest span has no
    // positive counterpart.
    EXPECT_THROW(-TimeSpan::MinValue(), OverflowError);
    // Components out of range are reported as a bad argument, unlike the overflow of an operator
    // on two valid spans.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0), ArgumentOutOfRangeError);
    try {
        TimeSpan::MaxValue() + TimeSpan::MaxValue();
        FAIL();
    } catch (const OverflowError& e) {
        EXPECT_STREQ(e.what(), "TimeSpan overflowed because the duration is too long.");
    }
}

TEST(TimeSpanTest, TextRoundTrips) {
    struct Case {
        TimeSpan Value;
        const char* Text;
    };
    // Days and the fraction appear only when they are not zero, and a fraction is written with
    // seven digits, one for each decimal place of a tick. The smallest span must parse too,
    // although its magnitude does not fit as a positive value.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(0, 0, 30), "00:00:30"},
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan(23, 59, 59) + TimeSpan(9'999'999), "23:59:59.9999999"},
        {TimeSpan(-1), "-00:00:00.0000001"},
        {TimeSpan(-3, 0, 0, 0), "-3.00:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(c.Value.ToString(), c.Text);
        EXPECT_EQ(TimeSpan::Parse(c.Text), c.Value);
    }
}

TEST(TimeSpanTest, ParsingShortForms) {
    // A lone number counts days, while two fields joined by a colon are hours and minutes.
    EXPECT_EQ(TimeSpan::Parse("5"), TimeSpan(5, 0, 0, 0));
    EXPECT_EQ(TimeSpan::Parse("-5"), TimeSpan(-5, 0, 0, 0));
    EXPECT_EQ(TimeSpan::Parse("02:03"), TimeSpan(2, 3, 0));
    EXPECT_EQ(TimeSpan::Parse("1.2:03"), TimeSpan(1, 2, 3, 0));
    EXPECT_EQ(TimeSpan::Parse("00:00:00.5"), TimeSpan::FromMilliseconds(500));
    // Fraction digits count by their place: seven digits reading 0000010 are 10 ticks.
    EXPECT_EQ(TimeSpan::Parse("00:00:00.0000010"), TimeSpan(10));
}

TEST(TimeSpanTest, BadTextIsAFormatError) {
    // Signs other than a minus, surrounding spaces, fields past their limit, one-digit minutes and
    // more than seven fraction digits are refused. Values too large for a span, even by one tick,
    // give a FormatError here and not an OverflowError.
    for (const char* text : {"", "-", "+1", " 00:00:01", "00:00:01 ", "24:00:00", "00:60:00", "00:00:60", "1.2",
                             "1:2:03", "001:00:00", "00:00:00.", "00:00:00.12345678", "00:00:00:00", "1.02:03:04.5x",
                             "10675200.00:00:00", "10675199.02:48:05.4775808", "99999999999999999999", "1h"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TimeSpan::Parse(text), FormatError);
    }
    try {
        TimeSpan::Parse("soon");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "String 'soon' was not recognized as a valid TimeSpan.");
    }
    // A long text is quoted by its first 64 characters only; one of exactly 64 whole.
    const std::string exact(64, '9');
    const std::string longText = "1:" + std::string(100'000, '0');
    for (const auto& [text, quoted] : {std::pair{exact, exact}, std::pair{longText, longText.substr(0, 64) + "..."}}) {
        try {
            TimeSpan::Parse(text);
            // Unlike FAIL, this does not return from the test, so the other case still runs.
            ADD_FAILURE() << "no error";
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()), "String '" + quoted + "' was not recognized as a valid TimeSpan.");
        }
    }
}

// The two JSON types are separate instantiations of basic_json, so the conversions have to work
// for both. Json is a template parameter here, hence the "template" keyword before get.
template <typename Json>
void CheckJson() {
    const Json json = {{"cooldown", TimeSpan(1, 2, 3, 4, 500)}};
    EXPECT_EQ(json.dump(), R"({"cooldown":"1.02:03:04.5000000"})");
    EXPECT_EQ(json.at("cooldown").template get<TimeSpan>(), TimeSpan(1, 2, 3, 4, 500));
    // A bare number carries no unit and is refused with the same error as bad text, not with the
    // JSON library's own type error.
    EXPECT_THROW(Json(30).template get<TimeSpan>(), FormatError);
    EXPECT_THROW(Json("30 s").template get<TimeSpan>(), FormatError);
}

TEST(TimeSpanTest, JsonIsTheText) {
    CheckJson<nlohmann::json>();
    CheckJson<nlohmann::ordered_json>();
}

}  // namespace
}  // namespace Platform

/*
 * Checks the game's large numbers: comparison with missing operands, parsing, interpolation and
 * conversion to int. A number has a working value and a stored mantissa and exponent; updates
 * change the former, and Save carries them over to the latter. The stored pair is what gets
 * serialized and hashed.
 */
#include "Logic/Game/BigNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Protobuf/ProtoSerializer.h"
#include "errors/Error.h"

namespace {

using Logic::Game::BigDouble;
using Logic::Game::BigNumber;
using Logic::Game::BigNumberPtr;

BigNumberPtr Make(double v) { return std::make_shared<BigNumber>(BigDouble(v)); }

// With one operand missing, both Less and GreaterOrEqual are false, so neither may be replaced by
// the negation of the other. Two missing operands are equal.
TEST(BigNumberTest, MissingOperandsCompareAsTheOldRulesSay) {
    const BigNumberPtr none;
    const auto x = Make(5);
    EXPECT_TRUE(Logic::Game::Equal(none, none));
    EXPECT_FALSE(Logic::Game::Equal(x, none));
    EXPECT_TRUE(Logic::Game::NotEqual(none, x));
    EXPECT_FALSE(Logic::Game::Less(none, x));
    EXPECT_FALSE(Logic::Game::GreaterOrEqual(x, none));
    const auto y = Make(5);
    EXPECT_EQ(Logic::Game::Max(x, y).get(), y.get());  // a tie gives b itself
    EXPECT_EQ(Logic::Game::Min(x, y).get(), y.get());
    EXPECT_EQ(Logic::Game::Max(Make(7), y)->ToInt(), 7);
    EXPECT_TRUE(BigNumber().Equals(BigNumber(0)));
}

TEST(BigNumberTest, StoredPairIsKeptAsWrittenAndHashFollowsIt) {
    // The pair 15 and 0 is not brought to the usual 1.5 and 1, and the round trip below must keep
    // it that way too.
    const BigNumber raw(BigDouble(15, 0));
    EXPECT_EQ(raw.StoredMantissa(), 15);
    EXPECT_EQ(raw.Value().Mantissa(), 15);

    // Round trip through the codec: Initialize keeps the unnormalized pair.
    const auto bytes = Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ObjectPtr(std::make_shared<BigNumber>(raw)));
    const auto read = Protobuf::ProtoSerializer::Instance().Deserialize<BigNumber>(bytes, nullptr, nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Value().Mantissa(), 15);
    EXPECT_EQ(read->Value().Exponent(), 0);

    BigNumber n(3);
    const auto hash = n.GetHashCode();
    // Changes just the working value: arithmetic sees it at once (9 + 1 = 10), while the hash
    // still follows the stored 3 until Save.
    n.UpdateValue(BigDouble(9));
    EXPECT_EQ(n.GetHashCode(), hash);
    EXPECT_EQ((n + BigNumber(1)).ToInt(), 10);
    n.Save();
    EXPECT_EQ(n.GetHashCode(), BigNumber(9).GetHashCode());
}

TEST(BigNumberTest, ParseReadsSuffixesAndSeparators) {
    struct Case {
        std::string Text;
        double Mantissa;
        std::int64_t Exponent;
    };
    // A comma is a decimal mark, so "1,000" is 1, while spaces are dropped. Double letters go on
    // from T in steps of 3: for B, 3 * (66 + 52) - 336 = 18. "1e5" is not scientific notation; its
    // e fits the same formula, 3 * (101 + 52) - 336 = 123.
    const Case cases[] = {
        {"1.5M", 1.5, 6},   {"2,5B", 2.5, 9},  {" 1 000 ", 1, 3},   {"3T", 3, 12},    {"1AA", 1, 15},
        {"2BB", 2, 18},     {"1.5E+20", 1.5, 20}, {"1,000", 1, 0}, {"1e5", 1, 123}, {"150M", 1.5, 8},
        {"2\xD0\x96\xD0\x96", 2, 3 * (0x416 + 52) - 336},  // a Cyrillic suffix counts like any letter
    };
    for (const auto& c : cases) {
        const auto n = BigNumber::Parse(c.Text);
        ASSERT_TRUE(n) << c.Text;
        EXPECT_DOUBLE_EQ(n->Value().Mantissa(), c.Mantissa) << c.Text;
        EXPECT_EQ(n->Value().Exponent(), c.Exponent) << c.Text;
    }
    // Empty text gives null, whereas malformed text throws.
    EXPECT_EQ(BigNumber::Parse(""), nullptr);
    // Covers an unknown suffix, a suffix without digits, a lone Cyrillic letter, plain letters,
    // invalid and overlong UTF-8, and two decimal marks.
    for (const std::string bad : {"1K", "M", "1\xD0\x96", "abc", "1\xFF", "1\xC0\x80M", "1..2"}) {
        EXPECT_THROW(BigNumber::Parse(bad), Platform::FormatError) << bad;
    }
}

TEST(BigNumberTest, LerpExtrapolatesAndIntConversionSaturates) {
    EXPECT_DOUBLE_EQ(BigNumber::Lerp(BigNumber(10), BigNumber(20), 0.25).ToDouble(), 12.5);
    EXPECT_DOUBLE_EQ(BigNumber::Lerp(BigNumber(10), BigNumber(20), 1.5).ToDouble(), 25);
    EXPECT_EQ(Make(std::nan(""))->ToInt(), 0);
    EXPECT_EQ(Make(1e300)->ToInt(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Make(-1e300)->ToInt(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Make(2147483648.0)->ToInt(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Make(-7.9)->ToInt(), -7);
}

}  // namespace

// The fractions are sums of powers of two, so the float 0.25f equals the double 0.25 exactly and
// plain equality is enough.
TEST(BigNumberTest, AFloatingPointAmountKeepsItsFraction) {
    EXPECT_EQ(BigNumber(1.5).Value(), BigDouble(1.5));
    EXPECT_EQ(BigNumber(0.25f).Value(), BigDouble(0.25));
    EXPECT_EQ(BigNumber(3).Value(), BigDouble(3.0));
    EXPECT_EQ(BigNumber(std::int64_t{7}).Value(), BigDouble(7.0));  // integers still take the int form
}

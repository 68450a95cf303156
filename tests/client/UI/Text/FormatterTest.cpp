/*
 * Pins down the texts Formatter gives for large numbers, suffixes, time spans and mixed types,
 * mostly through tables of input and expected text. Time texts depend on the locale facade that
 * the fixture installs, so a test that needs other patterns nests its own facade over it.
 */
#include "UI/Text/Formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Localization/LocalizationFacade.h"
#include "TypedEntities/Level.h"
#include "support/TableLocalesProvider.h"

namespace UI::Text {
namespace {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::TimeStamp;

constexpr double Inf = std::numeric_limits<double>::infinity();

// Mantissa and exponent go to BigDouble as written and need not be normalized.
struct NumberCase {
    double Mantissa;
    std::int64_t Exponent;
    const char* Text;
};

class FormatterTest : public testing::Test {
protected:
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore(
        {{"format.time.d", "{0}d"}, {"format.time.h", "{0}h"}, {"format.time.m", "{0}m"}, {"format.time.s", "{0}s"}})};
};

TEST_F(FormatterTest, FormatsNumbersByTheirMagnitude) {
    // From e 6 on, the exponent modulo 3 sets the digits before the point: 1.2345e7 leaves 1,
    // giving 12.345, which is cut to 12.34 M and not rounded. Likewise 5000e5 is first normalized
    // to 5e8 and reads 500.00 M.
    const NumberCase cases[] = {
        // Up to e 1: the double in the general format.
        {0, 0, "0"},
        {5, 0, "5"},
        {1.25, 1, "12.5"},
        {2.5, -1, "0.25"},
        {-7, 0, "-7"},
        {1.5, -30, "1.5E-30"},
        // e 2..5: truncated, a comma from 1,000 on.
        {1, 2, "100"},
        {9.999, 2, "999"},
        {1, 3, "1,000"},
        {1.234567, 5, "123,456"},
        {-1.5, 3, "-1,500"},
        {9.99999, 5, "999,999"},
        // e 6 and above: hundredths truncated and the suffix.
        {1, 6, "1.00 M"},
        {9.99999999, 8, "999.99 M"},
        {1.2345, 7, "12.34 M"},
        {9.999, 11, "999.90 B"},
        {1, 9, "1.00 B"},
        {1, 12, "1.00 T"},
        {1, 15, "1.00 AA"},
        {2, 16, "20.00 AA"},
        {1, 90, "1.00 ZZ"},
        {1, 93, "1.00 AAA"},
        {-1.5, 6, "-1.50 M"},
        {-2.5, 6, "-2.50 M"},
        // The last suffix, then the exponent.
        {1.5, 716, "150.00 ZZZZZZZZZZ"},
        {1.5, 717, "1.50E+717"},
        {1.5, 1'000'000'000'000'000'000, "1.50E+1000000000000000000"},
        {-1.5, 718, "-1.50E+718"},
        // Not normalized: normalized first.
        {5000, 5, "500.00 M"},
        {0.05, 3, "50"},
        {1234, 0, "1,234"},
        // Not finite, at any exponent.
        {std::nan(""), 0, "NaN"},
        {std::nan(""), 10, "NaN"},
        {Inf, 0, "Infinity"},
        {Inf, 10, "Infinity"},
        {-Inf, 0, "-Infinity"},
        {-Inf, 10, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Formatter::Format(BigDouble(c.Mantissa, c.Exponent), 4), c.Text) << c.Mantissa << "e" << c.Exponent;
    }
    EXPECT_EQ(Formatter::Format(BigDouble(123456.7), 0), "123,456");  // the length changes nothing
}

TEST_F(FormatterTest, SuffixesRunThroughTheLettersUpToTenOfThem) {
    // Each suffix spans three exponents. After T the letters start at 15: for 168, 168 / 3 - 5 =
    // 51, which is one full alphabet of 26 plus 25, so Z written three times. At 716 the result is
    // ten Zs, and 717 would need an eleventh letter, so it gets none.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, ""},      {5, ""},
        {6, "M"},      {8, "M"},
        {9, "B"},      {14, "T"},
        {15, "AA"},    {17, "AA"},
        {18, "BB"},    {90, "ZZ"},
        {92, "ZZ"},    {93, "AAA"},
        {168, "ZZZ"},  {171, "AAAA"},
        {173, "AAAA"}, {716, "ZZZZZZZZZZ"},
        {717, ""},     {1'000'000'000'000'000'000, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Formatter::GetPowName(c.first), c.second) << c.first;
}

TEST_F(FormatterTest, ShowsTheTwoLargestUnitsWithTheSecondEvenWhenZero) {
    // Smaller units are dropped, not rounded: 90061 is 1d 1h 1m 1s and reads "1d 1h". NaN counts
    // as zero, and 1e300 and infinity give the same text, so very long spans stop at a ceiling.
    const std::pair<double, const char*> cases[] = {
        {0, "0s"},
        {59, "59s"},
        {59.9, "59s"},
        {61, "1m 1s"},
        {3600, "1h 0m"},
        {3661, "1h 1m"},
        {86399, "23h 59m"},
        {90061, "1d 1h"},
        {172800, "2d 0h"},
        {std::nan(""), "0s"},
        {1e300, "11574074074d 1h"},
        {Inf, "11574074074d 1h"},
    };
    for (const auto& c : cases) EXPECT_EQ(Formatter::Format(TimeStamp(c.first)), c.second) << c.first;
}

TEST_F(FormatterTest, MissingTimePatternsReadNoLocale) {
    Localization::ScopedLocalizationFacade facade(Support::LoadedStore({{"format.time.s", "{0} sec"}}));
    // The missing minute pattern takes its number with it: 61 seconds is 1m 1s, yet the first part
    // reads just "no_locale".
    EXPECT_EQ(Formatter::Format(TimeStamp(61)), "no_locale 1 sec");
    // With no store at all, even the seconds pattern defined above is out of reach.
    Localization::ScopedLocalizationFacade none(nullptr);
    EXPECT_EQ(Formatter::Format(TimeStamp(5)), "no_locale");
}

TEST_F(FormatterTest, TheGenericFormDispatchesByType) {
    EXPECT_EQ(Formatter::Format(BigDouble(1.5, 6)), "1.50 M");
    // Only the amount is shown; the item id leaves no trace in the text.
    EXPECT_EQ(Formatter::Format(Balance::ItemQuantity(TypedEntities::ItemId("gold"), BigDouble(1234))), "1,234");
    // An empty optional and a null pointer both read as empty text, while a filled one is
    // formatted as the value it holds.
    EXPECT_EQ(Formatter::Format(std::optional<BigDouble>()), "");
    EXPECT_EQ(Formatter::Format(std::optional<BigDouble>(BigDouble(2.5, 9))), "2.50 B");
    EXPECT_EQ(Formatter::Format(TimeStamp(61)), "1m 1s");
    EXPECT_EQ(Formatter::Format(42), "42");
    EXPECT_EQ(Formatter::Format(TypedEntities::Level(5)), "5");
    EXPECT_EQ(Formatter::Format(std::string("Farm")), "Farm");
    EXPECT_EQ(Formatter::Format(std::shared_ptr<std::string>()), "");
    EXPECT_EQ(Formatter::Format(std::make_shared<std::string>("Mill")), "Mill");
}

}  // namespace
}  // namespace UI::Text

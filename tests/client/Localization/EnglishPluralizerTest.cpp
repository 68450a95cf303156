/*
 * Pins the word form at and around one: 1 and 1.00001 keep the word as it is, while 2 and 0 add an
 * s, as zero is plural in English.
 */
#include "Localization/EnglishPluralizer.h"

#include <gtest/gtest.h>

namespace Localization {
namespace {

using Scripts::Utils::MathUtils::BigDouble;

TEST(EnglishPluralizerTest, AddsAnSUnlessTheAmountIsOne) {
    const EnglishPluralizer pluralizer;
    EXPECT_EQ(pluralizer.Pluralize(BigDouble(1), "crown"), "crown");
    EXPECT_EQ(pluralizer.Pluralize(BigDouble(1.00001), "crown"), "crown");  // tolerant equality
    EXPECT_EQ(pluralizer.Pluralize(BigDouble(2), "crown"), "crowns");
    EXPECT_EQ(pluralizer.Pluralize(BigDouble(0), "crown"), "crowns");
}

}  // namespace
}  // namespace Localization

/*
 * Checks a seedable random generator and the weighted picker that draws from it. Most tests lean
 * on one property: Clone gives a twin standing at the same point of the stream. Sampling the twin
 * shows what the next call on the original will consume, and comparing State on both shows how
 * many samples that call took. An extra sample on either side puts the two out of step, so the
 * order of the draws in a test matters. Fixed seeds make the runs repeatable.
 */
#include "Logic/Utilities/Rand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Logic/Utilities/WeightedRandomCalculator.h"
#include "errors/Error.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace {

using Logic::Utilities::Decimal;
using Logic::Utilities::Rand;

// Seeding computes seed * multiplier + addend modulo 2^64. Seed 0 removes the multiplier, so the
// first expected state is the addend itself. The constructor that takes a state and a sequence
// stores both as given, with no such step.
TEST(RandTest, SeedsWithOneMultiplyAdd) {
    struct Case {
        const char* name;
        Rand rand;
        std::uint64_t state;
    };
    const Case cases[] = {
        {"long 0", Rand(std::int64_t{0}), 0x826886B3864A1B1BULL},
        // The int seed is sign-extended: -1 is all ones, so the state is the addend minus the multiplier.
        {"int -1", Rand(std::int32_t{-1}), 0x2a16928639b49beeULL},
        {"long -1", Rand(std::int64_t{-1}), 0x2a16928639b49beeULL},
        {"state and sequence", Rand(std::uint64_t{12}, std::uint64_t{34}), 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rand.State(), c.state) << c.name;
        EXPECT_EQ(c.rand.Sequence(), std::string(c.name) == "state and sequence" ? 34u : 0u) << c.name;
    }

    // The manual clock pins the time, so the seed that the default constructor takes from local
    // time can be computed again here from the same ticks.
    Platform::ScopedLocalTimeZone zone(std::make_shared<Platform::ManualClock>(Platform::DateTime(2024, 3, 1, 8, 0, 0)));
    Rand clock;
    EXPECT_EQ(clock.State(), Rand::GenerateState(static_cast<std::uint64_t>(Platform::DateTime(2024, 3, 1, 8, 0, 0).Ticks())));
}

TEST(RandTest, SamplesFollowTheReferenceStream) {
    // The published PCG32 demo stream for seed 42, sequence 54 (state after its seeding).
    Rand rand(std::uint64_t{0x185706b82c2e03f8ULL}, std::uint64_t{54});
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t value : expected) EXPECT_EQ(rand.Sample(), value);
}

TEST(RandTest, BoundsAndDraws) {
    Rand rand(std::int64_t{99});
    const std::uint64_t before = rand.State();
    EXPECT_EQ(rand.Next(5, 5), 5);
    EXPECT_EQ(rand.Next(0), 0);
    EXPECT_EQ(rand.Range(0), 0u);
    EXPECT_EQ(rand.State(), before) << "equal bounds and an empty range draw nothing";

    auto twin = rand.Clone();
    EXPECT_EQ(rand.Range(1), 0u);
    twin->Sample();
    EXPECT_EQ(rand.State(), twin->State()) << "Range(1) takes exactly one sample";

    for (int i = 0; i < 200; ++i) {
        const int value = rand.Next(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
        // Without bounds the largest result is one short of INT32_MAX, which keeps the upper limit
        // exclusive here too.
        EXPECT_LE(rand.Next(), 2147483646);
    }
    // INT32_MAX - INT32_MIN is 4294967295, which does not fit in a signed 32-bit difference.
    EXPECT_LT(Rand(std::int64_t{5}).Next(INT32_MIN, INT32_MAX), INT32_MAX) << "the full span is taken unsigned";
}

TEST(RandTest, BadArgumentsAreRefused) {
    Rand rand(std::int64_t{1});
    try {
        rand.Next(-1);
        // FAIL returns from the test instead of throwing, so the catch below cannot hide a call
        // that was wrongly accepted.
        FAIL();
    } catch (const Platform::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.Message(), "Max value must be larger or equal to 0. (Parameter 'maxValue')");
    }
    try {
        rand.Next(3, 2);
        FAIL();
    } catch (const Platform::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.Message(), "Min value must be smaller than max value. (Parameter 'minValue')");
    }
    EXPECT_THROW(rand.NextBytes(nullptr), Platform::ArgumentNullError);
    EXPECT_THROW(rand.RandomElement(std::vector<int>{}), Platform::ArgumentError);
}

TEST(RandTest, DerivedValuesComeFromOneSampleEach) {
    Rand rand(std::int64_t{7});
    auto twin = rand.Clone();

    std::vector<std::uint8_t> bytes(6);
    rand.NextBytes(&bytes);
    const std::uint32_t first = twin->Sample();
    const std::uint32_t second = twin->Sample();
    // Bytes are cut from a sample lowest byte first. Six bytes take two samples: four from the
    // first and two from the second, whose upper half is dropped.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(first >> 8),
                                                static_cast<std::uint8_t>(first >> 16), static_cast<std::uint8_t>(first >> 24),
                                                static_cast<std::uint8_t>(second), static_cast<std::uint8_t>(second >> 8)}));
    EXPECT_EQ(rand.State(), twin->State());

    // Sampling a clone of the twin peeks at the coming value without moving either generator, so
    // NextDouble on one and NextDecimal on the other both consume this same sample.
    const std::uint32_t sample = twin->Clone()->Sample();
    EXPECT_EQ(rand.NextDouble(), sample * Rand::DoubleConversion);
    EXPECT_EQ(twin->NextDecimal(), Decimal(static_cast<unsigned __int128>(sample) * 23283064365387U, 23));
    // 23283064365387 at scale 23 means 23283064365387 / 10^23, which is about 2^-32, the share of
    // one step in the 32-bit sample range.
    EXPECT_EQ((Decimal::FromUInt32(1) * Rand::DecimalConversion).ToString(), "0.00000000023283064365387");
    EXPECT_EQ(static_cast<float>(0xFFFFFFFFU * Rand::DoubleConversion), 1.0f) << "the largest sample rounds to 1";

    std::vector<int> elements{10, 20, 30};
    auto pick = rand.Clone();
    // The index is a draw over twice the element count, reduced modulo the count: with 3 elements,
    // a draw of 4 from 0..5 gives index 1. Drawing over 3 directly could change which element a
    // seed picks.
    EXPECT_EQ(rand.RandomElement(elements), elements[static_cast<std::size_t>(pick->Next(6) % 3)]);
}

TEST(RandTest, StreamsDifferAndClonesContinue) {
    Rand zero(std::uint64_t{1234}, std::uint64_t{0});
    Rand one(std::uint64_t{1234}, std::uint64_t{1});
    EXPECT_EQ(zero.Sample(), one.Sample()) << "the output depends on the old state only";
    // The first step has added a different increment to each state, so the second samples differ.
    EXPECT_NE(zero.Sample(), one.Sample());

    auto clone = zero.Clone();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(clone->Next(), zero.Next());

    // Sequence 0 selects a default increment, and the text shows that increment instead of 0.
    EXPECT_EQ(Rand(std::uint64_t{5}, std::uint64_t{0}).ToString(), "State: 5, Increment: 1442695040888963407");
    EXPECT_EQ(Rand(std::uint64_t{5}, std::uint64_t{3}).ToString(), "State: 5, Increment: 3");
}

TEST(RandTest, WeightedPickVisitsTheLightestFirst) {
    using Logic::Utilities::WeightedRandomCalculator;
    // The heavier item is listed first, so a picker that walked the list in its given order would
    // fail below.
    const std::vector<std::pair<std::string, double>> items{{"heavy", 3}, {"light", 1}};
    bool sawLight = false;
    bool sawHeavy = false;
    for (std::int64_t seed = 0; seed < 40; ++seed) {
        Rand rand(seed);
        // 4 is the total weight, 3 + 1. The clone yields the double the picker is about to draw:
        // 0.2 gives g = 0.8 and the light item, 0.5 gives g = 2 and the heavy one.
        const double g = 4 * rand.Clone()->NextDouble();
        // g <= 1 takes the weight-1 item (visited first); else g - 1 <= 3 takes the weight-3 one.
        const std::string expected = g <= 1 ? "light" : "heavy";
        (g <= 1 ? sawLight : sawHeavy) = true;
        EXPECT_EQ(WeightedRandomCalculator::GetRandomItem(rand, items), expected) << "g = " << g;
    }
    // Without this check the loop could pass while the seeds reached only one of the two outcomes.
    EXPECT_TRUE(sawLight && sawHeavy);

    Rand rand(std::int64_t{1});
    EXPECT_EQ(WeightedRandomCalculator::GetRandomItem(rand, std::vector<std::pair<std::string, double>>{{"a", NAN}, {"b", 1}}), "b")
        << "nothing chosen gives the array's last item";
    EXPECT_THROW(WeightedRandomCalculator::GetRandomItem(rand, std::vector<std::pair<int, double>>{}), Platform::ArgumentError);
}

}  // namespace

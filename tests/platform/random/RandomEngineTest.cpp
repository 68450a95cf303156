/*
 * Checks the shared random generator, whose state is static: a test seeds it and then draws, so a
 * result depends on the draws made since that seed. Two constants force the first draw to one end
 * of the range, which lets the limits of the float and integer ranges be compared exactly. As one
 * draw uses up the forced value, the tests seed again before the next such comparison. The last
 * test shows that separate EngineRandomSource objects read this same sequence.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <set>
#include <vector>

#include "random/EngineRandomSource.h"
#include "random/RandomEngine.h"

namespace Platform {
namespace {

// Seeds whose first draw is the lowest and the highest 24-bit value.
constexpr uint64_t SeedDrawingLowest = 3'054'910;
// Both seeds are tied to the engine's exact algorithm; if seeding or the drawing step changes, the
// end-point tests need new ones.
constexpr uint64_t SeedDrawingHighest = 19'333'426;

std::vector<float> Draws(uint64_t seed, int count) {
    RandomEngine::Seed(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(RandomEngine::Value());
    return values;
}

TEST(RandomEngineTest, SeedRepeatsTheSequence) {
    const auto first = Draws(42, 8);
    EXPECT_EQ(Draws(42, 8), first);
    EXPECT_NE(Draws(43, 8), first);
    EXPECT_EQ(std::set<float>(first.begin(), first.end()).size(), first.size());
}

TEST(RandomEngineTest, ValueAndFloatRangeReachBothEnds) {
    RandomEngine::Seed(SeedDrawingLowest);
    EXPECT_EQ(RandomEngine::Value(), 0.0f);
    RandomEngine::Seed(SeedDrawingHighest);
    EXPECT_EQ(RandomEngine::Value(), 1.0f);

    RandomEngine::Seed(SeedDrawingLowest);
    EXPECT_EQ(RandomEngine::Range(0.1f, 0.7f), 0.1f);
    RandomEngine::Seed(SeedDrawingHighest);
    EXPECT_EQ(RandomEngine::Range(0.1f, 0.7f), 0.7f);
    RandomEngine::Seed(SeedDrawingHighest);
    // FLT_MAX - (-FLT_MAX) is infinity in float, so this fails if the range is computed from that
    // difference.
    EXPECT_EQ(RandomEngine::Range(-FLT_MAX, FLT_MAX), FLT_MAX);
    RandomEngine::Seed(SeedDrawingHighest);
    EXPECT_EQ(RandomEngine::Range(5.0f, -5.0f), -5.0f);  // bounds in either order
}

TEST(RandomEngineTest, IntRangeExcludesTheMaximum) {
    RandomEngine::Seed(SeedDrawingLowest);
    EXPECT_EQ(RandomEngine::Range(3, 10), 3);
    RandomEngine::Seed(SeedDrawingHighest);
    EXPECT_EQ(RandomEngine::Range(3, 10), 9);
    // The widest span: the highest draw lands just under the maximum, the lowest just over the minimum.
    RandomEngine::Seed(SeedDrawingHighest);
    const int high = RandomEngine::Range(INT_MIN, INT_MAX);
    // INT_MAX - INT_MIN is 4294967295, too large for int. Spread over 24-bit draws, neighbouring
    // results lie about 256 apart, hence the margin of 1000.
    EXPECT_LT(high, INT_MAX);
    EXPECT_GT(high, INT_MAX - 1000);
    RandomEngine::Seed(SeedDrawingLowest);
    EXPECT_LT(RandomEngine::Range(INT_MIN, INT_MAX), INT_MIN + 1000);

    // min >= max gives min and leaves the sequence where it was.
    RandomEngine::Seed(SeedDrawingHighest);
    EXPECT_EQ(RandomEngine::Range(5, 5), 5);
    EXPECT_EQ(RandomEngine::Range(7, 3), 7);
    // Neither empty range used a draw, so the forced highest value is still next.
    EXPECT_EQ(RandomEngine::Value(), 1.0f);
}

TEST(RandomEngineTest, DrawsStayInRangeAndCoverIt) {
    RandomEngine::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = RandomEngine::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float f = RandomEngine::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        const float v = RandomEngine::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomEngineTest, EngineRandomSourceDrawsFromTheOneEngine) {
    EngineRandomSource a;
    EngineRandomSource b;
    RandomEngine::Seed(99);
    const float first = RandomEngine::Value();
    const int second = RandomEngine::Range(0, 1000);
    const float third = RandomEngine::Range(1.0f, 2.0f);
    RandomEngine::Seed(99);
    IRandomSource& source = a;
    EXPECT_EQ(source.Value(), first);
    EXPECT_EQ(b.Range(0, 1000), second);
    EXPECT_EQ(source.Range(1.0f, 2.0f), third);
}

}  // namespace
}  // namespace Platform

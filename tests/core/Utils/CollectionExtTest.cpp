/*
 * Exercises uniform picks, weighted picks and slices over collections, with random providers whose
 * answers the tests choose. A scripted provider supplies draws in order and rejects those outside
 * the asked range, so it also checks which range a pick asks for. FixedRandom skips that check to
 * reach the picks' own index errors. Weighted picks walk the running sum of the weights until it
 * reaches the drawn number.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "Random/ScriptedRandomProvider.h"
#include "Utils/CollectionExt.h"

namespace Utils {
namespace {

using Random::ScriptedRandomProvider;

struct Item {
    std::string Name;
    int Weight = 0;
};
int WeightOf(const Item& item) { return item.Weight; }

// Gives whatever index it is told, in range or not.
class FixedRandom final : public Random::IRandomProvider {
public:
    explicit FixedRandom(int value) : _value(value) {}
    float Next() override { return 0.0F; }
    float Range(float min, float) override { return min; }
    // The bounds are ignored on purpose: a scripted provider would throw its own error before a
    // bad index reached the code under test.
    int Range(int, int) override { return _value; }

private:
    int _value;
};

TEST(CollectionExtTest, UniformPicksCoverBothEndsAndReturnElementsInPlace) {
    std::vector<std::string> list{"a", "b", "c"};
    std::array<int, 3> array{10, 20, 30};
    // One value for each pick below: 0 and 2 for the list, 0 and 2 for the array, 1 for the set.
    ScriptedRandomProvider random{0, 2, 0, 2, 1};

    // Comparing addresses proves that the pick refers to the element in the list and is no copy.
    EXPECT_EQ(&CollectionExt::RandomElementAtList(list, random), &list[0]);
    EXPECT_EQ(&CollectionExt::RandomElementAtList(list, random), &list[2]);
    EXPECT_EQ(CollectionExt::RandomElementAtArray(array, random), 10);
    EXPECT_EQ(CollectionExt::RandomElementAtArray(array, random), 30);
    // A set iterates in sorted order, so position 1 is "y".
    EXPECT_EQ(CollectionExt::RandomElement(std::set<std::string>{"x", "y", "z"}, random), "y");
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(CollectionExtTest, PicksFromEmptyOrOutsideTheCollectionNameTheOperation) {
    std::vector<int> empty;
    std::vector<Item> none;
    std::vector<int> two{1, 2};
    // With nothing scripted, a weighted pick that drew from Range(0, 1) before its empty check
    // would throw InvalidOperationError, which expectError doesn't catch.
    ScriptedRandomProvider random{};

    auto expectError = [](auto pick, const std::string& message) {
        try {
            pick();
            ADD_FAILURE() << "no error for " << message;
        } catch (const Platform::IndexOutOfRangeError& error) {
            EXPECT_EQ(error.Message(), message);
        }
    };
    expectError([&] { CollectionExt::RandomElementAtList(empty, random); }, "RandomElementAtList: the collection is empty");
    expectError([&] { CollectionExt::RandomElementAtArray(empty, random); },
                "RandomElementAtArray: the collection is empty");
    expectError([&] { CollectionExt::RandomElement(std::list<int>{}, random); }, "RandomElement: the collection is empty");
    expectError([&] { CollectionExt::WeightedRandom(none, WeightOf, random); }, "WeightedRandom: the collection is empty");

    // The valid indexes of two elements are 0 and 1, so these lie just past each end.
    FixedRandom tooFar(2);
    FixedRandom negative(-1);
    expectError([&] { CollectionExt::RandomElementAtList(two, tooFar); },
                "RandomElementAtList: index 2 is outside a collection of 2");
    expectError([&] { CollectionExt::RandomElementAtList(two, negative); },
                "RandomElementAtList: index -1 is outside a collection of 2");
}

// The first element whose running sum is at least r wins. For {3, 0, 2} the sums are 3, 3, 5: r =
// 3 stops at index 0 and r = 4 passes both 3s and stops at index 2. For {-5, -1} the sums are -5
// and -6, neither reaches 0, and the last element is the fallback.
TEST(CollectionExtTest, WeightedPickFollowsTheCumulativeBoundaries) {
    struct Case {
        std::vector<int> Weights;
        int R;
        std::size_t Expected;
    };
    const std::vector<Case> cases{
        {{3, 0, 2}, 0, 0}, {{3, 0, 2}, 1, 0}, {{3, 0, 2}, 3, 0},  // first wins 0..3
        {{3, 0, 2}, 4, 2}, {{3, 0, 2}, 5, 2},                     // the weight-0 middle never wins
        {{0, 5}, 0, 0},    {{0, 5}, 1, 1},    {{0, 5}, 5, 1},     // a leading 0 still wins r = 0
        {{0, 0, 0}, 0, 0},                                        // all zero: always the first
        {{-5, -1}, 0, 1},                                         // negative total: nobody wins, the last
    };
    for (const auto& c : cases) {
        std::vector<Item> items;
        int total = 0;
        for (int w : c.Weights) {
            // Names follow the position ("i0", "i1"), so equal names mean the same position.
            items.push_back({"i" + std::to_string(items.size()), w});
            total += w;
        }
        SCOPED_TRACE("r=" + std::to_string(c.R) + " total=" + std::to_string(total));

        // Each variant draws for itself and would use up a shared script, so each has its own.
        ScriptedRandomProvider list{static_cast<double>(c.R)};
        ScriptedRandomProvider array{static_cast<double>(c.R)};
        ScriptedRandomProvider sequence{static_cast<double>(c.R)};
        std::list<Item> asList(items.begin(), items.end());
        EXPECT_EQ(&CollectionExt::WeightedRandomInList(items, WeightOf, list), &items[c.Expected]);
        EXPECT_EQ(&CollectionExt::WeightedRandomInArray(items, WeightOf, array), &items[c.Expected]);
        // asList holds copies, so names are compared here where the calls above compare addresses.
        EXPECT_EQ(CollectionExt::WeightedRandom(asList, WeightOf, sequence).Name, items[c.Expected].Name);
    }
}

TEST(CollectionExtTest, WeightedPickDrawsOverTheWholeTotalWithoutOverflow) {
    // Range(0, total + 1) asks for 0..total: a scripted r of total must be allowed, total + 1 not.
    std::vector<Item> items{{"a", 1}, {"b", 2}};
    // The sums are 1 and 3, so r = 3 passes "a" and stops at "b".
    ScriptedRandomProvider atTotal{3};
    EXPECT_EQ(CollectionExt::WeightedRandom(items, WeightOf, atTotal).Name, "b");
    ScriptedRandomProvider beyond{4};
    // The error comes from the provider: 4 is outside Range(0, 4), whose upper end is exclusive.
    EXPECT_THROW(CollectionExt::WeightedRandom(items, WeightOf, beyond), Platform::InvalidOperationError);

    // Weights summing past the 32-bit range are summed in 64 bits and refused, not wrapped.
    std::vector<Item> huge{{"a", INT_MAX}, {"b", 1}};
    ScriptedRandomProvider unused{};
    // The total must be refused before the draw, since the empty script would throw a different
    // error.
    EXPECT_THROW(CollectionExt::WeightedRandom(huge, WeightOf, unused), Platform::OverflowError);
    // The largest total that works: total + 1 is INT_MAX and still fits the int upper bound.
    std::vector<Item> largest{{"a", INT_MAX - 1}};
    FixedRandom top(INT_MAX - 1);
    EXPECT_EQ(CollectionExt::WeightedRandom(largest, WeightOf, top).Name, "a");
}

TEST(CollectionExtTest, Slices) {
    const std::vector<int> list{1, 2, 3};
    // Index itself belongs to TillIndex and not to After, so for index 0 the list splits into {1}
    // and {2, 3}.
    struct Case {
        int Index;
        std::vector<int> After;
        std::vector<int> TillIndex;
    };
    // A negative index gives two empty results, not the whole list as After. INT_MAX guards
    // against computing index + 1 in an int, which would overflow.
    const std::vector<Case> cases{
        {-1, {}, {}},        {0, {2, 3}, {1}},     {1, {3}, {1, 2}},
        {2, {}, {1, 2, 3}},  {7, {}, {1, 2, 3}},   {INT_MAX, {}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(CollectionExt::GetElementsAfter(list, c.Index), c.After);
        EXPECT_EQ(CollectionExt::GetElementsFromStartTillIndex(list, c.Index), c.TillIndex);
    }
    EXPECT_TRUE(CollectionExt::GetElementsAfter(std::vector<int>{}, 0).empty());
    EXPECT_TRUE(CollectionExt::GetElementsFromStartTillIndex(std::vector<int>{}, 0).empty());
}

}  // namespace
}  // namespace Utils

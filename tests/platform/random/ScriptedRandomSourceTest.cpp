/*
 * Checks a random source that replays a given list of numbers, so that code using it gets known
 * outcomes. A draw takes the next number, whichever kind of draw it is, and throws if the asked
 * range could not have produced it. An empty script throws too, instead of repeating a value.
 */
#include <gtest/gtest.h>

#include "errors/Error.h"
#include "random/ScriptedRandomSource.h"

namespace Platform {
namespace {

TEST(ScriptedRandomSourceTest, ReturnsTheScriptInOrder) {
    ScriptedRandomSource scripted{0.25, 3, 1.75, 0, 1};
    IRandomSource& random = scripted;
    EXPECT_EQ(random.Value(), 0.25f);
    EXPECT_EQ(random.Range(0, 5), 3);
    EXPECT_EQ(random.Range(1.0f, 2.0f), 1.75f);
    EXPECT_EQ(random.Range(4, 4), 4);  // no value used
    EXPECT_EQ(random.Value(), 0.0f);
    scripted.Push({4});
    // Four of the five starting values are used, as Range(4, 4) took none; the last one and the
    // pushed 4 make two.
    EXPECT_EQ(scripted.Remaining(), 2u);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_EQ(random.Range(0, 5), 4);
    EXPECT_EQ(scripted.Remaining(), 0u);
}

TEST(ScriptedRandomSourceTest, RunningOutIsAnError) {
    ScriptedRandomSource random{0.5};
    random.Value();
    try {
        random.Value();
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "The random script has run out of values.");
    }
    EXPECT_THROW(random.Range(0, 2), InvalidOperationError);
}

TEST(ScriptedRandomSourceTest, ValuesOutsideTheAskedRangeAreErrors) {
    EXPECT_THROW(ScriptedRandomSource{1.5}.Value(), InvalidOperationError);
    EXPECT_THROW(ScriptedRandomSource{-0.1}.Value(), InvalidOperationError);
    EXPECT_THROW(ScriptedRandomSource{5}.Range(0, 5), InvalidOperationError);  // the maximum is excluded
    // 1.5 lies within [0, 5) but is not whole, so an integer draw refuses it instead of rounding.
    EXPECT_THROW(ScriptedRandomSource{1.5}.Range(0, 5), InvalidOperationError);
    EXPECT_THROW(ScriptedRandomSource{2.5}.Range(0.0f, 2.0f), InvalidOperationError);
    EXPECT_EQ(ScriptedRandomSource{-1}.Range(2.0f, -2.0f), -1.0f);  // bounds in either order
    try {
        ScriptedRandomSource{7}.Range(0, 5);
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "The scripted random value 7 is outside the whole numbers of [0, 5).");
    }
}

}  // namespace
}  // namespace Platform

/*
 * Checks the counters of time skips, kept by name in two separate lists, one for the main world
 * and one for events, with the bool choosing the list. Add creates or raises an entry, and Remove
 * takes from an existing one only if it holds enough. The tests also cover lists as an old save
 * may leave them.
 */
#include "Logic/Game/TimeWraps/TimeSkipStorage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Logic::Game::TimeWraps::TimeSkipStorage;

TEST(TimeSkipStorageTest, CountsPerNameAndWorldKind) {
    TimeSkipStorage storage;
    storage.Add("skip_1h", 2, false);
    storage.Add("skip_1h", 5, true);
    // Raises the existing entry, 2 + 1 = 3, instead of appending a second one. The event count of
    // the same name stays at 5.
    storage.Add("skip_1h", 1, false);
    EXPECT_EQ(storage.GetAmount("skip_1h", false), 3);
    EXPECT_EQ(storage.GetAmount("skip_1h", true), 5);
    EXPECT_EQ(storage.GetAmount("skip_4h", false), 0);
    EXPECT_EQ(storage._mainItems->size(), 1u);

    EXPECT_TRUE(storage.Remove("skip_1h", 3, false));
    EXPECT_EQ(storage.GetAmount("skip_1h", false), 0);
    EXPECT_EQ(storage._mainItems->size(), 1u) << "an emptied entry stays";
    EXPECT_FALSE(storage.Remove("skip_1h", 1, false));
    // Even removing 0 fails for a name without an entry, so the result also tells whether the name
    // is known.
    EXPECT_FALSE(storage.Remove("skip_4h", 0, false));

    // Add has no lower bound, in contrast to Remove: 5 - 4 = 1, then 1 - 4 = -3.
    storage.Add("skip_1h", -4, true);
    EXPECT_EQ(storage.GetAmount("skip_1h", true), 1);
    storage.Add("skip_1h", -4, true);
    EXPECT_EQ(storage.GetAmount("skip_1h", true), -3) << "a negative add goes below zero";
}

TEST(TimeSkipStorageTest, OldEntriesAndLimits) {
    TimeSkipStorage storage;
    storage._mainItems->push_back(std::make_shared<TimeSkipStorage::TimeSkipItemWrap>());  // an old save's empty entry
    // An absent list reads as empty, and the first Add to it creates it.
    storage._eventItems.reset();
    EXPECT_EQ(storage.GetAmount("skip_1h", false), 0);
    EXPECT_EQ(storage.GetAmount("skip_1h", true), 0);
    storage.Add("skip_1h", 1, true);
    EXPECT_EQ(storage.GetAmount("skip_1h", true), 1);
    storage.Add("skip_1h", 2, false);
    // The empty entry is neither matched nor reused, so the new name gets an entry of its own next
    // to it.
    EXPECT_EQ(storage._mainItems->size(), 2u);

    // 1 or more on top of the 32-bit maximum would overflow. Here 2 are already stored, and the
    // sum stays at the maximum.
    storage.Add("skip_1h", std::numeric_limits<std::int32_t>::max(), false);
    EXPECT_EQ(storage.GetAmount("skip_1h", false), std::numeric_limits<std::int32_t>::max()) << "stops, no wrap";
}

}  // namespace

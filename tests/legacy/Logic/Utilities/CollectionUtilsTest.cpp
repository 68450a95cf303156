/*
 * Checks searches that return the index of a matching element, and a helper that queues work on a
 * scheduler and reports its outcome through a completion. Queued work does not run when it is
 * started but on the next frame of the application.
 */
#include "Logic/Utilities/CollectionUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "Logic/Utilities/TaskSchedulerExtension.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"

namespace {

using Logic::Utilities::CollectionUtils;
using Logic::Utilities::TaskSchedulerExtension;

TEST(CollectionUtilsTest, IndexSearches) {
    const std::vector<int> values{0, 7, 2, 3, 7, 5};
    int asked = 0;
    EXPECT_EQ(CollectionUtils::IndexWhere(values, [&](int v) { ++asked; return v == 7; }), 1);
    EXPECT_EQ(asked, 2) << "stops at the first match";
    asked = 0;
    EXPECT_EQ(CollectionUtils::LastIndexWhere(values, [&](int v) { ++asked; return v == 7; }), 4);
    // All six elements are tested, although the last match is at index 4.
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(CollectionUtils::IndexWhere(values, [](int v) { return v > 9; }), -1);
    EXPECT_EQ(CollectionUtils::LastIndexWhere(values, [](int v) { return v > 9; }), -1);
}

TEST(TaskSchedulerExtensionTest, RunsOnTheNextFrameAndEndsTheCompletion) {
    Platform::Engine::HeadlessApplication app;
    auto value = TaskSchedulerExtension::Start(app.Scheduler(), [] { return 42; });
    int ran = 0;
    auto done = TaskSchedulerExtension::Start(app.Scheduler(), [&] { ++ran; });
    // The explicit int is needed because a body that only throws would otherwise be deduced to
    // return void. The exception does not escape from the frame; it is stored and thrown again
    // when the result is asked for.
    auto failing = TaskSchedulerExtension::Start(app.Scheduler(), []() -> int { throw Platform::FormatError("bad"); });
    EXPECT_TRUE(value.IsPending());
    EXPECT_EQ(ran, 0);

    app.Frame(0.016);
    EXPECT_EQ(value.Result(), 42);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(ran, 1);
    ASSERT_TRUE(failing.IsFailed());
    EXPECT_THROW(failing.Result(), Platform::FormatError);

    app.Frame(0.016);
    EXPECT_EQ(ran, 1) << "runs once";
    EXPECT_EQ(app.Scheduler().PendingCount(), 0u);
}

}  // namespace

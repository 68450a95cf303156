/*
 * Checks where the task takes the player's state from and where it leaves it. A state already in
 * the container's holder is used as it is; otherwise "state.json" is read, and the result goes to
 * both the task and the holder. A missing or damaged file still lets the task complete, with no
 * state and a line in the log. The task finishes inside Run, so no application or frames are
 * needed.
 */
#include "Initialization/Old/LoadStateFileTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Initialization/Data/StateHolder.h"
#include "OldStateFixture.h"
#include "di/Container.h"
#include "log/EngineLog.h"
#include "services/FakeDataFolder.h"
#include "time/ManualMonotonicClock.h"

namespace Initialization::Old {
namespace {

class LoadStateFileTaskTest : public testing::Test {
protected:
    LoadStateFileTaskTest() {
        context->BindInstance<Platform::Services::FakeDataFolder, Platform::Services::IDataFolder>(folder);
        // Nothing moves this clock, so the load time in the log is exactly 0 ms and can be
        // compared as text.
        context->BindInstance<Platform::ManualMonotonicClock, Platform::IMonotonicClock>(std::make_shared<Platform::ManualMonotonicClock>());
    }
    // Makes a new task each time but over the same context, so what one run leaves in the
    // container is there for the next.
    std::shared_ptr<LoadStateFileTask> Run() {
        auto task = std::make_shared<LoadStateFileTask>();
        task->Run(context);
        EXPECT_TRUE(task->IsDone());
        return task;
    }

    Platform::ScopedEngineLogCapture log;
    std::shared_ptr<Platform::Services::FakeDataFolder> folder = std::make_shared<Platform::Services::FakeDataFolder>();
    std::shared_ptr<Platform::Di::Container> context = std::make_shared<Platform::Di::Container>();
};

TEST_F(LoadStateFileTaskTest, ParsesThePlainFileIntoTheTaskAndTheHolder) {
    const std::string text = Testing::NewStateText();
    folder->WriteText("state.json", text);
    const auto task = Run();
    ASSERT_TRUE(task->State());
    EXPECT_EQ(task->State()->ToJson(), text);
    EXPECT_EQ(task->StateData(), text);
    // Compares pointers: the task and the holder share one state object, so a change made through
    // either is seen by both.
    EXPECT_EQ(context->Resolve<Data::StateHolder>()->State, task->State());
    EXPECT_TRUE(log.Contains("[INIT] Load state int 0ms"));
}

TEST_F(LoadStateFileTaskTest, TakesTheHoldersStateWithoutReading) {
    auto holder = std::make_shared<Data::StateHolder>();
    holder->State = std::make_shared<PlayerState::State>();
    context->BindInstance<Data::StateHolder>(holder);
    // This text is not JSON, so reading it would leave an error in the log. The empty log and the
    // unchanged pointer together show that the file was not touched.
    folder->WriteText("state.json", "not read");
    EXPECT_EQ(Run()->State(), holder->State);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LoadStateFileTaskTest, AMissingOrDamagedFileLeavesNoState) {
    EXPECT_FALSE(Run()->State());
    EXPECT_TRUE(log.Contains("State file not found!"));

    // One text is JSON cut off in the middle, the other is a single byte over the size cap; both
    // end in the same kind of log line.
    for (const std::string& damaged : {std::string("{\"Common\":"), std::string(PlayerState::State::MaxTextBytes + 1, ' ')}) {
        // Hides the lines of the earlier runs, so the message has to come from this one.
        Platform::ScopedEngineLogCapture caseLog;
        folder->WriteText("state.json", damaged);
        EXPECT_FALSE(Run()->State());
        // Only ten characters go into the failure message, since the second text is over sixteen
        // million long.
        EXPECT_TRUE(caseLog.Contains("Failed to load state with exception: ")) << damaged.substr(0, 10);
        // The holder can be resolved even after a failed load; it is its State that is empty.
        EXPECT_FALSE(context->Resolve<Data::StateHolder>()->State);
    }
}

}  // namespace
}  // namespace Initialization::Old

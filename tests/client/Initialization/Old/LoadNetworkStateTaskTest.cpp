/*
 * Runs the task over a fake data folder holding one form of "OldState.json" after another. In each
 * case the task completes one frame after Run, whether or not it has a state to give; only a text
 * that parses and has Common is kept. What separates the cases that keep nothing is the log: some
 * are silent and some warn.
 */
#include "Initialization/Old/LoadNetworkStateTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OldStateFixture.h"
#include "di/Container.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "services/FakeDataFolder.h"

namespace Initialization::Old {
namespace {

TEST(LoadNetworkStateTaskTest, KeepsAParsedStateWithCommonAndCompletesAFrameLater) {
    const std::string state = Testing::NewStateText();
    // File without a value means that no file is written. A null Warning is a check of its own:
    // the log must then stay empty.
    struct Case {
        const char* What;
        std::optional<std::string> File;
        bool Kept;
        const char* Warning;
    };
    // The text over the cap is spaces only, one byte more than MaxTextBytes (16777216), and its
    // warning is about length, not format. Valid JSON without Common is passed over silently,
    // while cut-off JSON is warned about.
    const std::vector<Case> cases = {
        {"a state", state, true, nullptr},
        {"no file", std::nullopt, false, nullptr},
        {"no Common", "{\"MainWorld\":{}}", false, nullptr},
        {"not a state", "{\"Common\":", false, "Old state format!"},
        {"over the cap", std::string(PlayerState::State::MaxTextBytes + 1, ' '), false, "OldState.json is longer than 16777216 bytes"},
    };
    Platform::Engine::HeadlessApplication app;
    for (const Case& c : cases) {
        // A new capture for each case, so that one case's warning cannot satisfy or spoil the
        // next.
        Platform::ScopedEngineLogCapture log;
        auto folder = std::make_shared<Platform::Services::FakeDataFolder>();
        if (c.File) folder->WriteText("OldState.json", *c.File);
        auto context = std::make_shared<Platform::Di::Container>();
        context->BindInstance<Platform::Services::FakeDataFolder, Platform::Services::IDataFolder>(folder);

        auto task = std::make_shared<LoadNetworkStateTask>();
        task->Run(context);
        EXPECT_FALSE(task->IsDone()) << c.What;
        app.Frame(0.1);
        EXPECT_TRUE(task->IsDone()) << c.What;
        EXPECT_EQ(static_cast<bool>(task->State()), c.Kept) << c.What;
        if (c.Kept) {
            // Writing the state back gives the same text, so nothing was lost in the reading.
            EXPECT_EQ(task->State()->ToJson(), state) << c.What;
        }
        if (c.Warning) {
            EXPECT_TRUE(log.Contains(c.Warning)) << c.What;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << c.What;
        }
    }
}

}  // namespace
}  // namespace Initialization::Old

/*
 * Drives the cheat commands by name, as the cheat screen would, and checks their effect on a small
 * test world. The base fixture builds the world, a container for the screens and the model over
 * that container; a command then reports through its return value, the error text and the changed
 * modules. A second fixture adds a save file, a fake backend and a manual clock for the reset,
 * which runs on over several frames after the command has returned. The last test lets a command
 * end the process.
 */
#include "Cheats/CheatScreenModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Balance/Events/EventsConfig.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "HttpNetwork/HttpNetworkManager.h"
#include "PluginsIntegration/CrashReporting/ICrashReporter.h"
#include "StateLogic/FileStateSaver.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "StateLogic/StateSaveScheduler.h"
#include "engine/HeadlessApplication.h"
#include "json/Json.h"
#include "log/EngineLog.h"
#include "services/FakeDeviceInfo.h"
#include "../../platform/services/TempFolder.h"
#include "support/FakeBackend.h"
#include "support/TestWorld.h"
#include "time/ManualMonotonicClock.h"

namespace Cheats {
namespace {

using Scripts::Utils::MathUtils::BigDouble;
using Type = CheatParameterType;
using TypedEntities::ItemId;
using Args = std::vector<std::optional<CheatValue>>;

// The test world (one rank in its balance, researchers "r1" and "r2", hard currency
// "hardcurrency") and its screen container, with the model over it.
class CheatScreenModelTest : public testing::Test {
protected:
    // The world must be built before its container can be asked for a sub-container, and the model
    // comes last because it is made from that sub-container.
    CheatScreenModelTest() {
        Balance::Events::EventScheduleData fair;
        fair.EventType = TypedEntities::EventTypeId("fair");
        fair.Duration = TypedEntities::TimeStamp(3600);
        fair.Events = {TypedEntities::WorldId("fair_a"), TypedEntities::WorldId("fair_b")};
        // Copies type and duration and replaces the events, so the schedule holds two entries of
        // the same event type, with three event ids between them.
        Balance::Events::EventScheduleData market = fair;
        market.Events = {TypedEntities::WorldId("market")};
        world.Build();
        screens = world.world->Container()->CreateSubContainer();
        // The calendar the drop-down reads (the world itself runs without one).
        auto calendar = std::make_shared<Balance::Events::EventsConfig>();
        calendar->EventsSchedule = std::vector{fair, market};
        screens->BindInstance<Balance::Events::EventsConfig>(calendar);
        model = std::make_shared<CheatScreenModel>(screens);
    }
    // Runs before the members are destroyed, so the container is disposed while the world and the
    // application still exist.
    ~CheatScreenModelTest() override { screens->Dispose(); }

    // Looks the command up by name, then runs it; the result is false when the command put a text
    // into Error.
    bool Run(const char* command, Args arguments) { return model->Run(model->Command(command), arguments); }
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> Resources() {
        return screens->Resolve<GameLogic::Modules::Resource::IResourceModule>();
    }
    BigDouble Held(const char* item) { return Resources()->GetFlatAmount(ItemId(item)); }

    // Declared first, so it is there before the world is built and goes away last.
    Platform::Engine::HeadlessApplication app;
    CoreTests::TestWorld world;
    std::shared_ptr<Platform::Di::Container> screens;
    std::shared_ptr<CheatScreenModel> model;
};

TEST_F(CheatScreenModelTest, TheCommandsAreATableInTheirRowOrder) {
    // An empty default means that the parameter has none and the user must supply a value.
    struct Row {
        std::string Name;
        std::vector<std::tuple<std::string, Type, std::optional<CheatValue>, bool>> Parameters;  // name, type, default, drop-down
    };
    const std::vector<Row> expected = {
        {"SetRank", {{"rankValue", Type::Int, std::int32_t{1}, false}}},
        {"SetEventNow", {{"eventId", Type::String, std::nullopt, true}}},
        {"UnlockFeature", {{"feature", Type::String, std::nullopt, true}}},
        {"SkipTime", {{"time", Type::String, std::string("1h"), false}}},
        {"AddHard", {{"hard", Type::Int, std::int32_t{10000}, false}}},
        {"SkipTutorials", {}},
        {"ResetProgressAndQuit", {}},
        {"AddResearcher", {{"id", Type::String, std::nullopt, false}, {"amount", Type::Int, std::nullopt, false}}},
        {"AddResource", {{"id", Type::String, std::nullopt, false}, {"amount", Type::Int, std::nullopt, false}}},
        {"TestCrash", {}},
    };
    // Stops the test on a mismatch, since the loop below indexes both lists by the same position.
    ASSERT_EQ(model->Commands().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& command = model->Commands()[i];
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(command.Name, expected[i].Name);
        // Stops here too if the counts differ, because the inner loop reads both parameter lists
        // with one index.
        ASSERT_EQ(command.Parameters.size(), expected[i].Parameters.size());
        for (std::size_t p = 0; p < command.Parameters.size(); ++p) {
            const auto& [name, type, fallback, dropDown] = expected[i].Parameters[p];
            EXPECT_EQ(command.Parameters[p].Name, name);
            EXPECT_EQ(command.Parameters[p].Type, type);
            EXPECT_EQ(command.Parameters[p].Default, fallback);
            // Choices is a function that is empty for a parameter without a drop-down, so its
            // truth value tells the two kinds apart.
            EXPECT_EQ(static_cast<bool>(command.Parameters[p].Choices), dropDown);
        }
    }
    // The list runs through the schedule entries in order and joins their events: two from the
    // first entry, one from the second.
    EXPECT_EQ(model->Command("SetEventNow").Parameters[0].Choices(),
              (std::vector<std::string>{"fair_a", "fair_b", "market"}));
    const auto features = model->Command("UnlockFeature").Parameters[0].Choices();
    EXPECT_EQ(features.front(), "None");
    EXPECT_EQ(features.back(), "Mana");
    EXPECT_EQ(features.size(), 12U);
}

TEST_F(CheatScreenModelTest, CommandsChangeTheWorld) {
    auto features = screens->Resolve<GameLogic::Modules::IFeaturesModule>();
    EXPECT_TRUE(Run("AddHard", {std::int32_t{10000}}));
    // The world starts with 5, so adding 10000 gives 10005.
    EXPECT_EQ(Held("hardcurrency"), BigDouble(10005));
    EXPECT_TRUE(Run("UnlockFeature", {std::string("Trades")}));
    EXPECT_TRUE(features->IsActive(NewLogic::TypedEntities::Features::Trades));
    // Unlocking one feature must leave the others as they were; Missions stands for them here.
    EXPECT_FALSE(features->IsActive(NewLogic::TypedEntities::Features::Missions));
    EXPECT_TRUE(Run("AddResearcher", {std::string("r1"), std::int32_t{3}}));
    EXPECT_EQ(Held("r1"), BigDouble(3));
    EXPECT_TRUE(Run("AddResearcher", {std::string("gold"), std::int32_t{3}})) << "not a researcher: nothing, no error";
    // Still the starting 10: the command counts as run, but an item that is no researcher is not
    // added to.
    EXPECT_EQ(Held("gold"), BigDouble(10));
    EXPECT_TRUE(Run("AddResource", {std::string("cash"), std::int32_t{40}}));
    EXPECT_EQ(Held("cash"), BigDouble(40));
    EXPECT_TRUE(Run("AddResource", {std::string("no such item"), std::int32_t{40}})) << "swallowed";
    EXPECT_TRUE(Run("SetRank", {std::int32_t{1}}));
    // Spaces around the number are accepted, and so is a skip of zero.
    for (const char* time : {"1h", "0", " 90 "}) EXPECT_TRUE(Run("SkipTime", {std::string(time)})) << time;
    // Covers the commands above that did nothing as well: being ignored is not an error.
    EXPECT_EQ(model->Error().Value(), "");
}

TEST_F(CheatScreenModelTest, AFailureGoesToErrorNamingWhatWasWrongAndChangesNothing) {
    struct Case {
        const char* Command;
        Args Arguments;
        std::string Error;
    };
    // The world has a balance for rank 1 alone, so 0 and 2 fail on either side of it. AddResource
    // gets one argument instead of two: a list that is too short must give the same message as an
    // empty value.
    const std::vector<Case> cases = {
        {"SetRank", {std::int32_t{2}}, "SetRank: No balance for rank 2"},
        {"SetRank", {std::int32_t{0}}, "SetRank: No balance for rank 0"},
        {"AddResearcher", {std::nullopt, std::int32_t{3}}, "AddResearcher: The parameter 'id' has no value"},
        {"AddResource", {std::string("cash")}, "AddResource: The parameter 'amount' has no value"},
        {"SkipTime", {std::string("soon")}, "SkipTime: The parameter 'time' holds no duration: 'soon'"},
        {"SkipTime", {std::string("")}, "SkipTime: The parameter 'time' holds no duration: ''"},
        {"UnlockFeature", {std::string("Wings")}, "UnlockFeature: The parameter 'feature' names no feature: 'Wings'"},
        {"SkipTutorials", {}, "SkipTutorials: No tutorial runs in this world"},
    };
    const auto rank = screens->Resolve<GameLogic::Modules::Rank::IRankModule>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        // The checks repeat after each case, so a failing command that changed something is caught
        // under its own trace and not at the end.
        EXPECT_FALSE(Run(c.Command, c.Arguments));
        EXPECT_EQ(model->Error().Value(), c.Error);
        EXPECT_EQ(rank->Rank().Value().Value(), 1);
        EXPECT_EQ(Held("cash"), BigDouble(0));
        EXPECT_EQ(Held("gold"), BigDouble(10));
    }
    // A command that succeeds is needed here, as the last failing case has left its text in Error.
    EXPECT_TRUE(Run("AddHard", {std::int32_t{1}}));
    EXPECT_EQ(model->Error().Value(), "") << "the next command clears the error";
}

// What reset-and-quit works with: a save file (and its backup) in a fresh folder, the backend
// client on a fake transport, a manual monotonic clock and the world's save scheduler.
class CheatScreenModelResetTest : public CheatScreenModelTest {
protected:
    // The base fixture has already made the model by now, so what is bound here reaches it through
    // the container when a command runs.
    CheatScreenModelResetTest() {
        device->DataPath = folder.Path();
        // Gives the scheduler an older save to push aside: when the reset saves again, this state
        // becomes the backup that must be deleted too.
        file->WriteState("{\"old\":1}");  // the backup to be
        screens->BindInstance<Platform::Services::IDeviceInfo>(device);
        screens->BindInstance<HttpNetwork::HttpNetworkManager>(backend.manager);
        screens->BindInstance<Platform::IMonotonicClock>(std::shared_ptr<Platform::IMonotonicClock>(clock));
        screens->BindInstance<StateLogic::StateSaveScheduler>(scheduler);
    }

    // Declared before the objects that work in it, so the folder is removed after they are gone.
    Platform::Services::Testing::TempFolder folder;
    std::shared_ptr<Platform::Services::FakeDeviceInfo> device = std::make_shared<Platform::Services::FakeDeviceInfo>();
    // Member initialisers run before the constructor body, so the data path has to be set here for
    // the file helper to be made from a device that already has it.
    std::shared_ptr<const StateLogic::StateReaderWriterUtils> file = [this] {
        device->DataPath = folder.Path();
        return std::make_shared<const StateLogic::StateReaderWriterUtils>(*device);
    }();
    Support::FakeBackend backend;
    std::shared_ptr<Platform::ManualMonotonicClock> clock = std::make_shared<Platform::ManualMonotonicClock>();
    // Saves through the same file object that the tests read, so ReadState shows what the
    // scheduler wrote.
    std::shared_ptr<StateLogic::StateSaveScheduler> scheduler = std::make_shared<StateLogic::StateSaveScheduler>(
        world.state, std::vector<std::shared_ptr<StateLogic::IStateSaver>>{std::make_shared<StateLogic::FileStateSaver>(file)});
};

TEST_F(CheatScreenModelResetTest, SavesWaitsTenSecondsSendsTheResetAndDeletesTheSaveAndItsBackup) {
    EXPECT_TRUE(Run("ResetProgressAndQuit", {}));
    // Run has returned, but the reset goes on in the background; IsBusy is what tells when it is
    // over.
    EXPECT_TRUE(model->IsBusy().Value());
    EXPECT_EQ(file->ReadState(), world.state->ToJson()) << "the scheduler saved once more";
    EXPECT_TRUE(std::filesystem::exists(file->BackupPath()));

    // The wait follows the manual clock and not frame time: the five frames add 0.5 s, which would
    // pass 10 s if they counted, yet nothing may be sent at 9.9 s.
    clock->Advance(Platform::TimeSpan::FromSeconds(9.9));
    app.Frames(5, 0.1);
    EXPECT_TRUE(backend.transport->Open().empty());
    clock->Advance(Platform::TimeSpan::FromSeconds(0.1));
    app.Frame(0.1);
    // The request shows up in the transport after a poll, so the frame alone would not be enough
    // for the check below.
    backend.http->Poll();
    ASSERT_EQ(backend.transport->Open().size(), 1U);
    EXPECT_EQ(backend.transport->Open()[0].Request.Url, "http://backend/save");
    // Both sides are parsed, so spacing in the body does not matter.
    EXPECT_EQ(Platform::Json::Parse(backend.transport->Open()[0].Request.Body),
              Platform::Json::Parse(R"({"state": null, "small_state": null})"));
    EXPECT_TRUE(model->IsBusy().Value()) << "until the backend answers";
    // The save must outlive the request: it may go only after the backend has accepted the reset.
    EXPECT_TRUE(std::filesystem::exists(file->StatePath()));

    backend.transport->Answer(200, R"({"error": false, "error_code": 0})");
    // The poll takes in the answer, and the frame after it lets the waiting reset carry on; the
    // results are checked after both.
    backend.http->Poll();
    app.Frame(0.1);
    EXPECT_FALSE(model->IsBusy().Value());
    EXPECT_FALSE(std::filesystem::exists(file->StatePath()));
    EXPECT_FALSE(std::filesystem::exists(file->BackupPath()));
    EXPECT_TRUE(app.IsQuitRequested());
}

TEST_F(CheatScreenModelResetTest, ABackendThatRefusesTheResetLeavesTheLocalSaveAsWell) {
    EXPECT_TRUE(Run("ResetProgressAndQuit", {}));
    // The ignored tap still returns true. That it started no second reset shows below, where a
    // single request is open.
    EXPECT_TRUE(Run("ResetProgressAndQuit", {})) << "a second tap while busy does nothing";
    clock->Advance(Platform::TimeSpan::FromSeconds(10));
    app.Frame(0.1);
    backend.http->Poll();
    ASSERT_EQ(backend.transport->Open().size(), 1U);
    Platform::ScopedEngineLogCapture log;
    // The status is 200 all the same: the refusal stands in the body's error field, so the status
    // alone must not count as success.
    backend.transport->Answer(200, R"({"error": true, "error_code": 1})");
    backend.http->Poll();
    app.Frame(0.1);
    EXPECT_TRUE(log.Contains("The backend did not take the reset; the progress is kept"));
    // The file still holds the state saved at the start of the reset, so local and remote progress
    // both stay, although the game quits as it does after a success.
    EXPECT_EQ(file->ReadState(), world.state->ToJson());
    EXPECT_FALSE(model->IsBusy().Value());
    EXPECT_TRUE(app.IsQuitRequested());
}

// Writes what it records to standard error, so that the death test sees it came before the end.
class PrintingReporter final : public PluginsIntegration::CrashReporting::ICrashReporter {
public:
    // The exception is left unused, the message is enough for the test to match.
    void ReportNonFatal(const std::string& message, std::exception_ptr) override {
        std::fprintf(stderr, "reported: %s\n", message.c_str());
        std::fflush(stderr);
    }
};

TEST_F(CheatScreenModelTest, TestCrashRecordsItselfThenEndsTheProcess) {
    // In this style the child process starts the test program afresh and runs this test from its
    // beginning, instead of going on from a fork in a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Must be bound before the death check, as the child runs the command with the bindings made
    // up to that point.
    screens->BindInstance<PluginsIntegration::CrashReporting::ICrashReporter>(std::make_shared<PrintingReporter>());
    // The command runs in the child. The test passes if that process dies and its standard error
    // contains the text, which shows that the report was written before the end.
    EXPECT_DEATH(Run("TestCrash", {}), "reported: TestCrash");
}

}  // namespace
}  // namespace Cheats

/*
 * Drives the save scheduler with simulated frames and focus events and checks when it saves and
 * what each saver receives. The fixture owns one live player state, a headless app whose frames
 * advance the time, and a fake crash reporter; each scheduler is built from these and a list of
 * savers. Recording savers append to one shared list, so a test sees both the number of passes and
 * the order of savers within a pass. The last test swaps in the real file and network savers to
 * follow the two texts to their destinations.
 */
#include "StateLogic/StateSaveScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../platform/services/TempFolder.h"
#include "StateLogic/FileStateSaver.h"
#include "StateLogic/NetworkStateSaver.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "log/EngineLog.h"
#include "services/FakeDeviceInfo.h"
#include "support/FakeBackend.h"
#include "support/FakeCrashReporter.h"

namespace StateLogic {
namespace {

using Platform::Engine::HeadlessApplication;

struct Call {
    std::string Saver;
    std::string State;
    std::string SmallState;
    // Lets whole vectors of calls be compared with one EXPECT_EQ.
    bool operator==(const Call&) const = default;
};

class RecordingSaver final : public IStateSaver {
public:
    // The list is shared between savers on purpose: separate lists would hide which saver ran
    // first.
    RecordingSaver(std::string name, std::shared_ptr<std::vector<Call>> calls) : _name(std::move(name)), _calls(std::move(calls)) {}
    void Save(const std::string& state, const std::string& smallState) override {
        _calls->push_back({_name, state, smallState});
    }
    void Dispose() override {}

private:
    std::string _name;
    std::shared_ptr<std::vector<Call>> _calls;
};

// The class name is part of what is tested, since the log and the report name the failing saver by
// it; renaming the class breaks those expectations.
class ThrowingSaver final : public IStateSaver {
public:
    void Save(const std::string&, const std::string&) override { throw Platform::Error("disk full"); }
    void Dispose() override {}
};

// Fills in the parts that the small text draws on: rank 3 and 25 of the hard currency.
std::shared_ptr<PlayerState::State> SmallWorld() {
    auto state = std::make_shared<PlayerState::State>();
    state->Common = std::make_shared<PlayerState::CommonState>();
    state->Common->CommonResources = std::make_shared<PlayerState::Resource::CommonResourceStorage>();
    (*state->Common->CommonResources)[TypedEntities::ItemId("hardcurrency")] = 25;
    state->MainWorld = std::make_shared<PlayerState::WorldState>();
    state->MainWorld->Rank = TypedEntities::Level(3);
    return state;
}

class StateSaveSchedulerTest : public ::testing::Test {
protected:
    std::unique_ptr<StateSaveScheduler> Scheduler(std::vector<std::shared_ptr<IStateSaver>> savers) {
        return std::make_unique<StateSaveScheduler>(state, std::move(savers), reporter);
    }
    std::shared_ptr<IStateSaver> Recording(const std::string& name) { return std::make_shared<RecordingSaver>(name, calls); }
    // Builds the expected call from the state as it is now, so it must be called after a change to
    // the state and before the next one.
    Call Pass(const std::string& saver) const { return {saver, state->ToJson(), state->GetSmall().ToJson()}; }
    // Posts the event and then runs one short frame for it to take effect, which also moves the
    // time on by 0.01 s.
    void LoseFocus() {
        app.Events().PostFocusChanged(false);
        app.Frame(0.01);
    }
    // The messages reported so far, each checked to have come with its cause.
    std::vector<std::string> ReportedMessages() const {
        std::vector<std::string> messages;
        for (const auto& report : reporter->Reports()) {
            EXPECT_TRUE(report.CausePtr) << report.Message;
            messages.push_back(report.Message);
        }
        return messages;
    }

    HeadlessApplication app;
    std::shared_ptr<PlayerState::State> state = SmallWorld();
    std::shared_ptr<std::vector<Call>> calls = std::make_shared<std::vector<Call>>();
    std::shared_ptr<CoreTests::FakeCrashReporter> reporter = std::make_shared<CoreTests::FakeCrashReporter>();
};

TEST_F(StateSaveSchedulerTest, SavesEveryThirtyRealSecondsToEachSaverInOrder) {
    auto scheduler = Scheduler({Recording("file"), Recording("network")});
    app.SetTimeScale(0);  // the loop runs on real time
    // 29 frames of one second stop just short of the 30 s period; the next frame completes it.
    app.Frames(29, 1.0);
    EXPECT_TRUE(calls->empty());

    app.Frame(1.0);
    EXPECT_EQ(*calls, (std::vector<Call>{Pass("file"), Pass("network")}));
    // Pins the small text literally, while Pass would follow a change in its format unnoticed. The
    // currency amount is a JSON string, not a number.
    EXPECT_EQ(calls->front().SmallState, R"({"LastTime":0.0,"Rank":3,"Missions":0,"Hard":"25"})");

    // The live state is read at every pass.
    state->MainWorld->Rank = TypedEntities::Level(4);
    app.Frames(30, 1.0);
    // Must stop the test on a mismatch, because back() on an empty list is undefined.
    ASSERT_EQ(calls->size(), 4u);
    EXPECT_EQ(calls->back(), Pass("network"));
}

TEST_F(StateSaveSchedulerTest, FocusLossSavesAtOnceAndGainSavesNothing) {
    auto scheduler = Scheduler({Recording("file")});
    app.Events().PostFocusChanged(true);
    app.Frame(0.01);
    EXPECT_TRUE(calls->empty());

    LoseFocus();
    EXPECT_EQ(calls->size(), 1u);

    // A focus loss just after a periodic save saves again, and the loop keeps its beat.
    app.Frames(30, 1.0);
    // One save from the focus loss and one from the period.
    EXPECT_EQ(calls->size(), 2u);
    LoseFocus();
    EXPECT_EQ(calls->size(), 3u);
    // The frames so far add up to 30.03 s. 29 more reach 59.03 s without a save, and the next
    // reaches 60.03 s, past the second period.
    app.Frames(29, 1.0);
    EXPECT_EQ(calls->size(), 3u);
    app.Frame(1.0);
    EXPECT_EQ(calls->size(), 4u);
}

TEST_F(StateSaveSchedulerTest, DisposeSavesOnceAndNothingSavesAfterwards) {
    // Counted before the scheduler exists, so an equal count after Dispose shows that it removed
    // its own handler.
    const std::size_t focusHandlers = app.Events().FocusChanged().HandlerCount();
    auto scheduler = Scheduler({Recording("file")});
    scheduler->Dispose();
    scheduler->Dispose();
    EXPECT_EQ(*calls, std::vector<Call>{Pass("file")});
    EXPECT_EQ(app.Events().FocusChanged().HandlerCount(), focusHandlers);

    LoseFocus();
    // 61 seconds would cover two periods if the loop were still running. Together with the focus
    // loss, the direct SaveState and the destructor, no route may add to the single save from
    // Dispose.
    app.Frames(61, 1.0);
    scheduler->SaveState();
    scheduler.reset();
    EXPECT_EQ(calls->size(), 1u);
}

TEST_F(StateSaveSchedulerTest, AFailingSaverIsLoggedAndReportedWhileTheNextSaverAndTheLoopGoOn) {
    Platform::ScopedEngineLogCapture log;
    auto scheduler = Scheduler({std::make_shared<ThrowingSaver>(), Recording("network")});
    app.Frames(30, 1.0);
    EXPECT_EQ(*calls, std::vector<Call>{Pass("network")});
    EXPECT_TRUE(log.Contains("Saver ThrowingSaver failed: disk full"));
    // The report's message leaves out "disk full", which the log has; the cause travels with the
    // report separately.
    EXPECT_EQ(ReportedMessages(), std::vector<std::string>{"Saver ThrowingSaver failed"});

    app.Frames(30, 1.0);
    LoseFocus();
    // Two periodic passes and one focus loss make three calls to the second saver. The failing one
    // is reported three times too, so repeats are not merged.
    EXPECT_EQ(calls->size(), 3u);
    EXPECT_EQ(ReportedMessages().size(), 3u);
}

TEST_F(StateSaveSchedulerTest, TheFileGetsTheStateAndTheBackendBothTexts) {
    Platform::Services::Testing::TempFolder folder;
    Platform::Services::FakeDeviceInfo device;
    // The id stays the fake's own. It must not be empty, or building the utils below would throw.
    device.DataPath = folder.Path();
    auto file = std::make_shared<const StateReaderWriterUtils>(device);

    Support::FakeBackend backend;

    Platform::ScopedEngineLogCapture log;
    auto scheduler = Scheduler({std::make_shared<FileStateSaver>(file), std::make_shared<NetworkStateSaver>(backend.manager)});
    LoseFocus();

    // Read back through the same utils, which undoes the XOR, so plain texts are compared.
    EXPECT_EQ(file->ReadState(), state->ToJson());
    EXPECT_TRUE(log.Contains("State saved!"));
    // One pass opens exactly one request; the check must hold before back() is used.
    ASSERT_EQ(backend.transport->Open().size(), 1u);
    const auto body = Platform::Json::Parse(backend.transport->Open().back().Request.Body);
    // The state travels as a JSON text inside a string member, not as a nested object, so it is
    // compared with the text itself.
    EXPECT_EQ(body["state"], state->ToJson());
    EXPECT_EQ(body["small_state"], state->GetSmall().ToJson());
}

}  // namespace
}  // namespace StateLogic

/*
 * Runs launches of the client against a loopback backend and follows the player state through
 * start-up, the timed save, the closing save, a relaunch and a world switch. A test creates the
 * device side with AppServices, starts a Launch on it and steps frames until a condition holds. It
 * then compares the state holder, the local file and the saves stored by the backend. Destroying a
 * Launch is a step of its own, because the ending world saves once more. The backend outlives the
 * launches of a test, and the choice of AppServices decides whether the next launch finds a local
 * file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../../platform/services/TempFolder.h"
#include "AppServices.h"
#include "Launch.h"
#include "LoopbackBackend.h"
#include "BackendServer.h"
#include "Initialization/Data/StateHolder.h"
#include "Initialization/WorldOwner.h"
#include "PlayerState/State.h"
#include "Localization/LocalizationFacade.h"
#include "SqliteBackendStorage.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "TypedEntities/WorldId.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "log/Log.h"
#include "engine/GameObject.h"
#include "support/FakeUIManager.h"
#include "support/TableLocalesProvider.h"

namespace Initialization {
namespace {

using Testing::Launch;
using Testing::LoopbackBackend;

using namespace std::chrono_literals;

class ClientStartupTest : public testing::Test {
protected:
    // Stops at the first frame where the condition holds and reports whether it did. With the
    // defaults it gives up after 2000 frames of 0.05 s, which is 100 s of frame time.
    bool StepUntil(Testing::AppServices& services, const std::function<bool()>& done, int frames = 2000,
                   double seconds = 0.05) {
        return Testing::StepUntil(app, services, done, frames, seconds);
    }
    // The condition is never true, so the full number of frames is run and the result is of no
    // use. A total of 31 gives 62 frames of 0.5 s; a remainder shorter than half a second is
    // dropped by the cast.
    void StepFor(Testing::AppServices& services, double total) {
        StepUntil(services, [] { return false; }, static_cast<int>(total / 0.5), 0.5);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The launch is
    // therefore returned even if its world did not start, and the failure is only recorded.
    std::unique_ptr<Launch> Start(Testing::AppServices& services, const std::string& address) {
        auto launch = std::make_unique<Launch>(services, address);
        EXPECT_TRUE(StepUntil(services, [&] { return launch->worldsStarted == 1; }));
        return launch;
    }
    // A first launch that lives past its first save to the backend, then ends; the user id it got.
    std::string FirstLaunch(Testing::AppServices& services) {
        auto launch = Start(services, backend.Address());
        // Goes just past the save at 30 s. The request may still be on its way then, so the next
        // line keeps stepping until the backend has stored it.
        StepFor(services, 31);
        EXPECT_TRUE(StepUntil(services, [&] { return !backend.storage->Saves().empty(); }));
        // The id is copied out before the launch is destroyed. Its end sends the closing save, so
        // the backend holds two saves once this returns.
        return launch->owner->UserId().Value();
    }
    // Searches both captured logs, for text such as the device id or the content of a save that
    // must stay out of them.
    void ExpectNoLogLineHolds(const std::string& text) const {
        for (const auto& line : log.Lines()) EXPECT_EQ(line.Text.find(text), std::string::npos) << line.Text;
        for (const auto& line : facadeLog.Lines()) EXPECT_EQ(line.Text.find(text), std::string::npos) << line.Text;
    }

    Platform::Engine::HeadlessApplication app;
    Platform::ScopedEngineLogCapture log;
    Platform::ScopedLogCapture facadeLog;
    Localization::ScopedLocalizationFacade localization{Support::LoadedStore({})};
    // Belongs to the fixture, so each test starts with no stored saves and the launches within one
    // test share them.
    LoopbackBackend backend;
};

TEST_F(ClientStartupTest, AFirstLaunchMakesAUserAndANewStateThatReachesTheFileAndTheBackendAt30Seconds) {
    Testing::AppServices services;
    auto launch = Start(services, backend.Address());
    EXPECT_FALSE(launch->owner->UserId().Value().empty());
    EXPECT_FLOAT_EQ(launch->owner->LoadingProgress().Value(), 1.0f);
    const auto holder = launch->Holder();
    // With neither a server nor a local copy, start-up still has to supply a state, and here it is
    // a new one.
    ASSERT_NE(holder->State, nullptr);
    EXPECT_EQ(holder->ServerStateData, std::nullopt);
    EXPECT_EQ(holder->LocalStateData, std::nullopt);

    // Built on the same device as the launch, so it reads the file the launch writes. An empty
    // string means that nothing has been saved yet.
    const StateLogic::StateReaderWriterUtils file(*services.device);
    StepFor(services, 25);
    EXPECT_EQ(file.ReadState(), "");
    EXPECT_TRUE(backend.storage->Saves().empty());

    // 25 s and 6 s make 31, so the save at 30 s falls between the two checks.
    StepFor(services, 6);
    ASSERT_TRUE(StepUntil(services, [&] { return !backend.storage->Saves().empty(); }));
    const std::string saved = file.ReadState();
    EXPECT_NE(PlayerState::State::FromJson(saved).Common, nullptr);
    // The backend must hold exactly the text in the file, not merely an equal state.
    EXPECT_EQ(backend.storage->Saves(), std::vector<std::string>{saved});
    EXPECT_EQ(launch->networkErrors, 0);
    ExpectNoLogLineHolds(services.device->DeviceId);
}

TEST_F(ClientStartupTest, ARelaunchReadsTheLocalFile) {
    Testing::AppServices services;
    std::string userId;
    {
        auto launch = Start(services, backend.Address());
        StepFor(services, 31);
        ASSERT_TRUE(StepUntil(services, [&] { return !backend.storage->Saves().empty(); }));
        userId = launch->owner->UserId().Value();
        // Only the last save, as the launch ends, carries this: the world ends before the backend
        // client drains, so it reaches the file and the backend.
        launch->Holder()->State->Common->ReviewDone = true;
    }
    // One save from 30 s and one from the end of the launch, which is over once the block above
    // closes.
    ASSERT_EQ(backend.storage->Saves().size(), 2u);
    EXPECT_TRUE(PlayerState::State::FromJson(backend.storage->Saves().back()).Common->ReviewDone);
    auto launch = Start(services, backend.Address());
    const auto holder = launch->Holder();
    ASSERT_NE(holder->LocalStateData, std::nullopt);
    ASSERT_NE(holder->State, nullptr);
    EXPECT_TRUE(holder->State->Common->ReviewDone);
    EXPECT_EQ(launch->owner->UserId().Value(), userId);
    // Reading the local file and starting the world must not send a save by themselves.
    EXPECT_EQ(backend.storage->Saves().size(), 2u);
}

TEST_F(ClientStartupTest, AFreshDataFolderWithTheSameDeviceIdGetsTheServerCopy) {
    Testing::AppServices first;
    const std::string userId = FirstLaunch(first);
    ASSERT_EQ(backend.storage->Saves().size(), 2u);  // at 30 s and as the launch ended

    // Same device id but a folder of its own, so the backend knows the user while no local file
    // exists.
    Testing::AppServices second(first.device->DeviceId);
    auto launch = Start(second, backend.Address());
    const auto holder = launch->Holder();
    // The closing save is the one expected back, being the newest.
    EXPECT_EQ(holder->ServerStateData, backend.storage->Saves().back());
    EXPECT_EQ(holder->LocalStateData, std::nullopt);
    EXPECT_NE(holder->State, nullptr);
    EXPECT_EQ(launch->owner->UserId().Value(), userId);
}

TEST_F(ClientStartupTest, WithTheBackendDownNetworkErrorIsRaisedOnceAndStartUpGoesOnWithTheLocalState) {
    Testing::AppServices services;
    // Leaves a local file behind for the launch made after the backend has stopped.
    FirstLaunch(services);
    backend.Stop();

    auto launch = Start(services, backend.Address());
    EXPECT_EQ(launch->networkErrors, 1);
    EXPECT_TRUE(log.Contains("Network error"));
    EXPECT_TRUE(log.Contains("Auth error BadRequest"));
    const auto holder = launch->Holder();
    EXPECT_NE(holder->LocalStateData, std::nullopt);
    EXPECT_EQ(holder->ServerStateData, std::nullopt);
    ASSERT_NE(holder->State, nullptr);
    // The id comes from the backend sign-in, so it stays empty even though the local state was
    // loaded.
    EXPECT_EQ(launch->owner->UserId().Value(), "");

    // Saving goes on to the file; the stopped backend client raises nothing more.
    const StateLogic::StateReaderWriterUtils file(*services.device);
    const std::string before = file.ReadState();
    StepFor(services, 31);
    // A changed text shows that the file was written again after the network error.
    EXPECT_NE(file.ReadState(), before);
    EXPECT_EQ(launch->networkErrors, 1);
}

TEST_F(ClientStartupTest, ADamagedLocalFileIsSetAsideAndTheServerCopyUsed) {
    Testing::AppServices first;
    FirstLaunch(first);

    Testing::AppServices second(first.device->DeviceId);
    const StateLogic::StateReaderWriterUtils file(*second.device);
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before the launch reads it.
    std::ofstream(file.StatePath(), std::ios::binary) << "not a save at all";

    auto launch = Start(second, backend.Address());
    const auto holder = launch->Holder();
    EXPECT_EQ(holder->ServerStateData, backend.storage->Saves().back());
    EXPECT_EQ(holder->LocalStateData, std::nullopt);
    ASSERT_NE(holder->State, nullptr);
    // The damaged file is kept under a new name, the full state path with ".unreadable.1" added,
    // instead of being overwritten.
    EXPECT_TRUE(std::filesystem::exists(file.StatePath().string() + ".unreadable.1"));
    ExpectNoLogLineHolds("not a save at all");
}

TEST_F(ClientStartupTest, AWorldSwitchEndsTheWorldWithItsLastSaveAndStartsTheOtherOnTheSameState) {
    Testing::AppServices services;
    auto launch = Start(services, backend.Address());
    WorldOwner& owner = *launch->owner;
    std::vector<std::string> resets;  // the world id as each reset is raised
    launch->subscriptions += owner.OnWorldReset().Subscribe([&] { resets.push_back(owner.WorldId().ToString()); });
    // Held so that the later checks can compare the object itself and not only its content.
    const auto state = launch->Holder()->State;
    const StateLogic::StateReaderWriterUtils file(*services.device);
    ASSERT_EQ(file.ReadState(), "");

    const TypedEntities::WorldId fair("orchard_fair");
    // The world is left before this call returns: the reset is raised while the id is still the
    // old one, the closing save is written, the id changes and the progress goes back to 0. The
    // new world has no container yet and starts only in the frames that follow.
    owner.LoadWorld(fair);
    EXPECT_EQ(resets, std::vector<std::string>{"main"});
    EXPECT_EQ(owner.WorldId(), fair);
    EXPECT_EQ(owner.CurrentContainer(), nullptr);
    EXPECT_NE(file.ReadState(), "");  // the leaving world's save scheduler saved once more
    EXPECT_FLOAT_EQ(owner.LoadingProgress().Value(), 0.0f);
    ASSERT_TRUE(StepUntil(services, [&] { return launch->worldsStarted == 2; }));
    EXPECT_FLOAT_EQ(owner.LoadingProgress().Value(), 1.0f);
    EXPECT_EQ(launch->Holder()->State, state);
    // Present once the event world has started. The return to the main world must leave this same
    // object in the state.
    const auto eventWorld = state->EventWorld;
    ASSERT_NE(eventWorld, nullptr);

    owner.LoadWorld(TypedEntities::WorldId::Main());
    ASSERT_TRUE(StepUntil(services, [&] { return launch->worldsStarted == 3; }));
    // One reset per switch, each seen with the id of the world being left.
    EXPECT_EQ(resets, (std::vector<std::string>{"main", "orchard_fair"}));
    EXPECT_EQ(state->EventWorld, eventWorld);
}

}  // namespace
}  // namespace Initialization

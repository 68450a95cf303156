/*
 * Takes the previous loader through whole launches, with its backend played by a fake transport.
 * Launch loads the first scene, Answer waits for the single open request, replies and returns the
 * request's name, and gameLoads shows whether the start-up reached the game. The path is sign-in
 * ("auth"), then perhaps a conflict choice ("resolve") and an upload ("save"); a failed sign-in or
 * resolve leads to the error dialog and back to sign-in. Network answers are delivered by polling
 * in frames, so each reply needs frames after it before its effect can be checked.
 */
#include "Initialization/Old/Initializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../AppServices.h"
#include "Logic/PackageFixture.h"
#include "Logic/StateConflict/SmallState.h"
#include "Protobuf/ProtoSerializer.h"
#include "StateLogic/LocalPlayerPlayerStateReader.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "json/Json.h"
#include "log/EngineLog.h"
#include "net/FakeHttpTransport.h"
#include "net/HttpClient.h"
#include "support/LegacyStateWorld.h"
#include "support/MemoryResourceFolder.h"

namespace Initialization::Old {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;

// Shows nothing: it counts the calls and keeps the button's callback until the test presses it.
// The count tells a second showing from the first one still being open.
class FakeNetErrorDialog final : public UI::Core::INetErrorDialog {
public:
    void Show(std::function<void()> onButton) override {
        ++Shown;
        Button = std::move(onButton);
    }
    // The callback is moved out and the field cleared before the call, because the call may lead
    // to Show again. Clearing afterwards would wipe the callback that Show had just stored. It
    // needs a Show before it, as calling an empty std::function throws.
    void Press() {
        auto button = std::move(Button);
        Button = nullptr;
        button();
    }
    int Shown = 0;
    std::function<void()> Button;
};

// Keeps what it was given, so the test can look at both summaries and choose when to answer. An
// empty Resolve means the dialog has not been shown; an empty A or B means that summary could not
// be read.
class FakeConflictDialog final : public IConflictDialog {
public:
    void Show(std::shared_ptr<const Logic::StateConflict::SmallState> stateA, std::shared_ptr<const Logic::StateConflict::SmallState> stateB,
              std::function<void(const std::string&)> resolve) override {
        A = std::move(stateA);
        B = std::move(stateB);
        Resolve = std::move(resolve);
    }
    std::shared_ptr<const Logic::StateConflict::SmallState> A, B;
    std::function<void(const std::string&)> Resolve;
};

// The first scene holds the previous loader over the test's services, the config package made from
// the shared legacy world and a backend on a fake transport ("http://backend" in "NetworkConfig").
class OldInitializerTest : public testing::Test {
protected:
    // A good sign-in from a server that holds no save for the player.
    static constexpr const char* SignedIn = R"({"error":false,"error_code":0,"state":null,"user_id":"u-42"})";

    OldInitializerTest() {
        auto owned = std::make_unique<Platform::Net::FakeHttpTransport>();
        // The plain pointer is taken before the client becomes the owner. It stays usable as long
        // as http lives.
        transport = owned.get();
        http = std::make_shared<Platform::Net::HttpClient>(std::move(owned));
        // Answers given to the transport reach their callers only when the client is polled, which
        // this ties to the application's frames.
        http->PollEachFrame(app);

        std::vector<std::shared_ptr<Logic::Models::Base::ModelData>> entries;
        for (auto* model : LegacyTests::WorldModels(world))
            entries.push_back(PackageFixture::Entry(std::shared_ptr<Logic::Models::Base::Model>(std::shared_ptr<void>(), model)));
        const auto package = PackageFixture::Package(entries, "7");
        resources->Add("NetworkConfig.txt", "http://backend\n");
        // Built from a range and not from a C string, because the package is binary and a zero
        // byte would otherwise cut it short.
        resources->Add("Generated/ModelsPackage.bytes", std::string(package.begin(), package.end()));

        namespace S = Platform::Services;
        root->BindInstance<Support::MemoryResourceFolder, Platform::IResourceFolder>(resources);
        root->BindInstance<Platform::ManualClock, Platform::IClock>(services.clock);
        root->BindInstance<S::DataFolder, S::IDataFolder>(services.data);
        root->BindInstance<S::FakeDeviceInfo, S::IDeviceInfo>(services.device);
        root->BindInstance<S::FakeGameServicesClient, S::IGameServicesClient>(services.gameServices);
        root->BindInstance<S::FakeCrashReportingService, S::ICrashReportingService>(services.crashes);
        root->BindInstance<Platform::Net::HttpClient>(http);

        // Registered first, which makes it scene 0, the one Launch loads.
        app.Scenes().RegisterScene("First", [this](Platform::Engine::Application&) {
            Platform::Engine::GameObject::Create("Initializer").AddComponent<Initializer>(root, netError, conflict);
        });
        // Only counts its loads: this is how the tests see that the start-up has finished, and
        // that it did so once.
        app.Scenes().RegisterScene("Game", [this](Platform::Engine::Application&) { ++gameLoads; });
    }
    ~OldInitializerTest() override {
        while (!transport->Open().empty()) transport->Answer(200, "{}");
        http->Poll();
    }

    // The first scene, with the loader started.
    void Launch() {
        app.Scenes().LoadScene(0);
        Frames(1);
    }
    // Frames of 0.1 s, answering the platform sign-in and the crash-reporting check.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // These two answers go in before the frame, so the loader is not held up by them.
            // Backend requests are left alone, since they are what the tests control.
            if (services.gameServices->PendingCount() > 0) services.gameServices->Answer(true, "ok");
            if (services.crashes->PendingChecks() > 0) services.crashes->AnswerDependencies(Platform::Services::DependencyStatus::Available);
            app.Frame(0.1);
        }
    }
    // The one open request's method, after its answer is given (none: left open).
    std::string Answer(const std::string& body) {
        // Eight frames, 0.8 s of game time, let the loader get to its next request. There must
        // then be exactly one, so a doubled request fails here too.
        Frames(8);
        EXPECT_EQ(transport->Open().size(), 1u);
        // Returns an empty name, so the caller's comparison fails cleanly and nothing is read from
        // an empty list.
        if (transport->Open().empty()) return "";
        // Copied before the reply, which takes the request off the open list.
        const std::string url = transport->Open().front().Request.Url;
        lastBody = transport->Open().front().Request.Body;
        // An empty body stands for a lost connection; any other text is sent with status 200,
        // error answers included.
        if (body.empty()) transport->Fail("connection refused");
        else transport->Answer(200, body);
        Frames(3);
        return url.substr(url.rfind('/') + 1);
    }
    static std::string AuthWithState(const std::string& state) {
        // The state travels as a string inside the answer, JSON text within JSON, and not as a
        // nested object.
        return Platform::Json::Document{{"error", false}, {"error_code", 0}, {"state", state}, {"user_id", "u-42"}}.dump();
    }
    // The text form used for both sides, local save and server state, so the two differ only in
    // their time.
    std::string StateAt(DateTime time) { return StateLogic::LocalPlayerPlayerStateReader::WriteState(*world.Setup(time)); }
    // Serves both as the summary a conflict answer carries and as the one an upload is expected to
    // send.
    std::string SummaryAt(DateTime time) {
        return Protobuf::ProtoSerializer::Instance().SerializeAsJson(
            Protobuf::ProtoValue(Protobuf::ObjectPtr(Logic::StateConflict::SmallState::Fetch(*world.Setup(time)))), nullptr);
    }
    // Called before Launch, so that the loader finds the save when it starts.
    void SaveLocally(const std::string& text) { StateLogic::StateReaderWriterUtils(*services.device).WriteState(text); }

    Platform::Engine::HeadlessApplication app;
    Platform::ScopedEngineLogCapture log;
    Testing::AppServices services;
    LegacyTests::LegacyWorld world;
    std::shared_ptr<Support::MemoryResourceFolder> resources = std::make_shared<Support::MemoryResourceFolder>();
    Platform::Net::FakeHttpTransport* transport = nullptr;
    std::shared_ptr<Platform::Net::HttpClient> http;
    std::shared_ptr<Platform::Di::Container> root = std::make_shared<Platform::Di::Container>();
    FakeNetErrorDialog netError;
    FakeConflictDialog conflict;
    std::string lastBody;
    int gameLoads = 0;
};

TEST_F(OldInitializerTest, WithoutAnAnswerItWaitsWhileTheDialogShowsThenSignsInAgain) {
    Launch();
    EXPECT_EQ(Answer(""), "auth");
    EXPECT_EQ(netError.Shown, 1);
    // Two seconds of frames, enough to show that no retry starts by itself.
    Frames(20);
    EXPECT_TRUE(transport->Open().empty());  // nothing is sent while the dialog shows
    EXPECT_EQ(gameLoads, 0);

    netError.Press();
    // This reply arrives with status 200, so it is the error flag in the body that counts, and it
    // is treated like a lost connection.
    EXPECT_EQ(Answer(R"({"error":true,"error_code":1})"), "auth");  // an error answer: the dialog again
    EXPECT_EQ(netError.Shown, 2);
    netError.Press();
    EXPECT_EQ(Answer(SignedIn), "auth");
    // No local save and no server state: a new game, nothing uploaded.
    EXPECT_TRUE(transport->Open().empty());
    EXPECT_EQ(gameLoads, 1);
    EXPECT_TRUE(services.crashes->IsCrashCollectionEnabled());
    EXPECT_EQ(netError.Shown, 2);
}

TEST_F(OldInitializerTest, AConflictShowsBothSummariesAndSendsTheChoice) {
    const DateTime earlier(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), later(2024, 6, 1, 0, 0, 0, DateTimeKind::Utc);
    // The local save has the same time as summary A, so choosing B below means taking the server's
    // later one.
    SaveLocally(StateAt(earlier));
    Launch();
    // The summaries are text within the JSON, as the state is. The conflict entry brings up the
    // dialog in place of the usual comparison of states.
    const auto body = Platform::Json::Document{{"error", false}, {"error_code", 0}, {"state", nullptr},
                                               {"conflict", {{"a", SummaryAt(earlier)}, {"b", SummaryAt(later)}}}};
    EXPECT_EQ(Answer(body.dump()), "auth");
    ASSERT_TRUE(conflict.Resolve);
    ASSERT_TRUE(conflict.A && conflict.B);
    EXPECT_EQ(conflict.A->LastPlayed, earlier);
    EXPECT_EQ(conflict.B->LastPlayed, later);
    Frames(5);
    EXPECT_TRUE(transport->Open().empty());  // waiting for the player

    conflict.Resolve("b");
    // The chosen server state is later than the local one: nothing to upload.
    EXPECT_EQ(Answer(Platform::Json::Document{{"error", false}, {"error_code", 0}, {"state", StateAt(later)}}.dump()), "resolve");
    EXPECT_EQ(Platform::Json::Parse(lastBody)["resolution"], "b");
    EXPECT_EQ(Platform::Json::Parse(lastBody)["device_id"], services.device->DeviceId);
    EXPECT_TRUE(transport->Open().empty());
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(OldInitializerTest, AFailedResolveGoesBackToTheWaitAndRetry) {
    Launch();
    // One summary is broken JSON and the other null. The dialog must still appear, since the
    // player has to be able to choose.
    const auto body = Platform::Json::Document{{"error", false}, {"error_code", 0}, {"conflict", {{"a", "{"}, {"b", nullptr}}}};
    EXPECT_EQ(Answer(body.dump()), "auth");
    // Summaries that cannot be read are shown as none.
    ASSERT_TRUE(conflict.Resolve);
    EXPECT_FALSE(conflict.A);
    EXPECT_FALSE(conflict.B);
    conflict.Resolve("a");
    EXPECT_EQ(Answer(""), "resolve");
    EXPECT_EQ(netError.Shown, 1);
    netError.Press();
    // The retry starts over with a sign-in and does not repeat the resolve, so the earlier choice
    // is not sent again.
    EXPECT_EQ(Answer(SignedIn), "auth");
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(OldInitializerTest, TheLocalStateIsUploadedUnlessTheServersIsLaterOrTheLocalOneIsNew) {
    const DateTime local(2024, 3, 4, 12, 0, 0, DateTimeKind::Utc);
    struct Case {
        const char* What;
        bool LocalSaved;
        std::string ServerState;
        bool Uploaded;
    };
    // The local save is from 12:00. A server state from 11:00 is older, so the local one is
    // uploaded; one from 13:00 is later, so nothing is sent. Server text that is empty, {} or
    // unreadable does not count as later, and the local save goes up. Without a local save nothing
    // is uploaded, even against a server state from 2020.
    const std::vector<Case> cases = {
        {"empty server text", true, "", true},
        {"server {}", true, "{}", true},
        {"server earlier", true, StateAt(DateTime(2024, 3, 4, 11, 0, 0, DateTimeKind::Utc)), true},
        {"server unreadable", true, "{\"Config\":", true},
        {"server later", true, StateAt(DateTime(2024, 3, 4, 13, 0, 0, DateTimeKind::Utc)), false},
        {"local new, server empty", false, "", false},
        {"local new, server earlier", false, StateAt(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc)), false},
    };
    for (const Case& c : cases) {
        const std::string localText = StateAt(local);
        // The cases share one fixture, so the save of the case before is removed and the load
        // count set back. The "local new" cases depend on there being no save at all.
        StateLogic::StateReaderWriterUtils(*services.device).DeleteState();
        if (c.LocalSaved) SaveLocally(localText);
        gameLoads = 0;
        // Loads the first scene again, which makes a new loader over the same services and
        // transport.
        Launch();

        EXPECT_EQ(Answer(AuthWithState(c.ServerState)), "auth") << c.What;
        if (c.Uploaded) {
            ASSERT_EQ(transport->Open().size(), 1u) << c.What;
            // Refers into the transport's open list, so everything is read from it before the
            // reply below takes the request away.
            const auto& request = transport->Open().front().Request;
            EXPECT_EQ(request.Url, "http://backend/save") << c.What;
            const auto sent = Platform::Json::Parse(request.Body);
            // The upload carries the saved text character for character.
            EXPECT_EQ(sent["state"], localText) << c.What;
            EXPECT_EQ(sent["small_state"], SummaryAt(local)) << c.What;
            EXPECT_EQ(gameLoads, 0) << c.What;  // the answer is waited for
            transport->Answer(200, R"({"error":false,"error_code":0})");
            // The reply has to be polled and the scene load carried out before the count can
            // change.
            Frames(2);
        }
        EXPECT_TRUE(transport->Open().empty()) << c.What;
        EXPECT_EQ(gameLoads, 1) << c.What;
    }
}

}  // namespace
}  // namespace Initialization::Old

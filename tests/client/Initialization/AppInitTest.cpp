/*
 * Runs the app start-up graph frame by frame over fake services and a fake transport, and checks
 * the order of its tasks, what it leaves in the root container and where the outcome of the
 * sign-in ends up. The runner is built over a root that already holds the services, the HTTP
 * client and the user id provider. Tests then step frames and script the platform and backend
 * answers between them. Task starts are read back from the captured engine log, so the expected
 * passes depend on the wording of that log line.
 */
#include "Initialization/AppInit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppServices.h"
#include "Analytics/AnalyticsService.h"
#include "Balance/Events/EventsConfig.h"
#include "Game/Assets/GameResourcesManager.h"
#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/Data/StateHolder.h"
#include "Initialization/IUserIdProvider.h"
#include "PluginsIntegration/Ads/AdsMediationProvider.h"
#include "engine/HeadlessApplication.h"
#include "json/Json.h"
#include "log/EngineLog.h"
#include "log/Log.h"
#include "net/FakeHttpTransport.h"
#include "net/HttpClient.h"
#include "rx/ReactiveProperty.h"

namespace Initialization {
namespace {

using Passes = std::vector<std::vector<std::string>>;

// A successful answer without a saved state, so the sign-in supplies a user id but no server copy.
constexpr const char* SignedIn =
    R"({"error":false,"error_code":0,"state":null,"conflict":null,"role":"player","user_id":"u-42"})";

// Starts with an empty id, which is what a failed sign-in must leave in place.
class UserIds final : public IUserIdProvider {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& UserId() const override { return _userId; }
    void SetUserId(std::string userId) override { _userId.Set(std::move(userId)); }

private:
    Platform::Rx::ReactiveProperty<std::string> _userId{std::string()};
};

class AppInitTest : public testing::Test {
protected:
    AppInitTest() {
        auto owned = std::make_unique<Platform::Net::FakeHttpTransport>();
        // The raw pointer is taken before the move; from then on the client owns the transport,
        // and the pointer is good only while the client lives.
        transport = owned.get();
        http = std::make_shared<Platform::Net::HttpClient>(std::move(owned));
        // Each frame polls the client, so a scripted answer reaches its task in a later frame and
        // not inside Answer.
        http->PollEachFrame(app);
        services.Bind(*root);
        root->BindInstance<Game::Assets::GameResourcesManager>(std::make_shared<Game::Assets::GameResourcesManager>(services.resources));
        root->BindInstance<Platform::Net::HttpClient>(http);
        root->BindInstance<UserIds, IUserIdProvider>(userIds);
        runner = AppInit::CreateAppInit(root, [this] { ++networkErrors; });
        subscriptions += runner->OnCompleted().Subscribe([this] { ++completed; });
    }
    ~AppInitTest() override {
        // Nothing left on the wire for the backend client's closing drain.
        while (!transport->Open().empty()) transport->Answer(200, "{}");
        // An answered request completes only on a poll, so the loop alone would not be enough.
        http->Poll();
    }

    // The tasks started since the last call.
    std::vector<std::string> Started() {
        // The position in the log is kept between calls, so a start is reported once. A line
        // counts only if it begins with the prefix, and the rest of it is the name: "[INIT]
        // Starting init task InitAdsTask" gives "InitAdsTask".
        std::vector<std::string> names;
        const std::string prefix = "[INIT] Starting init task ";
        const auto& lines = log.Lines();
        for (; seen < lines.size(); ++seen)
            if (lines[seen].Text.rfind(prefix, 0) == 0) names.push_back(lines[seen].Text.substr(prefix.size()));
        return names;
    }
    // One runner pass: 0.1 s.
    std::vector<std::string> Pass() {
        app.Frame(0.1);
        return Started();
    }
    // A short frame between passes, in which answers reach the tasks waiting for them.
    void Settle() {
        app.Frame(0.01);
        // Also proves that 0.01 s is too short to set off a pass; a task started here would
        // otherwise be missing from the next pass.
        EXPECT_EQ(Started(), std::vector<std::string>{});
    }
    void AnswerAuth(const std::string& body) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(transport->Open().size(), 1u);
        EXPECT_EQ(transport->Open().front().Request.Url, "http://127.0.0.1:47821/auth");
        // Copied before answering, because the request leaves the open list once it is answered.
        authBody = transport->Open().front().Request.Body;
        transport->Answer(200, body);
    }
    // Runs the graph with the platform sign-in answered at once and the backend's answer given by `answer`.
    void RunWith(const std::function<void()>& answer) {
        // The order matters: Run starts the platform sign-in, the game services then answer it,
        // and three passes bring the graph to the backend sign-in, whose request must be open when
        // the callback runs. Three more passes let the remaining tasks finish.
        runner->Run();
        services.gameServices->Answer(true, "ok");
        for (int i = 0; i < 3; ++i) app.Frame(0.1);
        answer();
        for (int i = 0; i < 3; ++i) app.Frame(0.1);
        ASSERT_EQ(completed, 1);
    }

    Platform::Engine::HeadlessApplication app;
    Platform::ScopedEngineLogCapture log;
    Platform::ScopedLogCapture facadeLog;
    // Index of the first log line that Started has not read yet.
    std::size_t seen = 0;
    Testing::AppServices services;
    // Not owned; it points into the client held by http.
    Platform::Net::FakeHttpTransport* transport = nullptr;
    std::shared_ptr<Platform::Net::HttpClient> http;
    std::shared_ptr<UserIds> userIds = std::make_shared<UserIds>();
    std::shared_ptr<Platform::Di::Container> root = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<Core::Initializer> runner;
    Platform::Rx::DisposableList subscriptions;
    // Body of the last backend sign-in, kept by AnswerAuth.
    std::string authBody;
    int networkErrors = 0;
    int completed = 0;
};

// Calls alternate between Pass, which may start tasks, and Settle, which only delivers answers, so
// a task shows up in exactly the pass where its last requirement was met.
TEST_F(AppInitTest, RunsItsTasksInThePassesOfTheirRequirements) {
    runner->Run();
    // Run starts the first tasks itself, so they are read before a frame has passed.
    Passes passes{Started()};
    passes.push_back(Pass());
    // The platform sign-in answers late: backend sign-in waits for it, not only for analytics.
    passes.push_back(Pass());
    services.gameServices->Answer(true, "ok");
    Settle();
    passes.push_back(Pass());
    AnswerAuth(SignedIn);
    Settle();
    passes.push_back(Pass());
    // Nothing is left to start in this pass; it gives the runner its chance to see the last task
    // done and complete.
    passes.push_back(Pass());
    EXPECT_EQ(passes, (Passes{{"LoadLocalizationTask", "LoadCommonResourceGroupTask", "GetUserTrackTask", "InitNetworkTask",
                               "AuthPlatformTask", "LoadEventsConfig"},
                              {"InitAdsTask", "InitAnalyticsTask"},
                              {},
                              {"AuthServerTask"},
                              {"ResolveStateTask"},
                              {}}));
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(runner->Progress().Value(), 1.0f);

    // What the graph leaves in the root container for the worlds.
    auto ads = root->Resolve<PluginsIntegration::Ads::IAdsProvider>();
    // The interface and the concrete type must lead to one object, or the worlds could get a
    // provider that was never initialised.
    EXPECT_EQ(ads, root->Resolve<PluginsIntegration::Ads::AdsMediationProvider>());
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(services.ads->Consent, true);
    EXPECT_NE(root->TryResolve<NewLogic::Analytics::AnalyticsService>(), nullptr);
    EXPECT_NE(root->TryResolve<HttpNetwork::HttpNetworkManager>(), nullptr);
    EXPECT_NE(root->TryResolve<Balance::Events::EventsConfig>(), nullptr);
    const auto holder = root->Resolve<Data::StateHolder>();
    // Neither source has a state: the answer carries null and the data folder is new. The holder
    // is bound all the same, with its fields empty.
    EXPECT_EQ(holder->State, nullptr);
    EXPECT_EQ(holder->ServerStateData, std::nullopt);
    EXPECT_EQ(holder->LocalStateData, std::nullopt);
}

TEST_F(AppInitTest, BackendSignInSetsTheUserIdEverywhere) {
    RunWith([this] { AnswerAuth(SignedIn); });

    EXPECT_EQ(userIds->UserId().Value(), "u-42");
    EXPECT_EQ(services.settings->UserId(), "u-42");
    // The user id has to be the latest record of each sink, so a record sent after it would fail
    // here. The emptiness check protects the call to back().
    for (const auto* sink : {services.metrics.get(), services.attribution.get(), services.app.get()}) {
        ASSERT_FALSE(sink->Records.empty());
        const auto& last = sink->Records.back();
        EXPECT_EQ(last.Kind, "user");
        EXPECT_EQ(last.Values.begin().value(), "u-42");
    }
    const auto crash = services.CrashContext();
    EXPECT_EQ(crash.UserId, "u-42");
    EXPECT_EQ(crash.Keys.at("user_id"), "u-42");

    // The sign-in went out with the device id and the game-services id; no log line holds the device id.
    const auto sent = Platform::Json::Parse(authBody);
    EXPECT_EQ(sent["device_id"], services.device->DeviceId);
    EXPECT_EQ(sent["gpgs_id"], services.gameServices->ScriptedPlayerId);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.Text.find(services.device->DeviceId), std::string::npos) << line.Text;
    for (const auto& line : facadeLog.Lines()) EXPECT_EQ(line.Text.find(services.device->DeviceId), std::string::npos) << line.Text;
}

TEST_F(AppInitTest, AFailedBackendSignInIsLoggedAndStartUpGoesOnWithoutTheServerCopy) {
    struct Case {
        const char* Name;
        std::function<void(Platform::Net::FakeHttpTransport&)> Answer;
        std::string Logged;
        int NetworkErrors;
    };
    // The refused row sends a state along with its error, and that state must not be taken as the
    // server copy. Code 7 has no name, so it is logged as a number. Only the transport row raises
    // a network error.
    const std::vector<Case> cases = {
        {"refused", [](auto& t) { t.Answer(200, R"({"error":true,"error_code":1,"state":"{\"Common\":{}}"})"); },
         "Auth error NotAuthenticated", 0},
        {"unknown code", [](auto& t) { t.Answer(200, R"({"error":true,"error_code":7})"); }, "Auth error 7", 0},
        {"transport", [](auto& t) { t.Fail("Connection refused"); }, "Auth error BadRequest", 1},
    };
    // The log is not cleared between rows. The expected texts all differ, so a line from an
    // earlier row cannot satisfy a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A graph of its own for each case, over a fresh root container.
        root = std::make_shared<Platform::Di::Container>();
        services.Bind(*root);
        root->BindInstance<Game::Assets::GameResourcesManager>(std::make_shared<Game::Assets::GameResourcesManager>(services.resources));
        root->BindInstance<Platform::Net::HttpClient>(http);
        root->BindInstance<UserIds, IUserIdProvider>(userIds);
        runner = AppInit::CreateAppInit(root, [this] { ++networkErrors; });
        // The counters are shared by all rows, and RunWith requires exactly one completion for the
        // graph it runs.
        completed = 0;
        networkErrors = 0;
        subscriptions += runner->OnCompleted().Subscribe([this] { ++completed; });

        RunWith([&] { c.Answer(*transport); });
        EXPECT_TRUE(log.Contains(c.Logged));
        EXPECT_EQ(networkErrors, c.NetworkErrors);
        // The provider is shared by the rows too, so an id set by one of them would still show
        // here.
        EXPECT_EQ(userIds->UserId().Value(), "");
        EXPECT_EQ(root->Resolve<Data::StateHolder>()->ServerStateData, std::nullopt);
    }
}

}  // namespace
}  // namespace Initialization

/*
 * Runs InitNetworkTask against an in-memory config, a fake data folder and a scripted transport,
 * and reads back the server address its client really sends to. The fixture binds these into a
 * container; SentAddress runs the task, has the resulting manager send one request and takes the
 * address off that request's URL. The address in NetworkConfig is the fallback, and
 * NetworkOverride.txt replaces it only when it is both permitted and usable. The task has to run
 * before its manager is used, and a sent request is answered or failed by hand before Poll
 * delivers the outcome.
 */
#include "Initialization/Tasks/InitNetworkTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "di/Container.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "net/FakeHttpTransport.h"
#include "net/HttpClient.h"
#include "services/FakeDataFolder.h"
#include "support/MemoryResourceFolder.h"

namespace Initialization::Tasks {
namespace {

constexpr const char* Configured = "http://127.0.0.1:47821";

class InitNetworkTaskTest : public testing::Test {
protected:
    // The client takes ownership of the transport, so a raw pointer is kept before the move to let
    // the cases script replies. It stays valid only as long as the client does.
    InitNetworkTaskTest() {
        auto owned = std::make_unique<Platform::Net::FakeHttpTransport>();
        transport = owned.get();
        http = std::make_shared<Platform::Net::HttpClient>(std::move(owned));
        // The line ending belongs to the test: the cases expect Configured without it, so the task
        // has to trim what it reads.
        resources->Add("NetworkConfig", std::string(Configured) + "\r\n");
        context->BindInstance<Support::MemoryResourceFolder, Platform::IResourceFolder>(resources);
        context->BindInstance<Platform::Services::FakeDataFolder, Platform::Services::IDataFolder>(data);
        context->BindInstance<Platform::Net::HttpClient>(http);
    }

    // Runs a task and gives the address of the request its client sends.
    std::string SentAddress(InitNetworkTask& task) {
        task.Run(context);
        EXPECT_TRUE(task.IsDone());
        EXPECT_EQ(context->Resolve<HttpNetwork::HttpNetworkManager>(), task.NetworkManager());
        task.NetworkManager()->Test();
        // The request just sent is the last open one. Its URL is copied before the answer, which
        // takes the request off the wire.
        const std::string url = transport->Open().back().Request.Url;
        transport->Answer(200, "{}");  // nothing left on the wire for the client's closing drain
        http->Poll();
        return url.substr(0, url.rfind('/'));
    }

    std::shared_ptr<Support::MemoryResourceFolder> resources = std::make_shared<Support::MemoryResourceFolder>();
    std::shared_ptr<Platform::Services::FakeDataFolder> data = std::make_shared<Platform::Services::FakeDataFolder>();
    Platform::Net::FakeHttpTransport* transport = nullptr;
    std::shared_ptr<Platform::Net::HttpClient> http;
    std::shared_ptr<Platform::Di::Container> context = std::make_shared<Platform::Di::Container>();
};

TEST_F(InitNetworkTaskTest, TakesTheOverrideOnlyWhenAllowedAndAUsableAddress) {
    struct Case {
        const char* Name;
        bool Allowed;
        std::optional<std::string> Override;
        std::string Expected;
        bool Warned;
    };
    const Case cases[] = {
        {"no file", true, std::nullopt, Configured, false},
        {"not allowed", false, "http://override:1", Configured, false},
        {"trailing newline", true, "http://override:1\n", "http://override:1", false},
        {"empty", true, "", Configured, true},
        {"blank", true, " \n", Configured, true},
        {"ftp", true, "ftp://x", Configured, true},
        {"query", true, "http://x/?a", Configured, true},
        {"fragment", true, "http://x/#a", Configured, true},
        {"user info", true, "http://user:pw@x", Configured, true},
        {"inner blank", true, "http://x/a b", Configured, true},
        {"no host", true, "https:///api", Configured, true},
        // What libcurl's URL parser refuses.
        {"port not a number", true, "http://host:abc/", Configured, true},
        {"port out of range", true, "http://host:99999999/", Configured, true},
        {"NUL in the host", true, "http://a%00b/", Configured, true},
        {"unclosed bracket", true, "http://[", Configured, true},
        {"IPv6 host", true, "http://[::1]:8080/api", "http://[::1]:8080/api", false},
        {"relative", true, "backend/api", Configured, true},
        {"too long", true, "http://x/" + std::string(2040, 'a'), Configured, true},
        {"good", true, "https://Backend.example:8443/api", "https://Backend.example:8443/api", false},
        {"longest", true, "http://x/" + std::string(2039, 'a'), "http://x/" + std::string(2039, 'a'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The task leaves its manager bound in the container and the override file stays in the
        // data folder, so both are replaced for each row. The config resources and the client
        // carry no result from row to row and are bound again.
        context = std::make_shared<Platform::Di::Container>();
        data = std::make_shared<Platform::Services::FakeDataFolder>();
        if (c.Override) data->WriteText("NetworkOverride.txt", *c.Override);
        context->BindInstance<Support::MemoryResourceFolder, Platform::IResourceFolder>(resources);
        context->BindInstance<Platform::Services::FakeDataFolder, Platform::Services::IDataFolder>(data);
        context->BindInstance<Platform::Net::HttpClient>(http);
        // Captures per row, so a warning from an earlier row cannot satisfy the check below.
        Platform::ScopedEngineLogCapture log;
        InitNetworkTask task(nullptr, c.Allowed);
        EXPECT_EQ(SentAddress(task), c.Expected);
        EXPECT_EQ(task.Address(), c.Expected);
        EXPECT_EQ(log.Contains("NetworkOverride.txt is not"), c.Warned);
    }
}

TEST_F(InitNetworkTaskTest, TheBuildDecidesByDefault) {
    data->WriteText("NetworkOverride.txt", "http://override:1");
    InitNetworkTask task(nullptr);
    // Without the second argument the permission comes from a compile-time constant, so the
    // expectation follows the build under test instead of fixing one outcome.
    EXPECT_EQ(SentAddress(task), InitNetworkTask::OverrideAllowedByBuild ? "http://override:1" : Configured);
}

TEST_F(InitNetworkTaskTest, RaisesTheHandlerOnTransportFailuresAndTheContextDisposesTheClient) {
    int errors = 0;
    InitNetworkTask task([&errors] { ++errors; });
    // Called for its effect: it runs the task and completes one successful request, which must
    // leave the error count at zero for the check below to see 1.
    SentAddress(task);
    task.NetworkManager()->Test();
    transport->Fail("connection refused");
    http->Poll();
    EXPECT_EQ(errors, 1);

    context->Dispose();
    // The task still holds the manager after the container is disposed, so its stopped state can
    // be read here.
    EXPECT_FALSE(task.NetworkManager()->IsRunning());
}

TEST_F(InitNetworkTaskTest, FailsWithoutTheConfiguredAddress) {
    context = std::make_shared<Platform::Di::Container>();
    // Binds an empty resource folder and nothing else. The expected message therefore also shows
    // that the config is loaded before the missing client or data folder matters.
    context->BindInstance<Support::MemoryResourceFolder, Platform::IResourceFolder>(
        std::make_shared<Support::MemoryResourceFolder>());
    InitNetworkTask task(nullptr);
    try {
        task.Run(context);
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Error& error) {
        EXPECT_EQ(error.Message(), "Failed to load TextAsset at path NetworkConfig");
    }
    EXPECT_FALSE(task.IsDone());
}

}  // namespace
}  // namespace Initialization::Tasks

/*
 * Checks the sign-in that goes through a game services client: the provider asks, the client
 * answers later, and the answer is logged and passed to the callback. A fake client lets the tests
 * choose when and what is answered, while the last test runs the desktop client, whose answer
 * needs frames to pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AuthAndStorage/AuthFactory.h"
#include "AuthAndStorage/GameServices/GameServicesAuthProvider.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "services/FakeGameServicesClient.h"
#include "services/FakeKeyValueStore.h"
#include "services/GameServicesClient.h"

namespace AuthAndStorage::GameServices {
namespace {

using Platform::Services::FakeGameServicesClient;

TEST(GameServicesAuthProviderTest, TheFactoryMakesAProviderThatActivatesTheClient) {
    auto client = std::make_shared<FakeGameServicesClient>();
    auto provider = AuthFactory::Create(client);
    EXPECT_NE(dynamic_cast<GameServicesAuthProvider*>(provider.get()), nullptr);
    EXPECT_TRUE(client->IsActive());
    EXPECT_TRUE(client->IsDebugLogEnabled());
    // A missing client is refused when the provider is made, not at the first sign-in.
    EXPECT_THROW(AuthFactory::Create(nullptr), Platform::ArgumentNullError);
}

TEST(GameServicesAuthProviderTest, AFailedSignInReachesTheCallbackOnceWithOnlyTheStatusLine) {
    auto client = std::make_shared<FakeGameServicesClient>();
    GameServicesAuthProvider provider(client);
    // Starts after the provider is built, so the line count below covers the sign-in alone.
    Platform::ScopedEngineLogCapture log;
    std::vector<bool> results;
    provider.LogIn([&](bool success) { results.push_back(success); });
    // Nothing may be reported before the client has answered.
    EXPECT_TRUE(results.empty());

    client->Answer(false, "Cancelled", true);
    client->Answer(true, "Late");  // a platform that answers twice
    // The late success must neither call back again nor turn the failure around, and the single
    // log line shows that it is not logged either.
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Text, "[AUTH] status: False  MSG : Cancelled");
}

TEST(GameServicesAuthProviderTest, ASuccessfulSignInGivesTheClientsPlayer) {
    auto client = std::make_shared<FakeGameServicesClient>();
    GameServicesAuthProvider provider(client);
    Platform::ScopedEngineLogCapture log;
    // Without a callback the answer must still be logged and the player taken over.
    provider.LogIn(nullptr);
    client->Answer(true, "Ok");
    EXPECT_EQ(log.Lines().back().Text, "[AUTH] status: True  MSG : Ok");
    EXPECT_TRUE(provider.IsAuthorized());
    EXPECT_EQ(provider.UsedId(), "player-1");
    provider.LogOut();
    EXPECT_FALSE(provider.IsAuthorized());
    // The error comes from the call itself, before any routine is started.
    EXPECT_THROW(provider.LoadData([](const std::string&) {}), Platform::NotImplementedError);
}

TEST(GameServicesAuthProviderTest, SignsInOnTheDesktopClientAFrameLater) {
    Platform::Engine::HeadlessApplication app;
    auto provider =
        AuthFactory::Create(std::make_shared<Platform::Services::GameServicesClient>(
            std::make_shared<Platform::Services::FakeKeyValueStore>()));
    std::vector<bool> results;
    provider->LogIn([&](bool success) { results.push_back(success); });
    // The desktop client must not answer inside LogIn; the result is due once frames have run.
    EXPECT_TRUE(results.empty());
    app.Frames(2, 0.1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(provider->IsAuthorized());
    EXPECT_FALSE(provider->UsedId().empty());
}

}  // namespace
}  // namespace AuthAndStorage::GameServices

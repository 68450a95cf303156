/*
 * Checks the provider's two roles: sending analytics records as app events or purchases, and
 * managing the login with its stored user id. The fake service keeps its initialise and login
 * callbacks pending, so a test decides when and how they are answered. Id changes and logouts are
 * collected in `raised` in the order they occur.
 */
#include "PluginsIntegration/Social/SocialProvider.h"

#include <gtest/gtest.h>

#include "AnalyticsRecords.h"
#include "errors/Error.h"
#include "services/FakeSocialService.h"

namespace PluginsIntegration::Social {
namespace {

namespace Testing = Analytics::Testing;
using Platform::Services::FakeSocialService;
using Platform::Services::SocialLoginResult;

struct SocialProviderTest : ::testing::Test {
    std::shared_ptr<FakeSocialService> service = std::make_shared<FakeSocialService>();
    std::shared_ptr<Platform::Services::FakeKeyValueStore> store = std::make_shared<Platform::Services::FakeKeyValueStore>();
    // Declared after the service and store it is built from, and before the subscriptions to its
    // events. Members are built in this order and destroyed in reverse, so the subscriptions end
    // before the provider and `raised` go.
    SocialProvider provider{service, store};
    std::vector<std::string> raised;
    Platform::Rx::Subscription changed =
        provider.UserIdChanged().Subscribe([this](const std::string& id) { raised.push_back("changed " + id); });
    Platform::Rx::Subscription loggedOut = provider.LoggedOut().Subscribe([this] { raised.push_back("logged out"); });
};

// The eight records give seven events: there is no "10_rew" and nothing for the play time. An
// empty user id stays an empty string. For the purchase, price and currency follow the common
// parameters.
TEST_F(SocialProviderTest, SendsEveryRecordButPlayTimeAsAppEventsOrPurchases) {
    Testing::WorldFixture world;
    provider.SetParamsFetcher(world.Fetcher());
    for (const auto& record : Testing::EdgeRecords()) provider.FireEvent(record);

    std::vector<std::string> names;
    for (const auto& [name, parameters] : service->AppEvents) names.push_back(name + " " + parameters.dump());
    const std::string common = R"("playerID":"","gameBuild":"1.2.3","playerLevel":7,"worldId":"main")";
    EXPECT_EQ(names, (std::vector<std::string>{
                         R"(p_ads_finish {"placement":"x2Boost",)" + common + "}",
                         R"(p_ads_finish {"placement":"x2Boost",)" + common + "}",
                         R"(p_ads_finish {"placement":"x2Boost",)" + common + "}",
                         "purchase {" + common + R"(,"price":4.99,"currency":"USD"})",
                         "iap_first {" + common + "}",
                         R"(p_tutorial_step {"step_id":"build_farm",)" + common + "}",
                         "p_progress_reset {" + common + "}",
                     }));
    // Null throws, even though the play time is silently dropped.
    EXPECT_THROW(provider.FireEvent(nullptr), Platform::ArgumentNullError);
}

// `Init` only starts the request. The app is activated and the stored id taken when the service
// answers, so `raised` is still empty before that.
TEST_F(SocialProviderTest, InitActivatesTheAppAndTakesTheStoredIdOfALoggedInUser) {
    store->SetString(SocialProvider::UserIdKey, "s-1");
    service->LoggedIn = true;
    provider.Init();
    EXPECT_EQ(service->Calls, std::vector<std::string>{"initialize"});
    EXPECT_TRUE(raised.empty());
    // Set before the callback runs, so the provider finds the service ready when it continues.
    service->Initialized = true;
    service->PendingInitialize();
    EXPECT_EQ(service->Calls, (std::vector<std::string>{"initialize", "activate"}));
    EXPECT_EQ(provider.UserId(), "s-1");
    EXPECT_EQ(raised, std::vector<std::string>{"changed s-1"});

    provider.Init();  // already initialised: continues at once
    EXPECT_EQ(service->Calls.back(), "activate");
}

TEST_F(SocialProviderTest, LoginKeepsTheIdAndLogOutForgetsIt) {
    // Login and logout both throw until the service is initialised.
    EXPECT_THROW(provider.Login([](bool) {}), Platform::InvalidOperationError);
    EXPECT_THROW(provider.LogOut(), Platform::InvalidOperationError);
    service->Initialized = true;

    std::vector<bool> answers;
    const auto record = [&answers](bool ok) { answers.push_back(ok); };
    provider.Login(record);
    // Three answers in turn: cancelled, failed with an error, and successful. The callback gets
    // false, false, true, and only the last stores an id and raises a change.
    service->PendingLogin(SocialLoginResult{true, "", "{cancelled}", {}});
    provider.Login(record);
    service->PendingLogin(SocialLoginResult{false, "denied", "{denied}", {}});
    provider.Login(record);
    service->PendingLogin(SocialLoginResult{false, "", "{ok}", {{"user_id", "s-9"}}});
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(store->GetString(SocialProvider::UserIdKey), "s-9");
    EXPECT_EQ(raised, std::vector<std::string>{"changed s-9"});

    service->LoggedIn = true;
    // Cleared so that the check after the next `Login` can tell whether the service was asked
    // again.
    service->PendingLogin = nullptr;
    provider.Login(record);  // logged in already: not asked, not answered
    EXPECT_FALSE(service->PendingLogin);
    provider.LogOut();
    EXPECT_FALSE(store->HasKey(SocialProvider::UserIdKey));
    EXPECT_EQ(raised.back(), "logged out");
    provider.LogOut();  // nobody logged in: nothing
    // The two entries are "changed s-9" and "logged out"; the second logout raised nothing.
    EXPECT_EQ(raised.size(), 2u);
}

}  // namespace
}  // namespace PluginsIntegration::Social

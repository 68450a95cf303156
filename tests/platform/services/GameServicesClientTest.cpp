/*
 * Tests signing in without a real service: Authenticate only files a request, and the next frame
 * of the application answers it. The player id lives in the key-value store, so a second client on
 * the same store gets the same id. The HeadlessApplication is made first in each test, because its
 * Frame is what delivers the answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/HeadlessApplication.h"
#include "services/FakeKeyValueStore.h"
#include "services/GameServicesClient.h"
#include "services/Uuid.h"

namespace Platform::Services {
namespace {

struct Answer {
    bool Success;
    std::string Message;
};

TEST(GameServicesClientTest, SignsInOneFrameLaterWithAPlayerIdKeptInTheStore) {
    Engine::HeadlessApplication app;
    auto store = std::make_shared<FakeKeyValueStore>();
    GameServicesClient client(store);
    std::vector<Answer> answers;
    client.Authenticate([&](bool success, const std::string& message) { answers.push_back({success, message}); });
    // The callback must not run inside Authenticate; callers may rely on it coming later.
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(client.IsAuthenticated());

    app.Frame(0.016);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success);
    EXPECT_TRUE(client.IsAuthenticated());
    const std::string id = client.PlayerId();
    EXPECT_TRUE(IsUuid(id)) << id;
    EXPECT_EQ(store->GetString("GameServices.PlayerId"), id);
    EXPECT_EQ(store->SaveCount(), 1u);

    client.SignOut();
    EXPECT_FALSE(client.IsAuthenticated());
    // Signing out clears the id in the client but not in the store, which is why the next client
    // finds it again.
    EXPECT_EQ(client.PlayerId(), "");

    GameServicesClient again(store);
    again.Authenticate([](bool, const std::string&) {});
    app.Frame(0.016);
    EXPECT_EQ(again.PlayerId(), id);
    // The id was found, not made, so there was nothing new to save and the count stays 1.
    EXPECT_EQ(store->SaveCount(), 1u);
}

TEST(GameServicesClientTest, AnswersEvenWhenTheIdCannotBeSaved) {
    Engine::HeadlessApplication app;
    auto store = std::make_shared<FakeKeyValueStore>();
    store->SetFailSaves(true);
    GameServicesClient client(store);
    std::optional<bool> answer;
    client.Authenticate([&](bool success, const std::string&) { answer = success; });
    app.Frame(0.016);
    EXPECT_EQ(answer, true);
}

TEST(GameServicesClientTest, ARequestPendingWhenTheClientGoesIsDropped) {
    Engine::HeadlessApplication app;
    bool answered = false;
    {
        GameServicesClient client(std::make_shared<FakeKeyValueStore>());
        client.Authenticate([&](bool, const std::string&) { answered = true; });
    }
    // The request's frame comes after the client is destroyed, so its callback must not be run.
    app.Frame(0.016);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace Platform::Services

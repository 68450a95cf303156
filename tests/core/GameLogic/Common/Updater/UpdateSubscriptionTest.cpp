/*
 * Checks the object that ties an updatable to an updater's frame event until it is disposed or
 * destroyed. A fake updater plays the frames, and its handler count shows whether a subscription
 * is still registered.
 */
#include "GameLogic/Common/Updater/UpdateSubscription.h"

#include <gtest/gtest.h>

#include <memory>

#include "errors/Error.h"
#include "support/FakeUpdater.h"

namespace {

using GameLogic::Common::Updater::IUpdatable;
using GameLogic::Common::Updater::UpdateSubscription;

struct CountingUpdatable final : IUpdatable {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(UpdateSubscriptionTest, CallsUpdateEveryFrameUntilDisposed) {
    CoreTests::FakeUpdater updater;
    auto updatable = std::make_shared<CountingUpdatable>();
    UpdateSubscription subscription(updater, updatable);

    updater.Frame(0.016f);
    updater.Frame(0.016f);
    EXPECT_EQ(updatable->updates, 2);

    subscription.Dispose();
    subscription.Dispose();  // twice is harmless
    updater.Frame(0.016f);
    EXPECT_EQ(updatable->updates, 2);
    // The call count alone would also pass if a handler stayed registered and did nothing.
    EXPECT_EQ(updater.UpdateHandlerCount(), 0u);
}

TEST(UpdateSubscriptionTest, DestructionUnsubscribesAndAReleasedModuleIsNotCalled) {
    CoreTests::FakeUpdater updater;
    auto kept = std::make_shared<CountingUpdatable>();
    {
        // No Dispose call here: leaving the scope must remove the handler, while kept is still
        // alive.
        UpdateSubscription scoped(updater, kept);
    }
    EXPECT_EQ(updater.UpdateHandlerCount(), 0u);

    auto released = std::make_shared<CountingUpdatable>();
    UpdateSubscription subscription(updater, released);
    // Drops the test's only pointer while the subscription is still in place, so the next frame
    // arrives after the release.
    released.reset();
    updater.Frame(0.016f);  // the sanitizers catch a call into the freed module
    SUCCEED();
}

TEST(UpdateSubscriptionTest, EmptyUpdatableIsRefused) {
    CoreTests::FakeUpdater updater;
    // Refused on construction, before any frame could reach the empty pointer.
    EXPECT_THROW(UpdateSubscription(updater, nullptr), Platform::ArgumentNullError);
}

}  // namespace

/*
 * Loads the balance of two worlds from the real test resources, one that exists and one that does
 * not. The world's id picks the resource, and both outcomes are known as soon as Run returns, so
 * no frames are run.
 */
#include "Initialization/Tasks/LoadWorldBalance.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "di/Container.h"
#include "engine/HeadlessApplication.h"
#include "resources/ResourceFolder.h"

namespace Initialization::Tasks {
namespace {

TEST(LoadWorldBalanceTest, LoadsTheWorldsBalanceResourceAndNamesAMissingOne) {
    Platform::Engine::HeadlessApplication app;
    auto context = std::make_shared<Platform::Di::Container>();
    context->BindInstance<Platform::ResourceFolder, Platform::IResourceFolder>(
        std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_TEST_RESOURCES));

    auto fair = std::make_shared<LoadWorldBalance>(TypedEntities::WorldId("orchard_fair"));
    fair->Run(context);
    ASSERT_TRUE(fair->IsDone());
    // Stops the test here if there are no ranks, since the next line reads through the optional.
    ASSERT_TRUE(fair->Data().Ranks.has_value());
    EXPECT_FALSE(fair->Data().Ranks->empty());

    auto missing = std::make_shared<LoadWorldBalance>(TypedEntities::WorldId("nowhere"));
    std::optional<std::string> failure;
    // The failure comes during Run, so a later subscription would miss it.
    auto failed = missing->OnFailed().Subscribe([&](Core::IInitTask&, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    missing->Run(context);
    EXPECT_FALSE(missing->IsDone());
    // The id becomes the last part of the path: "nowhere" is looked for at "Balance/nowhere", and
    // the message names that full path.
    EXPECT_EQ(failure, "Failed to load TextAsset at path Balance/nowhere");
}

}  // namespace
}  // namespace Initialization::Tasks

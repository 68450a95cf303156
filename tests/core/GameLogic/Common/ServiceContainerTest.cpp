/*
 * Checks a container that keeps shared services by type: one registration per type, with an empty
 * pointer counting as a registration. The single test works on one container throughout, so each
 * step relies on what the earlier ones left in it.
 */
#include "GameLogic/Common/ServiceContainer.h"

#include <gtest/gtest.h>

#include <memory>

#include "errors/Error.h"

namespace {

using GameLogic::Common::ServiceContainer;

struct Audio {
    int volume = 3;
};
struct Haptics {};

TEST(ServiceContainerTest, FindsEachServiceByItsTypeAndRefusesUnknownAndDoubleRegistrations) {
    ServiceContainer services;
    auto audio = std::make_shared<Audio>();
    services.RegisterService(audio);
    // The type is spelled out because nullptr gives nothing to deduce it from.
    services.RegisterService<Haptics>(nullptr);
    EXPECT_EQ(services.GetService<Audio>(), audio);
    EXPECT_EQ(services.GetService<Haptics>(), nullptr);  // registered empty: found as empty

    EXPECT_THROW(services.RegisterService(std::make_shared<Audio>()), Platform::ArgumentError);
    EXPECT_EQ(services.GetService<Audio>(), audio);

    services.RemoveService<Audio>();
    // Removing a type that is no longer registered must not throw.
    services.RemoveService<Audio>();
    try {
        services.GetService<Audio>();
        ADD_FAILURE() << "no error";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_EQ(error.Message(), "Service Audio not registered");
    }
}

}  // namespace

/*
 * Checks a provider that signs in on the spot, taking its user id from the device and needing no
 * frame or answer from outside. Its data loading is a routine that ends without calling back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AuthAndStorage/DummyAuthProvider.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "services/FakeDeviceInfo.h"

namespace AuthAndStorage {
namespace {

// An empty component, needed because a routine is started on one.
class Host final : public Platform::Engine::Component {};

TEST(DummyAuthProviderTest, SignsInAtOnceWithTheDeviceIdAndWithoutACallback) {
    Platform::Services::FakeDeviceInfo device;
    DummyAuthProvider provider(device);
    EXPECT_EQ(provider.UsedId(), device.DeviceId);
    EXPECT_FALSE(provider.IsAuthorized());

    // A null callback must be accepted, and the sign-in must still take effect.
    provider.LogIn(nullptr);
    EXPECT_TRUE(provider.IsAuthorized());
    provider.LogOut();
    EXPECT_FALSE(provider.IsAuthorized());

    std::optional<bool> result;
    provider.LogIn([&](bool success) { result = success; });
    EXPECT_EQ(result, true);
}

TEST(DummyAuthProviderTest, LoadDataEndsAtOnceWithoutData) {
    Platform::Engine::HeadlessApplication app;
    auto& host = Platform::Engine::GameObject::Create("Host").AddComponent<Host>();
    DummyAuthProvider provider(Platform::Services::FakeDeviceInfo{});
    bool called = false;
    auto handle = host.StartRoutine(provider.LoadData([&](const std::string&) { called = true; }));
    // No frame is run in between: the routine has to finish within StartRoutine itself.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace AuthAndStorage

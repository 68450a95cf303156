/*
 * Feeds payload strings to a processor on a headless engine and checks which screen call or
 * scenario follows. The fake UI manager logs its calls and the executor collects scenarios, so the
 * tests read those two lists and the captured engine log. A payload takes effect once Init has
 * passed in the UI manager and the executor; one that comes earlier is held until then.
 */
#include "Notifications/NotificationDataProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Modules/Scenarios/ShowShopWithCategory.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/Events/EventScreenModel.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "support/CommonScreenWorld.h"
#include "support/FakeUIManager.h"
#include "support/RecordingScenarioExecutor.h"

namespace Notifications {
namespace {

using Call = Support::FakeUIManager::Call;
using Modules::Scenarios::ShowShopWithCategory;

class NotificationDataProcessorTest : public testing::Test {
protected:
    NotificationDataProcessorTest() { ui.Models[typeid(UI::Models::CommonScreen::CommonScreenModel)] = tabs.model; }
    bool ShowedEvent() const {
        for (const auto& call : ui.Calls)
            if (call == Call{"Show", typeid(UI::Screens::Events::EventScreenModel)}) return true;
        return false;
    }

    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // two game objects, and ui before the tabs that take it.
    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    Support::CommonScreenWorld tabs{ui};
    Support::RecordingScenarioExecutor executor;
    NotificationDataProcessor& processor = Platform::Engine::GameObject::Create("Payloads").AddComponent<NotificationDataProcessor>();
};

TEST_F(NotificationDataProcessorTest, EachPayloadOpensItsScreenAndAnyOtherDoesNothing) {
    processor.Init(ui.Self(), &executor);
    Platform::ScopedEngineLogCapture log;
    for (const char* payload : {"", "Unknown"}) processor.ProcessNotificationData(payload);
    EXPECT_TRUE(ui.Calls.empty());
    EXPECT_TRUE(executor.scenarios.empty());
    EXPECT_TRUE(log.Contains("[PUSHES] Processing payload Unknown"));

    for (const char* payload : {"EventStart", "EventEnd"}) {
        // Without this, the Show left by EventStart would let EventEnd pass without opening
        // anything.
        ui.Calls.clear();
        processor.ProcessNotificationData(payload);
        EXPECT_TRUE(ShowedEvent()) << payload;
        tabs.model->BottomElementClicked(UI::Models::CommonScreen::BottomPanelElementType::None);
    }
    processor.ProcessNotificationData("ShopChest");
    // The executor is not cleared in this test, so a count of 1 also shows that the two event
    // payloads ran no scenario.
    ASSERT_EQ(executor.scenarios.size(), 1u);
    auto shop = executor.Of<ShowShopWithCategory>().front();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Category(), ShowShopWithCategory::ShopCategory::Chests);
}

// A payload that comes before Init waits for it; the focus path reads the stored payload once.
TEST_F(NotificationDataProcessorTest, APayloadBeforeInitWaitsForItAndFocusFetchesTheStoredPayloadOnce) {
    processor.ProcessNotificationData("ShopChest");
    // Gives the held payload a frame in which it could run too early.
    app.Frame(0.1);
    EXPECT_TRUE(executor.scenarios.empty());
    processor.Init(ui.Self(), &executor);
    app.Frame(0.1);
    EXPECT_EQ(executor.scenarios.size(), 1u);

    Platform::ScopedEngineLogCapture log;
    app.Events().PostFocusChanged(true);
    app.Frame(0.1);
    EXPECT_TRUE(log.Contains("[PUSHES] fetch data from focus"));
    // The count would be 2 if the focus gain replayed the earlier ShopChest.
    EXPECT_EQ(executor.scenarios.size(), 1u);  // no stored payload
}

}  // namespace
}  // namespace Notifications

#include "Initialization/Tasks/InitSceneTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Launch.h"
#include "Localization/LocalizationFacade.h"
#include "LoopbackBackend.h"
#include "NewLogic/ClientServices/AnalyticEventSender.h"
#include "Notifications/SystemNotifications.h"
#include "Scenarios/IScenarioExecutor.h"
#include "TypedEntities/WorldId.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Screens/WorldPanel/WorldPanelModel.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "support/TableLocalesProvider.h"

namespace Initialization {
namespace {

using Tasks::InitSceneTask;

// The main world's start-up over the in-process backend; each case then looks at the world graph.
class InitSceneTaskTest : public testing::Test {
protected:
    void SetUp() override {
        launch = std::make_unique<Testing::Launch>(services, backend.Address());
        ASSERT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 1; }));
    }
    // How many live root objects carry this name.
    std::size_t Objects(const std::string& name) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < app.RootCount(); ++i) count += app.Root(i).Name() == name;
        return count;
    }
    std::shared_ptr<Platform::Di::Container> UiContainer() const {
        return launch->owner->Runner()->FindTask<Tasks::InitGameLogicTask>()->UiContainer();
    }

    Platform::Engine::HeadlessApplication app;
    Platform::ScopedEngineLogCapture log;
    Localization::ScopedLocalizationFacade localization{Support::LoadedStore({})};
    Testing::LoopbackBackend backend;
    Testing::AppServices services;
    std::unique_ptr<Testing::Launch> launch;
};

TEST_F(InitSceneTaskTest, BindsTheSceneServicesInItsOrderAndEachResolvesInTheScreenContainer) {
    EXPECT_EQ(InitSceneTask::BindingOrder(), (std::vector<std::string>{"UIManager", "AnalyticEventSender", "ScenarioExecutor",
                                                                       "SystemNotifications", "CardDataFactory", "WorldPanelModel"}));
    const auto ui = UiContainer();
    EXPECT_EQ(ui->Resolve<UI::Core::IUIManager>().get(), launch->screens);
    EXPECT_NE(ui->TryResolve<NewLogic::ClientServices::AnalyticEventSender>(), nullptr);
    const auto task = launch->owner->Runner()->FindTask<InitSceneTask>();
    ASSERT_NE(task->ScenarioExecutor(), nullptr);
    EXPECT_EQ(ui->Resolve<Scenarios::IScenarioExecutor>().get(), task->ScenarioExecutor());
    EXPECT_NE(ui->TryResolve<Notifications::SystemNotifications>(), nullptr);
    EXPECT_NE(ui->TryResolve<UI::Models::Managers::ICardDataFactory>(), nullptr);
    // The screen model is the last binding: the screen manager got it after the services.
    const auto& calls = launch->screens->Calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(std::find_if(calls.begin(), calls.end(), [](const auto& call) {
                  return call.Name == "Bind" && call.Type == typeid(UI::Screens::WorldPanel::WorldPanelModel);
              }), calls.end());
}

TEST_F(InitSceneTaskTest, TheMainWorldHasNineTasksAnEventWorldEightAndAResetDropsThePerWorldObjects) {
    EXPECT_EQ(launch->owner->Runner()->TaskNames().size(), 9u);
    for (const char* name : {"ScenarioExecutor", "notifications", "TutorialExecutor"}) EXPECT_EQ(Objects(name), 1u) << name;

    launch->owner->LoadWorld(TypedEntities::WorldId("orchard_fair"));
    app.Frame(0.05);  // the reset's destruction happens at the end of the frame, before the next graph
    for (const char* name : {"ScenarioExecutor", "notifications", "TutorialExecutor"}) EXPECT_EQ(Objects(name), 0u) << name;

    ASSERT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 2; }));
    const auto names = launch->owner->Runner()->TaskNames();
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(std::find(names.begin(), names.end(), "InitTutorialTask"), names.end());
    EXPECT_EQ(Objects("ScenarioExecutor"), 1u);
    EXPECT_EQ(Objects("notifications"), 1u);
    EXPECT_EQ(Objects("TutorialExecutor"), 0u);
}

}  // namespace
}  // namespace Initialization

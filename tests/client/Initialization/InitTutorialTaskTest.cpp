/*
 * Calls InitTutorialTask::StartExecutor directly on a hand-built world, without the rest of the
 * start-up graph. The fixture supplies two scenario files, marks one as completed and binds a fake
 * UI manager; a case then either builds the tutorial block on the canvas first or leaves it out.
 * With the block an executor is started and bound, and without it the result is null and a log
 * line.
 */
#include "Initialization/Tasks/InitTutorialTask.h"

#include <gtest/gtest.h>

#include <memory>

#include "Tutorial/TutorialBlockTemplate.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "resources/IResourceFolder.h"
#include "support/FakeUIManager.h"
#include "support/MemoryResourceFolder.h"
#include "support/TestWorld.h"
#include "ui/UiTestDriver.h"

namespace Initialization {
namespace {

using Tasks::InitTutorialTask;

// The screen container of a main world with the scenario files of the resources, a UI manager
// on a canvas and, unless a case leaves it out, the overlay next to it.
class InitTutorialTaskTest : public testing::Test {
protected:
    InitTutorialTaskTest() {
        auto resources = std::make_shared<Support::MemoryResourceFolder>();
        resources->Add("Tutorial/Scenarios/lvl1-first", R"({"Id": "lvl1-first", "Steps": [{"SetArrow": {"UiId": "buy"}}]})");
        resources->Add("Tutorial/Scenarios/lvl2-done", R"({"Id": "lvl2-done", "Steps": []})");
        // Bound to the parent before Build, so the world and the sub-container made from it can
        // find the scenario files.
        world.parent->BindInstance<Platform::IResourceFolder>(resources);
        ui = world.Build().CreateSubContainer();
        auto& manager = Platform::Ui::RectTransform::Create("Manager", &canvas).Add<Support::FakeUIManager>();
        // The shared pointer has an empty owner and only points at the component, which belongs to
        // its object under the canvas. A normal owning pointer would delete it a second time.
        ui->BindInstance<UI::Core::IUIManager>(std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &manager));
        // Must happen before the executor starts, since completed scenarios are left out at
        // loading: of the two files only "lvl1-first" remains.
        ui->Resolve<GameLogic::Modules::Tutorial::ITutorialModule>()->MarkCompleted(TypedEntities::TutorialId("lvl2-done"));
    }

    Platform::ScopedEngineLogCapture log;
    CoreTests::TestWorld world;
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver driver{app, 0.1};
    // Created through the driver, so the driver has to be declared above it.
    Platform::Ui::RectTransform& canvas = driver.CreateCanvas();
    std::shared_ptr<Platform::Di::Container> ui;
};

TEST_F(InitTutorialTaskTest, StartsTheExecutorOnTheScenesBlockAndBindsIt) {
    ::Tutorial::TutorialBlockTemplate::Build(canvas);
    auto& object = Platform::Engine::GameObject::Create(InitTutorialTask::ObjectName);
    auto* executor = InitTutorialTask::StartExecutor(object, *ui);
    ASSERT_NE(executor, nullptr);
    EXPECT_EQ(ui->Resolve<::Tutorial::TutorialExecutor>().get(), executor);
    ASSERT_EQ(executor->Scenarios().size(), 1u);  // the completed one is not loaded
    EXPECT_EQ(executor->Scenarios()[0]->Name(), "lvl1-first");
    // Loading alone does not start playback; the executor is checked after one frame.
    driver.Frame();
    EXPECT_TRUE(executor->IsPlaying());
}

TEST_F(InitTutorialTaskTest, WithoutABlockTheWorldStartsWithoutATutorial) {
    auto& object = Platform::Engine::GameObject::Create(InitTutorialTask::ObjectName);
    EXPECT_EQ(InitTutorialTask::StartExecutor(object, *ui), nullptr);
    EXPECT_TRUE(log.Contains("[TUTOR] The tutorial is off: No tutorial block in the scene"));
    // TryResolve gives null for a missing binding, so this shows that no half-started executor was
    // registered.
    EXPECT_EQ(ui->TryResolve<::Tutorial::TutorialExecutor>(), nullptr);
}

}  // namespace
}  // namespace Initialization

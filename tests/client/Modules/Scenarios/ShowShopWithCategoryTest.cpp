/*
 * Runs the scenario under test on a real executor against a recording screen manager, then
 * compares the recorded Hide and Show calls with the expected list. The fixture binds a tab bar
 * model, so a tap on the shop tab has a receiver. ShownTypes plays the part of the screens that
 * are up, and Calls collects what the scenario asks for. Time moves only through app.Frame or
 * app.Frames, which lets the tests tell the steps done at the start from those done some frames
 * later.
 */
#include "Modules/Scenarios/ShowShopWithCategory.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "Scenarios/ScenarioExecutor.h"
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Models/Managers/ManagerInfoModel.h"
#include "UI/Screens/Alerts/NoSoftAlertModel.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "UI/Screens/Shop/TimeWrapConfirmModel.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "support/CommonScreenWorld.h"
#include "support/FakeUIManager.h"

namespace Modules::Scenarios {
namespace {

using Call = Support::FakeUIManager::Call;
using Logic::Models::Game::Shop::ShopCategory;
using Shop = UI::Screens::Shop::ShopScreenModel;
using ProductionInfo = UI::Screens::ProductionInfo::ProductionInfoScreenModel;
using ManagerInfo = UI::Models::Managers::ManagerInfoModel;
using ChestInfo = UI::Models::ChestInfo::ChestMissionInfoModel;
using NoSoft = UI::Screens::Alerts::NoSoftAlertModel;
using TimeWrapConfirm = UI::Screens::Shop::TimeWrapConfirmModel;

// A tab bar bound in the fake screen manager, and a real scenario executor.
class ShowShopWithCategoryTest : public testing::Test {
protected:
    // Binding the tab model under its type is what lets the scenario find it through the manager;
    // a test that clears Models takes the tab bar away.
    ShowShopWithCategoryTest() { ui.Models[typeid(UI::Models::CommonScreen::CommonScreenModel)] = tabs.model; }
    void Run(ShopCategory category) { executor.ExecuteScenario(std::make_shared<ShowShopWithCategory>(ui.Self(), category)); }

    // Declared first, so it is constructed before the game objects below are created and destroyed
    // after the members that follow it.
    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    ::Scenarios::ScenarioExecutor& executor =
        Platform::Engine::GameObject::Create("ScenarioExecutor").AddComponent<::Scenarios::ScenarioExecutor>();
    Support::CommonScreenWorld tabs{ui};
};

template <typename T>
Call Hide() {
    return {"Hide", typeid(T)};
}

// The Shown lists name the covers in the reverse of the expected hiding order, so a pass proves
// that the order comes from the scenario and not from the order in which the screens were listed.
TEST_F(ShowShopWithCategoryTest, TapsTheShopTabOnlyWhenTheShopIsHiddenThenHidesTheShownCoversInOrder) {
    struct Case {
        const char* Name;
        std::vector<std::type_index> Shown;
        std::vector<Call> Calls;
    };
    const std::vector<Case> cases = {
        {"from production", {}, {Hide<UI::Screens::ProductionScreen::ProductionScreenModel>(), {"Show", typeid(Shop)}}},
        {"shop shown, no cover", {typeid(Shop)}, {}},
        {"every cover", {typeid(Shop), typeid(TimeWrapConfirm), typeid(NoSoft), typeid(ChestInfo), typeid(ManagerInfo), typeid(ProductionInfo)},
         {Hide<ProductionInfo>(), Hide<ManagerInfo>(), Hide<ChestInfo>(), Hide<NoSoft>(), Hide<TimeWrapConfirm>()}},
        {"two covers", {typeid(Shop), typeid(TimeWrapConfirm), typeid(ManagerInfo)}, {Hide<ManagerInfo>(), Hide<TimeWrapConfirm>()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The manager is shared by the cases, so its records are emptied before each run.
        ui.Calls.clear();
        ui.ShownTypes = {c.Shown.begin(), c.Shown.end()};
        Platform::ScopedEngineLogCapture log;
        Run(ShopCategory::Crystals);
        // Four frames are one more than the three after which the scroll is tried, so the scenario
        // gets to its last step before the calls are compared.
        app.Frames(4, 0.1);
        EXPECT_EQ(ui.Calls, c.Calls);
        // The tab model is shared too, so each case ends on a None click instead of leaving the
        // shop tab as the last one clicked.
        tabs.model->BottomElementClicked(UI::Models::CommonScreen::BottomPanelElementType::None);
    }
}

// No shop screen model is bound, so the scroll attempt shows up as a log line, and the frame in
// which that line appears gives its timing.
TEST_F(ShowShopWithCategoryTest, ScrollsAfterTheThirdEndOfFrame) {
    ui.ShownTypes = {typeid(Shop)};
    Platform::ScopedEngineLogCapture log;
    Run(ShopCategory::TimeWrap);
    int frames = 0;
    // The 4 is how the log prints ShopCategory::TimeWrap. The limit of 10 ends the loop if the
    // line never comes, and the check for 3 then fails.
    while (!log.Contains("cannot scroll to category 4: no shop screen") && frames < 10) {
        app.Frame(0.1);
        ++frames;
    }
    EXPECT_EQ(frames, 3);
}

// No frame is run here, so both the log line and the Hide call have to come from within
// ExecuteScenario itself.
TEST_F(ShowShopWithCategoryTest, WithoutATabBarItLogsAndStillHidesTheCovers) {
    ui.Models.clear();
    ui.ShownTypes = {typeid(NoSoft)};
    Platform::ScopedEngineLogCapture log;
    Run(ShopCategory::Crystals);
    EXPECT_TRUE(log.Contains("no tab bar is bound"));
    EXPECT_EQ(ui.Calls, std::vector<Call>{Hide<NoSoft>()});
}

}  // namespace
}  // namespace Modules::Scenarios

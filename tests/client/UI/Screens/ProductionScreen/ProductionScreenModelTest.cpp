/*
 * Drives the production screen's model without a view: the tests change features, missions, rank
 * and resources underneath it and read the outcome from its reactive data. Each test builds a
 * ModelFixture and takes its model from Make, which sends dialogs to a recorder. Where a flow
 * passes through a dialog, the test picks the last recorded model and presses its button or
 * mission itself to carry on. Where order matters, events or calls are gathered in one list and
 * compared as a sequence.
 */
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/Modules/IFeaturesModule.h"
#include "UI/Models/Alert/AlertModel.h"
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreenModel.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "support/FakeCaravanModule.h"
#include "support/FakeEventScheduleModule.h"
#include "support/FakeMission.h"
#include "support/FakeMissionsModule.h"
#include "support/FakeRankModule.h"
#include "support/FakeScienceCollectors.h"
#include "support/FakeUIManager.h"
#include "support/ScreenTestWorld.h"
#include "ProductionScreenWorld.h"

namespace UI::Screens::ProductionScreen {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using NewLogic::TypedEntities::Features;
using TypedEntities::ItemId;
namespace M = GameLogic::Modules;

// A mission whose collect is recorded in the same list as the reward presentation's calls.
class CollectedMission final : public M::Missions::IMission {
public:
    // Keeps a pointer to the caller's list, so the list has to outlive the mission.
    CollectedMission(const char* id, std::vector<std::string>& calls) : _id(id), _calls(&calls) {}
    const TypedEntities::MissionId& Id() const override { return _id; }
    const Balance::Rewards::RewardData& Reward() const override { return _reward; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return _progress; }
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> Condition() const override { return nullptr; }
    const std::optional<Balance::ConditionData>& ConditionData() const override { return _condition; }
    const Platform::Rx::IReadOnlyReactiveProperty<PlayerState::Missions::MissionStatus>& Status() const override { return _status; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCompleted() const override { return _completed; }
    void Activate() override {}
    // Records the call and reports success without touching the status, so the mission stays
    // collectable and a second collect would show up as a second entry.
    bool TryCollectReward() override {
        _calls->push_back("TryCollectReward");
        return true;
    }
    std::string GetShortDescription() const override { return ""; }

private:
    TypedEntities::MissionId _id;
    std::vector<std::string>* _calls;
    Balance::Rewards::RewardData _reward;
    Platform::Rx::ReactiveProperty<float> _progress{1.0f};
    std::optional<Balance::ConditionData> _condition;
    // The mission is finished from the start, with full progress, this status and the completed
    // flag agreeing, so the test can go straight to collecting.
    Platform::Rx::ReactiveProperty<PlayerState::Missions::MissionStatus> _status{PlayerState::Missions::MissionStatus::Completed};
    Platform::Rx::ReactiveProperty<bool> _completed{true};
};

// The production world (industries smelter, forge, farmland with farm1..farm6, vale with
// vale1..vale4) with a scripted rank and missions; the models it makes report to `ui`.
struct ModelFixture : ProductionScreenTests::ProductionScreenWorld {
    // The alert test compares against the message and the "OK" label given here, so a changed text
    // has to be changed there too.
    ModelFixture()
        : ProductionScreenWorld({{"productionalert.message", "Hardly worth it"}, {"alert.OK", "OK"}, {"alert.CANCEL", "Cancel"}}) {
        // The base constructor has already run, so the container exists. The binding is made
        // before Make can be called, and the researchers module is resolved when the factory is
        // created, not here.
        world.screens->Bind<Models::Factories::RewardsDataFactory>([](Platform::Di::Container& c) {
            return std::make_shared<Models::Factories::RewardsDataFactory>(c.Resolve<M::Researchers::IResearchersModule>());
        });
    }
    // Redirects before handing the model out, so even the first dialog a test causes lands in
    // `ui`.
    std::shared_ptr<ProductionScreenModel> Make() {
        auto model = MakeModel();
        Redirect(*model);
        return model;
    }
    // Lists the ids in row order, so comparing the result checks the order as well as the content.
    std::vector<std::string> Shown(const ProductionScreenData& data) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < data.CurrentGenerators().Count(); ++i) ids.push_back(data.CurrentGenerators().At(i)->Id().ToString());
        return ids;
    }

    // Another name for the base's recorder. The base is built before this member, so the reference
    // has something to bind to.
    Support::FakeUIManager& ui = dialogs;
};

// The feature is judged before the missions: without it the panel stays Locked even with a mission
// active. Once it is on, one or more active missions give Active and an empty list gives
// Completed.
TEST(ProductionScreenModelTest, TheMissionPanelIsLockedWithoutTheFeatureElseActiveWhileAMissionIs) {
    ModelFixture f;
    auto model = f.Make();
    const auto status = [&] { return model->MissionsStatus().Value(); };
    EXPECT_EQ(status(), MissionsPanelStatus::Locked);
    f.missions->active.Add(std::make_shared<CoreTests::FakeMission>("m1"));
    EXPECT_EQ(status(), MissionsPanelStatus::Locked) << "locked whatever the missions";
    f.features->Activate(Features::Missions);
    EXPECT_EQ(status(), MissionsPanelStatus::Active);
    f.missions->active.Add(std::make_shared<CoreTests::FakeMission>("m2"));
    EXPECT_EQ(status(), MissionsPanelStatus::Active);
    // Takes away m1 and leaves m2, so the panel stays Active. The second removal empties the list
    // and is what turns it to Completed.
    f.missions->active.RemoveAt(0);
    EXPECT_EQ(status(), MissionsPanelStatus::Active);
    f.missions->active.RemoveAt(0);
    EXPECT_EQ(status(), MissionsPanelStatus::Completed);
    EXPECT_EQ(model->Data().Missions().Count(), 0u);
}

TEST(ProductionScreenModelTest, SwitchingIndustriesReplacesTheRowsLastFirstAndARankUpReturnsToTheFirst) {
    ModelFixture f;
    auto model = f.Make();
    auto& data = model->Data();
    const int farmland = f.IndexOf("farmland");
    const int vale = f.IndexOf("vale");
    // Goes through the tab's own Select, which covers the path from a tab back to the model; the
    // later switches call the model directly.
    data.Industries()[static_cast<std::size_t>(farmland)]->Select();
    EXPECT_EQ(data.SelectedIndustry().Value(), farmland);
    EXPECT_EQ(f.Shown(data), (std::vector<std::string>{"farm1", "farm2", "farm3", "farm4", "farm5", "farm6"}));

    std::vector<std::string> events;
    // Both subscriptions start after farmland's rows are in place, so the list holds just the
    // events of the switch to vale.
    auto removed = data.CurrentGenerators().ObserveRemove().Subscribe([&](const auto& e) { events.push_back("-" + std::to_string(e.Index)); });
    auto added = data.CurrentGenerators().ObserveAdd().Subscribe([&](const auto& e) { events.push_back("+" + std::to_string(e.Index)); });
    model->OnIndustrySelect(vale);
    // The six farmland rows leave from index 5 down to 0, so no removal shifts a row that is still
    // to go. The four vale rows are then added at 0 to 3.
    EXPECT_EQ(events, (std::vector<std::string>{"-5", "-4", "-3", "-2", "-1", "-0", "+0", "+1", "+2", "+3"}));
    EXPECT_EQ(f.Shown(data), (std::vector<std::string>{"vale1", "vale2", "vale3", "vale4"}));
    for (std::size_t i = 0; i < data.Industries().size(); ++i)
        EXPECT_EQ(data.Industries()[i]->Selected().Value(), static_cast<int>(i) == vale) << i;

    // The selection is on vale when the rank changes, so reading 0 afterwards proves a real return
    // to the first tab.
    f.rank->SetRank(2);
    EXPECT_EQ(data.SelectedIndustry().Value(), 0);
    EXPECT_TRUE(data.Industries()[0]->Selected().Value());

    // Outside the tabs: logged, nothing changes.
    Platform::ScopedEngineLogCapture log;
    // The log capture has to be alive before this call, or the message would not be recorded.
    model->OnIndustrySelect(99);
    EXPECT_EQ(data.SelectedIndustry().Value(), 0);
    EXPECT_TRUE(log.Contains("no industry 99"));
}

// farm2 pays more farm1 a second than ten thousand times any small count, so buying farm1 asks.
TEST(ProductionScreenModelTest, AnIneffectivePurchaseAsksAndItsOkBuysTheTapsCount) {
    ModelFixture f;
    auto model = f.Make();
    auto& data = model->Data();
    model->OnIndustrySelect(f.IndexOf("farmland"));
    // This holding makes one purchase of farm1 negligible beside what farm2 already produces,
    // which is what triggers the question.
    f.world.Resources()->SetAmount(ItemId("farm2"), BigDouble(1e8));
    f.world.Resources()->SetAmount(ItemId("gold"), BigDouble(400.0));
    auto& multiplier = data.UpperPanelData().Multiplier();
    // Three taps go from "x1" through "10%" and "50%" to "max". With 400 gold that comes to 100
    // farm1, which the assertion below pins down before anything is bought.
    for (int i = 0; i < 3; ++i) multiplier.ClickMultiplier();  // "max": 100 farm1
    auto& farm1 = data.CurrentGenerators().At(0)->ProgressData();
    ASSERT_EQ(farm1.MaxAmount().Value(), BigDouble(100.0));

    // Looks at the latest dialog each time it is called. Taking back() of an empty list is
    // undefined, so the number of shown models is asserted before the first use.
    const auto alert = [&]() -> const Models::Alert::IAlertData& {
        return std::dynamic_pointer_cast<Models::Alert::AlertModel>(f.ui.ShownModels.back())->Data();
    };
    farm1.Purchase();
    ASSERT_EQ(f.ui.ShownModels.size(), 1u);
    EXPECT_EQ(alert().Message(), "Hardly worth it");
    ASSERT_EQ(alert().Buttons().size(), 2u);
    EXPECT_EQ(alert().Buttons()[0].Label, "OK");
    EXPECT_EQ(f.world.Held("farm1"), BigDouble(0.0)) << "nothing bought before the answer";
    // Changes the amount while the dialog is open. If OK read the control again it would buy a
    // single farm1; getting 100 shows that the count was fixed at the tap.
    multiplier.ClickMultiplier();  // back to "x1"
    alert().Buttons()[0].Action();
    EXPECT_EQ(f.world.Held("farm1"), BigDouble(100.0));

    // The purchase spent gold, so it is filled up again; an unchanged 400 at the end then shows
    // that cancelling costs nothing.
    f.world.Resources()->SetAmount(ItemId("gold"), BigDouble(400.0));
    farm1.Purchase();
    ASSERT_EQ(f.ui.ShownModels.size(), 2u);
    // The cancel button may carry no action, and an empty one must not be called. Either way
    // nothing may be bought.
    if (alert().Buttons()[1].Action) alert().Buttons()[1].Action();
    EXPECT_EQ(f.world.Held("farm1"), BigDouble(100.0));
    EXPECT_EQ(f.world.Held("gold"), BigDouble(400.0));
}

// forge's unlock cost is in cash (0 of it in the fixture, so a debt is "too little"); the smelter
// costs nothing.
TEST(ProductionScreenModelTest, TheUnlockStateFollowsTheSelectedIndustryOnly) {
    ModelFixture f;
    auto model = f.Make();
    auto& data = model->Data();
    const int forge = f.IndexOf("forge");
    const auto cash = [&](double amount) { f.world.Resources()->SetAmount(ItemId("cash"), BigDouble(amount)); };
    model->OnIndustrySelect(forge);
    EXPECT_TRUE(data.IsIndustryLocked().Value());
    // The cost counts as covered at 0 cash but not at -1, so these two amounts sit on either side
    // of the limit.
    cash(-1.0);
    EXPECT_FALSE(data.CanUnlock().Value());
    cash(0.0);
    EXPECT_TRUE(data.CanUnlock().Value());

    // A debt would turn the flag false if forge's cost were still watched. It stays true because
    // the smelter is the selected industry.
    model->OnIndustrySelect(f.IndexOf("smelter"));
    cash(-1.0);
    EXPECT_TRUE(data.CanUnlock().Value()) << "another industry is selected: no longer followed";

    // Cash is still -1 from the step before, so selecting forge again has to work the flag out
    // afresh instead of waiting for the next change of cash.
    model->OnIndustrySelect(forge);
    EXPECT_FALSE(data.CanUnlock().Value());
    cash(0.0);
    data.Unlock();
    EXPECT_FALSE(data.IsIndustryLocked().Value()) << "unlocked while selected";
}

TEST(ProductionScreenModelTest, AMissionsCollectRecordsThenCollectsThenShowsAndACardOpensTheGeneratorsInfo) {
    ModelFixture f;
    auto model = f.Make();
    // Drops whatever was recorded while the model was built, so the comparison below covers the
    // collect alone.
    f.world.rewardView->Calls.clear();
    // The mission writes into the presentation's own list, which gives one sequence across both
    // objects; two separate lists could not show which call came first.
    std::vector<std::string>& calls = f.world.rewardView->Calls;
    auto mission = std::make_shared<CollectedMission>("m1", calls);
    f.missions->active.Add(mission);
    f.missions->active.Add(mission);  // the same mission again: one row
    ASSERT_EQ(model->Data().Missions().Count(), 1u);
    model->Data().Missions().At(0)->ClickMission();
    ASSERT_EQ(f.ui.ShownModels.size(), 1u);
    auto info = std::dynamic_pointer_cast<Models::ChestInfo::ChestMissionInfoModel>(f.ui.ShownModels.back());
    ASSERT_NE(info, nullptr);
    // The collect is started from the dialog's mission, not from the row. Recording has to begin
    // before TryCollectReward so that what the collect grants falls inside it, and Show comes
    // last, when there is something to present.
    info->Data()->MissionData()->ClickMission();
    EXPECT_EQ(calls, (std::vector<std::string>{"StartRecording", "TryCollectReward", "Show"}));

    model->OnIndustrySelect(f.IndexOf("farmland"));
    // Index 2 is the third row, farm3. The chest dialog is still in the recorder, so this one
    // makes the count 2.
    model->Data().CurrentGenerators().At(2)->CardData()->OpenCardInfo();
    ASSERT_EQ(f.ui.ShownModels.size(), 2u);
    auto production = std::dynamic_pointer_cast<ProductionInfo::ProductionInfoScreenModel>(f.ui.ShownModels.back());
    ASSERT_NE(production, nullptr);
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen

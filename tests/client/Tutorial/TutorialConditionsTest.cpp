/*
 * Checks tutorial conditions against a small game world: each is read from JSON, bound to a
 * context and asked whether it holds. The fixture fills that context with modules from the world's
 * container, a fake screen manager and a marked UI element. Most cases sit in one table that pairs
 * a JSON text with a world change and the expected answer. Separate tests cover missing save data,
 * unknown ids, use before Init, and a condition built directly in code. Init has to come before
 * IsSatisfied, which reads the world as it is at that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameLogic/Modules/Generators/Stats/GeneratorStatus.h"
#include "Tutorial/Condition.h"
#include "Tutorial/Conditions/ScreenShown.h"
#include "Tutorial/TutorialContext.h"
#include "Tutorial/UiIdMarker.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "json/Codec.h"
#include "support/FakeUIManager.h"
#include "support/TestWorld.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace Tutorial {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// The fixture's main world (gold 10, the generator "mine", researchers "r1" and "r2", rank 1)
// with mission "m1" started, one free battle-pass reward taken, a marked element "buy_mine" and a
// screen manager showing the main screens.
class TutorialConditionsTest : public testing::Test {
protected:
    TutorialConditionsTest() {
        auto& container = world.Build();
        ctx.State = world.state;
        ctx.ResourceModule = container.Resolve<GameLogic::Modules::Resource::IResourceModule>();
        ctx.Generators = container.Resolve<GameLogic::Modules::Generators::GeneratorsModule>();
        ctx.TutorialModule = container.Resolve<GameLogic::Modules::Tutorial::ITutorialModule>();
        auto& manager = Platform::Ui::RectTransform::Create("Manager", &canvas).Add<Support::FakeUIManager>();
        ui = &manager;
        // The scene object owns the manager, so the shared pointer gets a deleter that does
        // nothing. The default one would delete an object it does not own.
        ctx.UiManager = std::shared_ptr<UI::Core::IUIManager>(&manager, [](UI::Core::IUIManager*) {});
        ui->Shown = {"CommonScreen", "ProductionScreen"};
        Platform::Ui::RectTransform::Create("Buy", &canvas).Add<UiIdMarker>("buy_mine");

        auto mission = std::make_shared<PlayerState::Missions::MissionStateData>();
        mission->Id = TypedEntities::MissionId("m1");
        mission->Status = PlayerState::Missions::MissionStatus::Started;
        world.state->MainWorld->Missions->push_back(mission);
        world.state->Common->SpecOps->Rewards->TakenRewardsFree = 1;
        ctx.TutorialModule->MarkCompleted(TypedEntities::TutorialId("lvl1-mill"));
        // The mine visible but still locked.
        auto& status = const_cast<GameLogic::Modules::Generators::Stats::IGeneratorStatus&>(ctx.Generators->GetGenerator(ItemId("mine"))->Status());
        // Status() hands out a read-only interface, hence the casts to reach the call that changes
        // it. A dynamic_cast to a reference throws std::bad_cast on a mismatch, so the setup fails
        // at once if the generator uses another status class.
        dynamic_cast<GameLogic::Modules::Generators::Stats::GeneratorStatus&>(status).OnStatusChanged(
            PlayerState::Generators::GeneratorStatus::Visible);
    }

    // Builds a new condition on each call, so nothing carries over between cases except changes to
    // the world. An exception from reading, Init or the test itself reaches the caller, which the
    // test of unknown ids relies on.
    bool Holds(const std::string& json) {
        auto condition = Platform::Json::ReadText<Condition>(json);
        condition.Init(ctx);
        return condition.IsSatisfied();
    }
    // Sets the total instead of adding to it, so each case can start from a known amount.
    void Gold(double amount) { ctx.ResourceModule->SetAmount(ItemId("gold"), BigDouble(amount)); }

    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver driver{app, 0.1};
    Platform::Ui::RectTransform& canvas = driver.CreateCanvas();
    CoreTests::TestWorld world;
    TutorialContext ctx;
    Support::FakeUIManager* ui = nullptr;
};

// GeneratorStatus is the least obvious kind. The mine is visible but not unlocked, and asking for
// both as true still holds, as one matching flag is enough. Asking for both as false holds through
// the unlocked flag. With no flag given it fails, so a flag left out is not read as false.
TEST_F(TutorialConditionsTest, EachKindHoldsExactlyWhenItsWorldSaysSo) {
    const std::function<void()> none = [] {};
    // HaveItems without Cmp wants the exact amount: 10 gold against 10 holds, 11 does not. Cmp may
    // be a name or a number, and 1.0 is accepted as well as 0. The unknown value 7 fails once
    // there is an item to compare, but holds with no items because nothing is tested. An Or with
    // an empty list fails, whereas the empty condition holds.
    const struct {
        const char* json;
        std::function<void()> setup;
        bool holds;
    } cases[] = {
        {R"({})", none, true},
        {R"({"HaveItems": {"Items": [{"ItemId": "gold", "Amount": "10"}]}})", [&] { Gold(10); }, true},
        {R"({"HaveItems": {"Items": [{"ItemId": "gold", "Amount": "10"}]}})", [&] { Gold(11); }, false},
        {R"({"HaveItems": {"Cmp": 0, "Items": [{"ItemId": "gold", "Amount": "10"}]}})", none, true},
        {R"({"HaveItems": {"Cmp": 0, "Items": [{"ItemId": "gold", "Amount": "10"}]}})", [&] { Gold(9); }, false},
        {R"({"HaveItems": {"Cmp": 7, "Items": [{"ItemId": "gold", "Amount": "9"}]}})", none, false},
        {R"({"HaveItems": {"Cmp": 1.0, "Items": [{"ItemId": "gold", "Amount": "9"}]}})", none, true},
        {R"({"HaveItems": {"Cmp": "Less", "Items": [{"ItemId": "gold", "Amount": "10"}]}})", [&] { Gold(9); }, true},
        {R"({"HaveItems": {"Cmp": 7}})", none, true},
        {R"({"Level": {"Level": 1}})", none, true},
        {R"({"Level": {"Level": 2}})", none, false},
        {R"({"OnlyMainScreen": {}})", none, true},
        {R"({"OnlyMainScreen": {}})", [&] { ui->Shown.insert("InfoDialog"); }, false},
        {R"({"OnlyMainScreen": {}})", [&] { ui->Shown = {"CommonScreen", "ShopScreen"}; }, false},
        {R"({"TutorialCompleted": {"TutorialId": "lvl1-mill"}})", none, true},
        {R"({"TutorialCompleted": {"TutorialId": "lvl2-trade"}})", none, false},
        {R"({"MissionStatus": {"MissionId": "m1", "State": "Started"}})", none, true},
        {R"({"MissionStatus": {"MissionId": "m1", "State": 2}})", none, false},
        {R"({"MissionStatus": {"MissionId": "m9", "State": 0}})", none, false},
        {R"({"Or": {"Conditions": []}})", none, false},
        {R"({"Or": {"Conditions": [{}]}})", none, true},
        {R"({"Or": {"Conditions": [{"Level": {"Level": 5}}, {"Level": {"Level": 1}}]}})", none, true},
        {R"({"BpRewards": {"Amount": 0}})", none, true},
        {R"({"BpRewards": {"Amount": 1}})", none, true},
        {R"({"BpRewards": {"Amount": 2}})", none, false},
        {R"({"GeneratorStatus": {"ItemId": "mine", "IsVisible": true, "IsUnlocked": true}})", none, true},
        {R"({"GeneratorStatus": {"ItemId": "mine", "IsUnlocked": true}})", none, false},
        {R"({"GeneratorStatus": {"ItemId": "mine", "IsVisible": false, "IsUnlocked": false}})", none, true},
        {R"({"GeneratorStatus": {"ItemId": "mine"}})", none, false},
        {R"({"ResearcherLevel": {"ResearcherId": "r1", "Level": 2}})", [&] { (*world.state->MainWorld->Researchers)[ItemId("r1")]->Level = TypedEntities::Level(2); }, true},
        {R"({"ResearcherLevel": {"ResearcherId": "r1", "Level": 3}})", none, false},
        {R"({"HaveUiElement": {"UiId": "buy_mine"}})", none, true},
        {R"({"HaveUiElement": {"UiId": "buy_forge"}})", none, false},
        // Every present kind must hold.
        {R"({"Level": {"Level": 1}, "HaveUiElement": {"UiId": "buy_forge"}})", none, false},
    };
    // Gold and the shown screens are reset before each setup, but other changes stay. Researcher
    // "r1" keeps level 2 from its first row, so the row after it, which asks for 3, still fails.
    for (const auto& c : cases) {
        Gold(10);
        ui->Shown = {"CommonScreen", "ProductionScreen"};
        c.setup();
        EXPECT_EQ(Holds(c.json), c.holds) << c.json;
    }
}

TEST_F(TutorialConditionsTest, AResearcherTheSaveDoesNotHoldAndAMissingBattlePassDoNotHold) {
    world.state->MainWorld->Researchers->erase(ItemId("r2"));
    // Level 0 would be met by a researcher who exists, so the refusal can only come from the
    // missing entry. The battle-pass check below uses an Amount of 0 for the same reason.
    EXPECT_FALSE(Holds(R"({"ResearcherLevel": {"ResearcherId": "r2", "Level": 0}})"));
    world.state->Common->SpecOps.reset();
    EXPECT_FALSE(Holds(R"({"BpRewards": {"Amount": 0}})"));
}

TEST_F(TutorialConditionsTest, UnknownIdsRaiseWhenTested) {
    EXPECT_ANY_THROW(Holds(R"({"HaveItems": {"Items": [{"ItemId": "silk", "Amount": "1"}]}})"));
    EXPECT_THROW(Holds(R"({"GeneratorStatus": {"ItemId": "kiln", "IsVisible": true}})"), Platform::KeyNotFoundError);
    // Built without Init, so it has no context to read. It must raise an error instead of
    // answering false, which would look like a condition that is merely not met yet.
    Conditions::LevelCondition uninitialised;
    EXPECT_THROW(uninitialised.IsSatisfied(), Platform::InvalidOperationError);
}

TEST_F(TutorialConditionsTest, ScreenShownComparesTheScreenWithInverse) {
    // One instance is asked three times after a single Init. The answers follow the screen set and
    // the Inverse flag as they change, so neither may be captured during Init.
    Conditions::ScreenShown shown;
    shown.ScreenName = "ShopScreen";
    shown.Init(ctx);
    EXPECT_FALSE(shown.IsSatisfied());
    ui->Shown.insert("ShopScreen");
    EXPECT_TRUE(shown.IsSatisfied());
    shown.Inverse = true;
    EXPECT_FALSE(shown.IsSatisfied());
}

}  // namespace
}  // namespace Tutorial

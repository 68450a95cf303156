/*
 * Checks when the player is asked for a rating, what a given rating leads to, and which
 * generator's unlock does the asking. The fixture builds modules over shared fakes: tests move the
 * rank and the unlock property, then read the scenario counter, the review prompt's counters and
 * the saved done flag. Because modules made by one test share that saved state, the order of steps
 * inside a test matters. The last test works on the world's own balance and on changed copies of
 * it.
 */
#include "Modules/RateUs/RateUsModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "services/FakeReviewPrompt.h"
#include "support/FakeRankModule.h"
#include "support/FakeScenarioFactory.h"
#include "support/ScreenTestWorld.h"

namespace Modules::RateUs {
namespace {

class RateUsModuleTest : public testing::Test {
protected:
    std::shared_ptr<RateUsModule> Make(RateUsModule::UnlockState trigger) {
        return std::make_shared<RateUsModule>(common, rank, scenarios, std::move(trigger), prompt);
    }
    void Frames(int count) { world.ui.Frames(count); }

    // The shipped main world (its application runs the frames).
    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Shop};
    std::shared_ptr<PlayerState::CommonState> common = std::make_shared<PlayerState::CommonState>();
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>();
    std::shared_ptr<Support::FakeScenarioFactory> scenarios = std::make_shared<Support::FakeScenarioFactory>();
    std::shared_ptr<Platform::Services::FakeReviewPrompt> prompt = std::make_shared<Platform::Services::FakeReviewPrompt>();
    // Starts locked, so the first Set(true) is a real change for a module made over it.
    std::shared_ptr<Platform::Rx::ReactiveProperty<bool>> unlocked = std::make_shared<Platform::Rx::ReactiveProperty<bool>>(false);
};

// The trigger's unlock asks at ranks 5, 8, 11...; the state held at creation never asks by itself.
TEST_F(RateUsModuleTest, AnUnlockOfTheTriggerAsksOnlyAtQualifyingRanksWhileTheReviewIsNotDone) {
    struct Case {
        int rank;
        bool asks;
    };
    auto module = Make(unlocked);
    for (const auto& c : {Case{4, false}, Case{5, true}, Case{6, false}, Case{7, false}, Case{8, true}, Case{11, true}}) {
        rank->SetRank(c.rank);
        // The count restarts for each rank, so a 1 can only come from the unlock that follows.
        scenarios->RateUsScenarios = 0;
        unlocked->Set(false);  // a rank-up's reset locks it again
        unlocked->Set(true);
        EXPECT_EQ(scenarios->RateUsScenarios, c.asks ? 1 : 0) << c.rank;
    }
    // The rank is still 11, which asked a moment ago, so the done flag alone accounts for the zero
    // below.
    common->ReviewDone = true;
    scenarios->RateUsScenarios = 0;
    unlocked->Set(false);
    unlocked->Set(true);
    EXPECT_EQ(scenarios->RateUsScenarios, 0);

    // Review open and rank 5 would both permit asking. What is missing is a change from locked to
    // unlocked, since the new property is true from the start.
    common->ReviewDone = false;
    rank->SetRank(5);
    auto held = std::make_shared<Platform::Rx::ReactiveProperty<bool>>(true);
    auto loaded = Make(held);  // unlocked already when the save was loaded
    EXPECT_EQ(scenarios->RateUsScenarios, 0);
}

TEST_F(RateUsModuleTest, OnlyARatingAboveThreeOpensTheReviewAndOnlyASuccessMarksItDone) {
    Platform::ScopedEngineLogCapture log;
    auto module = Make(unlocked);
    // 3 is the highest rating that requests no review; the cases below use 4, the lowest that
    // does. The frames give a delayed request time to appear before the count is read.
    module->Rate(3);
    Frames(2);
    EXPECT_EQ(prompt->Requests, 0);
    EXPECT_TRUE(log.Contains("Try rate with 3"));

    struct Case {
        std::optional<int> requestError;
        std::optional<int> launchError;
        const char* logged;
        bool done;
    };
    // The success must come last: one module and one saved state serve all three cases, and a
    // success sets the done flag and disarms the module. Both errors leave it armed, so the next
    // case can rate again.
    const Case cases[] = {{7, std::nullopt, "Review request error: 7", false},
                          {std::nullopt, 9, "Review launch error: 9", false},
                          {std::nullopt, std::nullopt, "Review success", true}};
    for (const auto& c : cases) {
        prompt->RequestError = c.requestError;
        prompt->LaunchError = c.launchError;
        module->Rate(4);
        Frames(3);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_EQ(common->ReviewDone, c.done) << c.logged;
        EXPECT_EQ(module->IsArmed(), !c.done) << c.logged;
    }
    EXPECT_EQ(prompt->Requests, 3);
    // The request error ends its case before the launch, so three requests lead to two launches.
    EXPECT_EQ(prompt->Launches, 2);
}

// The world's module: armed only in the main world, over "industry3generator01" when the balance
// has it, else the first generator of the third industry.
TEST_F(RateUsModuleTest, TheWorldsTriggerIsTheNamedGeneratorElseTheThirdIndustrysFirstAndNoneOutsideTheMainWorld) {
    const auto& balance = *world.core.balance;
    ASSERT_TRUE(balance.Industries && balance.Industries->size() >= 3);
    std::optional<TypedEntities::ItemId> third;
    // Finds the expected id independently of the module: the first generator, in balance order,
    // that belongs to the industry at index 2.
    for (const auto& generator : *balance.Generators)
        if (!third && generator.IndustryId == (*balance.Industries)[2].Id) third = generator.Id;
    EXPECT_EQ(RateUsModule::Trigger(balance), third);

    // Works on a copy, as the world's balance is used again below. Renaming the last generator
    // makes the special id present whatever the balance lists.
    Balance::GameBalance named = balance;
    auto generators = *named.Generators;
    generators.back().Id = TypedEntities::ItemId(RateUsModule::TriggerGenerator);
    named.Generators = generators;
    EXPECT_EQ(RateUsModule::Trigger(named), TypedEntities::ItemId("industry3generator01"));
    // Copied from the unchanged balance and not from the renamed one, so that the fallback is what
    // gets tested: with two industries there is no third to take a generator from.
    Balance::GameBalance two = balance;
    two.Industries->resize(2);
    EXPECT_EQ(RateUsModule::Trigger(two), std::nullopt);

    auto modules = world.Resolve<GameLogic::Modules::Generators::GeneratorsModule>();
    EXPECT_TRUE(RateUsModule::Create(common, rank, scenarios, *modules, balance, TypedEntities::WorldId::Main(), prompt)->IsArmed());
    EXPECT_FALSE(RateUsModule::Create(common, rank, scenarios, *modules, balance, TypedEntities::WorldId("orchard_fair"), prompt)->IsArmed());
}

}  // namespace
}  // namespace Modules::RateUs

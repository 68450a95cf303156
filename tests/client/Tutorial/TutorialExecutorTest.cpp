/*
 * Scenario texts go in through Start, the headless UI is stepped frame by frame, and the tests
 * compare what the executor did: the analytics event names in order, the ids marked completed, and
 * whether input, hint arrow, speech bubble and air drops are back to normal. Nothing moves between
 * frames except what a test changes itself, so the number of frames stepped is part of each
 * expectation. Where a second executor is started in the same world, the first is destroyed and a
 * frame is run in between, because completed ids and recorded events carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "TutorialTestWorld.h"

namespace Tutorial {
namespace {

using Testing::TutorialTestWorld;
using NewLogic::TypedEntities::Features;

const std::string FirstStart = "p_tutorial_start";
const std::string ScenarioStart = "p_tutorial_scenario_start";
const std::string StepEvent = "p_tutorial_step";
const std::string Complete = "p_tutorial_complete";

// Waits for gold 100; meanwhile the arrow, a bubble, a lock and a pause of the air drops are on.
const char* Waiting = R"({"Id": "a", "CompleteCondition": {}, "Steps": [
    {"SetArrow": {"UiId": "buy"}, "ShowSpetch": {"PlaceId": "spetch_top", "Locale": "tutor.hello"},
     "UiLock": {"UiId": "buy", "IsLock": true}, "KaravanPause": {"Pause": true},
     "Wait": {"Condition": {"HaveItems": {"Items": [{"ItemId": "gold", "Amount": "100"}]}}}}]})";
// An empty condition counts as met and there are no steps, so b has nothing to wait for once it
// has its turn: it starts in the pass that completes a and is done within the next two frames.
const char* Instant = R"({"Id": "b", "CompleteCondition": {}, "Steps": []})";

class TutorialExecutorTest : public TutorialTestWorld {
protected:
    void Frames(int count) { ui.Frames(count); }
};

// Order comes from the list given to Start, not from which scenario could start first. Both are
// startable from the first frame, and b still has to wait its turn.
TEST_F(TutorialExecutorTest, RunsScenariosInLoadOrderAndCompletesOneAndStartsTheNextInOnePass) {
    auto& executor = Start({Waiting, Instant});
    ui.Frame();
    ASSERT_TRUE(executor.IsPlaying());
    EXPECT_EQ(executor.CurrentScenario()->Name(), "a");
    EXPECT_EQ(Events(), (std::vector<std::string>{FirstStart, ScenarioStart}));
    EXPECT_TRUE(block->Input().IsLocked());
    EXPECT_TRUE(caravan->IsPaused());

    Frames(5);  // b could start too, but waits for a
    EXPECT_EQ(executor.CurrentScenario()->Name(), "a");
    // Exactly the amount the Wait asks for, so the comparison has to pass on equality.
    Gold(100);
    // Stops on the frame in which a completes, because the event list below must be read before b
    // finishes and adds its own. The limit of ten frames turns a scenario that never completes
    // into a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && !Completed("a"); ++i) ui.Frame();
    ASSERT_TRUE(Completed("a"));
    // a's completion and b's start in the same pass; no second TutorialStart.
    EXPECT_EQ(Events(), (std::vector<std::string>{FirstStart, ScenarioStart, StepEvent, ScenarioStart}));
    EXPECT_EQ(executor.CurrentScenario()->Name(), "b");
    // Nothing that a left on is still on.
    EXPECT_FALSE(block->Input().IsLocked());
    EXPECT_FALSE(ui.IsActive("HintArrow"));
    EXPECT_FALSE(Shown("spetch_top"));
    EXPECT_FALSE(caravan->IsPaused());

    Frames(2);
    EXPECT_FALSE(executor.IsPlaying());
    EXPECT_TRUE(Completed("b"));
    EXPECT_EQ(Events(), (std::vector<std::string>{FirstStart, ScenarioStart, StepEvent, ScenarioStart, StepEvent, Complete}));
    // Index 4 is the second step event: start of the tutorial 0, start of a 1, step of a 2, start
    // of b 3, step of b 4.
    EXPECT_EQ(std::get<std::string>(analytics->Params()[4].At("step_id")), "b");
    // Idle frames after the end must add nothing; the six events are the whole run.
    Frames(3);
    EXPECT_EQ(Events().size(), 6u);
}

TEST_F(TutorialExecutorTest, CompletedIdsAreNotLoadedAndLaterStartsFireNoTutorialStart) {
    // Has to come before Start: completed scenarios are dropped when the executor is initialised,
    // which is why the list is already down to one before any frame has run.
    ctx->TutorialModule->MarkCompleted(TypedEntities::TutorialId("a"));
    auto& executor = Start({Waiting, Instant});
    ASSERT_EQ(executor.Scenarios().size(), 1u);
    EXPECT_EQ(executor.Scenarios()[0]->Name(), "b");
    ui.Frame();
    EXPECT_EQ(Events().front(), ScenarioStart);
}

TEST_F(TutorialExecutorTest, ForceCompleteAtStartAndSkipBothCompleteInTheFirstPass) {
    // An empty condition is true at once. "forced" therefore ends after its first step, while
    // "skipped" runs its SkipActions in place of its Steps: Missions gets unlocked, and the lock
    // in its Steps is never set.
    auto& executor = Start({R"({"Id": "forced", "ForceCompleteCondition": {}, "Steps": [{"SetArrow": {"UiId": "buy"}}, {"UiLock": {"UiId": "buy", "IsLock": true}}]})",
                            R"({"Id": "skipped", "SkipCondition": {}, "SkipActions": [{"UnlockFeature": {"Feature": "Missions"}}],
                                "Steps": [{"UiLock": {"UiId": "buy", "IsLock": true}}]})"});
    ui.Frame();
    EXPECT_TRUE(Completed("forced"));
    EXPECT_FALSE(ui.IsActive("HintArrow"));  // the first step ran, completion hid it
    EXPECT_FALSE(block->Input().IsLocked());               // the second never ran
    ui.Frame();
    EXPECT_TRUE(Completed("skipped"));
    EXPECT_FALSE(executor.IsPlaying());
    EXPECT_TRUE(ctx->FeaturesModule->IsActive(Features::Missions));
    EXPECT_FALSE(block->Input().IsLocked());
    // The skipped scenario fires no start of its own.
    EXPECT_EQ(Events(), (std::vector<std::string>{FirstStart, ScenarioStart, StepEvent, StepEvent, Complete}));
}

TEST_F(TutorialExecutorTest, SkipAllMarksEverythingAndUnlocksTheFeaturesTheScenariosWouldHaveUnlocked) {
    // The start condition keeps this scenario from becoming current. Its two features sit in
    // opposite branches, one of them inside a While as well, so no single run would be sure to
    // reach both. SkipAll must collect them from the whole step tree without evaluating a
    // condition.
    const char* later = R"({"Id": "later", "StartCondition": {"Level": {"Level": 5}}, "Steps": [
        {"If": {"Then": [{"UnlockFeature": {"Feature": "Trades"}}], "Else": [{"While": {"Steps": [{"UnlockFeature": {"Feature": "Missions"}}]}}]}}]})";
    {
        auto& executor = Start({later});
        ui.Frame();
        executor.SkipAll();
        EXPECT_TRUE(Completed("later"));
        EXPECT_TRUE(executor.Scenarios().empty());
        EXPECT_TRUE(Events().empty());  // no current scenario: no event
        EXPECT_TRUE(ctx->FeaturesModule->IsActive(Features::Trades | Features::Missions));
        // The world outlives this block, so the old executor has to go, with a frame to finish,
        // before another is started on the same overlay and context.
        executor.Owner().Destroy();
    }
    ui.Frame();
    auto& executor = Start({Waiting, Instant});
    ui.Frame();
    executor.SkipAll();
    EXPECT_TRUE(Completed("a"));
    EXPECT_TRUE(Completed("b"));
    EXPECT_FALSE(executor.IsPlaying());
    // The tutorial start event is absent because "later" is already completed in this world. There
    // is one step event for two scenarios: a was current and b was only marked.
    EXPECT_EQ(Events(), (std::vector<std::string>{ScenarioStart, StepEvent, Complete}));
    EXPECT_FALSE(block->Input().IsLocked());
    EXPECT_FALSE(caravan->IsPaused());
}

// Errors do not lock the player out: a raising step is logged, cleared and passed; a raising
// start condition is never true; a raising complete condition completes.
TEST_F(TutorialExecutorTest, RaisingConditionsNeitherStallNorLockTheTutorial) {
    // The reader accepts this id because the fixture's catalog lists it, so the failure comes when
    // the condition is evaluated, not when the text is read.
    const char* ghost = R"({"GeneratorStatus": {"ItemId": "ghost", "IsVisible": true}})";
    struct Case {
        const char* id;
        std::string text;
        bool completed;
        std::string logged;
        // The pause calls expected at the caravan module, in order: true for a pause, false for a
        // resume. Empty means that it was never called.
        std::vector<bool> paused;
    };
    const std::vector<Case> cases = {
        {"x1", std::string(R"({"Id": "x1", "StartCondition": )") + ghost + R"(, "CompleteCondition": {}, "Steps": []})", false,
         "[TUTOR] The start condition of x1 failed: No generator ghost found!", {}},
        {"x2", std::string(R"({"Id": "x2", "CompleteCondition": )") + ghost + R"(, "Steps": []})", true,
         "[TUTOR] Condition of x2 failed: No generator ghost found!", {}},
        // The step after the failing one still runs: it pauses the air drops, completion resumes them.
        {"x3", std::string(R"({"Id": "x3", "CompleteCondition": {}, "Steps": [{"UiLock": {"UiId": "buy", "IsLock": true}},
            {"Condition": )") + ghost + R"(, "SetArrow": {"UiId": "buy"}}, {"KaravanPause": {"Pause": true}}]})",
         true, "[TUTOR] Step 2 of x3 failed: No generator ghost found!", {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Platform::ScopedEngineLogCapture captured;
        // All cases share one world, so the calls recorded for the case before are dropped first.
        caravan->Paused.clear();
        auto& executor = Start({c.text});
        Frames(4);
        EXPECT_EQ(Completed(c.id), c.completed);
        // Counts lines equal to the full text. A start condition that keeps failing, as in x1,
        // gets four frames in which to repeat itself and may still log only one line.
        std::size_t count = 0;
        for (const auto& line : captured.Lines()) count += line.Text == c.logged;
        EXPECT_EQ(count, 1u) << "logged once";
        EXPECT_FALSE(block->Input().IsLocked());
        EXPECT_EQ(caravan->Paused, c.paused);
        // x1 never completes, so its executor would still be there when the next case starts its
        // own.
        executor.Owner().Destroy();
        ui.Frame();
    }
}

}  // namespace
}  // namespace Tutorial

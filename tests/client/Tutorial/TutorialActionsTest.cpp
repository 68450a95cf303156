/*
 * Runs tutorial scenarios written as JSON and checks what their actions do to the overlay, the
 * input lock and the game services. Run wraps a list of steps in a scenario, starts an executor
 * and advances one frame. The tests then step more frames, tap elements and read the event log,
 * the fakes and the completion state. Steps run in order, each waiting for the one before, so
 * frame counts matter. Tests that run several scenarios in one world give each its own id and
 * destroy the old executor before the next starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "TutorialTestWorld.h"
#include "ui/Canvas.h"

namespace Tutorial {
namespace {

using Testing::TutorialTestWorld;

// Each case runs one scenario "s" (steps given, completing once they are done) frame by frame.
class TutorialActionsTest : public TutorialTestWorld {
protected:
    // The frame spent here counts towards a test's total. Pass a fresh id when a test runs more
    // than one scenario, because completion is looked up by id.
    TutorialExecutor& Run(const std::string& steps, const std::string& id = "s") {
        auto& executor = Start({R"({"Id": ")" + id + R"(", "CompleteCondition": {}, "Steps": )" + steps + "}"});
        ui.Frame();
        return executor;
    }
    void Tap(const char* node) { ui.Tap(node); }
    void TapBubble(const char* place) { ui.Tap(ui.Get(ui.Get(place), "ClickHandler")); }
    // Counts over the whole log, so a test that runs several scenarios must allow for earlier
    // events itself.
    int Count(const std::string& event) const {
        int count = 0;
        for (const auto& name : Events()) count += name == event;
        return count;
    }
    const std::unordered_set<std::string>& Locked() const { return block->Input().AvailableIds(); }
};

TEST_F(TutorialActionsTest, ArrowBubbleAndLockInOneStepThatEndsOnTheBubbleTap) {
    Run(R"([{"SetArrow": {"UiId": "buy"}, "ShowSpetch": {"PlaceId": "spetch_center", "Locale": "tutor.hello", "WaitClick": true},
             "UiLock": {"UiId": "buy", "IsLock": true}},
            {"Wait": {"Seconds": 100}}])");
    EXPECT_TRUE(ui.IsActive("HintArrow"));
    EXPECT_EQ(ui.Get("HintArrow").Owner().GetComponent<Platform::Ui::Canvas>()->SortingOrder(), 10);  // default order
    EXPECT_TRUE(ui.IsActive("spetch_center"));
    // The bubble is not in the set, yet its own tap further down must still get through.
    EXPECT_EQ(Locked(), (std::unordered_set<std::string>{"buy"}));
    Tap("Other");
    EXPECT_EQ(otherClicks, 0);
    ui.Frames(3);
    EXPECT_TRUE(ui.IsActive("spetch_center"));  // not done before the tap
    TapBubble("spetch_center");
    ui.Frames(2);
    EXPECT_FALSE(ui.IsActive("spetch_center"));
    EXPECT_TRUE(block->Input().IsLocked());  // the next step (a long wait) runs; the lock stays
    Tap("Target");
    EXPECT_EQ(targetClicks, 1);
}

TEST_F(TutorialActionsTest, UiLockLocksUnlocksOneIdOrEverything) {
    Run(R"([{"UiLock": {"UiId": "buy", "IsLock": true}}, {"UiLock": {"UiId": "x", "IsLock": true}},
            {"UiLock": {"UiId": "buy"}}, {"Wait": {"Seconds": 0.5}}, {"UiLock": {}}, {"Wait": {"Seconds": 100}}])");
    // Run's frame and these three carry the scenario through its first three steps into the
    // half-second wait. "buy" was added and then removed, since UiLock without IsLock unlocks,
    // which leaves "x".
    ui.Frames(3);
    EXPECT_EQ(Locked(), (std::unordered_set<std::string>{"x"}));
    // These frames outlast the wait. The UiLock that follows has no id, so it empties the whole
    // set instead of taking out one entry.
    ui.Frames(8);
    EXPECT_TRUE(Locked().empty());
}

// The element's marker appears three frames late: until then nothing is locked.
TEST_F(TutorialActionsTest, WaitClickLocksItsIdOnceTheMarkerIsThereAndUnlocksOnTheClick) {
    // The second pass repeats the scenario with NoLock, where the step waits for the same click
    // but leaves the other elements usable.
    for (const bool noLock : {false, true}) {
        SCOPED_TRACE(noLock);
        // Locking and releasing "x" first leaves the lock empty, so a lock seen later can only
        // come from WaitClick. That step sits at index 2, which the check on IsDone relies on.
        auto& executor = Run(std::string(R"([{"UiLock": {"UiId": "x", "IsLock": true}}, {"UiLock": {"UiId": "x"}},
            {"WaitClick": {"UiId": "late", "NoLock": )") + (noLock ? "true" : "false") + R"(}}, {"Wait": {"Seconds": 100}}])",
                             noLock ? "nolock" : "lock");
        ui.Frames(3);
        EXPECT_FALSE(block->Input().IsLocked());
        auto& late = Platform::Ui::RectTransform::Create("Late", &canvas).Pin({0.5f, 0.5f}, {300, -300}, {200, 100});
        late.Add<Platform::Ui::Image>();
        late.Add<Platform::Ui::Button>();
        late.Add<UiIdMarker>("late");
        ui.Frames(2);
        EXPECT_EQ(block->Input().IsLocked(), !noLock);
        // The counter carries over from the first pass, so the check is on the increase: 0 with
        // the lock, 1 without.
        const int before = otherClicks;
        Tap("Other");
        EXPECT_EQ(otherClicks, before + (noLock ? 1 : 0));
        Tap("Late");
        EXPECT_FALSE(block->Input().IsLocked());
        ui.Frame();
        EXPECT_TRUE(executor.CurrentScenario()->Steps->at(2).IsDone());
        executor.Owner().Destroy();
        late.Owner().Destroy();
        // Lets a frame pass after both Destroy calls, so the next pass starts without the old
        // executor and the old "late" element.
        ui.Frame();
    }
}

TEST_F(TutorialActionsTest, WaitIfAndWhile) {
    // The frame number is a total that includes the one spent in Run. The last field is how many
    // "FTUE" events the scenario must have sent by then, which shows the branch taken or the
    // passes made.
    struct Case {
        const char* steps;
        int frames;
        bool done;
        int ftue;
    };
    // The expected counts tell the branches apart: an Else with two events gives 2, a Then gives
    // 1. The 2 s wait must be unfinished after 15 frames and over after 25, which leaves slack on
    // both sides. The While that keeps holding gives 10 events in 10 frames and is still not done.
    const std::vector<Case> cases = {
        // A holding condition ends a 2 s wait at once; alone, the wait takes 2 s of game time.
        {R"([{"Wait": {"Seconds": 2, "Condition": {}}}])", 2, true, 0},
        {R"([{"Wait": {"Seconds": 2}}])", 15, false, 0},
        {R"([{"Wait": {"Seconds": 2}}])", 25, true, 0},
        // If without a condition runs Else.
        {R"([{"If": {"Then": [{"FTUE": {"Param": "then"}}], "Else": [{"FTUE": {"Param": "else"}}, {"FTUE": {"Param": "else"}}]}}])", 4, true, 2},
        {R"([{"If": {"IfCondition": {}, "Then": [{"FTUE": {"Param": "then"}}]}}])", 4, true, 1},
        {R"([{"If": {"IfCondition": {"Level": {"Level": 9}}, "Then": [{"FTUE": {"Param": "then"}}]}}])", 3, true, 0},
        // A While false at the start runs nothing; one that keeps holding makes one pass a frame.
        {R"([{"While": {"WhileCondition": {"Level": {"Level": 9}}, "Steps": [{"FTUE": {"Param": "loop"}}]}}])", 3, true, 0},
        {R"([{"While": {"WhileCondition": {}, "Steps": [{"FTUE": {"Param": "loop"}}]}}])", 10, false, 10},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        // Ids run w0, w1 and so on, so a completion recorded for one case cannot be taken for that
        // of the next.
        const std::string id = "w" + std::to_string(run++);
        // The cases share one event log, so counting starts from its present length.
        const std::size_t before = Events().size();
        auto& executor = Run(c.steps, id);
        ui.Frames(c.frames - 1);
        EXPECT_EQ(ctx->TutorialModule->IsCompleted(TypedEntities::TutorialId(id)), c.done);
        int ftue = 0;
        for (std::size_t i = before; i < Events().size(); ++i) ftue += Events()[i] == "FTUE";
        EXPECT_EQ(ftue, c.ftue);
        executor.Owner().Destroy();
        ui.Frame();
    }
}

TEST_F(TutorialActionsTest, ServiceActionsCallTheWorld) {
    const TypedEntities::TimeSkipId skip("skip_1h");
    ctx->TimeSkip->AddTimeSkip(skip, 3);
    // The long wait keeps the scenario running after its first step, so the pause is still in
    // force when the executor is destroyed below.
    auto& executor = Run(R"([{"AddTimeWrap": {"TimeSkipId": "skip_1h", "Amount": 1}, "ShopToCategory": {"Category": "Chests"},
                              "FTUE": {"Param": "first_tap"}, "KaravanPause": {"Pause": true}, "UnlockFeature": {"Feature": "Trades"}},
                             {"Wait": {"Seconds": 100}}])");
    // The stock began at 3 and an Amount of 1 leaves it there: the action does not add to what the
    // player already holds here.
    EXPECT_EQ(ctx->TimeSkip->GetSkipAmount(skip).Value(), 3);
    EXPECT_EQ(shop->Categories, (std::vector{Logic::Models::Game::Shop::ShopCategory::Chests}));
    EXPECT_EQ(shop->Executed.size(), 1u);
    EXPECT_EQ(Count("FTUE"), 1);
    EXPECT_EQ(std::get<std::string>(analytics->Params().back().At("Param")), "first_tap");
    EXPECT_TRUE(ctx->FeaturesModule->IsActive(NewLogic::TypedEntities::Features::Trades));
    EXPECT_EQ(caravan->Paused, (std::vector<bool>{true}));
    // The world is left while the scenario runs: the air drops are resumed.
    executor.Owner().Destroy();
    ui.Frame();
    EXPECT_EQ(caravan->Paused, (std::vector<bool>{true, false}));
}

TEST_F(TutorialActionsTest, AShopStepWithoutAShopFailsOnlyItsStep) {
    ctx->ShopScenarios = nullptr;
    Run(R"([{"ShopToCategory": {"Category": "Chests"}}, {"FTUE": {"Param": "after"}}])");
    ui.Frames(3);
    // The log numbers steps from 1. The failed step does not stop the scenario: the next one still
    // sends its event and the whole is recorded as completed.
    EXPECT_TRUE(log.Contains("[TUTOR] Step 1 of s failed: The tutorial has no shop scenario to open the shop at a category"));
    EXPECT_EQ(Count("FTUE"), 1);
    EXPECT_TRUE(Completed("s"));
}

}  // namespace
}  // namespace Tutorial

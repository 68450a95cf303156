/*
 * Drives the reward screen through a small test template and checks how a queue of rewards is
 * presented. Each test binds a model holding a queue, runs frames until the background has come
 * in, and then ends the item state by hand so that the screen moves on to the next reward or
 * hides. What the state was told is read from its log and its current data. Further cases cover
 * rewards with no matching state, the double tap that doubles the time scale, and a second model
 * bound while the first is still being presented.
 */
#include "UI/Screens/RewardScreen/RewardScreen.h"

#include <gtest/gtest.h>

#include "RewardScreenWorld.h"

#include <string>
#include <vector>

#include "UI/Screens/RewardScreen/AbstractVisualState.h"
#include "UI/Screens/RewardScreen/AnimatedRewardStateView.h"
#include "engine/Time.h"
#include "log/EngineLog.h"
#include "support/ScreenTestWorld.h"
#include "ui/Builders.h"

namespace UI::Screens::RewardScreen {
namespace {

using Modules::Rewards::ChestReward;
using Modules::Rewards::IRewardScreenItem;
using Modules::Rewards::ItemReward;
using Modules::Rewards::ItemRewards;
using Modules::Rewards::RewardQueue;

std::shared_ptr<ItemReward> Item(const char* id) { return Testing::RewardScreenWorld::Resource(id, 1.0); }

// Its quantities are empty because only the type matters: it is an ItemReward by inheritance, yet
// neither the screen's search for a state nor the state itself accepts it.
class DerivedReward final : public ItemReward {
public:
    DerivedReward() : ItemReward(Balance::ItemQuantity(), Balance::ItemQuantity()) {}
};

// A visual state for plain items that records its hooks; the test ends it with EndState.
class RecordingItemState final : public AbstractVisualState<ItemReward> {
public:
    using AbstractVisualState::AbstractVisualState;
    // Keeps the hooks in call order over the whole life of the state, so a test has to compare it
    // before later items add entries.
    std::vector<std::string> log;

protected:
    void OnInit(RewardScreenModel&) override { log.push_back("init"); }
    void OnSetData(const ItemReward& data) override { log.push_back("data " + data.Quantity().Resource().ToString()); }
    void OnEntered() override { log.push_back("entered"); }
    void OnExited() override { log.push_back("exited"); }
};

// The screen with a background and one state for ItemReward, each animating over 0.2 s.
void RegisterTestScreen(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(UI::Core::UIManager::ScreenSet, RewardScreen::TemplateName, [](Platform::Ui::RectTransform& root) {
        root.Stretch();
        auto& background = Platform::Ui::Child("Background", root).Stretch();
        auto& backgroundView = AnimatedRewardStateView::Build(background, 0.2f, 0.2f);
        auto& item = Platform::Ui::Child("Item", root);
        auto& state = item.Owner().AddComponent<RecordingItemState>(&AnimatedRewardStateView::Build(item, 0.2f, 0.2f, false));
        // The item node starts inactive and is left to the screen to activate when a reward comes
        // up; the first test expects it inactive again at the end.
        item.Owner().SetActive(false);
        root.Add<RewardScreen>(RewardScreen::Parts{backgroundView, {&state}});
    });
}

class RewardScreenTest : public testing::Test {
protected:
    // Wraps the items in a queue shared with the model, then binds and shows in one call. It runs
    // no frame, so the item state has no data right after it, and callers run ten frames before
    // they look for the first item.
    std::shared_ptr<RewardScreenModel> Present(RewardQueue items, std::function<void()> onClose = nullptr) {
        auto model = std::make_shared<RewardScreenModel>(std::make_shared<RewardQueue>(std::move(items)), std::move(onClose));
        world.manager->ShowAndBind(model);
        return model;
    }
    RecordingItemState& State() { return *world.ui.Get("Item").Owner().GetComponent<RecordingItemState>(); }
    RewardScreen& Screen() { return *world.manager->GetScreenInstance<RewardScreen>(); }
    // An empty string means that the state holds no data, which is how a test sees that no item
    // has started yet.
    std::string Current() {
        auto data = State().Data();
        return data ? data->Quantity().Resource().ToString() : "";
    }
    // Ends the state that shows now and lets the animations run.
    void Continue() {
        State().EndState();
        // Ten frames of 0.1 s leave room for the 0.2 s exit of this item and the 0.2 s entry of
        // the next.
        world.ui.Frames(10);
    }
    // Posts a down and an up at the same point but runs no frame; the caller has to run one before
    // it checks the effect.
    void Press() {
        world.app.Events().PostPointer({Platform::Engine::PointerAction::Down, 10.0f, 10.0f});
        world.app.Events().PostPointer({Platform::Engine::PointerAction::Up, 10.0f, 10.0f});
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain, {}, RegisterTestScreen};
};

TEST_F(RewardScreenTest, ShowsEachItemThroughItsStateAndHidesAtTheEnd) {
    int closes = 0;
    auto model = Present({Item("a"), Item("b")}, [&] { ++closes; });
    EXPECT_EQ(Current(), "");  // the background appears first
    world.ui.Frames(10);
    EXPECT_EQ(Current(), "a");
    // There is no "exited" yet, because the state stays until EndState is called, here by the
    // test.
    EXPECT_EQ(State().log, (std::vector<std::string>{"init", "data a", "entered"}));
    Continue();
    EXPECT_EQ(Current(), "b");
    Continue();
    EXPECT_FALSE(world.manager->IsShown<RewardScreenModel>());
    EXPECT_FALSE(Screen().Owner().ActiveSelf());
    EXPECT_FALSE(State().Owner().ActiveSelf());
    EXPECT_EQ(closes, 1);
    State().EndState();  // a late end of the last state changes nothing
    world.ui.Frames(10);
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardScreenTest, AnItemWithoutAStateIsLoggedAndSkippedAndOtherItemsAreIgnoredByTheState) {
    Platform::ScopedEngineLogCapture log;
    // Neither of the first two finds a state, so both are passed over within the ten frames below
    // and "a" comes up without any call to EndState.
    auto model = Present({std::make_shared<DerivedReward>(), std::make_shared<ChestReward>(TypedEntities::ItemId("c"), ItemRewards{}),
                          Item("a")});
    world.ui.Frames(10);
    EXPECT_EQ(Current(), "a");  // a subclass of ItemReward finds no state
    EXPECT_TRUE(log.Contains("has no state for")) << log.Lines().size();

    // Handing the subclass straight to the state is ignored too and must not replace the data it
    // already shows.
    State().SetData(std::make_shared<DerivedReward>());
    EXPECT_EQ(Current(), "a");
    Continue();
    EXPECT_FALSE(world.manager->IsShown<RewardScreenModel>());

    // A state started without data.
    try {
        // The state has already shown "a", so getting this error also depends on the finished run
        // having dropped its data.
        State().StartState();
        FAIL() << "no error";
    } catch (const Platform::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Set data first!");
    }
}

TEST_F(RewardScreenTest, ADoubleTapSpeedsTimeUpUntilHalfASecondPassesOrTheScreenGoes) {
    using Platform::Engine::Time;
    auto model = Present({Item("a")});
    world.ui.Frames(10);
    Press();
    world.ui.Frame();
    EXPECT_EQ(Time::TimeScale(), 1.0);  // one press alone
    // With the frame above, this puts 0.7 s between the first and second press, too long for a
    // pair. The second press therefore starts a new pair, which the third completes 0.3 s later.
    world.ui.Frames(6);
    Press();
    world.ui.Frames(3);  // 0.3 s later
    Press();
    world.ui.Frame();
    EXPECT_EQ(Time::TimeScale(), 2.0);
    // The half second has to be counted in unscaled time: at scale 2 these four frames would count
    // as 0.8 s and the scale would already be back at 1.
    world.ui.Frames(4);
    EXPECT_EQ(Time::TimeScale(), 2.0);  // 0.4 s after the press
    world.ui.Frames(2);
    EXPECT_EQ(Time::TimeScale(), 1.0);  // 0.6 s after it

    Press();
    world.ui.Frame();
    Press();
    world.ui.Frame();
    EXPECT_EQ(Time::TimeScale(), 2.0);
    Continue();  // the last item: the screen hides and is deactivated
    EXPECT_FALSE(Screen().Owner().ActiveSelf());
    // The time scale is static and outlives the screen, so hiding has to put it back or whatever
    // runs next would go at double speed.
    EXPECT_EQ(Time::TimeScale(), 1.0);
}

TEST_F(RewardScreenTest, AModelBoundMidPresentationJoinsItWithoutReplayingTheBackground) {
    std::vector<std::string> closed;
    auto first = Present({Item("a")}, [&] { closed.push_back("first"); });
    world.ui.Frames(10);
    // Counting starts after the first background has come in, so a 0 further down means that the
    // second model did not bring it in again.
    int backgrounds = 0;
    auto counted = world.ui.Get("Background").Owner().GetComponent<AnimatedRewardStateView>()->Shown().Subscribe([&] { ++backgrounds; });
    auto second = Present({Item("b")}, [&] { closed.push_back("second"); });
    world.ui.Frames(10);
    EXPECT_EQ(Current(), "a");
    Continue();
    EXPECT_EQ(Current(), "b");
    Continue();
    EXPECT_EQ(backgrounds, 0);
    // Each callback ran once and in the order of binding. The check comes after both items have
    // ended, so it does not pin down when the first one fired.
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(world.manager->IsShown<RewardScreenModel>());

    // Once the screen is hidden, the next presentation binds afresh.
    auto third = Present({Item("c")});
    world.ui.Frames(10);
    EXPECT_EQ(Current(), "c");
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(Screen().Model(), third);
}

}  // namespace
}  // namespace UI::Screens::RewardScreen

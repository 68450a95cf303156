/*
 * Tests the order in which the reward screen's model presents a queue, without any real views. A
 * fake manager stands in for the screen, each value of CurrentItem is written to a list as a short
 * name, and the tests play the part of the states by calling MoveNext, UnpackChest, FinalizeChest
 * or Finished. Opening a chest puts its contents ahead of the rest of the queue, and an exhausted
 * queue ends in null, one Hide and the close actions. The later tests add items, completions or
 * whole models while a presentation is running.
 */
#include "UI/Screens/RewardScreen/RewardScreenModel.h"

#include <gtest/gtest.h>

#include "RewardScreenWorld.h"

#include <string>
#include <vector>

#include "Modules/Rewards/RankReward.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeUIManager.h"

namespace UI::Screens::RewardScreen {
namespace {

using Modules::Rewards::ChestFinalRewards;
using Modules::Rewards::ChestReward;
using Modules::Rewards::IRewardScreenItem;
using Modules::Rewards::ItemReward;
using Modules::Rewards::ItemRewards;
using Modules::Rewards::RankReward;
using Modules::Rewards::RewardQueue;
using Call = Support::FakeUIManager::Call;

// Only the id matters here, since Name ignores the amount.
std::shared_ptr<ItemReward> Item(const char* id) { return Testing::RewardScreenWorld::Resource(id, 1.0); }

// Names what a presentation shows: item ids, "chest:<id>", "summary(<ids>)", "rank:<n>", "null".
std::string Name(const std::shared_ptr<IRewardScreenItem>& item) {
    // The current item is null before the first MoveNext and again after the end, so this name
    // marks both.
    if (!item) return "null";
    if (auto* reward = dynamic_cast<const ItemReward*>(item.get())) return reward->Quantity().Resource().ToString();
    if (auto* chest = dynamic_cast<const ChestReward*>(item.get())) return "chest:" + chest->ChestId().ToString();
    if (auto* rank = dynamic_cast<const RankReward*>(item.get())) return "rank:" + std::to_string(rank->Rank().Value());
    if (auto* summary = dynamic_cast<const ChestFinalRewards*>(item.get())) {
        // A comma follows each reward, so x and y give "summary(x,y,)" and an empty chest gives
        // "summary()".
        std::string text = "summary(";
        for (const auto& reward : summary->Content()) text += reward->Quantity().Resource().ToString() + ",";
        return text + ")";
    }
    // An unexpected kind of item shows up as a mismatch in the compared list instead of being
    // skipped.
    return "?";
}

class RewardScreenModelTest : public testing::Test {
protected:
    // A model over `queue` bound to the fake manager; every item it shows is recorded.
    std::shared_ptr<RewardScreenModel> Make(std::shared_ptr<RewardQueue> queue, std::function<void()> onClose) {
        auto model = std::make_shared<RewardScreenModel>(std::move(queue), std::move(onClose));
        model->SetManager(ui.Self());
        // Subscribing reports the current value straight away, which is why each expected list
        // begins with "null".
        subscriptions += model->CurrentItem().Subscribe([this](const auto& item) { shown.push_back(Name(item)); });
        return model;
    }
    // Plays the presentation as the states would: each item ends with MoveNext; a chest is opened
    // the standard way or fast first.
    void Play(RewardScreenModel& model, bool fast) {
        // The first step only brings up the first item; nothing has ended yet.
        model.MoveNext();
        // The guard stops a model that never finishes; the comparison of the shown names then
        // fails instead of the test hanging.
        for (int guard = 0; guard < 50 && !model.IsFinished(); ++guard) {
            EXPECT_FALSE(model.IsSpeedUp().Value());
            if (auto* chest = dynamic_cast<const ChestReward*>(model.CurrentItem().Value().get()))
                fast ? model.FinalizeChest(*chest) : model.UnpackChest(*chest);
            // For a chest this step comes after the unpacking, so it leads to the first of the
            // chest's contents.
            model.MoveNext();
        }
    }
    int Hides() const {
        // Counts only Hide calls made for this model's type, so other calls to the manager do not
        // matter.
        return static_cast<int>(std::count(ui.Calls.begin(), ui.Calls.end(), Call{"Hide", typeid(RewardScreenModel)}));
    }

    Platform::Engine::HeadlessApplication app;
    // Created after app, which must exist before a game object does. The game object owns the
    // component, and the fixture holds just a reference.
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    Platform::Rx::DisposableList subscriptions;
    std::vector<std::string> shown;
    int closes = 0;
};

TEST_F(RewardScreenModelTest, AChestOpenedTheStandardWayShowsItsItemsThenTheSummaryAndFastOnlyTheSummary) {
    struct Case {
        bool fast;
        std::vector<std::string> expected;
    };
    // Both ways put the chest's contents before rank:3. The standard way adds x, y and the
    // summary, the fast way the summary alone. The last null is the end of the queue.
    const Case cases[] = {
        {false, {"null", "a", "chest:c", "x", "y", "summary(x,y,)", "rank:3", "null"}},
        {true, {"null", "a", "chest:c", "summary(x,y,)", "rank:3", "null"}},
    };
    for (const auto& test : cases) {
        // Both cases share one fixture, so the records of the first must be cleared before the
        // second.
        shown.clear();
        ui.Calls.clear();
        closes = 0;
        auto queue = std::make_shared<RewardQueue>(RewardQueue{
            Item("a"), std::make_shared<ChestReward>(TypedEntities::ItemId("c"), ItemRewards{Item("x"), Item("y")}),
            std::make_shared<RankReward>(TypedEntities::Level(3), RankReward::Researchers{}, nullptr)});
        auto model = Make(queue, [this] { ++closes; });
        Play(*model, test.fast);
        EXPECT_EQ(shown, test.expected) << "fast " << test.fast;
        EXPECT_EQ(Hides(), 1);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(RewardScreenModelTest, AnEmptyChestShowsAnEmptySummaryWithoutANullBetween) {
    // Item b behind the chest shows that the queue goes on after a chest that had nothing in it.
    auto queue = std::make_shared<RewardQueue>(
        RewardQueue{std::make_shared<ChestReward>(TypedEntities::ItemId("c"), ItemRewards{}), Item("b")});
    auto model = Make(queue, nullptr);
    Play(*model, false);
    // The chest's empty item queue is dropped on the way; a null close action only hides.
    EXPECT_EQ(shown, (std::vector<std::string>{"null", "chest:c", "summary()", "b", "null"}));
    EXPECT_EQ(Hides(), 1);
}

TEST_F(RewardScreenModelTest, AnItemRecordedDuringUnpackingFollowsTheSummary) {
    auto queue = std::make_shared<RewardQueue>(
        RewardQueue{std::make_shared<ChestReward>(TypedEntities::ItemId("c"), ItemRewards{Item("x")})});
    auto model = Make(queue, nullptr);
    model->MoveNext();
    // The cast to a reference throws if the current item is not the chest, so a wrong first step
    // fails here.
    model->UnpackChest(dynamic_cast<const ChestReward&>(*model->CurrentItem().Value()));
    model->MoveNext();
    queue->push_back(Item("late"));  // the service records into the same queue
    model->MoveNext();
    model->MoveNext();
    // No closing null, because the test stops while the late item is still showing.
    EXPECT_EQ(shown, (std::vector<std::string>{"null", "chest:c", "x", "summary(x,)", "late"}));
}

TEST_F(RewardScreenModelTest, TheEndComesOnceAndLateCompletionsChangeNothing) {
    // One object queued twice: the model cannot tell its two showings apart by looking at the
    // item.
    auto twice = Item("twice");
    auto queue = std::make_shared<RewardQueue>(RewardQueue{twice, twice});
    auto model = Make(queue, [this] { ++closes; });
    model->MoveNext();
    const auto first = model->CurrentItem().Value();
    // Finished moves on only if it is given the current object. This call leads from the first
    // showing to the second, while the separate item "other" on the next line is ignored.
    model->Finished(*first);  // the first showing's completion
    model->Finished(*Item("other"));  // an item that is not current
    EXPECT_EQ(shown, (std::vector<std::string>{"null", "twice", "twice"}));  // by identity: shown twice

    // The second showing is the same object, so this completion counts too and ends the
    // presentation. From here on neither a new item in the queue nor further MoveNext calls may
    // show anything or close again.
    model->Finished(*first);
    queue->push_back(Item("after"));  // the service was stopped by the close action
    model->MoveNext();
    model->MoveNext();
    EXPECT_EQ(shown, (std::vector<std::string>{"null", "twice", "twice", "null"}));
    EXPECT_EQ(Hides(), 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardScreenModelTest, AModelMergedMidPresentationShowsEveryItemOnceInOrderAndBothCloseOnce) {
    std::vector<std::string> closed;
    auto first = std::make_shared<RewardQueue>(RewardQueue{Item("a1"), Item("a2")});
    auto second = std::make_shared<RewardQueue>(RewardQueue{Item("b1")});
    auto running = Make(first, [&] { closed.push_back("first"); });
    // Brings up a1, so the merge below happens in the middle of a presentation.
    running->MoveNext();
    auto late = Make(second, [&] { closed.push_back("second"); });
    running->Merge(*late);
    // The same service's queue merged again adds nothing.
    running->Merge(*std::make_shared<RewardScreenModel>(first, [&] { closed.push_back("again"); }));
    late->MoveNext();  // a merged model shows nothing of its own
    // Play begins with MoveNext, which leaves a1 for a2; a1 is therefore not recorded a second
    // time, and b1 follows from the merged queue.
    Play(*running, false);
    EXPECT_EQ(shown, (std::vector<std::string>{"null", "a1", "null", "a2", "b1", "null"}));  // the second null: the late model's own
    // Close actions run in the order of merging. The third model adds no items, as its queue is
    // already known, but its close action still runs.
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "second", "again"}));
    // Three models went into the presentation, yet the screen is hidden once.
    EXPECT_EQ(Hides(), 1);
}

}  // namespace
}  // namespace UI::Screens::RewardScreen

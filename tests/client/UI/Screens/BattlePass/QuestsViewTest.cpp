/*
 * Checks that a fixed row of five quest slots stays in step with a collection that grows, shrinks
 * and reorders. The setup binds the view to an empty collection. Each test then edits the
 * collection and, after each change, compares every slot with the entry at its index, without
 * running a frame in between. A null entry and an index past the end look the same: the slot shows
 * its locked state.
 */
#include "UI/Screens/BattlePass/QuestsView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/Screens/BattlePass/FakeQuestData.h"
#include "engine/HeadlessApplication.h"
#include "rx/ReactiveCollection.h"
#include "support/NamedIcons.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/UiTestDriver.h"

namespace UI::Screens::BattlePass {
namespace {

using Quest = std::shared_ptr<IBattlePassQuestData>;
using Support::FakeQuestData;

// Five slots over a collection the test changes as the battle-pass data does: a leaving quest is
// disposed, then removed.
struct QuestList {
    // The collection is still empty when Init runs, so all five slots exist before there is a
    // quest, and later changes fill them instead of creating them.
    QuestList() {
        container.Stretch();
        auto& group = container.Add<Platform::Ui::VerticalLayoutGroup>();
        group.SetChildControlSize(Platform::Ui::Axis::Horizontal, true);
        group.SetChildControlSize(Platform::Ui::Axis::Vertical, true);
        group.SetChildForceExpand(Platform::Ui::Axis::Horizontal, true);
        view.Init(quests, Slots, [this] { ++premiumTaps; });
        ui.Frame();
    }
    std::shared_ptr<FakeQuestData> Add(std::size_t index, const std::string& id) {
        // Kept under its concrete type in made as well. That gives access to the counters and
        // keeps the quest alive after the collection has dropped it.
        auto quest = std::make_shared<FakeQuestData>(id);
        made.push_back(quest);
        quests.Insert(index, quest);
        return quest;
    }
    void RemoveAt(std::size_t index) {
        // Entries may be null, and those have nothing to dispose. Disposing comes first, so for a
        // moment the slot still shows a disposed quest, and the removal that follows has to move
        // it on.
        if (auto quest = quests.At(index)) quest->Dispose();
        quests.RemoveAt(index);
    }
    // Each slot shows entry i, or the locked slot when there is none; never a disposed quest.
    void ExpectInStep(const std::string& step) const {
        for (std::size_t i = 0; i < Slots; ++i) {
            SCOPED_TRACE(step + ", slot " + std::to_string(i));
            const auto* slot = view.Slot(i);
            ASSERT_NE(slot, nullptr);
            // Covers both kinds of empty slot with one null: an index beyond the count, and a null
            // stored in the collection.
            const Quest expected = i < quests.Count() ? quests.At(i) : nullptr;
            EXPECT_EQ(slot->Data(), expected);
            const auto& root = *Platform::Ui::RectTransform::Of(slot->Owner());
            EXPECT_EQ(ui.Get(root, "SlotLocked").Owner().ActiveSelf(), expected == nullptr);
            if (!expected) {
                // With no quest, both content states have to be off as well, or the old quest
                // would show next to the lock.
                EXPECT_FALSE(ui.Get(root, "Unlocked").Owner().ActiveSelf());
                EXPECT_FALSE(ui.Get(root, "Locked").Owner().ActiveSelf());
                continue;
            }
            // The cast holds because the tests put nothing but FakeQuestData and null into the
            // collection.
            const auto& fake = static_cast<const FakeQuestData&>(*expected);
            EXPECT_FALSE(fake.disposed);
            EXPECT_EQ(ui.TextOf(ui.Get(root, "Unlocked/Desc")), fake.id);
        }
    }

    // Passed to Init and used by the checks, so the view and the loop agree on the number of
    // slots.
    static constexpr std::size_t Slots = 5;
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Support::ScopedNamedIcons icons;
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::RectTransform& container = Platform::Ui::Child("Slots", canvas);
    QuestsView& view = container.Owner().AddComponent<QuestsView>(container);
    Platform::Rx::ReactiveCollection<Quest> quests;
    std::vector<std::shared_ptr<FakeQuestData>> made;
    int premiumTaps = 0;
};

TEST(QuestsViewTest, PremiumGainedAndLostKeepEverySlotOnItsEntry) {
    QuestList list;
    list.ExpectInStep("no quests");
    for (std::size_t i = 0; i < 3; ++i) list.Add(i, "normal" + std::to_string(i));
    // Two null entries follow the three quests, so each of the five slots has an entry, though the
    // last two look locked.
    list.quests.Add(nullptr);
    list.quests.Add(nullptr);
    list.ExpectInStep("three quests, two premium slots");

    // Premium gained: the module removes every quest at index 0, then adds five.
    for (int i = 0; i < 3; ++i) {
        // Removing at 0 shifts every later entry up by one. After the first round slots 0 to 3
        // hold normal1, normal2, null, null, and slot 4 has no entry at all.
        list.RemoveAt(0);
        list.ExpectInStep("gained, removal " + std::to_string(i));
    }
    for (std::size_t i = 0; i < 5; ++i) {
        // Inserts ahead of the two nulls, which move right each time. After the fourth addition
        // slot 4 still shows a null, and the fifth pushes that out of view.
        list.Add(i, "premium" + std::to_string(i));
        list.ExpectInStep("gained, addition " + std::to_string(i));
    }
    EXPECT_EQ(list.quests.Count(), 7u);  // seven entries in five slots: the last two are never shown

    // Premium lost: five removed at 0, three added; the last two slots show the locked slot again.
    for (int i = 0; i < 5; ++i) {
        // Entries beyond the fifth slot now move back into view: after the first removal slot 4
        // takes the null that was at index 5.
        list.RemoveAt(0);
        list.ExpectInStep("lost, removal " + std::to_string(i));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        list.Add(i, "again" + std::to_string(i));
        list.ExpectInStep("lost, addition " + std::to_string(i));
    }
    EXPECT_EQ(list.quests.Count(), 5u);
}

TEST(QuestsViewTest, SlotsStandLastFirstAndAReplacementReinitialisesOnlyItsSlot) {
    QuestList list;
    for (std::size_t i = 0; i < 5; ++i) list.Add(i, "q" + std::to_string(i));
    // Slot 0 is the last child and slot 4 the first, so an index among the children runs opposite
    // to the index in the collection.
    EXPECT_EQ(list.container.Owner().Child(0).Name(), "Quest4");
    EXPECT_EQ(list.container.Owner().Child(4).Name(), "Quest0");

    std::vector<int> reads;
    // Taken after the first binding, so any later increase means that a slot was bound again.
    for (const auto& quest : list.made) reads.push_back(quest->descReads);
    auto replacement = std::make_shared<FakeQuestData>("new");
    list.quests.Set(2, replacement);
    list.ExpectInStep("replaced");
    // One read means one binding: the new quest was not bound twice during the replacement.
    EXPECT_EQ(replacement->descReads, 1);
    for (std::size_t i = 0; i < list.made.size(); ++i)
        if (i != 2) {
            EXPECT_EQ(list.made[i]->descReads, reads[i]) << "slot " << i << " was bound again";
        }

    // Every slot changes here: the order becomes q1, new, q3, q4, q0.
    list.quests.Move(0, 4);
    list.ExpectInStep("moved");
    list.quests.Clear();
    list.ExpectInStep("cleared");
}

TEST(QuestsViewTest, ANullSlotsPremiumButtonCallsTheAction) {
    QuestList list;
    list.Add(0, "q0");
    list.quests.Add(nullptr);
    list.ui.Frame();
    // The path is resolved from the slot's own root, because the slots all have children of the
    // same names. Slot 1 holds the null entry, so with no quest to take a command, the tap has to
    // reach the action given to Init.
    list.ui.Tap(list.ui.Get(*Platform::Ui::RectTransform::Of(list.view.Slot(1)->Owner()), "SlotLocked/Premium"));
    EXPECT_EQ(list.premiumTaps, 1);
}

}  // namespace
}  // namespace UI::Screens::BattlePass

/*
 * Drives one quest slot of the battle pass through a fake quest, without the screen or its model
 * around it. A shared setup builds the slot on a canvas and binds it. Tests then change the
 * quest's reactive values and read the slot's objects, texts and sprites, or tap its buttons and
 * read the quest's counters. The last test disposes the slot and checks that both directions are
 * cut: button listeners and value updates.
 */
#include "UI/Screens/BattlePass/BattlePassQuestItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "UI/Screens/BattlePass/FakeQuestData.h"
#include "engine/HeadlessApplication.h"
#include "support/NamedIcons.h"
#include "ui/Builders.h"
#include "ui/UiTestDriver.h"

namespace UI::Screens::BattlePass {
namespace {

using Support::FakeQuestData;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;

// Everything one slot needs to run headless. The members are initialised in the order they are
// declared, so the app comes before the driver, the canvas before the root, and the root before
// the item built on it. Init waits for the constructor body because it also needs the quest, which
// is declared after the item.
struct Slot {
    Slot() {
        root.Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {1040.0f, 240.0f});
        // The callback captures this object, so a Slot has to stay where it was made.
        item.Init(quest, [this] { ++premiumTaps; });
        ui.Frame();
    }
    // True only if the node and all its parents are active, unlike the ActiveSelf checks below,
    // which read a node's own flag.
    bool Shown(const char* path) const { return ui.Get(root, path).Owner().ActiveInHierarchy(); }
    std::string SpriteOf(const char* path) const { return ui.Get(root, path).Owner().GetComponent<Platform::Ui::Image>()->Sprite(); }

    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Support::ScopedNamedIcons icons;
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::RectTransform& root = Platform::Ui::Child("Slot", canvas);
    BattlePassQuestItem& item = BattlePassQuestItem::Build(root);
    std::shared_ptr<FakeQuestData> quest = std::make_shared<FakeQuestData>("Mine 20 gold");
    int premiumTaps = 0;
};

TEST(BattlePassQuestItemTest, LockedUnlockedAndCompletedShowTheirObjects) {
    struct Case {
        const char* name;
        bool locked;
        bool completed;
        bool lockedState, unlockedState, progress, pickUp, complete;
    };
    // In the locked case Progress is still expected to be on although its parent Unlocked is off.
    // That is why the loop reads each object's own flag: seen through the hierarchy, Progress
    // would count as hidden.
    const Case cases[] = {
        {"locked", true, false, true, false, true, false, false},
        {"unlocked", false, false, false, true, true, false, false},
        {"completed", false, true, false, true, false, true, true},
    };
    Slot slot;
    EXPECT_FALSE(slot.Shown("SlotLocked"));
    // The fake uses its constructor text both as id and as description.
    EXPECT_EQ(slot.ui.TextOf(slot.ui.Get(slot.root, "Unlocked/Desc")), "Mine 20 gold");
    EXPECT_EQ(slot.ui.TextOf(slot.ui.Get(slot.root, "Unlocked/Reward")), "25");
    EXPECT_EQ(slot.SpriteOf("Unlocked/PointsIcon"), "item:bp_token");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are set in each case, because the slot is shared and would otherwise keep
        // the state of the case before. No frame runs before the checks, so the slot has to react
        // within Set itself.
        slot.quest->isLocked.Set(c.locked);
        slot.quest->isCompleted.Set(c.completed);
        EXPECT_EQ(slot.item.Owner().FindChild("Locked")->ActiveSelf(), c.lockedState);
        EXPECT_EQ(slot.item.Owner().FindChild("Unlocked")->ActiveSelf(), c.unlockedState);
        EXPECT_EQ(slot.item.Owner().FindChild("Unlocked/Progress")->ActiveSelf(), c.progress);
        EXPECT_EQ(slot.item.Owner().FindChild("Unlocked/PickUp")->ActiveSelf(), c.pickUp);
        EXPECT_EQ(slot.item.Owner().FindChild("Unlocked/Complete")->ActiveSelf(), c.complete);
    }
    slot.ui.Frame();
    // The table ends with the completed case, which leaves PickUp switched on and ready to be
    // tapped.
    slot.ui.Tap(slot.ui.Get(slot.root, "Unlocked/PickUp"));
    slot.ui.Tap(slot.ui.Get(slot.root, "Unlocked/Replace"));
    EXPECT_EQ(slot.quest->collected, 1);
    EXPECT_EQ(slot.quest->replaced, 1);
}

TEST(BattlePassQuestItemTest, TheUnlockCostFollowsTheUnlockPrice) {
    Slot slot;
    // The price button sits under Locked, so the quest has to be locked before the button can be
    // tapped.
    slot.quest->isLocked.Set(true);
    slot.ui.Frame();
    EXPECT_EQ(slot.ui.TextOf(slot.ui.Get(slot.root, "Locked/UnlockNow/Cost")), "5");
    EXPECT_EQ(slot.SpriteOf("Locked/UnlockNow/Icon"), "item:hardcurrency");
    slot.quest->unlockPrice.Set(Balance::ItemQuantity(TypedEntities::ItemId("gold"), BigDouble(1500.0)));
    // Read straight after the price changed, with no frame between: text and icon must follow the
    // property at once. 1500 is shown with a thousands separator.
    EXPECT_EQ(slot.ui.TextOf(slot.ui.Get(slot.root, "Locked/UnlockNow/Cost")), "1,500");
    EXPECT_EQ(slot.SpriteOf("Locked/UnlockNow/Icon"), "item:gold");
    slot.ui.Tap(slot.ui.Get(slot.root, "Locked/UnlockNow"));
    EXPECT_EQ(slot.quest->unlockedNow, 1);
}

TEST(BattlePassQuestItemTest, DisposeRemovesTheFourButtonsListeners) {
    Slot slot;
    const char* buttons[] = {"Unlocked/PickUp", "Unlocked/Replace", "Locked/UnlockNow", "SlotLocked/Premium"};
    // Proves that listeners were there to begin with. Without it, the zero counts after Dispose
    // would also pass for a slot that had never subscribed.
    for (const char* path : buttons)
        EXPECT_GT(slot.ui.Get(slot.root, path).Owner().GetComponent<Platform::Ui::Button>()->Clicked().HandlerCount(), 0u) << path;
    slot.item.Dispose();
    for (const char* path : buttons)
        EXPECT_EQ(slot.ui.Get(slot.root, path).Owner().GetComponent<Platform::Ui::Button>()->Clicked().HandlerCount(), 0u) << path;
    // Dispose also lets go of the quest, not just of the subscriptions.
    EXPECT_EQ(slot.item.Data(), nullptr);
    // The quest's values reach the slot no more.
    slot.quest->desc.Set("changed");
    EXPECT_EQ(slot.ui.TextOf(slot.ui.Get(slot.root, "Unlocked/Desc")), "Mine 20 gold");
}

}  // namespace
}  // namespace UI::Screens::BattlePass

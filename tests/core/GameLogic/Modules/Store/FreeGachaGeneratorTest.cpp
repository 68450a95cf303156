/*
 * Checks the free chest: a position in a repeating cycle picks the chest, and each opening locks
 * one of a limited number of slots until a given world time. Take sends the current chest to the
 * reward applier, adds a lock and moves the cycle on, while Update frees slots and refreshes the
 * time to the next one. Position, chest and locks are kept in a saved record, so a new generator
 * over the same store plays the part of a restart. The tutorial's scripted chest can replace the
 * current one without a price.
 */
#include "GameLogic/Modules/Store/FreeGachaGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "errors/Error.h"
#include "log/Log.h"
#include "support/FakeTimeProvider.h"
#include "support/RecordingRewardApplier.h"

namespace {

using GameLogic::Modules::Store::FreeGachaGenerator;
using PlayerState::Store::FreeGachaStoreState;
using TypedEntities::ItemId;
using TypedEntities::Price;
using TypedEntities::TimeStamp;

constexpr double Hour = 3600;

// The cycle [a, b, c] with the tutorial's scripted chest "intro" (shown as "a"); two slots, each
// locked for 4 h after an opening. The chests opened are recorded.
struct FreeGachaGeneratorTest : ::testing::Test {
    std::shared_ptr<CoreTests::FakeTimeProvider> clock = std::make_shared<CoreTests::FakeTimeProvider>();
    std::shared_ptr<CoreTests::RecordingRewardApplier> rewards = std::make_shared<CoreTests::RecordingRewardApplier>();
    std::shared_ptr<PlayerState::Store::StoreState> store = std::make_shared<PlayerState::Store::StoreState>(
        PlayerState::Store::StoreState{std::make_shared<FreeGachaStoreState>(), nullptr});
    std::optional<Balance::Store::FreeGachaData> slots = Balance::Store::FreeGachaData{TimeStamp(4 * Hour), 2};
    std::optional<std::vector<Balance::Store::GachaFreeCycleData>> cycle =
        std::vector<Balance::Store::GachaFreeCycleData>{{{ItemId("a"), ItemId("b"), ItemId("c")}, ItemId("intro")}};
    std::vector<Balance::Store::GachaScriptData> scripts;
    Balance::MiscData misc;

    FreeGachaGeneratorTest() {
        Balance::Store::GachaScriptData script;
        script.GachaId = ItemId("intro");
        // The script has two ids: "intro" is the chest that is opened and saved, "a" is the one
        // shown in its place.
        script.MimicGachaId = ItemId("a");
        scripts = {script};
        misc.FreeGachaAdId = TypedEntities::AdPlacement("free_chest_ad");
    }

    // Copies the tables on each call, so changes to slots, cycle, scripts or misc reach only
    // generators made afterwards. An empty optional becomes a null table. Clock, store and rewards
    // are shared, which lets a second generator go on from the first one's save.
    std::unique_ptr<FreeGachaGenerator> Make() {
        return std::make_unique<FreeGachaGenerator>(
            clock, slots ? std::make_shared<const Balance::Store::FreeGachaData>(*slots) : nullptr,
            cycle ? std::make_shared<const std::vector<Balance::Store::GachaFreeCycleData>>(*cycle) : nullptr, store,
            rewards, std::make_shared<const std::vector<Balance::Store::GachaScriptData>>(scripts),
            std::make_shared<const Balance::MiscData>(misc));
    }

    // Looks the record up in the store each time, because tests replace it; a reference kept
    // across such a change would no longer be the saved record.
    FreeGachaStoreState& Saved() const { return *store->FreeGachaStoreState; }
    Price Ad() const { return Price(std::nullopt, std::nullopt, misc.FreeGachaAdId); }

    // Checks on the way that each recorded reward is a Gacha reward with the register flag set, so
    // tests compare only the ids.
    std::vector<std::string> Opened() const {
        std::vector<std::string> opened;
        for (const auto& applied : rewards->applied) {
            EXPECT_EQ(applied.Reward.Reward, Balance::Rewards::RewardType::Gacha);
            EXPECT_TRUE(applied.Register);
            opened.push_back(applied.Reward.RewardId);
        }
        return opened;
    }
};

TEST_F(FreeGachaGeneratorTest, ANewGameWalksTheCycleFromItsSecondChest) {
    // The clock stands still in this test and no slot is freed, so the default of two would refuse
    // the third Take.
    slots->MaxStackCount = 10;
    auto generator = Make();
    std::vector<std::string> shown{generator->Current().Value().ToString()};
    std::vector<int> saved{Saved().Index};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(generator->Take());
        shown.push_back(generator->Current().Value().ToString());
        saved.push_back(Saved().Index);
        EXPECT_EQ(Saved().Current, generator->Current().Value());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"b", "c", "a", "b"}));
    // The position wraps at the length of the cycle: after 2 comes 3, which is 0 again. The first
    // value is 1, not 0, because making a generator over a new record already steps on to "b".
    EXPECT_EQ(saved, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(generator->Price().Value(), Ad());

    // A cycle of one chest always gives it; a saved position outside the cycle starts it again.
    (*cycle)[0].Cycle = {ItemId("solo")};
    // The record has no current chest, so the generator must choose one from the position -7.
    store->FreeGachaStoreState = std::make_shared<FreeGachaStoreState>(FreeGachaStoreState{-7, std::nullopt, {}});
    generator = Make();
    EXPECT_EQ(generator->Current().Value(), ItemId("solo"));
    generator->Take();
    EXPECT_EQ(generator->Current().Value(), ItemId("solo"));
    EXPECT_EQ(Saved().Index, 0);
}

TEST_F(FreeGachaGeneratorTest, SlotsStackAndFreeOnTheWorldClockOldestFirst) {
    auto generator = Make();
    EXPECT_EQ(generator->AvailableCount().Value(), 2);
    // Update is called before each reading of TimeToNext, as it is the call that works out the
    // remaining time.
    generator->Update();
    EXPECT_EQ(generator->TimeToNext().Value(), std::nullopt);  // nothing locked

    EXPECT_TRUE(generator->Take());
    clock->Advance(Hour);
    EXPECT_TRUE(generator->Take());
    EXPECT_EQ(generator->AvailableCount().Value(), 0);
    EXPECT_FALSE(generator->CanTake().Value());
    generator->Update();
    // The first chest was opened at 0 h and is locked until 4 h; at 1 h that leaves 3 h. The
    // second is locked until 1 h + 4 h = 5 h.
    EXPECT_EQ(generator->TimeToNext().Value(), TimeStamp(3 * Hour));
    EXPECT_EQ(Saved().LockTimes, (std::vector<TimeStamp>{TimeStamp(4 * Hour), TimeStamp(5 * Hour)}));

    // No slot free: refused, nothing opened, nothing locked, the cycle where it was.
    EXPECT_FALSE(generator->Take());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(generator->AvailableCount().Value(), 0);
    EXPECT_EQ(generator->Current().Value(), ItemId("a"));

    clock->worldTime = 4 * Hour;  // a lock at the current time still holds
    generator->Update();
    EXPECT_EQ(generator->AvailableCount().Value(), 0);
    clock->worldTime = 4 * Hour + 0.1;
    generator->Update();
    EXPECT_EQ(generator->AvailableCount().Value(), 1);
    EXPECT_TRUE(generator->CanTake().Value());
    // The expired lock is gone, so the time now runs to the second one at 5 h.
    EXPECT_EQ(generator->TimeToNext().Value(), TimeStamp(5 * Hour) - TimeStamp(4 * Hour + 0.1));
    EXPECT_EQ(Saved().LockTimes, (std::vector<TimeStamp>{TimeStamp(5 * Hour)}));

    // Both remaining locks past at once: one frees per frame.
    EXPECT_TRUE(generator->Take());  // locked until 8 h 0.1 s
    // 9 h lies beyond both locks, 5 h and 8 h 0.1 s, yet the first Update frees one slot and the
    // second Update the other.
    clock->worldTime = 9 * Hour;
    generator->Update();
    EXPECT_EQ(generator->AvailableCount().Value(), 1);
    generator->Update();
    EXPECT_EQ(generator->AvailableCount().Value(), 2);
    EXPECT_EQ(generator->TimeToNext().Value(), std::nullopt);
    EXPECT_TRUE(Saved().LockTimes.empty());
}

TEST_F(FreeGachaGeneratorTest, ARestartGoesOnWithTheSavedChestAndLocks) {
    // The save has position 2, the scripted chest as the current one and a lock in each of the two
    // slots. The clock starts at 0, before both locks end.
    store->FreeGachaStoreState = std::make_shared<FreeGachaStoreState>(
        FreeGachaStoreState{2, ItemId("intro"), {TimeStamp(10), TimeStamp(20)}});
    auto generator = Make();
    // The tutorial's chest shows under its own id and is priced as an ad after a restart.
    EXPECT_EQ(generator->Current().Value(), ItemId("intro"));
    EXPECT_EQ(generator->Price().Value(), Ad());
    EXPECT_EQ(generator->AvailableCount().Value(), 0);
    clock->worldTime = 15;
    // At 15 s the lock until 10 s has run out and the one until 20 s still holds, so one slot is
    // free.
    generator->Update();
    EXPECT_EQ(generator->AvailableCount().Value(), 1);
    EXPECT_TRUE(generator->Take());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"intro"}));
    // The scripted chest did not use up a place in the cycle: the next chest follows from the
    // saved position 2 and wraps round to 0.
    EXPECT_EQ(generator->Current().Value(), ItemId("a"));

    // A save without the free-chest record gets a new one.
    store->FreeGachaStoreState.reset();
    Platform::ScopedLogCapture log;
    generator = Make();
    // Making the new record is reported in the log; only the number of lines is checked, not the
    // text.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(generator->Current().Value(), ItemId("b"));
    // Saved() reads through the store, whose pointer was reset above, so this also shows that the
    // new record was put into the store.
    EXPECT_EQ(Saved().Current, ItemId("b"));
}

TEST_F(FreeGachaGeneratorTest, TheTutorialsChestTakesThePlaceOfTheCurrentOneForFree) {
    auto generator = Make();  // b
    generator->ReplaceGachaToScript();
    EXPECT_EQ(generator->Current().Value(), ItemId("a"));  // the chest the script imitates
    EXPECT_TRUE(generator->Price().Value().IsFree());
    // The save keeps the script's own id while the chest shown is "a"; Take opens the saved one,
    // as the reward below confirms.
    EXPECT_EQ(Saved().Current, ItemId("intro"));
    // The position stays at that of "b", so "b" is dropped and not put off: the next chest is "c".
    EXPECT_EQ(Saved().Index, 1);

    EXPECT_TRUE(generator->Take());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"intro"}));
    EXPECT_EQ(generator->Current().Value(), ItemId("c"));  // the cycle goes on after the saved position
    EXPECT_EQ(generator->Price().Value(), Ad());

    // Without the script nothing changes.
    scripts.clear();
    // The new generator goes on with the saved "c"; a missing script matters only once the
    // replacement is asked for.
    generator = Make();
    try {
        generator->ReplaceGachaToScript();
        ADD_FAILURE() << "replaced without a script";
    } catch (const Platform::KeyNotFoundError& error) {
        // The script table is empty, so the id in the message comes from the cycle record.
        EXPECT_STREQ(error.what(), "No Gacha script with id intro");
    }
    EXPECT_EQ(generator->Current().Value(), ItemId("c"));
    EXPECT_EQ(Saved().Current, ItemId("c"));
}

TEST_F(FreeGachaGeneratorTest, AChestThatFailsOrAWorldWithoutFreeChestsTakesNothing) {
    auto generator = Make();
    // Makes the applier fail in the middle of Take, while the chest is being paid.
    rewards->onApply = [](const Balance::Rewards::RewardData&) { throw Platform::KeyNotFoundError("Gacha b without loot table!"); };
    EXPECT_THROW(generator->Take(), Platform::KeyNotFoundError);
    EXPECT_EQ(generator->Current().Value(), ItemId("b"));
    EXPECT_EQ(generator->AvailableCount().Value(), 2);
    // The chest is paid before the slot is locked and the cycle moves, so a failed payment costs
    // the player neither and the same chest can be taken again.
    EXPECT_TRUE(Saved().LockTimes.empty());

    // Copies are needed because the loop overwrites both members: each pass empties one table and
    // restores the other.
    const auto savedSlots = slots;
    const auto savedCycle = cycle;
    for (const bool noSlots : {true, false}) {
        SCOPED_TRACE(noSlots ? "no FreeGachaData" : "no GachaFreeCycle");
        slots = noSlots ? std::nullopt : savedSlots;
        cycle = noSlots ? savedCycle : std::nullopt;
        // A new record for each pass, so no chest or lock from the one before can affect the
        // result.
        store->FreeGachaStoreState = std::make_shared<FreeGachaStoreState>();
        rewards->applied.clear();
        generator = Make();
        EXPECT_EQ(generator->AvailableCount().Value(), 0);
        EXPECT_FALSE(generator->CanTake().Value());
        // With either table absent there are no slots, so Take refuses as it does when all are
        // locked, without an error.
        EXPECT_FALSE(generator->Take());
        EXPECT_TRUE(rewards->applied.empty());
    }

    // A cycle record without chests is refused.
    cycle = std::vector<Balance::Store::GachaFreeCycleData>{{{}, ItemId("intro")}};
    // The last pass of the loop left the slots restored, so the empty chest list alone causes the
    // error. It is raised on construction, unlike an absent cycle table, which is accepted.
    EXPECT_THROW(Make(), Platform::InvalidOperationError);
}

}  // namespace

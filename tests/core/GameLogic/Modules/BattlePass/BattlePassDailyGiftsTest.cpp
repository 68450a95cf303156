/*
 * Runs the daily gift chain of a battle pass over a fake clock and compares the module's
 * observable values with the saved state and the recorded rewards. Each test sets giftGroups and
 * the save before Make(), because the module gets a copy of the groups but shares the state
 * object. Time passes through At(), which moves the clock and then updates the module, and
 * TakeGift() pays through the recording applier. Since the state is shared, a drawn group, a taken
 * gift or a new refresh time can be read from the save straight away.
 */
#include "GameLogic/Modules/BattlePass/BattlePassDailyGifts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattlePassFixture.h"
#include "errors/Error.h"

namespace {

using namespace BattlePassTests;
using PlayerState::SpecOps::DailyGiftStatus;
using PlayerState::SpecOps::DailyGiftStatusState;

constexpr double Hour = 3600;

// A group of `gifts` gifts paying `id`×10 + slot "soft" and slot + 1 tokens each.
Balance::Store::SpecOpsDailyGifts Group(int id, int rankMin, int rankMax, int gifts) {
    Balance::Store::SpecOpsDailyGifts group;
    group.GroupId = id;
    group.RankMin = Level(rankMin);
    group.RankMax = Level(rankMax);
    for (int i = 0; i < gifts; ++i) {
        // The value names both group and slot: slot 1 of group 5 pays 5 × 10 + 1 = 51, so one
        // number shows which gift was built.
        group.Rewards.push_back(RewardData{RewardType::Resources, "soft", BigDouble(id * 10.0 + i)});
        // Runs parallel to Rewards, entry i holding the tokens of slot i, so both lists must grow
        // in the same pass of the loop.
        group.Trophy.push_back(i + 1);
    }
    return group;
}

struct BattlePassDailyGiftsTest : ::testing::Test, BattlePassWorld {
    BattlePassDailyGiftsTest() {
        state->DailyGifts = std::make_shared<PlayerState::SpecOps::SpecOpsDailyGiftsState>();
        // Lies before the clock's start at 1000, so no earlier period is still running and Make()
        // can draw a group at once.
        state->DailyGifts->RefreshTime = TimeStamp(-1.0);
    }

    GameLogic::Modules::BattlePass::BattlePassDailyGifts& Gifts() const { return *module->DailyGiftsModule(); }

    std::vector<DailyGiftStatus> Statuses() const {
        std::vector<DailyGiftStatus> statuses;
        for (const auto& gift : Gifts().DailyGifts().Value()) statuses.push_back(gift->Status().Value());
        return statuses;
    }

    // Takes an absolute clock time, not a step. The update belongs here because waits are only
    // acted on when the module is updated, not when the clock moves.
    void At(double seconds) {
        clock->worldTime = seconds;
        Gifts().Update();
    }
};

constexpr auto Locked = DailyGiftStatus::Locked;
constexpr auto CanTake = DailyGiftStatus::CanTake;
constexpr auto Taken = DailyGiftStatus::Taken;

TEST_F(BattlePassDailyGiftsTest, AGroupRunsItsWaitsAndIsReplacedAtItsRefreshTime) {
    giftGroups = {Group(1, 1, 10, 3), Group(2, 1, 10, 2)};
    Running();
    Make();
    // The clock stands still until the first At(), so this is also the moment gift 0 is taken,
    // from which both the 4 h wait and the 24 h refresh are counted.
    const double t = clock->worldTime;
    ASSERT_EQ(Statuses(), (std::vector{CanTake, Locked, Locked}));
    EXPECT_EQ(state->DailyGifts->GroupId, 1);
    ASSERT_TRUE(state->DailyGifts->CurrentGifts);

    Gifts().TakeGift(0);
    // One gift makes two payments, its own reward first and its tokens second.
    ASSERT_EQ(rewards->applied.size(), 2u);
    EXPECT_EQ(rewards->applied[0].Reward.RewardId, "soft");
    EXPECT_EQ(rewards->applied[0].Reward.Value, BigDouble(10.0));
    EXPECT_EQ(rewards->applied[1].Reward.RewardId, "bptoken");
    EXPECT_EQ(rewards->applied[1].Reward.Value, BigDouble(1.0));
    EXPECT_TRUE(rewards->applied[0].Register && rewards->applied[1].Register);
    EXPECT_EQ(Gifts().RefreshTime().Value(), TimeStamp(t + 24 * Hour));
    EXPECT_EQ(state->DailyGifts->RefreshTime, TimeStamp(t + 24 * Hour));
    EXPECT_EQ((*state->DailyGifts->CurrentGifts)[1]->UnlockAt, TimeStamp(t + 4 * Hour));

    At(t + 3 * Hour);
    EXPECT_EQ(Statuses(), (std::vector{Taken, Locked, Locked}));
    // A remaining time, not a clock time: gift 1 is due at t + 4 h, and 3 h have gone by.
    EXPECT_EQ(Gifts().TimeForUpdate().Value(), TimeStamp(1 * Hour));
    At(t + 4 * Hour);
    EXPECT_EQ(Statuses(), (std::vector{Taken, CanTake, Locked}));
    // The unlock time is cleared once the gift opens, so a set value means that a wait is still
    // running.
    EXPECT_FALSE((*state->DailyGifts->CurrentGifts)[1]->UnlockAt);
    // A gift that can be taken waits for the player; the countdown is to the refresh time.
    At(t + 5 * Hour);
    EXPECT_EQ(Gifts().TimeForUpdate().Value(), TimeStamp(19 * Hour));

    Gifts().TakeGift(1);
    // Gift 1 was taken at t + 5 h, so gift 2 opens at t + 9 h: a wait runs from the taking of the
    // gift before, not from its unlocking at t + 4 h. One second early it is still locked.
    At(t + 9 * Hour - 1);
    EXPECT_EQ(Statuses(), (std::vector{Taken, Taken, Locked}));
    At(t + 9 * Hour);
    EXPECT_EQ(Statuses(), (std::vector{Taken, Taken, CanTake}));
    Gifts().TakeGift(2);
    EXPECT_EQ(rewards->applied.size(), 6u);
    // written through into the save
    for (const auto& gift : *state->DailyGifts->CurrentGifts) EXPECT_EQ(gift->Status, Taken);

    At(t + 24 * Hour - 1);
    EXPECT_EQ(Gifts().TimeForUpdate().Value(), TimeStamp(1.0));
    EXPECT_EQ(state->DailyGifts->GroupId, 1);
    At(t + 24 * Hour);
    EXPECT_EQ(state->DailyGifts->GroupId, 2);
    // Both groups fit the rank, so order 1 modulo 2 picks the second one.
    EXPECT_EQ(state->DailyGifts->Order, 1);
    EXPECT_EQ(Statuses(), (std::vector{CanTake, Locked}));
    // The refresh time stays until gift 0 of the new group is taken.
    EXPECT_EQ(state->DailyGifts->RefreshTime, TimeStamp(t + 24 * Hour));
}

TEST_F(BattlePassDailyGiftsTest, AGroupCompletedAfterItsRefreshTimeIsReplacedOnTheNextUpdate) {
    giftGroups = {Group(1, 1, 10, 2), Group(2, 1, 10, 1)};
    Running();
    Make();
    const double t = clock->worldTime;
    Gifts().TakeGift(0);
    At(t + 30 * Hour);  // gift 1 unlocks; the refresh time has passed
    EXPECT_EQ(state->DailyGifts->GroupId, 1);
    Gifts().TakeGift(1);
    // No time needs to pass here: the group is now complete and 30 h is already beyond the refresh
    // at 24 h.
    At(t + 30 * Hour);
    EXPECT_EQ(state->DailyGifts->GroupId, 2);
    EXPECT_EQ(Statuses(), (std::vector{CanTake}));
}

TEST_F(BattlePassDailyGiftsTest, OnlyAGiftThatCanBeTakenPaysAndASlotOutsideTheListIsRefused) {
    giftGroups = {Group(1, 1, 10, 3)};
    Running();
    Make();
    // Taking a gift in the wrong state is ignored without an error, unlike a slot number outside
    // the list, which throws.
    Gifts().TakeGift(1);  // locked
    EXPECT_TRUE(rewards->applied.empty());
    Gifts().TakeGift(0);
    Gifts().TakeGift(0);  // taken already
    EXPECT_EQ(rewards->applied.size(), 2u);
    EXPECT_EQ(Statuses(), (std::vector{Taken, Locked, Locked}));

    // The values just past either end of a three-gift list, whose slots are 0 to 2.
    for (const int slot : {3, -1}) {
        try {
            Gifts().TakeGift(slot);
            ADD_FAILURE() << slot;
        } catch (const Platform::Error& error) {
            EXPECT_EQ(std::string(error.what()), "Expected index int [0..2] range, but recieved " + std::to_string(slot));
        }
    }
    EXPECT_EQ(rewards->applied.size(), 2u);
}

TEST_F(BattlePassDailyGiftsTest, TheGroupIsTheOrderModuloTheGroupsOfTheRank) {
    // Rank 3: groups 10, 12 and 13 fit, in balance order; 11 does not.
    giftGroups = {Group(10, 1, 5, 1), Group(11, 6, 9, 1), Group(12, 3, 3, 1), Group(13, 2, 4, 1)};
    Running();
    state->DailyGifts->Order = 5;
    Make();
    // Three groups fit, and 5 modulo 3 is 2, the third of them.
    EXPECT_EQ(state->DailyGifts->GroupId, 13);
    // The saved order keeps its full count; the modulo is applied only to choose the group.
    EXPECT_EQ(state->DailyGifts->Order, 5);
    EXPECT_EQ(Gifts().DailyGifts().Value()[0]->Reward().Value, BigDouble(130.0));
    EXPECT_EQ(Gifts().DailyGifts().Value()[0]->Points(), Balance::ItemQuantity(ItemId("bptoken"), BigDouble(1.0)));
}

TEST_F(BattlePassDailyGiftsTest, ASavedChainResumesAndAWaitThatPassedWhileAwayUnlocksOnTheFirstUpdate) {
    giftGroups = {Group(4, 1, 10, 3), Group(5, 1, 10, 3)};
    Running();
    auto& gifts = *state->DailyGifts;
    gifts.GroupId = 5;
    gifts.Order = 3;  // the saved group is found among the groups of its id
    gifts.RefreshTime = TimeStamp(clock->worldTime + 10 * Hour);
    // CurrentGifts is optional and must hold a list before anything can be pushed into it.
    gifts.CurrentGifts.emplace();
    for (const auto status : {Taken, Locked, Locked}) {
        auto gift = std::make_shared<DailyGiftStatusState>();
        gift->Status = status;
        gifts.CurrentGifts->push_back(gift);
    }
    (*gifts.CurrentGifts)[1]->UnlockAt = TimeStamp(clock->worldTime - 1);
    Make();
    EXPECT_EQ(Gifts().RefreshTime().Value(), gifts.RefreshTime);
    EXPECT_EQ(Gifts().DailyGifts().Value()[1]->Reward().Value, BigDouble(51.0));
    // Gift 1 was due a second ago, yet building the module only restores the saved statuses; the
    // update below opens it.
    EXPECT_EQ(Statuses(), (std::vector{Taken, Locked, Locked}));
    Gifts().Update();
    EXPECT_EQ(Statuses(), (std::vector{Taken, CanTake, Locked}));
    EXPECT_EQ(gifts.GroupId, 5);

    gifts.GroupId = 7;  // a group the balance no longer has
    EXPECT_THROW(Make(), Platform::Error);
}

TEST_F(BattlePassDailyGiftsTest, APassEnabledLaterDrawsOrderZeroAndARankWithoutGroupsKeepsDrawing) {
    giftGroups = {Group(1, 3, 10, 2)};
    state->BattlePassLevel = Level::Zero();
    Make();
    EXPECT_TRUE(Gifts().DailyGifts().Value().empty());
    Gifts().Update();  // a locked pass does nothing
    EXPECT_FALSE(Gifts().TimeForUpdate().Value());

    rank->SetRank(3);  // unlocks the pass
    // The rank change alone draws the group, with no Update() in between.
    EXPECT_EQ(Statuses(), (std::vector{CanTake, Locked}));
    EXPECT_EQ(state->DailyGifts->Order, 0);

    // A second world without this fixture's constructor, so its daily gift state has to be set up
    // by hand.
    BattlePassWorld low;
    low.giftGroups = {Group(1, 5, 10, 2)};
    low.Running();
    low.state->DailyGifts = std::make_shared<PlayerState::SpecOps::SpecOpsDailyGiftsState>();
    low.state->DailyGifts->RefreshTime = TimeStamp(-1.0);
    low.Make();
    auto& lowGifts = *low.module->DailyGiftsModule();
    EXPECT_TRUE(lowGifts.DailyGifts().Value().empty());
    EXPECT_FALSE(low.state->DailyGifts->CurrentGifts);
    lowGifts.Update();
    lowGifts.Update();
    // Each update moves the order on by one even though no group fits rank 3.
    EXPECT_EQ(low.state->DailyGifts->Order, 2);
    low.rank->SetRank(5);
    lowGifts.Update();
    // Order 3 modulo the single group that now fits is 0, so the draw succeeds.
    EXPECT_EQ(low.state->DailyGifts->Order, 3);
    EXPECT_EQ(lowGifts.DailyGifts().Value().size(), 2u);
}

}  // namespace

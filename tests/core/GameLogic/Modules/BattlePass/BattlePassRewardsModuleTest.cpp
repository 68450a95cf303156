/*
 * Checks how tokens turn into levels and levels into rewards. Added tokens make the track look at
 * its balance; a look that finds the price of the next level spends it, raises the pass level and
 * moves one entry from the locked to the unlocked list. Taking a reward pays it, publishes a
 * message and sets a bit in the save, and past the last level every 100 tokens buy an extra
 * reward. The fixture records messages, payments and list changes as short texts, so tests can
 * compare their exact order.
 */
#include "GameLogic/Modules/BattlePass/BattlePassRewardsModule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BattlePassFixture.h"
#include "GameLogic/Messages/BpRewardTakeMessage.h"
#include "engine/HeadlessApplication.h"

namespace {

using namespace BattlePassTests;
using GameLogic::Messages::BpRewardTakeMessage;
using GameLogic::Modules::BattlePass::IBattlePassLevel;

// A running pass at level 1 of track "a"; the bus messages and the level lists' changes are kept.
struct BattlePassRewardsModuleTest : ::testing::Test, BattlePassWorld {
    // One text per take message, such as "0 free" or "1 premium": the level, then the kind.
    std::vector<std::string> taken;
    std::vector<std::string> unlockedEvents;
    // Declared after the two vectors and so destroyed before them; the handlers held here write
    // into both.
    Platform::Rx::DisposableList subscriptions;

    BattlePassRewardsModuleTest() {
        Running();
        // Subscribed before any test calls Make(), so no take message is missed.
        subscriptions += bus->Subscribe<BpRewardTakeMessage>([this](const BpRewardTakeMessage& message) {
            std::string text = message.Level.ToString();
            text += message.IsPremium ? " premium" : " free";
            taken.push_back(text);
        });
    }

    GameLogic::Modules::BattlePass::BattlePassRewardsModule& MakeTrack() {
        Make();
        // The lists are watched only after Make() has filled them, so the first fill is not
        // recorded and a test's events start with its own first change.
        auto& list = Track().UnlockedRewards();
        subscriptions += list.ObserveAdd().Subscribe([this](const auto& e) { Note("add", e.Index, e.Value->Id()); });
        subscriptions += list.ObserveRemove().Subscribe([this](const auto& e) { Note("remove", e.Index); });
        subscriptions += list.ObserveReplace().Subscribe([this](const auto& e) { Note("replace", e.Index, e.NewValue->Id()); });
        return Track();
    }

    // "add 1:1", "remove 2": built piece by piece (GCC 12 at -O3 warns on "a" + s + "b").
    void Note(const char* kind, std::size_t index, std::optional<int> id = std::nullopt) {
        std::string text = kind;
        text += ' ';
        text += std::to_string(index);
        // A removal passes no id, so its text holds just the index.
        if (id) {
            text += ':';
            text += std::to_string(*id);
        }
        unlockedEvents.push_back(text);
    }

    static std::vector<int> Ids(const GameLogic::Modules::BattlePass::IBattlePassRewardsModule::Levels& levels) {
        std::vector<int> ids;
        for (const auto& level : levels) ids.push_back(level->Id());
        return ids;
    }

    // The rewards paid so far in the order they were applied, as amount and id, such as "10 soft".
    std::vector<std::string> Paid() const {
        std::vector<std::string> paid;
        for (const auto& applied : rewards->applied)
        {
            std::string text = applied.Reward.Value.ToString();
            text += ' ';
            text += applied.Reward.RewardId;
            paid.push_back(text);
        }
        return paid;
    }

    void AddTokens(double amount) { resources->AddAmount(ItemId("bptoken"), BigDouble(amount)); }
};

TEST_F(BattlePassRewardsModuleTest, TokensReachOneLevelPerDelayedLookAndAreSpent) {
    // Created before the track: while an application exists the look at the tokens waits for its
    // frames. The next test has none and sees the looks happen at once.
    Platform::Engine::HeadlessApplication app;
    auto& track = MakeTrack();
    EXPECT_EQ(Ids(track.UnlockedRewards()), (std::vector<int>{0}));
    EXPECT_EQ(Ids(track.LockedRewards()), (std::vector<int>{1, 2}));
    EXPECT_EQ(track.NextReward().Value()->Id(), 1);
    EXPECT_EQ(track.TokensToNextLevel().Value(), BigDouble(100.0));

    AddTokens(350);
    EXPECT_EQ(Tokens(), 350);  // looked at only 10 ms later
    app.Frame(0.005);
    EXPECT_EQ(Tokens(), 350);
    // 5 ms were too short; now 15 ms have passed and one look runs. It buys a single level for
    // 100, although 250 tokens would also pay the next one.
    app.Frame(0.01);
    EXPECT_EQ(Tokens(), 250);
    EXPECT_EQ(Status().BattlePassLevel().Value(), Level(2));
    EXPECT_EQ(track.TokensToNextLevel().Value(), BigDouble(200.0));
    // 250 tokens held against a price of 200; progress is not capped at 1.
    EXPECT_FLOAT_EQ(track.LevelProgress().Value(), 1.25f);
    // The second look pays 200 for the last level and leaves 50.
    app.Frame(0.02);
    EXPECT_EQ(Tokens(), 50);
    EXPECT_EQ(Status().BattlePassLevel().Value(), Level(3));
    EXPECT_EQ(Ids(track.UnlockedRewards()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(track.LockedRewards().Count(), 0u);
    EXPECT_TRUE(track.MaxLevelReached().Value());
    // Past the last level the next reward is the over-level, which has the id -1.
    EXPECT_EQ(track.NextReward().Value()->Id(), -1);
    EXPECT_FLOAT_EQ(track.LevelProgress().Value(), 0.5f);  // of the 100 tokens of an extra reward
    EXPECT_EQ(state->BattlePassLevel, Level(3));
    app.Frame(0.02);
    EXPECT_EQ(Tokens(), 50);
}

TEST_F(BattlePassRewardsModuleTest, WithoutAFrameLoopTheLooksFollowTheChangeAtOnce) {
    auto& track = MakeTrack();
    AddTokens(350);
    EXPECT_EQ(Tokens(), 50);
    EXPECT_EQ(Status().BattlePassLevel().Value(), Level(3));
    EXPECT_EQ(Ids(track.UnlockedRewards()), (std::vector<int>{0, 1, 2}));
    // Two adds, one per level: even without a delay the levels are bought one after the other, 350
    // - 100 - 200 = 50.
    EXPECT_EQ(unlockedEvents, (std::vector<std::string>{"add 1:1", "add 2:2"}));
}

// A level unlocked without tokens measures the tokens held against the next level at once.
TEST_F(BattlePassRewardsModuleTest, ForceUnlockNextLevelRecountsTheProgressAtOnce) {
    auto& track = MakeTrack();
    AddTokens(50);
    EXPECT_FLOAT_EQ(track.LevelProgress().Value(), 0.5f);  // of the 100 tokens of level 1
    // A forced unlock spends nothing, so the same 50 tokens now count against a higher price.
    track.ForceUnlockNextLevel();
    EXPECT_EQ(Tokens(), 50);
    EXPECT_FLOAT_EQ(track.LevelProgress().Value(), 0.25f);  // of the 200 of level 2
    track.ForceUnlockNextLevel();                            // the last level: extra rewards from here
    EXPECT_FLOAT_EQ(track.LevelProgress().Value(), 0.5f);
    // 50 tokens are short of the 100 an extra reward costs.
    EXPECT_FALSE(track.CanTakeExtraReward().Value());
}

TEST_F(BattlePassRewardsModuleTest, ALevelIsReachedOnlyWhenItsTokensArePaid) {
    Platform::Engine::HeadlessApplication app;
    MakeTrack();
    AddTokens(100);
    // The look has to read the balance as it is when it runs. If it trusted the 100 tokens that
    // set it off, it would give a level for the 60 that are left.
    resources->SetAmount(ItemId("bptoken"), BigDouble(60.0));  // spent elsewhere before the look
    app.Frames(3, 0.02);
    EXPECT_EQ(Status().BattlePassLevel().Value(), Level::One());
    EXPECT_EQ(Tokens(), 60);
}

TEST_F(BattlePassRewardsModuleTest, FreeAndPremiumRewardsAreTakenOnceEach) {
    auto& track = MakeTrack();
    const auto level0 = track.UnlockedRewards().At(0);
    // Fetched while still locked and used again after the unlock, so a reward that is already held
    // must notice that its level was reached.
    const auto level1 = track.LockedRewards().At(0);
    EXPECT_FALSE(level1->Free()->TryTake());  // not reached yet

    EXPECT_TRUE(level0->Free()->TryTake());
    EXPECT_TRUE(level0->Free()->IsTaken().Value());
    EXPECT_TRUE(level0->Free()->TryTake());  // again: true, nothing paid
    // Reaching the level is not enough for the premium reward; the premium pass must be active
    // too.
    EXPECT_FALSE(level0->Premium()->TryTake());
    EXPECT_FALSE(level0->Premium()->IsTaken().Value());
    Status().ActivatePremium();
    EXPECT_TRUE(level0->Premium()->TryTake());

    track.ForceUnlockNextLevel();
    EXPECT_EQ(Tokens(), 0);
    EXPECT_TRUE(level1->Premium()->TryTake());
    // Three payments for four successful calls: the repeated take of level 0 returned true but
    // added nothing here, nor to the messages below.
    EXPECT_EQ(Paid(), (std::vector<std::string>{"10 soft", "1 hard", "2 hard"}));
    EXPECT_EQ(taken, (std::vector<std::string>{"0 free", "0 premium", "1 premium"}));
    // The save keeps one bit per level id. Free level 0 gives 1; premium levels 0 and 1 give 1 + 2
    // = 3.
    EXPECT_EQ(state->Rewards->TakenRewardsFree, 1);
    EXPECT_EQ(state->Rewards->TakenRewardsPremium, 3);

    // a later load shows them taken
    BattlePassWorld reloaded;
    // The second world shares the save record, so what it shows as taken comes from the bits
    // written above.
    reloaded.state = state;
    reloaded.rank->SetRank(3);
    reloaded.Make();
    EXPECT_TRUE(reloaded.Track().UnlockedRewards().At(1)->Premium()->IsTaken().Value());
    EXPECT_FALSE(reloaded.Track().UnlockedRewards().At(1)->Free()->IsTaken().Value());
}

TEST_F(BattlePassRewardsModuleTest, LevelIdFortyIsBitFortyOfTheTakenSet) {
    // A track with a single level whose id is 40, to tell the id from the position in the list,
    // which is 0.
    tiers = {Tier("a", 40, 0)};
    auto& track = MakeTrack();
    EXPECT_TRUE(track.UnlockedRewards().At(0)->Free()->TryTake());
    EXPECT_EQ(state->Rewards->TakenRewardsFree, std::int64_t{1} << 40);
    // A shift done in 32 bits could wrap 40 to 40 - 32 = 8, so bit 8 must stay clear.
    EXPECT_EQ(state->Rewards->TakenRewardsFree & (1 << 8), 0);
    EXPECT_EQ(taken, (std::vector<std::string>{"40 free"}));
}

TEST_F(BattlePassRewardsModuleTest, TheExtraRewardIsPaidOncePerHundredTokens) {
    Running(3);  // the last level
    auto& track = MakeTrack();
    // Being at the last level is not enough; without tokens there is nothing to take.
    EXPECT_FALSE(track.TakeExtraLevelReward());
    track.ForceUnlockNextLevel();  // nothing past the last level
    EXPECT_EQ(Status().BattlePassLevel().Value(), Level(3));

    AddTokens(250);
    EXPECT_TRUE(track.CanTakeExtraReward().Value());
    EXPECT_FLOAT_EQ(track.LevelProgress().Value(), 2.5f);
    // Each take spends 100 tokens, 250 to 150 to 50, and the third is refused. The 250 in the
    // payments below is the reward's amount, not the token count.
    EXPECT_TRUE(track.TakeExtraLevelReward());
    EXPECT_EQ(Tokens(), 150);
    EXPECT_TRUE(track.TakeExtraLevelReward());
    EXPECT_EQ(Tokens(), 50);
    EXPECT_FALSE(track.CanTakeExtraReward().Value());
    EXPECT_FALSE(track.TakeExtraLevelReward());
    EXPECT_EQ(Paid(), (std::vector<std::string>{"250 soft", "250 soft"}));
    // Extra rewards are announced as free ones under the over-level's id.
    EXPECT_EQ(taken, (std::vector<std::string>{"-1 free", "-1 free"}));
}

TEST_F(BattlePassRewardsModuleTest, TheExtraRewardIsNotPaidTwiceBeforeTheDelayedLook) {
    Platform::Engine::HeadlessApplication app;
    Running(3);
    auto& track = MakeTrack();
    AddTokens(150);
    // Lets the delayed look run, since CanTakeExtraReward is only refreshed there after tokens are
    // added.
    app.Frame(0.02);
    ASSERT_TRUE(track.CanTakeExtraReward().Value());
    EXPECT_TRUE(track.TakeExtraLevelReward());
    // No frame has run since the take, so the take itself must refresh the flag.
    EXPECT_FALSE(track.CanTakeExtraReward().Value());
    EXPECT_FALSE(track.TakeExtraLevelReward());  // the same frame: 50 tokens pay nothing
    EXPECT_EQ(Tokens(), 50);
    EXPECT_EQ(Paid(), (std::vector<std::string>{"250 soft"}));
}

TEST_F(BattlePassRewardsModuleTest, SeasonTwoStartsTheTrackAfreshAndPaysAgain) {
    Running(3);
    auto& track = MakeTrack();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(track.UnlockedRewards().At(i)->Free()->TryTake());
    AddTokens(140);
    ASSERT_TRUE(track.CanTakeExtraReward().Value());

    // Running() leaves one day of season, so this reaches its end and Update() starts the next
    // one.
    clock->Advance(Day);
    Status().Update();
    EXPECT_EQ(Status().BattlePassLevel().Value(), Level::One());
    EXPECT_EQ(state->Rewards->TakenRewardsFree, 0);
    EXPECT_EQ(Ids(track.UnlockedRewards()), (std::vector<int>{0}));
    EXPECT_EQ(Ids(track.LockedRewards()), (std::vector<int>{1, 2}));
    // Level 0 is replaced by a fresh, untaken one. The others are then removed from the back, 2
    // before 1, so that each index is still right when its event is sent.
    EXPECT_EQ(unlockedEvents, (std::vector<std::string>{"replace 0:0", "remove 2", "remove 1"}));
    EXPECT_EQ(track.NextReward().Value()->Id(), 1);
    EXPECT_FALSE(track.MaxLevelReached().Value());
    EXPECT_FALSE(track.CanTakeExtraReward().Value());
    EXPECT_FALSE(track.TakeExtraLevelReward());
    // 140 tokens would pay the 100 for the next level, but the season start itself buys nothing.
    EXPECT_EQ(Tokens(), 140);  // tokens stay

    EXPECT_FALSE(track.UnlockedRewards().At(0)->Free()->IsTaken().Value());
    EXPECT_TRUE(track.UnlockedRewards().At(0)->Free()->TryTake());
    // Level 0 pays its 10 soft a second time because the new season cleared the taken bits.
    EXPECT_EQ(Paid(), (std::vector<std::string>{"10 soft", "11 soft", "12 soft", "10 soft"}));
}

TEST_F(BattlePassRewardsModuleTest, ARankInAnotherSegmentReplacesTheTrack) {
    segments = {Segment("low", 1, {"a"}), Segment("high", 5, {"b"})};
    tiers.push_back(Tier("b", 0, 0));
    // Listed out of order on purpose, 7 before 5; the track must still come out as 0, 5, 7.
    tiers.push_back(Tier("b", 7, 50));
    tiers.push_back(Tier("b", 5, 30));
    Running(2);
    auto& track = MakeTrack();
    EXPECT_EQ(Ids(track.UnlockedRewards()), (std::vector<int>{0, 1}));

    rank->SetRank(5);
    // The pass level stays at 2, so the first two levels of the new track are unlocked without
    // tokens.
    EXPECT_EQ(Ids(track.UnlockedRewards()), (std::vector<int>{0, 5}));
    EXPECT_EQ(Ids(track.LockedRewards()), (std::vector<int>{7}));
    // Both entries are replaced, even the one with id 0, because it now belongs to another track
    // with its own rewards.
    EXPECT_EQ(unlockedEvents, (std::vector<std::string>{"replace 0:0", "replace 1:5"}));
    EXPECT_EQ(track.NextReward().Value()->Id(), 7);
    EXPECT_EQ(track.TokensToNextLevel().Value(), BigDouble(50.0));
    AddTokens(50);
    EXPECT_EQ(Status().BattlePassLevel().Value(), Level(3));
    EXPECT_EQ(Ids(track.UnlockedRewards()), (std::vector<int>{0, 5, 7}));
}

TEST_F(BattlePassRewardsModuleTest, ALockedPassShowsOnlyTheOverLevelUntilItUnlocks) {
    // Takes back what Running() set in the fixture's constructor, so the save looks like one from
    // before the unlock.
    state->IsEnabled = false;
    state->EndTime.reset();
    state->BattlePassLevel = Level::Zero();
    rank->SetRank(1);
    auto& track = MakeTrack();
    EXPECT_EQ(track.UnlockedRewards().Count() + track.LockedRewards().Count(), 0u);
    EXPECT_EQ(track.NextReward().Value()->Id(), -1);
    // The unlock happens inside SetRank and fills both lists in the same call.
    rank->SetRank(3);
    EXPECT_EQ(Ids(track.UnlockedRewards()), (std::vector<int>{0}));
    EXPECT_EQ(Ids(track.LockedRewards()), (std::vector<int>{1, 2}));
    EXPECT_EQ(track.NextReward().Value()->Id(), 1);
    EXPECT_FALSE(track.MaxLevelReached().Value());
}

}  // namespace

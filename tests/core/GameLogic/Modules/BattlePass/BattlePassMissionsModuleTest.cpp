#include "GameLogic/Modules/BattlePass/BattlePassMissionsModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattlePassFixture.h"
#include "errors/Error.h"
#include "log/Log.h"

namespace {

using namespace BattlePassTests;
using GameLogic::Modules::BattlePass::IBattlePassMission;
using PlayerState::Missions::MissionStatus;
using TypedEntities::BattlePassMissionId;
using TypedEntities::BattlePassRewardId;

constexpr double Hour = 3600;

Balance::SpecOpsData Template(std::int64_t id, Balance::ConditionType type, double trophy) {
    Balance::SpecOpsData data;
    data.Id = BattlePassMissionId(id);
    data.RankMin = Level(1);
    data.RankMax = Level(10);
    data.Weight = 1;
    data.Condition = Balance::ConditionData{type, BigDouble(50.0), "soft"};
    data.RewardSize = Balance::RewardSize::Small;
    data.Trophy = BigDouble(trophy);
    return data;
}

// Three slots a cooldown of 1 h apart, two more with premium at 50 min; the templates' missions
// hold once 50 "soft" is held, pay 30 tokens and 3 "hard". The first template, a rank-only one, is
// what a first-candidate draw would take if it were not left out.
struct BattlePassMissionsModuleTest : ::testing::Test, BattlePassWorld {
    BattlePassMissionsModuleTest() {
        system.NormalSpecOpsSlots = 3;
        system.SpecOpsUnlockTime = TimeStamp(Hour);
        system.SpecOpsNowCostMultiplier = BigDouble(0.1);
        config.PremiumSpecOpsBonusSlots = 2;
        config.SpecOpsTimeReduction = TimeStamp(600.0);
        missionTemplates = {Template(1, Balance::ConditionType::RankReachedInLte, 99),
                            Template(2, Balance::ConditionType::ResourceQuantity, 30)};
        missionRewards = {{BattlePassRewardId(7), Balance::RewardSize::Small, Level(1), Level(10), 1,
                           RewardData{RewardType::Resources, "hard", BigDouble(3.0)}}};
    }

    const IBattlePassMission& Slot(std::size_t i) const { return *Missions().Missions().At(i); }
    IBattlePassMission& MutableSlot(std::size_t i) const { return *Missions().Missions().At(i); }
    std::size_t Slots() const { return Missions().Missions().Count(); }
    void HoldSoft(double amount) { resources->SetAmount(ItemId("soft"), BigDouble(amount)); }
};

TEST_F(BattlePassMissionsModuleTest, TheFirstFillUnlocksItsSlotsOneCooldownApartFromTheEnabling) {
    Make();
    EXPECT_EQ(Slots(), 0u);  // locked: nothing drawn
    rank->SetRank(3);
    ASSERT_EQ(Slots(), 3u);
    ASSERT_EQ(state->Missions->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& entry = *(*state->Missions)[i];
        EXPECT_EQ(entry.MissionId, BattlePassMissionId(2));  // never the rank-only template
        EXPECT_EQ(entry.RewardId, BattlePassRewardId(7));
        EXPECT_EQ(entry.PointsReward, Balance::ItemQuantity(ItemId("bptoken"), BigDouble(30.0)));
        EXPECT_EQ(entry.MissionState->Id, TypedEntities::MissionId("2"));
        EXPECT_EQ(Slot(i).Points(), entry.PointsReward);
    }
    // slot 0 is active at once, slot i unlocks i hours after the enabling
    EXPECT_EQ(Slot(0).UnlockTime(), TimeStamp::Zero());
    EXPECT_FALSE(Slot(0).TimeToUnlock().Value());
    EXPECT_EQ(Slot(0).Mission().Status().Value(), MissionStatus::Started);
    EXPECT_EQ((*state->Missions)[0]->ActivationTime, TimeStamp::Zero());
    EXPECT_EQ(Slot(1).UnlockTime(), TimeStamp(1000 + Hour));
    EXPECT_EQ(Slot(2).UnlockTime(), TimeStamp(1000 + 2 * Hour));
    EXPECT_EQ(Slot(1).TimeToUnlock().Value(), TimeStamp(Hour));
    EXPECT_EQ(Slot(1).UnlockPrice().Value(), Balance::ItemQuantity(ItemId("hard"), BigDouble(360.0)));
    EXPECT_EQ(Slot(1).Mission().Status().Value(), MissionStatus::Hidden);

    clock->Advance(Hour - 0.5);
    Missions().Update();
    EXPECT_EQ(Slot(1).TimeToUnlock().Value(), TimeStamp(0.5));
    EXPECT_EQ(Slot(1).UnlockPrice().Value(), Balance::ItemQuantity(ItemId("hard"), BigDouble(1.0)));
    clock->Advance(0.5);
    Missions().Update();
    EXPECT_FALSE(Slot(1).TimeToUnlock().Value());
    EXPECT_EQ(Slot(1).Mission().Status().Value(), MissionStatus::Started);
    EXPECT_EQ((*state->Missions)[1]->ActivationTime, TimeStamp::Zero());
    EXPECT_EQ(Slot(1).UnlockPrice().Value(), Balance::ItemQuantity(ItemId("hard"), BigDouble(1.0)));  // kept
    EXPECT_EQ(Slot(2).Mission().Status().Value(), MissionStatus::Hidden);
}

TEST_F(BattlePassMissionsModuleTest, PremiumAddsBonusSlotsWithTheShorterCooldownUntilTheSeasonEnds) {
    Running();
    Make();
    ASSERT_EQ(Slots(), 3u);
    Status().ActivatePremium();
    ASSERT_EQ(Slots(), 5u);
    ASSERT_EQ(state->Missions->size(), 5u);
    EXPECT_EQ(Slot(3).UnlockTime(), TimeStamp(1000 + Hour - 600));
    EXPECT_EQ(Slot(4).UnlockTime(), TimeStamp(1000 + Hour - 600));

    clock->Advance(Day);  // the season ends: premium off, the bonus slots go
    Status().Update();
    EXPECT_FALSE(Status().IsPremium().Value());
    EXPECT_EQ(Slots(), 3u);
    EXPECT_EQ(state->Missions->size(), 3u);
    EXPECT_EQ(Slot(2).UnlockTime(), TimeStamp(1000 + 2 * Hour));
}

TEST_F(BattlePassMissionsModuleTest, APremiumBoughtBeforeTheUnlockAddsNoSlots) {
    Make();
    Status().ActivatePremium();
    EXPECT_EQ(Slots(), 0u);
    EXPECT_TRUE(state->Missions->empty());
}

TEST_F(BattlePassMissionsModuleTest, CollectingPaysTheTokensAndRefillsTheSlotBeforeTheMissionsReward) {
    Running();
    Make();
    const auto collected = Missions().Missions().At(0);
    const TypedEntities::MissionId collectedId = collected->Mission().Id();
    // what the slot holds when each reward is paid
    std::vector<std::string> seen;
    rewards->onApply = [&](const RewardData& reward) {
        const bool refilled = Slot(0).Mission().Id() != collectedId;
        seen.push_back(reward.RewardId + (refilled ? " after the refill" : " before the refill"));
    };
    HoldSoft(50);
    ASSERT_EQ(collected->Mission().Status().Value(), MissionStatus::Completed);
    clock->Advance(10);
    ASSERT_TRUE(collected->Mission().TryCollectReward());
    EXPECT_EQ(seen, (std::vector<std::string>{"bptoken before the refill", "hard after the refill"}));
    ASSERT_EQ(rewards->applied.size(), 2u);
    EXPECT_EQ(rewards->applied[0].Reward.Value, BigDouble(30.0));
    EXPECT_EQ(rewards->applied[1].Reward.Value, BigDouble(3.0));
    EXPECT_TRUE(rewards->applied[0].Register && rewards->applied[1].Register);

    // the new mission waits a cooldown from the collection; the saved slot is the new one
    EXPECT_EQ(Slots(), 3u);
    EXPECT_EQ(Slot(0).UnlockTime(), TimeStamp(1010 + Hour));
    EXPECT_EQ(Slot(0).Mission().Status().Value(), MissionStatus::Hidden);
    EXPECT_EQ((*state->Missions)[0]->MissionState->Status, MissionStatus::Hidden);
    EXPECT_EQ((*state->Missions)[0]->ActivationTime, TimeStamp(1010 + Hour));
    // the collected mission is done with: collecting again or its slot's replace changes nothing
    EXPECT_FALSE(collected->Mission().TryCollectReward());
    collected->Replace();
    EXPECT_EQ(rewards->applied.size(), 2u);
    EXPECT_EQ(Slot(0).UnlockTime(), TimeStamp(1010 + Hour));
}

TEST_F(BattlePassMissionsModuleTest, ReplaceAndUnlockNowActivateTheSlotAtOnce) {
    Running();
    Make();
    const auto old = Missions().Missions().At(1);
    old->Replace();
    EXPECT_NE(&Slot(1), old.get());
    EXPECT_FALSE(Slot(1).TimeToUnlock().Value());
    EXPECT_EQ(Slot(1).UnlockTime(), TimeStamp::Zero());
    EXPECT_EQ(Slot(1).Mission().Status().Value(), MissionStatus::Started);
    EXPECT_EQ((*state->Missions)[1]->ActivationTime, TimeStamp::Zero());
    HoldSoft(50);  // the replaced mission was released: only the live ones complete
    EXPECT_EQ(old->Mission().Status().Value(), MissionStatus::Hidden);
    EXPECT_EQ(Slot(1).Mission().Status().Value(), MissionStatus::Completed);

    MutableSlot(2).UnlockNow();
    EXPECT_EQ(Slot(2).Mission().Status().Value(), MissionStatus::Completed);
    EXPECT_EQ((*state->Missions)[2]->ActivationTime, TimeStamp::Zero());
    Missions().Update();
    EXPECT_FALSE(Slot(2).TimeToUnlock().Value());
    EXPECT_EQ(Slot(2).Mission().Status().Value(), MissionStatus::Completed);
}

// The shown list changes by removals and insertions, never a clear, so that observers (the
// analytics sender) release what they hold of a slot that left.
TEST_F(BattlePassMissionsModuleTest, AReplacedSlotLeavesTheShownListByItsOwnRemoval) {
    Running();
    Make();
    using SlotPtr = std::shared_ptr<IBattlePassMission>;
    std::vector<std::string> events;
    auto onRemove = Missions().Missions().ObserveRemove().Subscribe([&](const Platform::Rx::CollectionRemoveEvent<SlotPtr>& event) {
        events.push_back("remove " + std::to_string(event.Index));
    });
    auto onAdd = Missions().Missions().ObserveAdd().Subscribe([&](const Platform::Rx::CollectionAddEvent<SlotPtr>& event) {
        events.push_back("add " + std::to_string(event.Index));
    });
    auto onReset = Missions().Missions().ObserveReset().Subscribe([&](const Platform::Rx::Unit&) { events.push_back("reset"); });
    const auto old = Missions().Missions().At(1);
    old->Replace();
    EXPECT_EQ(events, (std::vector<std::string>{"remove 1", "add 1"}));
    Status().ActivatePremium();
    EXPECT_EQ(events, (std::vector<std::string>{"remove 1", "add 1", "add 3", "add 4"}));
}

TEST_F(BattlePassMissionsModuleTest, ASavedListIsBuiltAgainAndAnUnknownEntryIsRefused) {
    Running();
    Make();
    HoldSoft(50);
    module->Dispose();
    (*state->Missions)[2]->MissionState->Status = MissionStatus::Collected;  // paid before the save
    Make();  // the same save, loaded again
    ASSERT_EQ(Slots(), 3u);
    EXPECT_TRUE(rewards->applied.empty());  // nothing is paid again
    EXPECT_EQ(Slot(0).Mission().Status().Value(), MissionStatus::Completed);
    EXPECT_EQ(Slot(1).UnlockTime(), TimeStamp(1000 + Hour));
    EXPECT_EQ(Slot(1).Mission().Status().Value(), MissionStatus::Hidden);
    EXPECT_NE(Slot(0).Mission().Id(), Slot(1).Mission().Id());  // one template, two slots

    module->Dispose();
    (*state->Missions)[2]->RewardId = BattlePassRewardId(99);
    EXPECT_THROW(
        {
            try {
                Make();
            } catch (const Platform::Error& error) {
                EXPECT_STREQ(error.what(), "Incorrect mission state with Mission 2 and reward 99");
                throw;
            }
        },
        Platform::Error);
}

TEST_F(BattlePassMissionsModuleTest, AFillReplacesSlotsSavedBeforeThePassRan) {
    Running();
    Make();
    module->Dispose();
    state->IsEnabled = false;
    state->EndTime.reset();
    rank->SetRank(1);
    state->Missions->resize(1);
    Make();
    ASSERT_EQ(Slots(), 1u);
    const auto early = Missions().Missions().At(0);
    rank->SetRank(3);
    EXPECT_EQ(Slots(), 3u);
    EXPECT_EQ(state->Missions->size(), 3u);
    HoldSoft(50);  // the slot of before was released with its condition
    EXPECT_EQ(early->Mission().Status().Value(), MissionStatus::Started);
    EXPECT_EQ(Slot(0).Mission().Status().Value(), MissionStatus::Completed);
}

// A save whose pass runs below every template's rank loads with empty slots, logged once; the first
// rank with missions fills them as the first fill does, premium ones included. A slot whose next
// mission finds no template for the rank empties the same way.
TEST_F(BattlePassMissionsModuleTest, SlotsStayEmptyUntilTheRankHasMissions) {
    for (auto& data : missionTemplates) data.RankMin = Level(5);
    missionRewards[0].RankMin = Level(5);
    missionRewards[0].RankMax = Level(5);
    Running();  // rank 3
    Platform::ScopedLogCapture log;
    ASSERT_NO_THROW(Make());
    EXPECT_EQ(Slots(), 0u);
    Status().ActivatePremium();
    rank->SetRank(4);
    EXPECT_EQ(Slots(), 0u);
    EXPECT_TRUE(state->Missions->empty());
    EXPECT_EQ(log.Lines().size(), 1u);

    rank->SetRank(5);
    ASSERT_EQ(Slots(), 5u);
    ASSERT_EQ(state->Missions->size(), 5u);
    EXPECT_EQ(Slot(0).Mission().Status().Value(), MissionStatus::Started);
    EXPECT_EQ(Slot(1).UnlockTime(), TimeStamp(1000 + Hour));
    EXPECT_EQ(Slot(2).UnlockTime(), TimeStamp(1000 + 2 * Hour));
    EXPECT_EQ(Slot(3).UnlockTime(), TimeStamp(1000 + Hour - 600));

    // Rank 6 has no reward: the collected slot empties, the others stay.
    rank->SetRank(6);
    HoldSoft(50);
    ASSERT_TRUE(MutableSlot(0).Mission().TryCollectReward());
    EXPECT_EQ(Slots(), 4u);
    EXPECT_EQ(state->Missions->size(), 4u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(BattlePassMissionsModuleTest, DisposeReleasesTheSlotsButNotTheWorldsConditions) {
    Running();
    Make();
    const auto slot = Missions().Missions().At(0);
    const auto other = conditions->CreateCondition(Balance::ConditionData{Balance::ConditionType::ResourceQuantity,
                                                                          BigDouble(50.0), "soft"});
    module->Dispose();
    HoldSoft(50);
    EXPECT_EQ(slot->Mission().Status().Value(), MissionStatus::Started);
    EXPECT_TRUE(other->IsSatisfied().Value());
}

}  // namespace

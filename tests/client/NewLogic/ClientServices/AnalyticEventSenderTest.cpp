// The analytics records of one world: a headless world for production, researchers and trades;
// hand-driven missions, rank, air drop and battle pass.

#include "NewLogic/ClientServices/AnalyticEventSender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "GameLogic/Messages/BpRewardTakeMessage.h"
#include "GameLogic/Modules/Generators/GeneratorAmountChange.h"
#include "errors/Error.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "support/FakeMission.h"
#include "support/FakeMissionsModule.h"
#include "support/FakeRankModule.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/TestWorld.h"

namespace {

using GameLogic::Modules::Generators::GeneratorAmountChange;
using GameLogic::Modules::Generators::GeneratorsModule;
using NewLogic::ClientServices::AnalyticEventSender;
using PlayerState::Missions::MissionStatus;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;

// Only whether an air drop may be collected is driven.
class FakeCaravanModule final : public GameLogic::Modules::Caravan::ICaravanModule {
public:
    // The getters return members that keep their initial values, except for CaravanEnable, whose
    // property is public for the tests to set.
    const Platform::Rx::IReadOnlyReactiveProperty<float>& CaravanProgress() const override { return _progress; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::TimeStamp>& EnableTime() const override { return _time; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CaravanEnable() const override { return enabled; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::shared_ptr<GameLogic::Modules::Caravan::ICaravan>>& Caravan()
        const override {
        return _caravan;
    }
    const TypedEntities::Price& CaravanPrice() const override { return _price; }
    std::shared_ptr<GameLogic::Modules::Caravan::ICaravan> GetAirDropReward(int) const override { return nullptr; }
    void TakeReward(const Balance::ItemQuantity&) override {}
    void CancelAirDrop() override {}
    void SetPaused(bool) override {}

    Platform::Rx::ReactiveProperty<bool> enabled{false};

private:
    Platform::Rx::ReactiveProperty<float> _progress{0.0F};
    Platform::Rx::ReactiveProperty<TypedEntities::TimeStamp> _time;
    Platform::Rx::ReactiveProperty<std::shared_ptr<GameLogic::Modules::Caravan::ICaravan>> _caravan;
    TypedEntities::Price _price;
};

// A battle-pass slot: only its mission is there.
class FakeBpMission final : public GameLogic::Modules::BattlePass::IBattlePassMission {
public:
    // The condition, not the id, is what identifies the slot in the records: type
    // ResourceQuantity, id "gold" and quantity 5 come out as "ResourceQuantity:gold:5".
    FakeBpMission(const char* id, MissionStatus status, const char* conditionId)
        : mission(std::make_shared<CoreTests::FakeMission>(id, status)) {
        mission->conditionData = Balance::ConditionData{Balance::ConditionType::ResourceQuantity, BigDouble(5), conditionId};
    }

    GameLogic::Modules::Missions::IMission& Mission() const override { return *mission; }
    TypedEntities::TimeStamp UnlockTime() const override { return {}; }
    const Balance::ItemQuantity& Points() const override { return _points; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeToUnlock() const override { return _time; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UnlockPrice() const override { return _price; }
    void Replace() override {}
    void UnlockNow() override {}

    // Shared and public, so a test can change the status of the mission after the slot has been
    // handed over or removed.
    std::shared_ptr<CoreTests::FakeMission> mission;

private:
    Balance::ItemQuantity _points;
    Platform::Rx::ReactiveProperty<OptionalTime> _time;
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> _price;
};

// Exposes the slots as a live collection: adding, removing or clearing them in a test notifies the
// sender as the real module's changes would.
class FakeBpMissionsModule final : public GameLogic::Modules::BattlePass::IBattlePassMissionsModule {
public:
    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassMission>>&
    Missions() const override {
        return slots;
    }

    Platform::Rx::ReactiveCollection<std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassMission>> slots;
};

// A battle pass whose level and mission slots a test sets; the parts the sender never reads are
// not there.
class FakeBattlePassModule final : public GameLogic::Modules::BattlePass::IBattlePassModule,
                                   public GameLogic::Modules::BattlePass::IBattlePassStatus {
public:
    // The fake is its own status object. The interface wants a mutable reference from a const
    // method, hence the cast, which is well defined because the fakes are created as non-const
    // objects.
    IBattlePassStatus& Status() const override { return const_cast<FakeBattlePassModule&>(*this); }
    // Throws instead of returning a dummy, so a sender that began to read this part would fail
    // loudly.
    GameLogic::Modules::BattlePass::IBattlePassDailyGifts& DailyGifts() const override { throw Absent(); }
    GameLogic::Modules::BattlePass::IBattlePassRewardsModule& Rewards() const override { throw Absent(); }
    GameLogic::Modules::BattlePass::IBattlePassMissionsModule& Missions() const override { return missions; }
    GameLogic::Modules::BattlePass::ISpecOpsReplaceCalculator& ReplaceMissionCalculator() const override {
        throw Absent();
    }

    const Platform::Rx::IReadOnlyReactiveProperty<bool>& Enabled() const override { return _enabled; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsPremium() const override { return _premium; }
    const Platform::Rx::IReadOnlyReactiveProperty<Level>& BattlePassLevel() const override { return level; }
    // The three time getters share one property that is never set.
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& EndTime() const override { return _time; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeLeft() const override { return _time; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& NextFreeReplace() const override { return _time; }
    const Balance::ItemQuantity& NextRewardLevelPrice() const override { return _price; }
    const Platform::Rx::IObservable<Platform::Rx::Unit>& SeasonStarted() const override { return _seasonStarted; }
    // Goes through Set so that subscribers hear of the new level; from the initial level one, the
    // first call gives 2 and the next 3.
    void LevelUp() override { level.Set(level.Value().Next()); }
    void ActivatePremium() override {}
    void UpdateFreeReplaceTime() override {}

    Platform::Rx::ReactiveProperty<Level> level{Level::One()};
    // Mutable because Missions() is const but hands out a non-const reference.
    mutable FakeBpMissionsModule missions;

private:
    // Only builds the error; the callers throw it.
    static Platform::NotImplementedError Absent() { return Platform::NotImplementedError("not in this fake"); }

    Platform::Rx::ReactiveProperty<bool> _enabled{true};
    Platform::Rx::ReactiveProperty<bool> _premium{false};
    Platform::Rx::ReactiveProperty<OptionalTime> _time;
    Balance::ItemQuantity _price;
    Platform::Rx::Subject<Platform::Rx::Unit> _seasonStarted;
};

// The generator shares its id with a resource, which holds the number owned. Buying one spends a
// mine, and holding 5 cash unlocks it.
Balance::GeneratorData Drill() {
    Balance::GeneratorData drill;
    drill.Id = ItemId("drill");
    drill.ResourceType = ItemId("copper");
    drill.Generate = Balance::ItemQuantity(ItemId("copper"), BigDouble(1));
    drill.BaseCompletionTime = TypedEntities::TimeStamp(1);
    drill.Crit = Balance::CritData{BigDouble(0), BigDouble(1)};
    drill.Cost = {Balance::ItemQuantity(ItemId("mine"), BigDouble(1))};  // a generator spent as the cost
    drill.Unlock = Balance::ConditionData{Balance::ConditionType::ResourceQuantity, BigDouble(5), "cash"};
    return drill;
}

// Joins a headless world to hand-driven fakes. SetUp builds the world but no sender; each test
// prepares its starting state and then calls Make, because what exists before the sender starts is
// treated differently from what happens afterwards.
struct AnalyticEventSenderTest : ::testing::Test {
    CoreTests::TestWorld world;
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> provider = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    std::shared_ptr<CoreTests::FakeMissionsModule> missions = std::make_shared<CoreTests::FakeMissionsModule>();
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>();
    std::shared_ptr<FakeCaravanModule> caravan = std::make_shared<FakeCaravanModule>();
    std::shared_ptr<FakeBattlePassModule> battlePass = std::make_shared<FakeBattlePassModule>();
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources;
    std::shared_ptr<GeneratorsModule> generators;
    std::shared_ptr<Utils::MessageBus::IMessageBus> bus;
    // Declared last of the data members, so it is destroyed first, while the modules and fakes it
    // was given still exist.
    std::unique_ptr<AnalyticEventSender> sender;

    void SetUp() override {
        // A drill costing one mine each, unlocked at 5 cash; the forge costs 5 cash; copper trades
        // at 1 a level.
        world.balance->Resources->push_back(CoreTests::FixtureResource("drill", 0));
        world.balance->Generators->push_back(Drill());
        (*world.balance->Industries)[1].UnlockCostResourceQty = BigDouble(5);
        auto& copper = (*world.balance->Trades)[0];
        copper.CostMultiplier = BigDouble(1);
        copper.CostExponent = BigDouble(1);
        copper.MaxLevel = 5;
        // The balance edits above come before Build(), so that the world is created from the
        // changed numbers.
        auto& c = world.Build();
        // The provider is attached before any sender exists, so it also catches records sent from
        // the sender's constructor.
        c.Resolve<NewLogic::Analytics::AnalyticsService>()->AddProvider(provider);
        resources = c.Resolve<GameLogic::Modules::Resource::IResourceModule>();
        generators = c.Resolve<GeneratorsModule>();
        bus = c.Resolve<Utils::MessageBus::IMessageBus>();
    }

    // Missions, rank, air drop and battle pass are the fakes, the rest comes from the world. A
    // second call replaces the sender, and the old one is destroyed once the new one is built.
    void Make(bool withBattlePass = true) {
        auto& c = *world.world->Container();
        sender = std::make_unique<AnalyticEventSender>(
            c.Resolve<NewLogic::Analytics::AnalyticsService>(),
            c.Resolve<GameLogic::Modules::Researchers::IResearchersModule>(), resources, missions,
            c.Resolve<GameLogic::Modules::Industries::IIndustryModule>(), generators,
            c.Resolve<GameLogic::Modules::Trade::ITradeModule>(), bus, rank, caravan,
            withBattlePass ? battlePass : nullptr);
    }

    // Each record as its name and its parameters.
    std::vector<std::string> Records() const {
        std::vector<std::string> records;
        // Events() and Params() run in parallel: index i in both belongs to the same record.
        for (std::size_t i = 0; i < provider->Events().size(); ++i) {
            std::string record = provider->Events()[i]->Name();
            record += ' ';
            record += NewLogic::Analytics::ToJson(provider->Params()[i]).dump();
            records.push_back(std::move(record));
        }
        return records;
    }

    // Sets the total held, unlike AddAmount, so a test can also lower it.
    void SetCards(const char* researcher, double cards) { resources->SetAmount(ItemId(researcher), BigDouble(cards)); }

    // The status is in place before the mission is added, so a sender already running sees it at
    // the moment of the add.
    std::shared_ptr<CoreTests::FakeMission> AddMission(const char* id, MissionStatus status) {
        auto mission = std::make_shared<CoreTests::FakeMission>(id, status);
        missions->active.Add(mission);
        return mission;
    }

    using Strings = std::vector<std::string>;
};

// Starting from 3 drills and buying 10, the record must say 13: the total owned, not the amount
// bought. Both starting amounts are set before Make, so they leave no record.
TEST_F(AnalyticEventSenderTest, BuyingGeneratorsSendsTheNewTotalOnceAndNothingForCostsOrProduction) {
    resources->AddAmount(ItemId("mine"), BigDouble(10));
    resources->SetAmount(ItemId("drill"), BigDouble(3));
    Make();
    generators->Purchase(ItemId("drill"), BigDouble(10));  // spends the 10 mines
    // Fired straight on the bus for the resource that served as the cost; the single expected
    // record shows that it is ignored.
    bus->Fire(GeneratorAmountChange{Balance::ItemQuantity(ItemId("mine"), BigDouble(4)), true, true});
    EXPECT_EQ(Records(), Strings{R"(p_production_factory_upgrade {"factory_id":"drill","factory_amount":"13"})"});
}

// For r1 the first card gives two records, acquire_first and acquire with 1, and the next two
// cards give one acquire with 2. The upgrade then reports level 2, and the two cards it spends
// report nothing.
TEST_F(AnalyticEventSenderTest, ResearcherLevelsAndCardsReportTheFirstCardsUpgradesAndOnlyRisesAboveTheLastReport) {
    SetCards("r2", 5);  // r2 is at level 1 before the sender starts
    Make();

    resources->AddAmount(ItemId("r1"), BigDouble(1));
    resources->AddAmount(ItemId("r1"), BigDouble(2));
    ASSERT_TRUE(world.world->Container()
                    ->Resolve<GameLogic::Modules::Researchers::IResearchersModule>()
                    ->GetResearcher(ItemId("r1"))
                    ->Upgrade());  // spends 2 of the 3 cards
    EXPECT_EQ(Records(), (Strings{R"(p_managers_acquire_first {"manager_id":"r1","cards_amount":1})",
                                  R"(p_managers_acquire {"manager_id":"r1","cards_amount":1})",
                                  R"(p_managers_acquire {"manager_id":"r1","cards_amount":2})",
                                  R"(p_managers_upgrade {"manager_id":"r1","to_level":2})"}));

    provider->Clear();
    // The last reported amount starts at 5. Going to 8 reports 8 - 5 = 3, the drop to 2 reports
    // nothing, 6 is still below 8 and reports nothing, and 10 reports 10 - 8 = 2. Comparing with
    // the previous amount instead would report 4 at the third step as well.
    for (double cards : {8.0, 2.0, 6.0, 10.0}) SetCards("r2", cards);
    EXPECT_EQ(Records(), (Strings{R"(p_managers_acquire {"manager_id":"r2","cards_amount":3})",
                                  R"(p_managers_acquire {"manager_id":"r2","cards_amount":2})"}));
}

// Covers three lives of a mission: active before the sender starts, added while it runs, and
// removed without being collected. Started gives acquire and Completed gives complete, while the
// reward waits until a collected mission leaves the active list.
TEST_F(AnalyticEventSenderTest, MissionsReportTheirStatusesFromWhenTheyAreWatchedAndTheRewardWhenTheyLeaveCollected) {
    auto early = AddMission("early", MissionStatus::Started);
    Make();  // the status of a mission active already is not reported
    early->status.Set(MissionStatus::Completed);
    early->status.Set(MissionStatus::Collected);
    missions->active.Remove(early);
    early->status.Set(MissionStatus::Started);  // no longer watched

    auto added = AddMission("added", MissionStatus::Started);
    // Neither the Hidden status nor the removal of a mission that isn't collected gives a record,
    // so "hidden" is missing from the list below.
    auto hidden = AddMission("hidden", MissionStatus::Hidden);
    missions->active.Remove(hidden);  // left without being collected
    added->status.Set(MissionStatus::Completed);
    rank->SetRank(2);

    EXPECT_EQ(Records(), (Strings{R"(p_progress_quest_complete {"mission_id":"early"})",
                                  R"(p_progress_quest_reward {"mission_id":"early"})",
                                  R"(p_progress_quest_acquire {"mission_id":"added"})",
                                  R"(p_progress_quest_complete {"mission_id":"added"})", R"(p_progress_reset {})"}));
    // The record's JSON is empty, so the rank has to be read from the event object itself.
    EXPECT_EQ(provider->EventsOf<NewLogic::Analytics::Events::GameEvents::RankUp>().at(0)->Rank(), 2);
}

// Five listing changes of the same id lead to four records. The two adds of the started mission
// give an acquire each, while completing and collecting it give one record each, which shows that
// a repeated add replaces the watch and does not stack a second one.
TEST_F(AnalyticEventSenderTest, AMissionIsWatchedOncePerIdAndAnUnwatchedRemovalChangesNothing) {
    Make();
    auto first = AddMission("m", MissionStatus::Hidden);
    missions->active.Clear();  // a reset is no removal: the watch stays
    auto again = AddMission("m", MissionStatus::Started);  // replaces the watch of the first
    missions->active.Add(again);                          // listed twice: watched once, reported anew
    // The first object shares the id "m" but lost its watch to the second; if it were still
    // watched, a third acquire would appear here.
    first->status.Set(MissionStatus::Started);
    again->status.Set(MissionStatus::Completed);
    again->status.Set(MissionStatus::Collected);
    missions->active.Remove(again);
    missions->active.Remove(again);  // the second listing is no longer watched
    again->status.Set(MissionStatus::Started);
    EXPECT_EQ(Records(), (Strings{R"(p_progress_quest_acquire {"mission_id":"m"})",
                                  R"(p_progress_quest_acquire {"mission_id":"m"})",
                                  R"(p_progress_quest_complete {"mission_id":"m"})",
                                  R"(p_progress_quest_reward {"mission_id":"m"})"}));
}

// The records must come in the order of the actions, although each comes from a different module.
TEST_F(AnalyticEventSenderTest, UnlocksAndTradeLevelsAreReportedAsTheyHappen) {
    Make();
    resources->AddAmount(ItemId("cash"), BigDouble(5));  // unlocks the drill
    world.world->Container()
        ->Resolve<GameLogic::Modules::Industries::IIndustryModule>()
        ->GetIndustry(ItemId("forge"))
        .Unlock();
    // Two copper at a cost of 1 a level let the single Trade() below pass two levels, which is why
    // two sell records are expected, for levels 1 and 2.
    resources->AddAmount(ItemId("copper"), BigDouble(2));
    world.world->Container()->Resolve<GameLogic::Modules::Trade::ITradeModule>()->FindTrader(ItemId("copper"))->Trade();
    EXPECT_EQ(Records(), (Strings{R"(p_production_factory_unlock {"factory_id":"drill"})",
                                  R"(p_production_industry_unlock {"industry_id":"forge"})",
                                  R"(p_production_industry_sell {"industry_id":"copper","trade_level":1})",
                                  R"(p_production_industry_sell {"industry_id":"copper","trade_level":2})"}));
}

// The drop is already there when the sender starts, which gives the first record. Turning it off
// gives none, and turning it on again gives the second.
TEST_F(AnalyticEventSenderTest, AnAirDropOnShowIsReportedAtOnceAndEachTimeItAppears) {
    caravan->enabled.Set(true);
    Make();
    caravan->enabled.Set(false);
    caravan->enabled.Set(true);
    EXPECT_EQ(Records(), (Strings{R"(p_ads_caravan_appear {})", R"(p_ads_caravan_appear {})"}));
}

// The same two actions are tried without and with a battle pass. Without one even the reward
// message on the bus is left unreported, although it does not come from the module.
TEST_F(AnalyticEventSenderTest, TheBattlePassReportsLevelsAndRewardsOnlyWhenTheWorldHasOne) {
    Make(false);
    battlePass->LevelUp();
    bus->Fire(GameLogic::Messages::BpRewardTakeMessage{Level(2), true});
    EXPECT_TRUE(Records().empty());

    Make();
    // The level reached 2 while no sender watched it, so this step goes to 3, and the single
    // unlock record shows that the level found at the start isn't reported.
    battlePass->LevelUp();
    bus->Fire(GameLogic::Messages::BpRewardTakeMessage{Level(3), true});
    // A level of -1 is passed on to the record unchanged.
    bus->Fire(GameLogic::Messages::BpRewardTakeMessage{Level(-1), false});
    EXPECT_EQ(Records(), (Strings{R"(p_battlePass_unlock {"bp_level":3})",
                                  R"(p_battlePass_reward {"is_premium":true,"bp_level":3})",
                                  R"(p_battlePass_reward {"is_premium":false,"bp_level":-1})"}));
}

// Completion is reported only as a change seen while the slot is watched: a slot that arrives
// completed gives nothing, and going on from Completed to Collected adds nothing.
TEST_F(AnalyticEventSenderTest, BattlePassMissionsReportTheirCompletionFromWhenTheyAreWatched) {
    auto& slots = battlePass->missions.slots;
    auto early = std::make_shared<FakeBpMission>("early", MissionStatus::Started, "gold");
    slots.Add(early);
    Make();
    early->mission->status.Set(MissionStatus::Completed);
    early->mission->status.Set(MissionStatus::Collected);

    // The module shows its slots anew by a clear and an add of each: one watch per id.
    auto added = std::make_shared<FakeBpMission>("added", MissionStatus::Completed, "copper");  // not reported
    slots.Add(added);
    // After this, "early" comes back as collected and "added" as completed, and neither is
    // reported again. If the clear and the new add left two watches on "added", its completion
    // below would be recorded twice.
    slots.Clear();
    slots.Add(early);
    slots.Add(added);
    added->mission->status.Set(MissionStatus::Started);
    added->mission->status.Set(MissionStatus::Completed);
    slots.Remove(added);
    added->mission->status.Set(MissionStatus::Started);
    added->mission->status.Set(MissionStatus::Completed);  // no longer watched

    EXPECT_EQ(Records(), (Strings{R"(p_battlePass_mission_complete {"bp_mission_id":"ResourceQuantity:gold:5"})",
                                  R"(p_battlePass_mission_complete {"bp_mission_id":"ResourceQuantity:copper:5"})"}));
}

// Touches the sender's sources after Dispose. Nothing before it gives a record either: the mission
// and slot present at the start are only watched, and the one added later is Hidden. The final
// check can therefore demand an empty list without clearing the provider.
TEST_F(AnalyticEventSenderTest, NothingIsReportedAfterDispose) {
    auto watched = AddMission("watched", MissionStatus::Started);
    auto slot = std::make_shared<FakeBpMission>("slot", MissionStatus::Started, "gold");
    battlePass->missions.slots.Add(slot);
    Make();
    auto added = AddMission("added", MissionStatus::Hidden);
    sender->Dispose();

    resources->AddAmount(ItemId("r1"), BigDouble(3));
    // One mine pays for the one drill bought on the next line, so the purchase has what it costs
    // and silence can't come from a lack of mines.
    resources->AddAmount(ItemId("mine"), BigDouble(1));
    generators->Purchase(ItemId("drill"), BigDouble(1));
    resources->AddAmount(ItemId("cash"), BigDouble(5));
    watched->status.Set(MissionStatus::Completed);
    added->status.Set(MissionStatus::Started);
    // A new mission, like the new slot further down, tests that the collections themselves are no
    // longer listened to, not just the items watched before.
    AddMission("late", MissionStatus::Started);
    rank->SetRank(3);
    caravan->enabled.Set(true);
    battlePass->LevelUp();
    bus->Fire(GameLogic::Messages::BpRewardTakeMessage{Level(2), true});
    slot->mission->status.Set(MissionStatus::Completed);
    battlePass->missions.slots.Add(std::make_shared<FakeBpMission>("late", MissionStatus::Started, "gold"));
    EXPECT_TRUE(Records().empty());
}

// Builds the sender without a battle pass, which must work, and then without the air drop module,
// which must throw from the constructor.
TEST_F(AnalyticEventSenderTest, OnlyTheBattlePassMayBeAbsent) {
    auto& c = *world.world->Container();
    EXPECT_NO_THROW(Make(false));
    // The error is caught by hand because its text is checked as well: it has to name the
    // parameter that was null.
    try {
        AnalyticEventSender(c.Resolve<NewLogic::Analytics::AnalyticsService>(),
                            c.Resolve<GameLogic::Modules::Researchers::IResearchersModule>(), resources, missions,
                            c.Resolve<GameLogic::Modules::Industries::IIndustryModule>(), generators,
                            c.Resolve<GameLogic::Modules::Trade::ITradeModule>(), bus, rank, nullptr, battlePass);
        FAIL() << "no error";
    } catch (const Platform::ArgumentNullError& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'caravanModule')");
    }
}

}  // namespace

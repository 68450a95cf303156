// A headless main world on a small balance, played by a scripted player: a new game, production,
// purchases, a trade, missions completed and collected, a rank-up with its reset, the ad boost and a
// time skip. The save is written to JSON mid-run and the world rebuilt from it; the rebuilt world
// must end with exactly what the uninterrupted one ends with. The shipped main world is played the
// same way across a save taken mid-cycle, and its automated farm chain is paid for an hour away as
// an hour of frames pays it. The shipped worlds are also played through every feature: researchers,
// chests, the store and an ad through the fake providers, an offer, an air drop, a battle-pass
// season with its missions and gifts, and a visit to an event world, across a save mid-run.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Common/Updater/FrameUpdater.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/Boost/BoostModule.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Missions/IMission.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/OfflineSimulator.h"
#include "GameLogic/Modules/Purchase/IPurchaseModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "GameLogic/Modules/Store/IStoreModule.h"
#include "GameLogic/Modules/TimeSkipModule.h"
#include "GameLogic/Modules/TimeWrapSimulator.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "GameLogic/StateFactory.h"
#include "engine/HeadlessApplication.h"
#include "json/Json.h"
#include "random/RandomEngine.h"
#include "support/FakeAdsProvider.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeIapProvider.h"
#include "support/ShippedContent.h"
#include "time/ManualClock.h"

namespace {

using GameLogic::Modules::GameModules;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;
using TypedEntities::TimeSkipId;
using TypedEntities::TimeStamp;

constexpr float Frame = 0.25f;

Balance::ResourceData Resource(const char* id, double starting, bool resettable = true, bool shared = false) {
    Balance::ResourceData data;
    data.Id = ItemId(id);
    data.StartingQty = BigDouble(starting);
    data.Resettable = resettable;
    data.SharedData = shared;
    return data;
}

Balance::GeneratorData Generator(const char* id, const char* produces, double qty, double seconds,
                                 std::optional<const char*> industry, std::vector<Balance::ItemQuantity> cost) {
    Balance::GeneratorData row;
    row.Id = ItemId(id);
    row.Name = id;
    row.ResourceType = ItemId(produces);
    row.GeneratorType = Balance::GeneratorType::Automatic;
    row.Generate = Balance::ItemQuantity(ItemId(produces), BigDouble(qty));
    row.BaseCompletionTime = TimeStamp(seconds);
    row.Crit = Balance::CritData{BigDouble(0), BigDouble(1)};
    if (industry) row.IndustryId = ItemId(*industry);
    row.Cost = std::move(cost);
    return row;
}

Balance::MissionData Mission(const char* id, int rank, std::optional<Balance::ConditionData> condition, double cash) {
    Balance::MissionData mission;
    mission.Id = TypedEntities::MissionId(id);
    mission.Rank = Level(rank);
    mission.Condition = std::move(condition);
    mission.Reward = {Balance::Rewards::RewardType::Resources, "cash", BigDouble(cash)};
    return mission;
}

Balance::ConditionData Holds(const char* item, double threshold) {
    return {Balance::ConditionType::ResourceQuantity, BigDouble(threshold), item};
}

Balance::RankData Rank(int rank, int missions, int active, double cash) {
    Balance::RankData data;
    data.Rank = Level(rank);
    data.Missions = missions;
    data.ActiveMissionCount = active;
    data.RewardType = Balance::Rewards::RewardType::Resources;
    data.RewardId = "cash";
    data.RewardQuantity = BigDouble(cash);
    return data;
}

// Gold comes from the mine, whose payout only trades of ore switch on; ore from drills in the
// quarry, drills from rigs. Every amount stays a whole number, so the save's text holds it exactly.
std::shared_ptr<Balance::GameBalance> MakeBalance(bool eventWorld) {
    auto balance = std::make_shared<Balance::GameBalance>();
    balance->Resources = std::vector{Resource("gold", 50), Resource("ore", 0), Resource("cash", 0, false),
                                     Resource("hardcurrency", 5, false, true), Resource("mine", 1),
                                     Resource("drill", 1), Resource("rig", 0)};
    const auto gold = [](double qty) { return Balance::ItemQuantity(ItemId("gold"), BigDouble(qty)); };
    balance->Generators = std::vector{Generator("mine", "gold", 2, 1, "mint", {gold(1000)}),
                                      Generator("drill", "ore", 1, 1, "quarry", {gold(10)}),
                                      Generator("rig", "drill", 1, 8, "quarry", {gold(40)})};
    Balance::IndustryData quarry;
    quarry.Id = ItemId("quarry");
    quarry.ProducingItem = ItemId("ore");
    Balance::IndustryData mint;
    mint.Id = ItemId("mint");
    mint.ProducingItem = ItemId("gold");
    balance->Industries = std::vector{quarry, mint};

    Balance::TradesData trade;
    trade.Resource = ItemId("ore");
    trade.CostMultiplier = BigDouble(5);
    trade.CostExponent = BigDouble(2);
    trade.PrimaryCurrencyAdd = BigDouble(1);
    trade.MaxLevel = 10;
    balance->Trades = std::vector{trade};

    balance->Ranks = std::vector{Rank(1, 0, 2, 0), Rank(2, 2, 2, 100), Rank(3, 2, 2, 200)};
    balance->Missions = std::vector{Mission(eventWorld ? "e1" : "m1", 1, Holds("ore", 5), 10),
                                    Mission(eventWorld ? "e2" : "m2", 1, Holds("drill", 3), 10),
                                    Mission(eventWorld ? "e3" : "m3", eventWorld ? 1 : 2, Holds("ore", 3), 20),
                                    Mission(eventWorld ? "e4" : "m4", eventWorld ? 1 : 2, std::nullopt, 20)};

    Balance::BoostData boost;
    boost.TimePerAd = TimeStamp(20);
    boost.MaxTime = TimeStamp(40);
    balance->BoostData = boost;
    balance->TimeSkips = std::vector{Balance::TimeSkipData{TimeSkipId("hour"), TimeStamp::Hour()}};

    Balance::MiscData misc;
    misc.PrimaryResourceId = ItemId("gold");
    misc.PrimaryGeneratorId = ItemId("mine");
    misc.SoftCurrencyId = ItemId("cash");
    misc.HardCurrencyId = ItemId("hardcurrency");
    misc.SpecOpsTokenId = ItemId("bptoken");
    misc.EventToken = ItemId("eventtoken");
    balance->MiscBalance = misc;
    return balance;
}

// One application with its clock; worlds are opened over a state and stepped a quarter second
// per frame, the device clock moving with them.
struct Session {
    Platform::Engine::HeadlessApplication app;
    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(DateTime(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<Platform::Di::Container> parent = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<Balance::Events::EventsConfig> events = std::make_shared<Balance::Events::EventsConfig>();
    std::shared_ptr<CoreTests::FakeIapProvider> iap = std::make_shared<CoreTests::FakeIapProvider>();
    std::shared_ptr<CoreTests::FakeAdsProvider> ads = std::make_shared<CoreTests::FakeAdsProvider>();
    std::unique_ptr<GameModules> world;

    Session() {
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>()));
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
        parent->BindInstance<PluginsIntegration::Payments::IIapProvider>(iap);
        parent->BindInstance<PluginsIntegration::Ads::IAdsProvider>(ads);
        ads->SetHaveRewardedVideo(true);
    }

    // `beforeStart` runs on the built world before its start (and so before the offline catch-up).
    void Open(const std::shared_ptr<Balance::GameBalance>& balance, const std::shared_ptr<PlayerState::State>& state,
              const std::shared_ptr<PlayerState::WorldState>& worldState,
              const std::function<void(Session&)>& beforeStart = {}) {
        auto& updater = GameLogic::Common::Updater::FrameUpdater::Create();
        world = std::make_unique<GameModules>(parent, balance, state, events, worldState, updater);
        if (beforeStart) beforeStart(*this);
        world->Start();
    }
    void Close() { world.reset(); }

    template <typename T>
    std::shared_ptr<T> Get() const { return world->Container()->Resolve<T>(); }

    void Frames(int count, float step = Frame) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(TimeSpan::FromSeconds(step));
            app.Frame(step);
        }
    }
    double Held(const char* item) const { return Get<GameLogic::Modules::Resource::IResourceModule>()->GetFlatAmount(ItemId(item)).ToDouble(); }
    void Buy(const char* generator, double count) {
        auto generators = Get<GameLogic::Modules::Generators::GeneratorsModule>();
        if (generators->IsEffective(ItemId(generator), BigDouble(count))) generators->Purchase(ItemId(generator), BigDouble(count));
    }
    // Collects every completed mission on offer; returns how many.
    int CollectMissions() {
        auto missions = Get<GameLogic::Modules::Missions::IMissionsModule>();
        std::vector<std::shared_ptr<GameLogic::Modules::Missions::IMission>> offered;
        for (std::size_t i = 0; i < missions->ActiveMissions().Count(); ++i) offered.push_back(missions->ActiveMissions()[i]);
        int collected = 0;
        for (const auto& mission : offered) collected += mission->TryCollectReward() ? 1 : 0;
        return collected;
    }
    // Ranks up when enough missions are collected.
    bool TryRankUp() {
        auto rank = Get<GameLogic::Modules::Rank::IRankModule>();
        const auto target = rank->TargetMissions().Value();
        if (!target || Get<GameLogic::Modules::Missions::IMissionsModule>()->CompletedMissions().Value() < *target) return false;
        rank->RankUp();
        return true;
    }
};

// The first half of the player's script, from a new game.
void PlayFirstHalf(Session& session, const std::shared_ptr<Balance::GameBalance>& balance,
                   const std::shared_ptr<PlayerState::State>& state) {
    session.Open(balance, state, state->MainWorld);
    session.Frames(8);
    session.Buy("drill", 2);  // 3 drills: ore 3/s, and mission m2 is met
    session.Frames(12);
    EXPECT_EQ(session.CollectMissions(), 2);
    EXPECT_TRUE(session.TryRankUp());  // gold, ore and the generators start again
    session.Frames(28);  // one drill again: 7 ore
    session.Get<GameLogic::Modules::Trade::ITradeModule>()->FindTrader(ItemId("ore"))->Trade();
    session.Buy("rig", 1);
    session.Frames(30);
}

// The second half: missions of rank 2, the boost, a time skip and more frames.
void PlaySecondHalf(Session& session) {
    session.Get<GameLogic::Modules::Boost::BoostModule>()->AddBoostTime();
    session.Frames(20);
    session.CollectMissions();
    session.Get<GameLogic::Modules::Trade::ITradeModule>()->FindTrader(ItemId("ore"))->Trade();
    auto skips = session.Get<GameLogic::Modules::ITimeSkipModule>();
    skips->EnsureTimeSkip(TimeSkipId("hour"), 1);
    EXPECT_TRUE(skips->TryUseTimeSkip(TimeSkipId("hour")));
    session.Buy("drill", 5);
    session.Frames(40);
}

TEST(MainWorldIntegrationTest, ARebuiltWorldGoesOnExactlyAsTheUninterruptedOne) {
    const auto balance = MakeBalance(false);
    std::string uninterrupted;
    {
        Session session;
        auto state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *session.clock));
        PlayFirstHalf(session, balance, state);
        EXPECT_EQ(state->MainWorld->Rank, Level(2));
        EXPECT_GT(state->MainWorld->Trades->at(ItemId("ore")), 0);
        EXPECT_GT(session.Held("cash"), 0.0);
        PlaySecondHalf(session);
        EXPECT_GT(session.Held("gold"), 1000.0);  // the trade switched the mine on, the skip paid an hour
        session.Close();
        uninterrupted = state->ToJson();
    }

    std::string rebuilt;
    {
        Session session;
        auto state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *session.clock));
        PlayFirstHalf(session, balance, state);
        const std::string saved = state->ToJson();
        session.Close();

        auto loaded = std::make_shared<PlayerState::State>(PlayerState::State::FromJson(saved));
        session.Open(balance, loaded, loaded->MainWorld);
        EXPECT_EQ(session.world->OfflineTime(), TimeStamp::Zero());
        PlaySecondHalf(session);
        session.Close();
        rebuilt = loaded->ToJson();
    }
    EXPECT_EQ(uninterrupted, rebuilt);
}

TEST(MainWorldIntegrationTest, StartPaysTheTimeAwayBeforeTheFirstFrame) {
    const auto balance = MakeBalance(false);
    Session session;
    auto state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *session.clock));
    PlayFirstHalf(session, balance, state);
    const double gold = session.Held("gold");
    const double ore = session.Held("ore");
    const TimeStamp worldTime = state->MainWorld->Time->WorldTime;
    session.Close();

    session.clock->Advance(TimeSpan::FromHours(2));
    session.Open(balance, state, state->MainWorld);
    EXPECT_EQ(session.world->OfflineTime(), TimeStamp::Hour() * 2);
    EXPECT_EQ(state->MainWorld->Time->WorldTime, worldTime + TimeStamp::Hour() * 2);
    EXPECT_EQ(session.world->OfflinePrimaryCurrency().Resource(), ItemId("gold"));
    EXPECT_EQ(session.world->OfflinePrimaryCurrency().Qty().ToDouble(), session.Held("gold") - gold);
    EXPECT_GT(session.Held("gold"), gold);
    EXPECT_GT(session.Held("ore"), ore);

    // The catch-up rows of the container.
    EXPECT_NE(session.Get<GameLogic::Modules::TimeWrapSimulator>(), nullptr);
    EXPECT_NE(session.Get<GameLogic::Modules::OfflineSimulator>(), nullptr);
    EXPECT_EQ(session.Get<GameLogic::Modules::ITimeSkipModule>(),
              std::static_pointer_cast<GameLogic::Modules::ITimeSkipModule>(session.Get<GameLogic::Modules::TimeSkipModule>()));
}

TEST(MainWorldIntegrationTest, AnEventWorldBuiltFromItsFreshStateTicks) {
    const auto mainBalance = MakeBalance(false);
    const auto eventBalance = MakeBalance(true);
    Session session;
    auto state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*mainBalance, *session.clock));
    GameLogic::StateFactory::CreateEventState(*state, *eventBalance, *session.clock);
    const std::string mainWorldBefore = Platform::Json::Write(*state->MainWorld).dump();

    session.Open(eventBalance, state, state->EventWorld);
    EXPECT_FALSE(session.world->IsMainWorld());
    session.Frames(20);
    session.Buy("drill", 2);
    session.Frames(20);
    EXPECT_EQ(session.CollectMissions(), 2);  // e1 and e2; the event list serves the whole event
    EXPECT_EQ(state->EventWorld->Time->WorldTime, TimeStamp(10));
    EXPECT_GT(session.Held("ore"), 0.0);
    EXPECT_EQ(Platform::Json::Write(*state->MainWorld).dump(), mainWorldBefore);
}

TEST(MainWorldIntegrationTest, TheShippedWorldsStartAfterAMonthAway) {
    const auto load = [](const char* path) { return CoreTests::ShippedBalance(path); };
    const auto main = load("Balance/main");
    for (const char* eventPath : {"", "Balance/orchard_fair", "Balance/river_fair"}) {
        SCOPED_TRACE(*eventPath ? eventPath : "Balance/main");
        Session session;
        auto state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*main, *session.clock));
        auto balance = main;
        auto world = state->MainWorld;
        if (*eventPath) {
            balance = load(eventPath);
            GameLogic::StateFactory::CreateEventState(*state, *balance, *session.clock);
            world = state->EventWorld;
        }
        session.clock->Advance(TimeSpan::FromDays(30));
        session.Open(balance, state, world);
        session.Frames(4);
        EXPECT_EQ(world->Time->WorldTime, TimeStamp::Day() * 30 + TimeStamp(1));
        for (const auto& [id, amount] : *world->Resources) {
            EXPECT_FALSE(BigDouble::IsNaN(amount) || BigDouble::IsInfinity(amount)) << id.ToString();
        }
    }
}

}  // namespace

namespace {

// The player taps every manual generator they own that shows no running cycle, then a frame passes.
void PlayTapping(Session& session, int frames) {
    for (int i = 0; i < frames; ++i) {
        for (const auto& generator : session.Get<GameLogic::Modules::Generators::GeneratorsModule>()->GetAllGenerators()) {
            if (!generator->IsAutomated() && !generator->IsProduction().Value() && generator->Amount().Value() > BigDouble::Zero)
                generator->StartGeneration();
        }
        session.Frames(1);
    }
}

TEST(MainWorldIntegrationTest, AManualCycleSavedMidWayGoesOnAfterTheReload) {
    const auto balance = CoreTests::ShippedBalance("Balance/main");
    const auto play = [&balance](bool reload) {
        Platform::RandomEngine::Seed(11);  // the same crits in both runs
        Session session;
        auto state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *session.clock));
        session.Open(balance, state, state->MainWorld);
        session.Buy("field", 2);  // the starting crowns buy two
        PlayTapping(session, 17);
        const auto field = session.Get<GameLogic::Modules::Generators::GeneratorsModule>()->GetGenerator(ItemId("field"));
        EXPECT_TRUE(field->IsProduction().Value());
        EXPECT_GT(field->Progress().Value(), 0.0);  // the save falls inside a cycle
        if (reload) {
            const std::string saved = state->ToJson();
            session.Close();
            state = std::make_shared<PlayerState::State>(PlayerState::State::FromJson(saved));
            session.Open(balance, state, state->MainWorld);
        }
        PlayTapping(session, 25);
        EXPECT_GT(session.Held("grain"), 0.0);
        session.Close();
        return state->ToJson();
    };
    EXPECT_EQ(play(false), play(true));
}

TEST(MainWorldIntegrationTest, AnHourAwayPaysAnAutomatedShippedChainAsAnHourOfFramesDoes) {
    // The farm chain, automated as a researcher would make it, without crits (a random bonus the
    // catch-up does not pay): ten fields make grain, one farmstead adds a field every 4 s. The
    // market, the primary generator, is automated too, at a crown every 1.5 s: a rate that rounds
    // to 1 per second, so only the unrounded rate pays what its frames pay.
    const auto balance = CoreTests::ShippedBalance("Balance/main");
    for (auto& row : *balance->Generators) {
        row.Crit->ChancePercent = BigDouble::Zero;
        if (row.Id == ItemId("market")) row.BaseCompletionTime = TypedEntities::TimeStamp(1.5);
    }
    const auto automate = [](Session& session) {
        using GameLogic::Modules::Generators::Stats::ProductionStatsProcessor;
        auto stats = session.Get<ProductionStatsProcessor>();
        for (const char* id : {"field", "farmstead", "market"})
            stats->PatchStats(ItemId(id), ItemId("automation"), {.IsAutomated = true});
    };
    const auto begin = [&](Session& session) {
        auto state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *session.clock));
        (*state->MainWorld->Resources)[ItemId("field")] = BigDouble(10);
        (*state->MainWorld->Resources)[ItemId("farmstead")] = BigDouble(1);
        return state;
    };
    constexpr int HourOfFrames = 3600 * 4;

    Session session;
    const auto live = begin(session);
    session.Open(balance, live, live->MainWorld, automate);
    session.Frames(HourOfFrames);
    const double liveGrain = session.Held("grain");
    const double liveFields = session.Held("field") - 10;
    const double liveCrowns = session.Held("crowns");
    session.Close();

    const auto away = begin(session);
    session.clock->Advance(TimeSpan::FromHours(1));
    session.Open(balance, away, away->MainWorld, automate);
    ASSERT_EQ(session.world->OfflineTime(), TimeStamp::Hour());
    // The catch-up pays the chains at 80 % by design.
    const double efficiency = GameLogic::Modules::TimeWrapSimulator::ChainEfficiency;
    EXPECT_GT(liveGrain, 1.0e6);
    EXPECT_NEAR(session.Held("grain"), efficiency * liveGrain, 0.01 * efficiency * liveGrain);
    EXPECT_NEAR(session.Held("field") - 10, efficiency * liveFields, 0.01 * efficiency * liveFields);
    // The primary generator's part is paid in full.
    EXPECT_GT(liveCrowns, 2000.0);
    EXPECT_NEAR(session.Held("crowns"), liveCrowns, 0.01 * liveCrowns);
}

}  // namespace

namespace {

using namespace GameLogic::Modules;

// Pays a price through the world's purchase module, answering the fake store or ad at once.
bool Pay(Session& session, const TypedEntities::Price& price) {
    bool paid = false;
    session.Get<Purchase::IPurchaseModule>()->Purchase(price, [&paid](bool success, const auto&) { paid = success; });
    if (session.iap->HasPendingPurchase()) session.iap->CompletePurchase(1.99, "EUR", "t-1");
    if (session.ads->HasPendingCallback()) session.ads->CompleteReward();
    return paid;
}

// The first store item of the balance whose price is of the kind asked for.
const Balance::Store::StoreData& FirstPricedBy(const Balance::GameBalance& balance, bool product) {
    for (const auto& item : *balance.Store) {
        if (product ? item.Price.PurchaseId().has_value() : item.Price.AdId().has_value()) return item;
    }
    throw Platform::Error("The balance sells nothing of that kind");
}

// Collects every completed battle-pass mission; returns how many.
int CollectPassMissions(Session& session) {
    const auto& slots = session.Get<BattlePass::IBattlePassModule>()->Missions().Missions();
    std::vector<std::shared_ptr<BattlePass::IBattlePassMission>> offered(slots.Items());
    int collected = 0;
    for (const auto& slot : offered) collected += slot->Mission().TryCollectReward() ? 1 : 0;
    return collected;
}

// From a new game: three rank-ups open the battle pass; a researcher is levelled, a chest opened, a
// store product bought and an ad watched, an offer taken, premium bought, the daily gift taken, the
// missions unlocked and met, and the first air drop collected.
void PlayEveryFeature(Session& session, const std::shared_ptr<Balance::GameBalance>& balance,
                      const std::shared_ptr<PlayerState::State>& state) {
    session.Open(balance, state, state->MainWorld);
    // what the tutorial unlocks on the way
    auto features = session.Get<IFeaturesModule>();
    for (const auto feature : {NewLogic::TypedEntities::Features::Store, NewLogic::TypedEntities::Features::Caravans})
        features->Activate(feature);
    session.Frames(4);
    auto rank = session.Get<Rank::IRankModule>();
    while (rank->Rank().Value() < balance->BattlepassConfig->UnlockRank) rank->RankUp();
    auto pass = session.Get<BattlePass::IBattlePassModule>();
    ASSERT_TRUE(pass->Status().Enabled().Value());
    ASSERT_EQ(pass->Missions().Missions().Count(), static_cast<std::size_t>(balance->SpecOpsSystemConfig->NormalSpecOpsSlots));

    auto resources = session.Get<Resource::IResourceModule>();
    const auto& researchers = session.Get<Researchers::IResearchersModule>()->Researchers();
    const auto researcher = researchers.front();
    resources->AddAmount(researcher->Id(), researcher->ToNextLevel().Value());
    resources->AddAmount(researcher->UpgradeCost().Value().Resource(), researcher->UpgradeCost().Value().Qty());
    const Level level = researcher->Level().Value();
    EXPECT_TRUE(researcher->Upgrade());
    EXPECT_EQ(researcher->Level().Value(), level.Next());

    EXPECT_TRUE(session.Get<Store::IFreeGachaGenerator>()->Take());
    auto store = session.Get<Store::IStoreModule>();
    for (const bool product : {true, false}) {
        const auto item = store->GetStoreItem(FirstPricedBy(*balance, product).InternalId);
        ASSERT_TRUE(item);
        EXPECT_TRUE(Pay(session, item->Price()));
        store->ApplyReward(*item);
    }
    auto offers = session.Get<Offers::IOfferModule>();
    offers->TriggerNewOffers();
    ASSERT_GT(offers->Offer().Count(), 0u);
    const auto offered = offers->Offer().Count();
    bool taken = false;
    offers->PurchaseOffer(offers->Offer().At(0)->Id(), *session.Get<Purchase::IPurchaseModule>(),
                          [&taken](bool success, const auto&) { taken = success; });
    if (session.iap->HasPendingPurchase()) session.iap->CompletePurchase(4.99, "EUR", "t-2");
    if (session.ads->HasPendingCallback()) session.ads->CompleteReward();
    EXPECT_TRUE(taken);
    EXPECT_EQ(offers->Offer().Count(), offered - 1);

    pass->Status().ActivatePremium();
    const auto& slots = pass->Missions().Missions();
    EXPECT_EQ(slots.Count(), static_cast<std::size_t>(balance->SpecOpsSystemConfig->NormalSpecOpsSlots +
                                                      balance->BattlepassConfig->PremiumSpecOpsBonusSlots));
    pass->DailyGifts().TakeGift(0);
    for (const auto& slot : std::vector(slots.Items())) slot->UnlockNow();
    // what the missions of the pass's first ranks count: chests, soft currency earned, cards
    (void)session.Get<Store::IFreeGachaGenerator>()->Take();  // a second chest when one is free
    resources->AddAmount(balance->MiscBalance->SoftCurrencyId, BigDouble(1.0e5));
    session.Get<GameLogic::Modules::Rewards::IRewardApplier>()->ApplyReward(
        Balance::Rewards::RewardData{Balance::Rewards::RewardType::Researcher, researcher->Id().ToString(), BigDouble(20)}, true);

    auto airDrops = session.Get<Caravan::ICaravanModule>();
    for (int second = 0; second < 200 && !airDrops->CaravanEnable().Value(); ++second) session.Frames(1, 1.0f);
    ASSERT_TRUE(airDrops->CaravanEnable().Value());
    const auto airDrop = airDrops->Caravan().Value();
    ASSERT_TRUE(airDrop);
    EXPECT_TRUE(Pay(session, airDrops->CaravanPrice()));
    const double tokensBefore = resources->GetFlatAmount(balance->MiscBalance->SpecOpsTokenId).ToDouble();
    airDrops->TakeReward(airDrop->RewardAmount());
    EXPECT_FALSE(airDrops->Caravan().Value() && airDrops->CaravanEnable().Value());
    EXPECT_GE(CollectPassMissions(session), 1);
    EXPECT_GT(resources->GetFlatAmount(balance->MiscBalance->SpecOpsTokenId).ToDouble(), tokensBefore);
    session.Frames(8);
}

// The second half: more play, the missions met since collected, then a visit to an event world
// (entered, played, a mission collected, left) and back to the main world.
void PlayOnAndVisitTheEvent(Session& session, const std::shared_ptr<Balance::GameBalance>& main,
                            const std::shared_ptr<Balance::GameBalance>& event,
                            const std::shared_ptr<PlayerState::State>& state) {
    session.Frames(40);
    session.Get<Resource::IResourceModule>()->AddAmount(main->MiscBalance->SoftCurrencyId, BigDouble(1.0e6));
    CollectPassMissions(session);
    session.Frames(8);
    session.Close();

    GameLogic::StateFactory::CreateEventState(*state, *event, *session.clock);
    session.Open(event, state, state->EventWorld);
    EXPECT_FALSE(session.world->IsMainWorld());
    EXPECT_FALSE(session.world->Container()->TryResolve<BattlePass::IBattlePassModule>());
    session.Frames(8);
    auto resources = session.Get<Resource::IResourceModule>();
    auto missions = session.Get<Missions::IMissionsModule>();
    for (const auto& mission : std::vector(missions->ActiveMissions().Items())) {
        const auto& condition = mission->ConditionData();
        if (condition && condition->ConditionType == Balance::ConditionType::ResourceQuantity)
            resources->AddAmount(ItemId(condition->ConditionId), *condition->Threshold);
    }
    EXPECT_GE(session.CollectMissions(), 1);
    session.Frames(8);
    session.Close();

    session.Open(main, state, state->MainWorld);
    session.Frames(8);
}

TEST(MainWorldIntegrationTest, EveryFeatureOfTheShippedWorldsPlaysOnExactlyAfterARebuild) {
    const auto main = CoreTests::ShippedBalance("Balance/main");
    const auto event = CoreTests::ShippedBalance("Balance/river_fair");
    const auto play = [&](bool rebuild) {
        Platform::RandomEngine::Seed(23);  // the same draws in both runs
        Session session;
        auto state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*main, *session.clock));
        PlayEveryFeature(session, main, state);
        if (rebuild) {
            const std::string saved = state->ToJson();
            session.Close();
            state = std::make_shared<PlayerState::State>(PlayerState::State::FromJson(saved));
            session.Open(main, state, state->MainWorld);
            EXPECT_EQ(session.Get<BattlePass::IBattlePassModule>()->Missions().Missions().Count(),
                      state->Common->SpecOps->Missions->size());
        }
        PlayOnAndVisitTheEvent(session, main, event, state);

        // Torn down, the world leaves nothing alive: what a cycle of owners kept would show here,
        // and the leak checker reports it at exit.
        std::vector<std::weak_ptr<const void>> alive{session.world->Container(),
                                                     session.Get<BattlePass::IBattlePassModule>(),
                                                     session.Get<BattlePass::IBattlePassMissionsModule>(),
                                                     session.Get<Offers::IOfferModule>(),
                                                     session.Get<Caravan::ICaravanModule>()};
        session.Close();
        for (const auto& object : alive) EXPECT_TRUE(object.expired());
        return state->ToJson();
    };
    const std::string uninterrupted = play(false);
    EXPECT_EQ(uninterrupted, play(true));
}

}  // namespace

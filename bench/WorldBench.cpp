// A whole main world, built by the world container from a balance of 4 industries, each a chain of
// 10 automated generators (link k+1 makes units of link k; cycles from 0.5 s to 5 s; crits on), plus
// the primary generator.
//
// - FrameOfMainWorld: one engine frame at 60 frames per second: every module's Update, then the
//   world's tick. Goal: under 30 µs.
// - CatchUpAfterAnHour / CatchUpAfterThirtyDays: the offline catch-up of a world start. Closed form,
//   so the two cost the same. Goal: under 1 ms each, within 2x of each other.
// - WriteStateToJson: the save of that world.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Common/Updater/FrameUpdater.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/Generators/GeneratorAmountChange.h"
#include "GameLogic/Modules/OfflineSimulator.h"
#include "GameLogic/StateFactory.h"
#include "SilentCrashReporter.h"
#include "engine/HeadlessApplication.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "time/ManualClock.h"

namespace {

using Balance::ItemQuantity;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;
using TypedEntities::TimeStamp;

using BenchScreens::SilentCrashReporter;

// A resource that a new state starts with in the given quantity; every resource of this balance is
// resettable.
Balance::ResourceData Resource(const ItemId& id, double starting) {
    Balance::ResourceData data;
    data.Id = id;
    data.StartingQty = BigDouble(starting);
    data.Resettable = true;
    return data;
}

// Builds the balance in code, so the figures do not move when the shipped tables change. It comes
// to 41 generators (the mine and 4 x 10 links) and 46 resources: gold, the mine, 4 industry items
// and the 40 links, since each generator is also a resource that can be owned and produced.
std::shared_ptr<Balance::GameBalance> MakeBalance() {
    auto balance = std::make_shared<Balance::GameBalance>();
    std::vector<Balance::ResourceData> resources{Resource(ItemId("gold"), 1e6), Resource(ItemId("mine"), 1)};
    std::vector<Balance::GeneratorData> generators;
    std::vector<Balance::IndustryData> industries;
    std::vector<Balance::TradesData> trades;

    // The primary generator stands outside the industries: it has no IndustryId and pays 10 gold
    // straight out each cycle of 1 s. One is owned from the start, through the "mine" resource
    // above.
    Balance::GeneratorData mine;
    mine.Id = ItemId("mine");
    mine.GeneratorType = Balance::GeneratorType::Automatic;
    mine.Generate = ItemQuantity(ItemId("gold"), BigDouble(10));
    mine.BaseCompletionTime = TimeStamp(1);
    mine.Crit = Balance::CritData{BigDouble(0), BigDouble(1)};
    generators.push_back(mine);

    for (int industry = 0; industry < 4; ++industry) {
        Balance::IndustryData data;
        data.Id = ItemId("industry" + std::to_string(industry));
        data.ProducingItem = ItemId("item" + std::to_string(industry));
        industries.push_back(data);
        resources.push_back(Resource(data.ProducingItem, 0));
        Balance::TradesData trade;
        trade.Resource = data.ProducingItem;
        trade.CostExponent = BigDouble(2);
        trade.CostMultiplier = BigDouble(10);
        trade.PrimaryCurrencyAdd = BigDouble(1);
        trade.MaxLevel = 100;
        trades.push_back(trade);
        // What the next link makes: the industry's own item for link 0, then the link before it.
        ItemId produces = data.ProducingItem;
        for (int i = 0; i < 10; ++i) {
            Balance::GeneratorData row;
            row.Id = ItemId("gen" + std::to_string(industry) + "_" + std::to_string(i));
            row.IndustryId = data.Id;
            row.GeneratorType = Balance::GeneratorType::Automatic;
            // The second number runs 0, 1, 2 and starts again along the chain, so neighbouring
            // links pay different amounts.
            row.Generate = ItemQuantity(produces, BigDouble(1.5, i % 3));
            // Link 0 takes 0.5 s, link 1 takes 1 s and link 9 takes 5 s, so the links' cycles end
            // in different frames.
            row.BaseCompletionTime = TimeStamp(0.5 + 0.5 * i);
            row.Crit = Balance::CritData{BigDouble(5.0), BigDouble(3.0)};
            row.Cost = {ItemQuantity(ItemId("gold"), BigDouble(2.0, i + 1))};
            // 25 of every link are owned at the start, so the whole chain works without a
            // purchase.
            resources.push_back(Resource(row.Id, 25));
            generators.push_back(row);
            // Must follow the use of produces above, or a link would make itself. In industry 0,
            // gen0_1 makes gen0_0, which makes item0.
            produces = row.Id;
        }
    }
    balance->Resources = resources;
    balance->Generators = generators;
    balance->Industries = industries;
    balance->Trades = trades;
    Balance::RankData first;
    first.Rank = Level(1);
    first.ActiveMissionCount = 3;
    Balance::RankData second;
    second.Rank = Level(2);
    second.Missions = 3;
    balance->Ranks = std::vector{first, second};
    // An ad adds 4 hours and the limit is 12, so three ads fill the boost.
    Balance::BoostData boost;
    boost.TimePerAd = TimeStamp::Hour() * 4;
    boost.MaxTime = TimeStamp::Hour() * 12;
    balance->BoostData = boost;
    balance->TimeSkips = std::vector{Balance::TimeSkipData{TypedEntities::TimeSkipId("hour"), TimeStamp::Hour()}};
    Balance::MiscData misc;
    // These ids must match the ones used above: "gold" is both the primary resource and the soft
    // currency, and "mine" names a resource and a generator alike.
    misc.PrimaryResourceId = ItemId("gold");
    misc.PrimaryGeneratorId = ItemId("mine");
    misc.SoftCurrencyId = ItemId("gold");
    misc.HardCurrencyId = ItemId("hardcurrency");
    misc.SpecOpsTokenId = ItemId("bptoken");
    misc.EventToken = ItemId("eventtoken");
    balance->MiscBalance = misc;
    return balance;
}

// A started world with all it stands on. The members are made in the order of declaration and
// destroyed in reverse, so the world goes before the state, the balance, the container, the clock
// and the app. Keep the app first and the world last.
struct MainWorld {
    Platform::Engine::HeadlessApplication app;
    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>(
        Platform::DateTime(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Platform::Di::Container> parent = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<Balance::GameBalance> balance = MakeBalance();
    std::shared_ptr<PlayerState::State> state;
    std::unique_ptr<GameLogic::Modules::GameModules> world;

    // The order matters: the services are bound before the world is made over their container, and
    // the state exists before its MainWorld part is handed over.
    MainWorld() {
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<SilentCrashReporter>()));
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
        world = std::make_unique<GameLogic::Modules::GameModules>(parent, balance, state,
                                                                  std::make_shared<Balance::Events::EventsConfig>(),
                                                                  state->MainWorld,
                                                                  GameLogic::Common::Updater::FrameUpdater::Create());
        world->Start();
        for (int i = 0; i < 60; ++i) Frame();  // a second of play first
    }
    // Moves the clock before the engine's frame, so code that reads the time during the frame sees
    // the new moment. 166667 ticks of 100 ns are 16.6667 ms, the same step as the 1/60 s given to
    // the app; change the two together.
    void Frame() {
        clock->Advance(Platform::TimeSpan::FromTicks(166667));
        app.Frame(1.0 / 60.0);
    }
};

void FrameOfMainWorld(benchmark::State& state) {
    MainWorld world;
    // Declared before the subscription, whose handler holds a reference to it, so the number
    // outlives the handler.
    std::size_t payouts = 0;
    // Subscribed after the constructor's 60 frames, so their payouts are left out of the average.
    auto counting = world.world->Container()->Resolve<Utils::MessageBus::IMessageBus>()->Subscribe<
        GameLogic::Modules::Generators::GeneratorAmountChange>([&payouts](const auto&) { ++payouts; });
    for (auto _ : state) world.Frame();
    // Divided by hand, as the iteration count is known once the loop has ended: 300 payouts over
    // 100 frames would show as 3.
    state.counters["payouts/frame"] =
        benchmark::Counter(static_cast<double>(payouts) / static_cast<double>(state.iterations()));
}
BENCHMARK(FrameOfMainWorld)->Unit(benchmark::kMicrosecond);

// The absence is passed as a length of time and the clock stays where it is. The world is made
// once, outside the timed loop, and is not reset between iterations, so each catch-up starts from
// what the previous one left.
void CatchUp(benchmark::State& state, TimeStamp absence) {
    MainWorld world;
    auto offline = world.world->Container()->Resolve<GameLogic::Modules::OfflineSimulator>();
    for (auto _ : state) offline->Simulate(absence);
}
void CatchUpAfterAnHour(benchmark::State& state) { CatchUp(state, TimeStamp::Hour()); }
// 720 times the absence of the hour's run, so a cost that grew with the length of the absence
// would stand out between the two.
void CatchUpAfterThirtyDays(benchmark::State& state) { CatchUp(state, TimeStamp::Day() * 30); }
BENCHMARK(CatchUpAfterAnHour)->Unit(benchmark::kMicrosecond);
BENCHMARK(CatchUpAfterThirtyDays)->Unit(benchmark::kMicrosecond);

// Writes the state object that the world was given. No frame runs between iterations, so the loop
// times the writing alone, on a save one second into play.
void WriteStateToJson(benchmark::State& state) {
    MainWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(world.state->ToJson());
}
BENCHMARK(WriteStateToJson)->Unit(benchmark::kMicrosecond);

}  // namespace

// What the generators cost every frame, and one purchase.
//
// A world of 4 industries × 10 automated generators (cycles from 0.5 s to 5 s, crits on) ticked at
// 60 frames per second; each tick is one GeneratorsModule::Update, with the payouts credited to the
// resource module and announced on the bus as the game does. The goal is well under 20 µs a tick.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "HeldConditions.h"
#include "GameLogic/Modules/Generators/GeneratorAmountChange.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "Utils/MessageBus/MessageBus.h"
#include "Utils/Random/EngineRandom.h"
#include "rx/ReactiveProperty.h"

namespace {

using Balance::ItemQuantity;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;
namespace Conditions = NewLogic::GameLogic::Modules::Conditions;

// A clock moved by hand: WorldTime changes only through Advance, so a tick covers the same game
// time however fast the machine runs it. The calendar methods return constants and do not follow
// Advance.
class BenchClock final : public GameLogic::Common::ITimeProvider {
public:
    void Advance(double seconds) { _now = _now + TimeStamp(seconds); }
    Platform::DateTime Now() const override { return Platform::DateTime(); }
    TimeStamp WorldTime() const override { return _now; }
    Platform::DayOfWeek DayOfWeek() const override { return Platform::DayOfWeek::Monday; }
    bool IsWeekend() const override { return false; }
    bool IsWeekday() const override { return false; }
    Platform::DateTime GetLastStartDay(Platform::DayOfWeek) const override { return Platform::DateTime(); }

private:
    TimeStamp _now;
};

using BenchWorlds::HeldConditions;

// Each benchmark function builds its own, so stocks, clock and count start from the same values on
// every run. Keep it where it was constructed, because the bus handler holds its address. Members
// are destroyed in reverse order, so the listener and the generators go before the bus and the
// clock declared above them.
struct World {
    std::shared_ptr<BenchClock> clock = std::make_shared<BenchClock>();
    std::shared_ptr<Utils::MessageBus::MessageBus> bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::shared_ptr<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor> stats;
    std::unique_ptr<GameLogic::Modules::Generators::GeneratorsModule> generators;
    Platform::Rx::Subscription listener;
    std::size_t announced = 0;

    // Fills the storages and balance rows first, then builds the modules in dependency order: the
    // generators take the resource module and the stats processor, so both must exist by then.
    World() {
        auto storage = std::make_shared<PlayerState::Resource::ResourceStorage>();
        auto state = std::make_shared<PlayerState::Generators::GeneratorStorage>();
        std::vector<Balance::IndustryData> industries;
        std::vector<Balance::GeneratorData> rows;
        (*storage)[ItemId("gold")] = BigDouble(1.0, 300);
        // Ids combine both indices: industry 2 with i = 5 gives gen2_5, with a cost of 2E+6 gold
        // and 5E+5 item2, a base payout of 1.5E+5 item2 and a cycle of 3 s. The stocks of 1E+300
        // dwarf such prices.
        for (int industry = 0; industry < 4; ++industry) {
            Balance::IndustryData data;
            data.Id = ItemId("industry" + std::to_string(industry));
            data.ProducingItem = ItemId("item" + std::to_string(industry));
            (*storage)[data.ProducingItem] = BigDouble(1.0, 300);
            industries.push_back(data);
            for (int i = 0; i < 10; ++i) {
                Balance::GeneratorData row;
                row.Id = ItemId("gen" + std::to_string(industry) + "_" + std::to_string(i));
                row.IndustryId = data.Id;
                row.GeneratorType = Balance::GeneratorType::Automatic;
                row.Generate = ItemQuantity(data.ProducingItem, BigDouble(1.5, i));
                row.BaseCompletionTime = TimeStamp(0.5 + 0.5 * i);
                row.Crit = Balance::CritData{BigDouble(5.0), BigDouble(3.0)};
                row.Cost = {ItemQuantity(ItemId("gold"), BigDouble(2.0, i + 1)),
                            ItemQuantity(data.ProducingItem, BigDouble(5.0, i))};
                (*storage)[row.Id] = BigDouble(25.0);
                // A generator's state is split: the amount owned, 25, sits in the resource storage
                // under the generator's own id, while this record holds its status flags.
                auto record = std::make_shared<PlayerState::Generators::GeneratorStateData>();
                record->Status = PlayerState::Generators::GeneratorStatus::Visible |
                                 PlayerState::Generators::GeneratorStatus::Unlocked;
                (*state)[row.Id] = record;
                rows.push_back(row);
            }
        }
        auto misc = std::make_shared<Balance::MiscData>();
        misc->PrimaryResourceId = ItemId("gold");
        // Shares the storage filled above by pointer, so the stocks and the generators' counts are
        // already in place for the module.
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), storage,
            std::make_shared<const std::vector<Balance::ResourceData>>());
        // The stats and the generators each get their own copy of the finished rows; a row added
        // after these calls would reach neither.
        stats = std::make_shared<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor>(
            std::make_shared<const std::vector<Balance::IndustryData>>(industries),
            std::make_shared<const std::vector<Balance::GeneratorData>>(rows));
        generators = std::make_unique<GameLogic::Modules::Generators::GeneratorsModule>(
            resources, std::make_shared<HeldConditions>(), state,
            std::make_shared<const std::vector<Balance::GeneratorData>>(rows), misc, stats, clock,
            std::make_shared<Utils::Random::EngineRandom>(), bus);
        // Subscribed last, so anything announced while the modules were being built stays out of
        // the count.
        listener = bus->Subscribe<GameLogic::Modules::Generators::GeneratorAmountChange>(
            [this](const GameLogic::Modules::Generators::GeneratorAmountChange&) { ++announced; });
    }
};

void TickOf40Generators(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        // Time has to move before Update, which would otherwise see the same WorldTime on every
        // iteration.
        world.clock->Advance(1.0 / 60.0);
        world.generators->Update();
    }
    // With one announcement per finished cycle, an industry makes 2 + 1 + 0.67 + ... + 0.2, about
    // 5.86 a second, so four make about 23.4, or roughly 0.39 a tick. A reading of 0 would mean
    // that only idle ticks were timed.
    state.counters["payouts/tick"] =
        benchmark::Counter(static_cast<double>(world.announced) / static_cast<double>(state.iterations()));
}
BENCHMARK(TickOf40Generators)->Unit(benchmark::kMicrosecond);

// The clock stands still and Update is not called, so only the purchase is timed. Iterations share
// one world, each purchase starting from the stocks and counts the previous one left.
void PurchaseOfOne(benchmark::State& state) {
    World world;
    // Must match an id built in World. It is made outside the loop to keep its construction out of
    // the timing.
    const ItemId bought("gen2_5");
    for (auto _ : state) world.generators->Purchase(bought, BigDouble::One);
}
BENCHMARK(PurchaseOfOne)->Unit(benchmark::kMicrosecond);

}  // namespace

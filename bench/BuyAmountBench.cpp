// What the buy amount of the production screen's rows costs when a held amount changes.
//
// 20 generators of one industry, each costing three items ("gold", the industry's "wood" and the
// generator before it, the first the generator after it), each with its GeneratorProgressData at
// "max" (multiplier 1). One iteration changes the held gold: every row follows gold, so each of the
// 20 recomputes its buy amount over its three cost items. The goal is under 20 µs an iteration.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "HeldConditions.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "UI/Screens/ProductionScreen/GeneratorProgressData.h"
#include "Utils/MessageBus/MessageBus.h"
#include "Utils/Random/EngineRandom.h"
#include "rx/ReactiveProperty.h"

namespace {

using Balance::ItemQuantity;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;
namespace Conditions = NewLogic::GameLogic::Modules::Conditions;

// Must be at least 2: the first generator is priced in the second, and with a single one the name
// would wrap round to itself.
constexpr int GeneratorCount = 20;

// A clock that never moves: each call returns the same fixed value, so time can't change the work
// between iterations.
class StillClock final : public GameLogic::Common::ITimeProvider {
public:
    Platform::DateTime Now() const override { return Platform::DateTime(); }
    TimeStamp WorldTime() const override { return TimeStamp(); }
    Platform::DayOfWeek DayOfWeek() const override { return Platform::DayOfWeek::Monday; }
    bool IsWeekend() const override { return false; }
    bool IsWeekday() const override { return false; }
    Platform::DateTime GetLastStartDay(Platform::DayOfWeek) const override { return Platform::DateTime(); }
};

using BenchWorlds::HeldConditions;

// Owns the whole setup. The rows' callback captures `this`, so the object must stay where it was
// built; its unique_ptr members already rule out copying. `data` is declared after the services
// and `multiplier` because the rows are built from them and have to go first.
struct Rows {
    std::shared_ptr<Utils::MessageBus::MessageBus> bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::unique_ptr<GameLogic::Modules::Generators::GeneratorsModule> generators;
    Platform::Rx::ReactiveProperty<double> multiplier{1.0};
    std::vector<std::unique_ptr<UI::Screens::ProductionScreen::GeneratorProgressData>> data;
    std::size_t purchases = 0;

    Rows() {
        // One map holds the gold, the wood and the owned generators, since a generator is itself a
        // cost item of its neighbour.
        auto storage = std::make_shared<PlayerState::Resource::ResourceStorage>();
        auto state = std::make_shared<PlayerState::Generators::GeneratorStorage>();
        Balance::IndustryData industry;
        industry.Id = ItemId("forest");
        industry.ProducingItem = ItemId("wood");
        (*storage)[ItemId("gold")] = BigDouble(1.0, 30);
        (*storage)[ItemId("wood")] = BigDouble(1.0, 30);
        std::vector<Balance::GeneratorData> table;
        // Builds the ids "gen0" to "gen19"; the table, the amounts, the state records and the
        // neighbour costs must all agree on them.
        const auto name = [](int i) { return ItemId("gen" + std::to_string(i % GeneratorCount)); };
        for (int i = 0; i < GeneratorCount; ++i) {
            Balance::GeneratorData row;
            row.Id = name(i);
            row.IndustryId = industry.Id;
            row.Generate = ItemQuantity(ItemId("wood"), BigDouble(1.5, i));
            row.BaseCompletionTime = TimeStamp(1.0 + i);
            row.Crit = Balance::CritData{BigDouble(5.0), BigDouble(3.0)};
            // Row 0 asks 20 gold, 5 wood and 3 of gen1; row 19 asks 2e20 gold, 5e19 wood and 3 of
            // gen18. Dividing the holdings by these prices, the 250 generators give the smallest
            // quotient in every row, 83, against 5e9 for gold even in row 19. A change in gold
            // thus leaves the scarcest item the same.
            row.Cost = {ItemQuantity(ItemId("gold"), BigDouble(2.0, i + 1)), ItemQuantity(ItemId("wood"), BigDouble(5.0, i)),
                        ItemQuantity(name(i == 0 ? 1 : i - 1), BigDouble(3.0))};
            (*storage)[row.Id] = BigDouble(250.0);
            // Each generator gets its own record; a shared one would tie the state of all 20
            // together.
            auto record = std::make_shared<PlayerState::Generators::GeneratorStateData>();
            record->Status = PlayerState::Generators::GeneratorStatus::Visible | PlayerState::Generators::GeneratorStatus::Unlocked;
            (*state)[row.Id] = record;
            table.push_back(row);
        }
        // Created after the loop has filled `storage`, so the starting amounts are in place before
        // anything is built on the module. Its common storage and resource table stay empty.
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), storage,
            std::make_shared<const std::vector<Balance::ResourceData>>());
        // The statistics and the generators module share this one table, so they can't disagree
        // about a generator.
        auto rows = std::make_shared<const std::vector<Balance::GeneratorData>>(table);
        auto stats = std::make_shared<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor>(
            std::make_shared<const std::vector<Balance::IndustryData>>(std::vector{industry}), rows);
        generators = std::make_unique<GameLogic::Modules::Generators::GeneratorsModule>(
            resources, std::make_shared<HeldConditions>(), state, rows, std::make_shared<Balance::MiscData>(), stats,
            std::make_shared<StillClock>(), std::make_shared<Utils::Random::EngineRandom>(), bus);
        // All rows get the same resources, multiplier and bus, so one gold change reaches every
        // one of them. The callback only counts its calls.
        for (const auto& generator : generators->GetAllGenerators())
            data.push_back(std::make_unique<UI::Screens::ProductionScreen::GeneratorProgressData>(
                generator, resources, multiplier, [this](const ItemId&, BigDouble) { ++purchases; }, bus));
    }
    // Takes things down in the reverse of their building: the rows and their price tooltips are
    // disposed and destroyed while the generators they were given still exist, and only then is
    // the module disposed.
    ~Rows() {
        for (auto& row : data) {
            row->Dispose();
            row->PriceTooltip().Dispose();
        }
        data.clear();
        generators->Dispose();
    }
};

// The setup is outside the loop; an iteration times one addition, the amount change with what it
// notifies, and one read.
void BuyAmountOf20RowsAfterAGoldChange(benchmark::State& state) {
    Rows rows;
    const ItemId gold("gold");
    // Starts at the amount stored for gold, so the first step is an increase like the later ones.
    BigDouble held(1.0, 30);
    for (auto _ : state) {
        // The amount has to differ each time to count as a change. A step of 1e27 on 1e30 gives
        // 1.001e30, whereas a step of 1e10 would vanish below the precision of a double mantissa.
        held = held + BigDouble(1.0, 27);
        rows.resources->SetAmount(gold, held);
        // Reading the last row's amount and keeping it stops the compiler from dropping the
        // result.
        benchmark::DoNotOptimize(rows.data.back()->MaxAmount().Value());
    }
}
BENCHMARK(BuyAmountOf20RowsAfterAGoldChange)->Unit(benchmark::kMicrosecond);

}  // namespace

// The old generation's world rules: one UpdateState frame of a late-game world, and the world's
// load after an hour and after 30 days away. Goals: a warm frame allocates nothing (payout frames
// allocate the new stored amounts, as every change of a store replaces its amount object), and
// the 30-day load costs about what the 1-hour load costs (no work per elapsed cycle). The
// "allocs" counter is heap allocations per iteration.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Logic/Game/BattlePass/BattlePassConfig.h"
#include "Logic/Game/GameState.h"
#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/Events/EventModels.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/Science/Science.h"
#include "Logic/Models/Game/Science/ScienceManagerConfig.h"
#include "Logic/Models/Game/WorldModels.h"

#include "AllocationCounter.h"

namespace {

using Logic::Game::BigNumber;
using Logic::Game::ItemAmount;
using Logic::Models::Game::Items::IndustryItem;
using Logic::Models::Game::Items::Item;
using Scripts::Utils::MathUtils::BigDouble;

// Six industries of five make 30 IndustryItem models for a frame to walk. Timings compare only
// between runs with the same two counts.
constexpr int Industries = 6;
constexpr int Producers = 5;

// A late-game config: six industries of five automated producers each, four researcher cards.
struct LateWorld {
    // Configs link to each other by raw pointer, so each model sits in its own heap object. The
    // returned reference stays valid when `owned` grows, because only the shared_ptrs move, and
    // the model lives until the LateWorld is destroyed.
    template <typename T>
    T& Make(const std::string& name) {
        auto model = std::make_unique<T>();
        model->Name = name;
        T& result = *model;
        owned.push_back(std::move(model));
        return result;
    }
    static Logic::Game::ItemAmountPtr Amount(const Item* item, double amount) {
        return std::make_shared<ItemAmount>(item, std::make_shared<BigNumber>(BigDouble(amount)));
    }

    // Builds bottom up, as each config takes the address of one made before it: items, rarity,
    // cards, managers, industries, and last the game model that points to the world. A new config
    // has to be made before the line that links to it.
    LateWorld() {
        auto& gold = Make<Item>("Gold");
        auto& coins = Make<Item>("Coins");
        auto& science = Make<Item>("Science");
        auto& rankItem = Make<Item>("Rank");
        world.SpeedBooster = &Make<Item>("SpeedBoost");
        world.LuckyBooster = &Make<Item>("LuckyBoost");
        world.PowerBooster = &Make<Item>("PowerBoost");
        world.TradeBooster = &Make<Item>("TradeBoost");
        world.BonusBooster = &Make<Item>("BonusBoost");
        world.DiscountBooster = &Make<Item>("DiscountBoost");
        auto& rarity = Make<Logic::Models::Game::Science::RarityConfig>("Common");
        // The list has to be emplaced before it is reached through ->, here and for the other
        // lists filled this way.
        rarity._upgradeCosts.emplace();
        rarity._upgradeCosts->push_back(std::make_shared<Logic::Models::Game::Science::UpgradeCost>(2, 10));
        auto& scienceConfig = Make<Logic::Models::Game::Science::ScienceManagerConfig>("ScienceConfig");
        scienceConfig.Item = &science;
        scienceConfig._researchesConfigs.emplace();
        // Reads the boosters set above, so it can't move before them. The index pairs Card0 with
        // SpeedBoost, Card1 with PowerBoost, Card2 with TradeBoost and Card3 with LuckyBoost; the
        // bonus and discount boosters get no card.
        const Item* boosters[] = {world.SpeedBooster, world.PowerBooster, world.TradeBooster, world.LuckyBooster};
        for (int i = 0; i < 4; ++i) {
            auto& card = Make<Logic::Models::Game::Science::CardItem>("Card" + std::to_string(i));
            card.Rarity = &rarity;
            card.Booster = boosters[i];
            card.Base = std::make_shared<BigNumber>(2);
            card.Modifier = std::make_shared<BigNumber>(BigDouble(1.5));
            scienceConfig._researchesConfigs->push_back(&card);
        }
        auto& goldConfig = Make<Logic::Models::Game::ManagerConfig>("GoldConfig");
        goldConfig.Item = &gold;
        auto& tradeConfig = Make<Logic::Models::Game::TradeManagerConfig>("TradeConfig");
        tradeConfig.Item = &coins;
        auto& rank = Make<Logic::Models::Game::Ranks::RankConfig>("Rank1");
        auto& rankConfig = Make<Logic::Models::Game::Ranks::RankManagerConfig>("RankConfig");
        rankConfig.Item = &rankItem;
        rankConfig._rankConfigs = std::vector<const Logic::Models::Game::Ranks::RankConfig*>{&rank};

        world.Name = "MainWorld";
        world.RankConfig = &rankConfig;
        world.ScienceConfig = &scienceConfig;
        world.TradeConfig = &tradeConfig;
        world.Common = world.Rare = world.Epic = world.Supreme = &rarity;
        world._industryConfigs.emplace();
        for (int i = 0; i < Industries; ++i) {
            auto& industry = Make<Logic::Models::Game::IndustryModel>("Industry" + std::to_string(i));
            auto& product = Make<Item>("Product" + std::to_string(i));
            industry.TradeAmount = std::make_shared<BigNumber>(10);
            industry.DefaultSpeedBoost = std::make_shared<BigNumber>(4);
            // The three fields share one BigNumber object within an industry; each industry gets
            // its own.
            industry.DefaultPowerBoost = industry.DefaultDiscountBoost = industry.DefaultChancePowerBoost = std::make_shared<BigNumber>(2);
            industry.DefaultChanceBoost = std::make_shared<BigNumber>(5);
            industry._industryItems.emplace();
            // Chains the producers: the first makes the product, and each later one makes the
            // producer before it, so Producer0_1 makes Producer0_0 and Producer0_4 makes
            // Producer0_3.
            const Item* made = &product;
            for (int p = 0; p < Producers; ++p) {
                auto& producer = Make<IndustryItem>("Producer" + std::to_string(i) + "_" + std::to_string(p));
                producer.Production = Amount(made, 1);
                // Gives 4, 8, 12, 16 and 20 seconds along the chain, so the producers of an
                // industry don't all share one cycle length.
                producer.ProductionTime = ::Platform::TimeSpan::FromSeconds(4 * (p + 1));
                producer._cost = Logic::Game::ItemAmountList(std::vector{Amount(&coins, 5)});
                producer.ScienceAmount = std::make_shared<BigNumber>(1);
                industry._industryItems->push_back(&producer);
                made = &producer;
            }
            // The first industry has no requirement, and the check also keeps the null
            // previousProduct out of Amount. Industry 1 asks for one Product0, and so on.
            // previousProduct must be updated after this line, or an industry would ask for its
            // own product.
            if (i > 0) industry._unlockRequirements = Logic::Game::ItemAmountList(std::vector{Amount(previousProduct, 1)});
            previousProduct = &product;
            world._industryConfigs->push_back(&industry);
        }
        auto& schedule = Make<Logic::Models::Game::Events::EventSchedulerConfig>("EventSchedulerConfig");
        auto& battlePass = Make<Logic::Game::BattlePass::BattlePassConfig>("BattlePassConfig");
        game.Name = "GameModel";
        game.GoldConfig = &goldConfig;
        game.MainWorldConfig = &world;
        game.EventSchedulerConfig = &schedule;
        game.BattlePassConfig = &battlePass;
    }

    // A played state: every industry unlocked, a million units of every producer, researchers
    // levelled, trades levelled, loaded once.
    std::shared_ptr<Logic::Game::GameState> Played() {
        // The state is given the address of `game`, so the LateWorld must outlive it; the
        // benchmarks declare the config first for that reason.
        auto state = std::make_shared<Logic::Game::GameState>(&game);
        // A fixed UTC start rather than the real clock, so that every run plays from the same
        // moment.
        state->Setup(::Platform::DateTime(2024, 3, 4, 12, 0, 0, ::Platform::DateTimeKind::Utc));
        state->UnlockFeature(Logic::Game::LockFeatures::Industries);
        auto& main = *state->MainState;
        // Loads once before the stores are filled and without moving the clock, so the timed
        // StateLoaded in the load benchmark is the first to see time away.
        main.StateLoaded();
        for (const auto& manager : *main.IndustryManagers()) {
            manager->IncreaseStoredItem(BigDouble(1e9));
            manager->ConfirmUnlock();
            for (const auto& producer : *manager->ProducingIndustries()) producer->IncreaseStoredItem(BigDouble(1e6));
        }
        for (const auto& researcher : *main.ScienceManager->Researchers()) researcher->IncreaseStoredItem(BigDouble(1));
        for (const auto& trade : *main.TradeManager->_trades) trade->Upgrade(true);
        return state;
    }

    // Declared first and so destroyed last: the models go after the world and game that point to
    // them.
    std::vector<std::shared_ptr<Logic::Models::Base::Model>> owned;
    Logic::Models::Game::WorldModel world;
    Logic::Models::Game::GameModel game;
    const Item* previousProduct = nullptr;
};

void BM_LegacyWorldFrame(benchmark::State& bench) {
    LateWorld config;
    auto state = config.Played();
    const auto frame = ::Platform::TimeSpan::FromMilliseconds(16);
    // 120 frames of 16 ms are 1.92 s, under the shortest configured production time of 4 s.
    for (int i = 0; i < 120; ++i) {  // warm: two seconds of play
        // The clock and the step passed to UpdateState describe the same 16 ms; change both
        // together.
        state->CurrentTime = state->CurrentTime + frame;
        state->UpdateState(0.016);
    }
    // Read after the setup and warm-up, so their allocations stay out of the count.
    const long long before = BenchAllocations::Made();
    for (auto _ : bench) {
        state->CurrentTime = state->CurrentTime + frame;
        state->UpdateState(0.016);
    }
    // An average over all iterations, divided as doubles to keep fractions: 50 allocations in
    // 1,000 frames show as 0.05, so a rare payout frame still leaves a trace.
    bench.counters["allocs"] = static_cast<double>(BenchAllocations::Made() - before) / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_LegacyWorldFrame)->Unit(benchmark::kMicrosecond);

// The same frame walk with no game time passing, so that nothing pays: the machinery alone.
void BM_LegacyWorldFrameWithoutPayouts(benchmark::State& bench) {
    LateWorld config;
    auto state = config.Played();
    state->UpdateState(0.016);
    const long long before = BenchAllocations::Made();
    // Neither CurrentTime nor the step advances here.
    for (auto _ : bench) state->UpdateState(0.0);
    bench.counters["allocs"] = static_cast<double>(BenchAllocations::Made() - before) / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_LegacyWorldFrameWithoutPayouts)->Unit(benchmark::kMicrosecond);

// The argument is the time away in seconds: an hour, 30 days.
void BM_LegacyWorldLoad(benchmark::State& bench) {
    LateWorld config;
    for (auto _ : bench) {
        bench.PauseTiming();
        // Each iteration needs a new state, since a load changes the one it runs on; building it
        // is kept out of the timing.
        auto state = config.Played();
        // Moves the clock without UpdateState, which leaves the whole absence for StateLoaded to
        // handle.
        state->CurrentTime = state->CurrentTime + ::Platform::TimeSpan::FromSeconds(static_cast<double>(bench.range(0)));
        bench.ResumeTiming();
        state->MainState->StateLoaded();
        benchmark::DoNotOptimize(state->MainState->TradeManager->StoreItem());
        bench.PauseTiming();
        // Frees the state while the timer is stopped; left to the end of the scope, its
        // destruction would be timed.
        state.reset();
        bench.ResumeTiming();
    }
}
// 30 days are 2,592,000 s, 720 times the hour. For a 4 s production time that is 648,000 cycles
// against 900, so work per cycle would show plainly between the two results.
BENCHMARK(BM_LegacyWorldLoad)->Arg(3600)->Arg(30 * 24 * 3600)->Unit(benchmark::kMicrosecond);

}  // namespace

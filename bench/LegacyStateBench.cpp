// Writing and reading an old game state of 1x, 4x and 16x a late-game size over the shared legacy
// world's models: a main world and a running event world, each with its rank missions, science
// researchers, trades and industries with their producers, and a full battle pass. Both should
// grow linearly (16x the state within 20x the time), and reading should pass 50 MB/s. The read is
// timed without the state's destruction, which is reported on its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpMission.h"
#include "Logic/Game/BattlePass/BpRewardContainer.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/Science/Researcher.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Protobuf/ProtoSerializer.h"
#include "support/LegacyStateWorld.h"

namespace {

using namespace Logic::Game;

// One late game per scale step: 25 industries of three producers and their trades per world, 12
// rank missions and 20 more researchers per world, 40 battle-pass missions and 40 reward steps.
void Grow(LegacyTests::LegacyWorld& world, GameState& state, WorldState& area, int scale) {
    if (!area._industryManagers) area._industryManagers.emplace();
    for (int i = 0; i < 25 * scale; ++i) {
        auto industry = Industries::MainIndustryManager::Create(state, &world.Industries[i % 2]);
        area._industryManagers->push_back(industry);
        area.TradeManager->_trades->push_back(std::make_shared<Trades::IndustryTrade>(state, industry));
    }
    if (!area.RankManager->_missions) area.RankManager->_missions.emplace();
    for (int i = 0; i < 12 * scale; ++i) {
        auto mission = std::make_shared<Rank::CollectMission>();
        mission->_rankRef = area.RankManager;
        mission->_collected = std::make_shared<BigNumber>(i);
        mission->_collected->Save();
        mission->_state = Rank::RankMission::State::Active;
        area.RankManager->_missions->push_back(mission);
    }
    for (int i = 0; i < 20 * scale; ++i) area.ScienceManager->_researchers->push_back(Science::Researcher::Create(state, &world.Cards[i % 2]));
}

std::shared_ptr<GameState> LateGame(LegacyTests::LegacyWorld& world, int scale) {
    auto state = world.Setup();
    Grow(world, *state, *state->MainState, scale);
    state->EventScheduler->CurrentEventWorld = WorldState::Create(*state, &world.EventWorld);
    Grow(world, *state, *state->EventScheduler->CurrentEventWorld, scale);
    auto& pass = *state->BattlePass;
    pass._missions.emplace();
    pass._rewards.emplace();
    for (int i = 0; i < 40 * scale; ++i) {
        std::shared_ptr<BattlePass::BpMission> mission;
        if (i % 2 == 0) mission = std::make_shared<BattlePass::BpRankUpMission>();
        else mission = std::make_shared<BattlePass::BpEventCollectCardMission>();
        mission->_managerRef = state->BattlePass;
        mission->_target = i;
        pass._missions->push_back(mission);
        auto reward = std::make_shared<BattlePass::BpRewardContainer>();
        reward->_managerRef = state->BattlePass;
        reward->Tokens = i;
        reward->Free = std::make_shared<BattlePass::BpRewardContainer::BpFreeReward>();
        reward->Premium = std::make_shared<BattlePass::BpRewardContainer::BpPremiumReward>();
        pass._rewards->push_back(reward);
    }
    return state;
}

void BM_WriteLegacyState(benchmark::State& bench) {
    LegacyTests::LegacyWorld world;
    const auto state = LateGame(world, static_cast<int>(bench.range(0)));
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    std::int64_t bytes = 0;
    for (auto _ : bench) {
        const std::vector<std::uint8_t> written = serializer.Serialize(Protobuf::ObjectPtr(state));
        bytes = static_cast<std::int64_t>(written.size());
        benchmark::DoNotOptimize(written.data());
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * bytes);
    bench.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLegacyState)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_ReadLegacyState(benchmark::State& bench) {
    LegacyTests::LegacyWorld world;
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    const std::vector<std::uint8_t> bytes = serializer.Serialize(Protobuf::ObjectPtr(LateGame(world, static_cast<int>(bench.range(0)))));
    // Timed: the read alone. The state's destruction and the next context are made with the clock
    // stopped; the destruction is reported as its own figure ("destroy_us", per state).
    auto context = LegacyTests::WorldContext(world);
    std::chrono::steady_clock::duration destroying{};
    for (auto _ : bench) {
        Protobuf::ProtoValue read = serializer.Model().Deserialize(bytes, Protobuf::ProtoValue(), 3, context.get());
        benchmark::DoNotOptimize(&read);
        bench.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        read = Protobuf::ProtoValue();
        context.reset();
        destroying += std::chrono::steady_clock::now() - start;
        context = LegacyTests::WorldContext(world);
        bench.ResumeTiming();
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * bytes.size()));
    bench.counters["bytes"] = static_cast<double>(bytes.size());
    bench.counters["destroy_us"] = std::chrono::duration<double, std::micro>(destroying).count() / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_ReadLegacyState)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

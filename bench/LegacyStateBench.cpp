// Writing and reading an old game state of 1x, 4x and 16x a late-game size over the shared legacy
// world's models: a main world and a running event world, each with its rank missions, science
// researchers, trades and industries with their producers, and a full battle pass. Both should
// grow linearly (16x the state within 20x the time), and reading should pass 50 MB/s. The read is
// timed without the state's destruction, which is reported on its own.
//
// The same late game as a player blob, exported and imported plain and gzip-compressed: gzip should
// add no more than the compression itself (inflating at least 100 MB/s of output), and an import's
// peak memory should stay within the inflated bytes plus the state it makes ("peak_over" <= 0).
// The replaced global allocation functions keep the live and peak bytes of the program for it, and
// the count of allocations (a read's "allocs", which load on the machine does not disturb).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpMission.h"
#include "Logic/Game/BattlePass/BpRewardContainer.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/Science/Researcher.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Player/PlayerContext.h"
#include "Logic/Utilities/CompressionUtils.h"
#include "Protobuf/ProtoSerializer.h"
#include "support/LegacyStateWorld.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<long long> allocations{0};

void Released(void* p) noexcept {
    if (p) liveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    const std::size_t live = liveBytes.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return p;
}
void operator delete(void* p) noexcept { Released(p); }
void operator delete(void* p, std::size_t) noexcept { Released(p); }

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
    long long made = 0;
    for (auto _ : bench) {
        const long long before = allocations.load(std::memory_order_relaxed);
        Protobuf::ProtoValue read = serializer.Model().Deserialize(bytes, Protobuf::ProtoValue(), 3, context.get());
        benchmark::DoNotOptimize(&read);
        made += allocations.load(std::memory_order_relaxed) - before;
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
    bench.counters["allocs"] = static_cast<double>(made) / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_ReadLegacyState)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// A player context holding the late game (the fixture's world and database outlive it).
std::unique_ptr<Logic::Player::PlayerContext> LateGamePlayer(LegacyTests::LegacyWorld& world,
                                                             const std::shared_ptr<LegacyTests::WorldDatabase>& models, int scale) {
    auto context = std::make_unique<Logic::Player::PlayerContext>(models, nullptr);
    auto& player = *context->Player();
    player.GameState = LateGame(world, scale);
    player.Profile->GameState = player.GameState.get();
    return context;
}

// Args: scale, compressed (0/1). Bytes processed are the plain blob's.
void BM_ExportLegacyBlob(benchmark::State& bench) {
    LegacyTests::LegacyWorld world;
    const auto models = std::make_shared<LegacyTests::WorldDatabase>(world);
    const auto context = LateGamePlayer(world, models, static_cast<int>(bench.range(0)));
    const bool compress = bench.range(1) != 0;
    const std::size_t plain = context->ExportPlayer().Data->size();
    std::size_t blobBytes = 0;
    for (auto _ : bench) {
        const auto blob = context->ExportBlob(context->Player(), compress);
        blobBytes = blob.Data->size();
        benchmark::DoNotOptimize(blob.Data->data());
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * plain));
    bench.counters["blob_bytes"] = static_cast<double>(blobBytes);
}
BENCHMARK(BM_ExportLegacyBlob)->Args({1, 0})->Args({1, 1})->Args({16, 0})->Args({16, 1})->Unit(benchmark::kMicrosecond);

void BM_ImportLegacyBlob(benchmark::State& bench) {
    LegacyTests::LegacyWorld world;
    const auto models = std::make_shared<LegacyTests::WorldDatabase>(world);
    Logic::Player::SavedBlob blob;
    std::size_t plain = 0;
    {
        const auto context = LateGamePlayer(world, models, static_cast<int>(bench.range(0)));
        blob = context->ExportBlob(context->Player(), bench.range(1) != 0);
        plain = context->ExportPlayer().Data->size();
    }
    std::size_t peak = 0;
    std::size_t state = 0;
    for (auto _ : bench) {
        const std::size_t base = liveBytes.load(std::memory_order_relaxed);
        peakBytes.store(base, std::memory_order_relaxed);
        const Logic::Player::PlayerContext imported(models, &blob);
        peak = peakBytes.load(std::memory_order_relaxed) - base;
        state = liveBytes.load(std::memory_order_relaxed) - base;
        benchmark::DoNotOptimize(&imported);
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * plain));
    bench.counters["inflated_bytes"] = static_cast<double>(plain);
    bench.counters["state_bytes"] = static_cast<double>(state);
    bench.counters["peak_bytes"] = static_cast<double>(peak);
    bench.counters["peak_over"] = static_cast<double>(peak) - static_cast<double>(plain + state);
}
BENCHMARK(BM_ImportLegacyBlob)->Args({1, 0})->Args({1, 1})->Args({16, 0})->Args({16, 1})->Unit(benchmark::kMicrosecond);

// Inflating the 16x blob alone: bytes processed are the inflated bytes.
void BM_InflateLegacyBlob(benchmark::State& bench) {
    LegacyTests::LegacyWorld world;
    const auto models = std::make_shared<LegacyTests::WorldDatabase>(world);
    const auto plain = *LateGamePlayer(world, models, 16)->ExportPlayer().Data;
    const auto compressed = Logic::Utilities::CompressionUtils::Compress(plain);
    for (auto _ : bench) {
        const auto inflated = Logic::Utilities::CompressionUtils::Decompress(compressed);
        benchmark::DoNotOptimize(inflated.data());
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * plain.size()));
    bench.counters["compressed_bytes"] = static_cast<double>(compressed.size());
}
BENCHMARK(BM_InflateLegacyBlob)->Unit(benchmark::kMicrosecond);

}  // namespace

// The JSON form of the same states (its includes kept with it).
#include <algorithm>
#include <string>

#include "GeneratedSerializer/TypeRegistry.h"
#include "json/Parse.h"

namespace {

void BM_WriteLegacyStateJson(benchmark::State& bench) {
    LegacyTests::LegacyWorld world;
    const auto state = LateGame(world, static_cast<int>(bench.range(0)));
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    std::int64_t bytes = 0;
    for (auto _ : bench) {
        const std::string written = serializer.SerializeAsJson(Protobuf::ProtoValue(Protobuf::ObjectPtr(state)), nullptr);
        bytes = static_cast<std::int64_t>(written.size());
        benchmark::DoNotOptimize(written.data());
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * bytes);
    bench.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLegacyStateJson)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// Args: scale, and 0 to read the text (parsing included) or 1 to read a tree already parsed.
// "peak_x": the most memory held during one read, above what was held before it, per byte of text.
void BM_ReadLegacyStateJson(benchmark::State& bench) {
    LegacyTests::LegacyWorld world;
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    const std::string text = serializer.SerializeAsJson(Protobuf::ProtoValue(Protobuf::ObjectPtr(LateGame(world, static_cast<int>(bench.range(0))))), nullptr);
    const bool parsed = bench.range(1) != 0;
    const Platform::Json::Document tree = Platform::Json::Parse(text, Protobuf::ProtoSerializer::JsonReadOptions());
    const Protobuf::TypeRow* row = Protobuf::TypeRegistry::Find(3);
    auto context = LegacyTests::WorldContext(world);
    std::size_t peak = 0;
    for (auto _ : bench) {
        const std::size_t base = liveBytes.load(std::memory_order_relaxed);
        peakBytes.store(base, std::memory_order_relaxed);
        Protobuf::ProtoValue read = parsed ? serializer.DeserializerFromJsonTree(tree, Protobuf::ProtoValue(), row, context.get())
                                           : serializer.DeserializerFromJson(std::string_view(text), Protobuf::ProtoValue(), row, context.get());
        benchmark::DoNotOptimize(&read);
        peak = std::max(peak, peakBytes.load(std::memory_order_relaxed) - base);
        bench.PauseTiming();
        read = Protobuf::ProtoValue();
        context = LegacyTests::WorldContext(world);
        bench.ResumeTiming();
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * text.size()));
    bench.counters["bytes"] = static_cast<double>(text.size());
    bench.counters["peak_x"] = static_cast<double>(peak) / static_cast<double>(text.size());
}
BENCHMARK(BM_ReadLegacyStateJson)->Args({1, 0})->Args({4, 0})->Args({16, 0})->Args({1, 1})->Args({4, 1})->Args({16, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

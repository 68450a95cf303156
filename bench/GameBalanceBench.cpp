// Loading a world's balance at world start: parsing, reading every table and the load-time checks.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Balance/GameBalance.h"

namespace {

// A balance of about the main world's size: 120 generators, 200 resources, 6 industries, 600
// missions over 60 ranks, 100 store items.
std::string MakeBalance() {
    std::string text = R"({"MiscBalance": {"RanksToTriggerOffers": "5.10.15", "WorldId": "main"}, "Generators": [)";
    for (int i = 0; i < 120; ++i) {
        if (i > 0) text += ",";
        const std::string id = "gen" + std::to_string(i);
        text += R"({"Id": ")" + id + R"(", "GeneratorType": "Automatic", "IndustryId": "industry)" + std::to_string(i % 6) +
                R"(", "Cost": [{"Resource": "gold", "Qty": "1.5E+)" + std::to_string(i) + R"("}, {"Resource": "gen)" +
                std::to_string(i > 0 ? i - 1 : 0) + R"(", "Qty": "2"}], "Generate": {"Resource": "gold", "Qty": "12.5"},)" +
                R"("BaseCompletionTime": "1m30s", "Visible": [{"ConditionType": 3, "Threshold": "100", "ConditionId": "gold"}],)" +
                R"("Crit": {"ChancePercent": "5", "Multiplier": "3"}})";
    }
    // Every id the records name is defined, so that the load-time checks pass: the currencies and
    // the generators' counts among the resources, the six industries and the chest.
    text += R"(], "Resources": [{"Id": "gold"}, {"Id": "hardcurrency", "SharedData": true})";
    for (int i = 0; i < 198; ++i) {
        const std::string id = i < 120 ? "gen" + std::to_string(i) : "res" + std::to_string(i);
        text += R"(, {"Id": ")" + id + R"(", "StartingQty": "0", "Resettable": true})";
    }
    text += R"(], "Industries": [)";
    for (int i = 0; i < 6; ++i) {
        if (i > 0) text += ",";
        text += R"({"Id": "industry)" + std::to_string(i) + R"(", "ProducingItem": "gold"})";
    }
    text += R"(], "GachaLootTable": [{"Id": "normal_chest"})";
    text += R"(], "Missions": [)";
    for (int i = 0; i < 600; ++i) {
        if (i > 0) text += ",";
        text += R"({"Id": "m)" + std::to_string(i % 10) + R"(", "Rank": )" + std::to_string(i / 10 + 1) +
                R"(, "Condition": {"ConditionType": "ResourceQuantity", "Threshold": "1E+6", "ConditionId": "gold"},)" +
                R"("Reward": {"Reward": 1, "RewardId": "hardcurrency", "Value": "10"}})";
    }
    text += R"(], "Store": [)";
    for (int i = 0; i < 100; ++i) {
        if (i > 0) text += ",";
        text += R"({"InternalId": "item)" + std::to_string(i) +
                R"(", "ItemClass": 5, "Price": {"GameCurrency": {"Resource": "hardcurrency", "Qty": "50"}},)" +
                R"("Rewards": [{"Reward": "Gacha", "RewardId": "normal_chest"}]})";
    }
    text += "]}";
    return text;
}

void BM_GameBalanceFromJson(benchmark::State& state) {
    const std::string text = MakeBalance();
    for (auto _ : state) {
        Balance::GameBalance balance = Balance::GameBalance::FromJson(text);
        benchmark::DoNotOptimize(balance);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_GameBalanceFromJson)->Unit(benchmark::kMicrosecond);

// The shipped main world's balance (about 185 kB), as the game loads it at world start.
void BM_ShippedMainBalanceFromJson(benchmark::State& state) {
    std::ifstream file(BRINDLEMOOR_BENCH_RESOURCES "/Balance/main.json", std::ios::binary);
    std::ostringstream read;
    read << file.rdbuf();
    const std::string text = read.str();
    if (text.empty()) {
        state.SkipWithError("resources/Balance/main.json not found");
        return;
    }
    for (auto _ : state) {
        Balance::GameBalance balance = Balance::GameBalance::FromJson(text);
        benchmark::DoNotOptimize(balance);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ShippedMainBalanceFromJson)->Unit(benchmark::kMicrosecond);

}  // namespace

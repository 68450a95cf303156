// One save pass of the late-game state, as the save scheduler runs it every 30 s and on focus loss:
// the state's JSON, the small state's JSON and the scrambling of the file's bytes (goal: under
// 5 ms). The same pass with the atomic write of the local save file (temporary file, fsync, backup
// link, rename, folder fsync) is reported beside it; its time depends on the disk.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/platform/services/TempFolder.h"
#include "LateGameState.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "services/FakeDeviceInfo.h"

namespace {

using Bench::LateGameState;
using PlayerState::State;
using Platform::Services::Testing::TempFolder;
using StateLogic::StateReaderWriterUtils;

Platform::Services::FakeDeviceInfo Device(const std::filesystem::path& folder) {
    Platform::Services::FakeDeviceInfo device;
    device.DataPath = folder;
    return device;
}

void BM_SavePass(benchmark::State& bench) {
    const State state = LateGameState(static_cast<int>(bench.range(0)));
    TempFolder folder;
    const StateReaderWriterUtils file(Device(folder.Path()));
    for (auto _ : bench) {
        std::string text = state.ToJson();
        std::string small = state.GetSmall().ToJson();
        file.Encode(text);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(small);
    }
    bench.counters["bytes"] = static_cast<double>(state.ToJson().size());
}
BENCHMARK(BM_SavePass)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_SavePassWithWrite(benchmark::State& bench) {
    const State state = LateGameState(static_cast<int>(bench.range(0)));
    TempFolder folder;
    const StateReaderWriterUtils file(Device(folder.Path()));
    for (auto _ : bench) {
        std::string small = state.GetSmall().ToJson();
        file.WriteState(state.ToJson());
        benchmark::DoNotOptimize(small);
    }
}
BENCHMARK(BM_SavePassWithWrite)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

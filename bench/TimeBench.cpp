// What a local time costs: SystemClock::Now() and ToLocalTime through the machine's zone and
// through a ManualClock with a daylight-saving rule.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "time/DateTime.h"
#include "time/ManualClock.h"
#include "time/SystemClock.h"

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::ManualClock;
using Platform::SystemClock;
using Platform::TimeSpan;

// The machine's zone as a rule with daylight saving, whatever the machine is set to.
void UseCentralEuropeanZone() {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
}

void SystemClockNow(benchmark::State& state) {
    UseCentralEuropeanZone();
    const SystemClock clock;
    for (auto _ : state) benchmark::DoNotOptimize(clock.Now());
}
BENCHMARK(SystemClockNow);

void SystemZoneToLocalTime(benchmark::State& state) {
    UseCentralEuropeanZone();
    const SystemClock clock;
    DateTime utc(2026, 6, 15, 12, 0, 0, DateTimeKind::Utc);
    for (auto _ : state) {
        benchmark::DoNotOptimize(utc.ToLocalTime(clock));
        utc = utc.AddTicks(TimeSpan::TicksPerMillisecond * 16);
    }
}
BENCHMARK(SystemZoneToLocalTime);

void ManualRuleToLocalTime(benchmark::State& state) {
    const DateTime change(2026, 10, 25, 1, 0, 0, DateTimeKind::Utc);
    const ManualClock clock(DateTime(2026, 6, 15, DateTimeKind::Utc), [change](DateTime utc) {
        return utc < change ? TimeSpan(2, 0, 0) : TimeSpan(1, 0, 0);
    });
    DateTime utc(2026, 6, 15, 12, 0, 0, DateTimeKind::Utc);
    for (auto _ : state) {
        benchmark::DoNotOptimize(utc.ToLocalTime(clock));
        utc = utc.AddTicks(TimeSpan::TicksPerMillisecond * 16);
    }
}
BENCHMARK(ManualRuleToLocalTime);

}  // namespace

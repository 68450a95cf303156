// Big-number operations beside the same operations on plain doubles, over a spread of magnitudes.
// Goals: Add and Multiply under 10 ns, comparisons under 3 ns, no heap allocation in arithmetic, one
// for a ToString text (none within the string's own short capacity) and none for ToString into a
// caller's buffer (the "allocs" counter is heap allocations per iteration).

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "BigNumbers/BigDouble.h"
#include "text/NumberText.h"

#include "AllocationCounter.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;

// Has to stay a power of two, because indexes are wrapped with a bit mask instead of a division
// that would add to the measured time.
constexpr std::size_t Count = 1024;
// All ones below 1024, so `i & Mask` equals `i % Count`: index 1030 wraps to 6.
constexpr std::size_t Mask = Count - 1;

// Operands and texts prepared once, so that the timed loops only read them. Entry i of each array
// belongs to the same drawn number.
struct Data {
    std::array<BigDouble, Count> big;
    std::array<double, Count> plain;
    std::array<std::int64_t, Count> powers;
    std::array<std::string, Count> bigTexts;
    std::array<std::string, Count> plainTexts;

    Data() {
        // The fixed seed gives every run of a build the same operands, which keeps timings
        // comparable between runs.
        std::mt19937_64 random(12345);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (std::size_t i = 0; i < Count; ++i) {
            // The size lies from 1 up to 10, so no operand is zero and the divisions never divide
            // by zero. About one in five is negative.
            const double mantissa = (1.0 + 9.0 * unit(random)) * (unit(random) < 0.2 ? -1.0 : 1.0);
            // Half close together (sums combine), a quarter across the double range, a quarter far beyond it.
            const double pick = unit(random);
            // The cast truncates toward zero, giving 0..29 for the first half, about -300..299 for
            // the next quarter and up to a million either way for the rest.
            const auto exponent = static_cast<std::int64_t>(pick < 0.5    ? 30 * unit(random)
                                                            : pick < 0.75 ? 600 * unit(random) - 300
                                                                          : 2e6 * unit(random) - 1e6);
            big[i] = BigDouble(mantissa, exponent);
            // A double can't hold the far exponents, so the remainder folds them into -299..299
            // with their sign kept: -1234 becomes -34. Exponents already smaller than 300 in size
            // stay as they are, so there both arrays hold about the same number.
            plain[i] = mantissa * std::pow(10.0, static_cast<double>(exponent % 300));
            powers[i] = static_cast<std::int64_t>(100 * unit(random));
            bigTexts[i] = big[i].ToString();
            plainTexts[i] = Platform::Text::FormatGeneral(plain[i]);
        }
    }
};

// Built on the first call. Callers fetch it before entering Run, which keeps the building of the
// texts out of both the time and the allocation count.
const Data& TheData() {
    static const Data data;
    return data;
}

// Runs body(i) per iteration and reports the heap allocations made per iteration.
template <typename Body>
void Run(benchmark::State& state, Body body) {
    // Read just before the loop so that only the difference counts; the total since program start
    // includes the setup.
    const long long before = BenchAllocations::Made();
    std::size_t i = 0;
    for (auto _ : state) {
        body(i & Mask);
        ++i;
    }
    // kAvgIterations divides by the iteration count: 5000 allocations in 5000 iterations show as
    // 1.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(BenchAllocations::Made() - before),
                                                  benchmark::Counter::kAvgIterations);
}

// Pairs value i with value 7i + 3, wrapped: 200 goes with 1403 & 1023 = 379. As 6i + 3 is odd, it
// is never a multiple of 1024, so no value meets itself.
template <typename Op>
void Binary(benchmark::State& state, Op op) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(op(d.big[i], d.big[(i * 7 + 3) & Mask])); });
}

// Uses the same pairing as Binary, so both sides combine entries drawn at the same indexes.
template <typename Op>
void BinaryPlain(benchmark::State& state, Op op) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(op(d.plain[i], d.plain[(i * 7 + 3) & Mask])); });
}

// Both exponents lie in 0..29 for only about one pair in four; many other sums have operands too
// far apart to combine.
void BM_BigDouble_Add(benchmark::State& s) { Binary(s, [](BigDouble a, BigDouble b) { return a + b; }); }
void BM_Double_Add(benchmark::State& s) { BinaryPlain(s, [](double a, double b) { return a + b; }); }
void BM_BigDouble_Subtract(benchmark::State& s) { Binary(s, [](BigDouble a, BigDouble b) { return a - b; }); }
void BM_Double_Subtract(benchmark::State& s) { BinaryPlain(s, [](double a, double b) { return a - b; }); }
void BM_BigDouble_Multiply(benchmark::State& s) { Binary(s, [](BigDouble a, BigDouble b) { return a * b; }); }
// Some products leave the double range, such as 1e200 times 1e200, and give infinity; they are
// timed like the others.
void BM_Double_Multiply(benchmark::State& s) { BinaryPlain(s, [](double a, double b) { return a * b; }); }
void BM_BigDouble_Divide(benchmark::State& s) { Binary(s, [](BigDouble a, BigDouble b) { return a / b; }); }
void BM_Double_Divide(benchmark::State& s) { BinaryPlain(s, [](double a, double b) { return a / b; }); }
void BM_BigDouble_Less(benchmark::State& s) { Binary(s, [](BigDouble a, BigDouble b) { return a < b; }); }
void BM_Double_Less(benchmark::State& s) { BinaryPlain(s, [](double a, double b) { return a < b; }); }
// Since no value is paired with itself, this practically always times the unequal outcome.
void BM_BigDouble_Equal(benchmark::State& s) { Binary(s, [](BigDouble a, BigDouble b) { return a == b; }); }
void BM_Double_Equal(benchmark::State& s) { BinaryPlain(s, [](double a, double b) { return a == b; }); }

// The powers are whole numbers from 0 to 99, so the zero power is among the cases.
void BM_BigDouble_PowInt64(benchmark::State& state) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(BigDouble::Pow(d.big[i], d.powers[i])); });
}
void BM_Double_PowInt64(benchmark::State& state) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(std::pow(d.plain[i], static_cast<double>(d.powers[i]))); });
}

// The spread covers fractions below one as well as numbers far too large to have a fractional
// part.
void BM_BigDouble_Floor(benchmark::State& state) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(BigDouble::Floor(d.big[i])); });
}
void BM_Double_Floor(benchmark::State& state) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(std::floor(d.plain[i])); });
}

// The returned string is a temporary, so each iteration also pays for destroying it.
void BM_BigDouble_ToString(benchmark::State& state) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(d.big[i].ToString()); });
}
// One buffer serves every iteration and is overwritten each time, so no string is built for the
// result.
void BM_BigDouble_ToStringIntoBuffer(benchmark::State& state) {
    const Data& d = TheData();
    BigDouble::TextBuffer buffer;
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(d.big[i].ToString(buffer)); });
}
void BM_Double_ToString(benchmark::State& state) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(Platform::Text::FormatGeneral(d.plain[i])); });
}

// Reads the texts ToString wrote during setup, so the formatting is not timed here.
void BM_BigDouble_Parse(benchmark::State& state) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(BigDouble::Parse(d.bigTexts[i])); });
}
void BM_Double_Parse(benchmark::State& state) {
    const Data& d = TheData();
    Run(state, [&](std::size_t i) { benchmark::DoNotOptimize(Platform::Text::ParseDouble(d.plainTexts[i])); });
}

// Each operation is registered next to its plain twin, so the two appear on neighbouring lines of
// the report.
BENCHMARK(BM_BigDouble_Add);
BENCHMARK(BM_Double_Add);
BENCHMARK(BM_BigDouble_Subtract);
BENCHMARK(BM_Double_Subtract);
BENCHMARK(BM_BigDouble_Multiply);
BENCHMARK(BM_Double_Multiply);
BENCHMARK(BM_BigDouble_Divide);
BENCHMARK(BM_Double_Divide);
BENCHMARK(BM_BigDouble_Less);
BENCHMARK(BM_Double_Less);
BENCHMARK(BM_BigDouble_Equal);
BENCHMARK(BM_Double_Equal);
BENCHMARK(BM_BigDouble_PowInt64);
BENCHMARK(BM_Double_PowInt64);
BENCHMARK(BM_BigDouble_Floor);
BENCHMARK(BM_Double_Floor);
BENCHMARK(BM_BigDouble_ToString);
BENCHMARK(BM_BigDouble_ToStringIntoBuffer);
BENCHMARK(BM_Double_ToString);
BENCHMARK(BM_BigDouble_Parse);
BENCHMARK(BM_Double_Parse);

}  // namespace

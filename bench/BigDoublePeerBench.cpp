// BigDouble beside the peer library break_infinity.js: the C++ side of bench/peer/bench.js, on the same
// values, pairs and loop shape, so that scripts/bench-peer can set the two side by side.
//
// The values: a 64-bit LCG (seed 12345), rnd() = its top 53 bits / 2^53; value i of 1024 is
// mantissa 1 + 9 rnd(), exponent floor(span rnd()) - offset. Binary operations pair value i & 1023 with
// value (7i + 3) & 1023. Two spreads: "wide" (exponents -50..349, most sums drop the smaller operand)
// and "close" (exponents 0..9, every sum combines).
//
// Each benchmark is named "BigDoublePeer/<operation>/<spread>"; one iteration is one operation, its
// result kept by DoNotOptimize. Text is written and read by the calls the JSON mapping of saves makes.
// Two more have no peer twin and split toString in two: "toStringBuffer" writes the same texts into a
// caller's buffer (the formatting alone), "textCopy" copies each finished text into a new string and
// frees it (the result's allocation, what toString adds to the buffer form).

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "BigNumbers/BigDouble.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;

constexpr std::size_t Count = 1024;
constexpr std::size_t Mask = Count - 1;

struct Spread {
    const char* name;
    double span;
    double offset;
};

constexpr std::array<Spread, 2> Spreads{{{"wide", 400.0, 50.0}, {"close", 10.0, 0.0}}};

class Lcg final {
public:
    double Next() noexcept {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(_state >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t _state = 12345;
};

struct Values {
    std::array<BigDouble, Count> numbers;
    std::array<std::string, Count> texts;

    explicit Values(const Spread& spread) {
        Lcg random;
        for (std::size_t i = 0; i < Count; ++i) {
            const double mantissa = 1.0 + random.Next() * 9.0;
            const double exponent = std::floor(random.Next() * spread.span) - spread.offset;
            numbers[i] = BigDouble::Normalize(mantissa, static_cast<std::int64_t>(exponent));
            texts[i] = numbers[i].ToString();
        }
    }
};

// The values of one of Spreads, built at first use.
const Values& ValuesOf(const Spread& spread) {
    static const Values wide(Spreads[0]);
    static const Values close(Spreads[1]);
    return &spread == &Spreads[0] ? wide : close;
}

template <typename Op>
void Binary(benchmark::State& state, const Spread& spread, Op op) {
    const Values& v = ValuesOf(spread);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(v.numbers[i & Mask], v.numbers[(i * 7 + 3) & Mask]));
        ++i;
    }
}

template <typename Op>
void Unary(benchmark::State& state, const Spread& spread, Op op) {
    const Values& v = ValuesOf(spread);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(v.numbers[i & Mask]));
        ++i;
    }
}

void Add(benchmark::State& s, const Spread& spread) { Binary(s, spread, [](BigDouble a, BigDouble b) { return a + b; }); }
void Mul(benchmark::State& s, const Spread& spread) { Binary(s, spread, [](BigDouble a, BigDouble b) { return a * b; }); }
void Div(benchmark::State& s, const Spread& spread) { Binary(s, spread, [](BigDouble a, BigDouble b) { return a / b; }); }
void Lt(benchmark::State& s, const Spread& spread) { Binary(s, spread, [](BigDouble a, BigDouble b) { return a < b; }); }
void Eq(benchmark::State& s, const Spread& spread) { Binary(s, spread, [](BigDouble a, BigDouble b) { return a == b; }); }
void Pow3(benchmark::State& s, const Spread& spread) { Unary(s, spread, [](BigDouble a) { return BigDouble::Pow(a, 3); }); }
void Floor(benchmark::State& s, const Spread& spread) { Unary(s, spread, [](BigDouble a) { return BigDouble::Floor(a); }); }
void ToString(benchmark::State& s, const Spread& spread) { Unary(s, spread, [](BigDouble a) { return a.ToString(); }); }

void ToStringBuffer(benchmark::State& state, const Spread& spread) {
    const Values& v = ValuesOf(spread);
    BigDouble::TextBuffer buffer;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.numbers[i & Mask].ToString(buffer));
        benchmark::ClobberMemory();
        ++i;
    }
}

void TextCopy(benchmark::State& state, const Spread& spread) {
    const Values& v = ValuesOf(spread);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = v.texts[i & Mask];
        benchmark::DoNotOptimize(std::string(text.data(), text.size()));
        ++i;
    }
}

void Parse(benchmark::State& state, const Spread& spread) {
    const Values& v = ValuesOf(spread);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigDouble::Parse(v.texts[i & Mask]));
        ++i;
    }
}

struct Operation {
    const char* name;
    void (*run)(benchmark::State&, const Spread&);
};

constexpr std::array<Operation, 11> Operations{{{"add", Add},
                                               {"mul", Mul},
                                               {"div", Div},
                                               {"lt", Lt},
                                               {"eq", Eq},
                                               {"pow3", Pow3},
                                               {"floor", Floor},
                                               {"toString", ToString},
                                               {"parse", Parse},
                                               {"toStringBuffer", ToStringBuffer},
                                               {"textCopy", TextCopy}}};

bool RegisterAll() {
    for (const Operation& operation : Operations) {
        for (const Spread& spread : Spreads) {
            const std::string name = std::string("BigDoublePeer/") + operation.name + "/" + spread.name;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [run = operation.run, &spread](benchmark::State& state) { run(state, spread); });
        }
    }
    return true;
}

[[maybe_unused]] const bool registered = RegisterAll();

}  // namespace

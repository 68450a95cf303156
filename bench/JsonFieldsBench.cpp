// Reading and writing records through field lists, at the size of a world's balance and save.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

namespace {

enum class BenchKind { Automatic = 0, Manual = 1 };

struct BenchCost {
    std::string Resource;
    std::string Qty;
};

// Between them the fields cover the value kinds a record can hold here: strings, an enum, two
// optionals, a list of records, a nested record, a double and a bool.
struct BenchGenerator {
    std::string Id;
    std::string Name;
    BenchKind GeneratorType = BenchKind::Automatic;
    std::optional<std::string> IndustryId;
    std::vector<BenchCost> Cost;
    BenchCost Generate;
    double BaseCompletionTime = 0;
    bool IncludeInAll = false;
    std::optional<int> ObjectiveLevel;
};

struct BenchBalance {
    std::vector<BenchGenerator> Generators;
    std::map<std::string, std::string> Resources;
};

}  // namespace

// An explicit specialisation can't be declared inside the unnamed namespace, so that namespace is
// closed before these lists and opened again after them. They must also stand ahead of the first
// Read or Write of the types, which would otherwise instantiate the primary template.
template <>
struct Platform::Json::EnumNames<BenchKind> {
    static constexpr EnumName<BenchKind> List[] = {{BenchKind::Automatic, "Automatic"}, {BenchKind::Manual, "Manual"}};
};

template <>
struct Platform::Json::Fields<BenchCost> {
    static constexpr auto List = std::make_tuple(Field("Resource", &BenchCost::Resource), Field("Qty", &BenchCost::Qty));
};

template <>
struct Platform::Json::Fields<BenchGenerator> {
    // GeneratorType is the one field with AsName, which pairs it with the EnumNames list above. A
    // new enumerator needs its entry there too.
    static constexpr auto List = std::make_tuple(
        Field("Id", &BenchGenerator::Id),
        Field("Name", &BenchGenerator::Name),
        Field("GeneratorType", &BenchGenerator::GeneratorType, AsName),
        Field("IndustryId", &BenchGenerator::IndustryId),
        Field("Cost", &BenchGenerator::Cost),
        Field("Generate", &BenchGenerator::Generate),
        Field("BaseCompletionTime", &BenchGenerator::BaseCompletionTime),
        Field("IncludeInAll", &BenchGenerator::IncludeInAll),
        Field("ObjectiveLevel", &BenchGenerator::ObjectiveLevel));
};

template <>
struct Platform::Json::Fields<BenchBalance> {
    static constexpr auto List =
        std::make_tuple(Field("Generators", &BenchBalance::Generators), Field("Resources", &BenchBalance::Resources));
};

namespace {

// Builds the same data for the same count, so runs compare. With 1000 generators, 334 have an
// IndustryId (i = 0, 3, 6 and so on) and 666 leave it empty; ObjectiveLevel stays empty in all of
// them, which gives the writer plenty of nulls.
BenchBalance MakeBalance(int count) {
    BenchBalance balance;
    for (int i = 0; i < count; ++i) {
        BenchGenerator generator;
        generator.Id = "generator" + std::to_string(i);
        generator.Name = "Generator " + std::to_string(i);
        generator.GeneratorType = i % 2 == 0 ? BenchKind::Automatic : BenchKind::Manual;
        // Neighbours share an industry: i = 0, 3, 6 and 9 all name industry0, and i = 12 names
        // industry1.
        if (i % 3 == 0) generator.IndustryId = "industry" + std::to_string(i / 10);
        // The exponent wraps at 300, so i = 299 gives 1.5E+299 and i = 300 starts again at 1.5E+0.
        // Quantities stay strings; no number is parsed here.
        generator.Cost = {{"gold", "1.5E+" + std::to_string(i % 300)}, {"generator" + std::to_string(i), "10"}};
        generator.Generate = {"gold", "2"};
        generator.BaseCompletionTime = 1.5 * i;
        balance.Generators.push_back(generator);
        balance.Resources["resource" + std::to_string(i)] = std::to_string(i);
    }
    return balance;
}

// The document written with lower-case member names, so that every field takes the loose match.
Platform::Json::Document LowerCaseNames(const Platform::Json::Document& json) {
    if (json.is_array()) {
        Platform::Json::Document out = Platform::Json::Document::array();
        for (const auto& element : json) out.push_back(LowerCaseNames(element));
        return out;
    }
    // Strings, numbers, bools and nulls come back as they are, so an enum value such as
    // "Automatic" keeps its capitals and only member names change.
    if (!json.is_object()) return json;
    Platform::Json::Document out = Platform::Json::Document::object();
    for (const auto& [key, value] : json.items()) {
        std::string lower = key;
        // Shifts ASCII capitals alone, without the locale: 'Q' is 81 - 65 + 97 = 113, 'q'. The
        // resource keys are lower-case already and stay the same.
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        out[lower] = LowerCaseNames(value);
    }
    return out;
}

// The document is made once, before the timed loop. Items are counted in generators, so the
// resource entries, one for each generator, are part of the cost of an item.
void BM_ReadRecords(benchmark::State& state) {
    auto document = Platform::Json::Write(MakeBalance(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto balance = Platform::Json::Read<BenchBalance>(document);
        benchmark::DoNotOptimize(balance);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadRecords)->Arg(1000);

// Same data and same loop as BM_ReadRecords, so the difference between the two results is the
// price of the loose name match.
void BM_ReadRecordsCaseInsensitive(benchmark::State& state) {
    auto document = LowerCaseNames(Platform::Json::Write(MakeBalance(static_cast<int>(state.range(0)))));
    for (auto _ : state) {
        auto balance = Platform::Json::Read<BenchBalance>(document);
        benchmark::DoNotOptimize(balance);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadRecordsCaseInsensitive)->Arg(1000);

// The reverse of BM_ReadRecords: the records are made beforehand and each round builds a fresh
// document, with OmitNulls meeting the many empty optionals that MakeBalance leaves.
void BM_WriteRecords(benchmark::State& state) {
    auto balance = MakeBalance(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto document = Platform::Json::Write(balance, {.OmitNulls = true});
        benchmark::DoNotOptimize(document);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteRecords)->Arg(1000);

// For scale: the text parse and dump that come with every read and write.
void BM_ParseText(benchmark::State& state) {
    auto text = Platform::Json::Write(MakeBalance(static_cast<int>(state.range(0)))).dump();
    for (auto _ : state) {
        auto document = Platform::Json::Parse(text);
        benchmark::DoNotOptimize(document);
    }
    // Counted in bytes of text, so the result reads as parsing throughput and not as records per
    // second.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseText)->Arg(1000);

// Sets no item or byte count, so it reports time per dump of the whole document.
void BM_DumpText(benchmark::State& state) {
    auto document = Platform::Json::Write(MakeBalance(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto text = document.dump();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_DumpText)->Arg(1000);

}  // namespace

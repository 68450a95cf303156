/*
 * Tests add generator rows, saved records and starting amounts to one world object, and Build
 * turns them into working modules. The storages, clock, random queue and condition switches stay
 * shared between the world and those modules, so a test acts through the world and reads results
 * back from it. Rows and industries are copied by Build instead, so they must be complete before
 * it runs. The resource module and the statistics are null until Build, and Held and Patch depend
 * on them.
 */
#pragma once

// A small production world for the generator tests: a real resource module over one storage, the
// real production statistics, a condition module whose conditions a test switches by the watched
// id, a world clock the test sets, a queue of random draws and a bus whose messages are recorded.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ProductionData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Generators/GeneratorAmountChange.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "PlayerState/Generators/GeneratorStorage.h"
#include "Utils/MessageBus/MessageBus.h"
#include "Utils/Random/IRandomProvider.h"
#include "errors/Error.h"
#include "rx/ReactiveProperty.h"

namespace GeneratorsTests {

using Balance::ConditionData;
using Balance::GeneratorData;
using Balance::ItemQuantity;
using GameLogic::Modules::Generators::Generator;
using GameLogic::Modules::Generators::GeneratorAmountChange;
using GameLogic::Modules::Generators::GeneratorsModule;
using GameLogic::Modules::Generators::Stats::ProductionStats;
using PlayerState::Generators::GeneratorStateData;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;
namespace Conditions = NewLogic::GameLogic::Modules::Conditions;

// WorldTime follows Set, while the calendar calls give fixed answers, so no result depends on the
// machine's clock. Time stands still between calls to Set.
class ManualWorldTime final : public GameLogic::Common::ITimeProvider {
public:
    // Takes an absolute time, not a step: Set(2) followed by Set(3) moves the world on by one
    // second.
    void Set(double seconds) { _now = TimeStamp(seconds); }
    Platform::DateTime Now() const override { return Platform::DateTime(); }
    TimeStamp WorldTime() const override { return _now; }
    Platform::DayOfWeek DayOfWeek() const override { return Platform::DayOfWeek::Monday; }
    bool IsWeekend() const override { return false; }
    bool IsWeekday() const override { return false; }
    Platform::DateTime GetLastStartDay(Platform::DayOfWeek) const override { return Platform::DateTime(); }

private:
    TimeStamp _now;
};

// Draws come from the queue; with the queue empty, from the fallback when one is set, else the draw
// is an InvalidOperationError (the code rolled more often than the test expects).
class QueuedRandom final : public Utils::Random::IRandomProvider {
public:
    // Appends to what is left, so values from several calls are drawn in the order they were
    // pushed.
    void Push(std::initializer_list<float> values) { _values.insert(_values.end(), values); }
    void SetFallback(std::optional<float> value) { _fallback = value; }
    std::size_t Draws() const { return _draws; }
    std::size_t Remaining() const { return _values.size(); }

    float Next() override {
        // Counted before the queue is looked at, so Draws includes draws served by the fallback
        // and the one that ends in the error.
        ++_draws;
        if (_values.empty()) {
            // The fallback is not used up: after Push({0.5f}) and SetFallback(0.9f) the draws give
            // 0.5, 0.9, 0.9 and so on.
            if (_fallback) return *_fallback;
            throw Platform::InvalidOperationError("No random value left");
        }
        const float value = _values.front();
        _values.pop_front();
        return value;
    }
    // Both ranges throw, so code that starts to use them fails its test instead of running on a
    // made-up value.
    float Range(float, float) override { throw Platform::InvalidOperationError("Range is not used here"); }
    int Range(int, int) override { throw Platform::InvalidOperationError("Range is not used here"); }

private:
    std::deque<float> _values;
    std::optional<float> _fallback;
    std::size_t _draws = 0;
};

// Set changes the property in place, so whoever subscribed through IsSatisfied hears of it.
// Dispose just raises a flag and leaves the property working, which lets a test count the
// conditions that were not released.
class SwitchedCondition final : public Conditions::ICondition {
public:
    explicit SwitchedCondition(bool satisfied) : _satisfied(satisfied) {}
    BigDouble Target() const override { return BigDouble::Zero; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsSatisfied() const override { return _satisfied; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Counter() const override { return _counter; }
    Balance::ConditionType Type() const override { return Balance::ConditionType::None; }
    void Dispose() override { _disposed = true; }

    void Set(bool satisfied) { _satisfied.Set(satisfied); }
    bool IsDisposed() const { return _disposed; }

private:
    Platform::Rx::ReactiveProperty<bool> _satisfied;
    Platform::Rx::ReactiveProperty<BigDouble> _counter;
    bool _disposed = false;
};

// A condition over a record holds when its ConditionId is switched on; a list holds when every
// record does (an empty list at once); no record always holds.
class SwitchedConditionModule final : public Conditions::IConditionModule {
public:
    // The switch is stored for conditions made later and then passed on to those already made, so
    // a test may call it before or after Build.
    void Switch(const std::string& id, bool on) {
        _switches[id] = on;
        for (const auto& made : _made) {
            // Conditions made from exactly one id follow later switches. One made from several ids
            // keeps the result of its creation: with "a" on and "b" off it starts unsatisfied and
            // stays so after Switch("b", true).
            if (made.ids.size() == 1 && made.ids[0] == id) made.condition->Set(on);
        }
    }
    std::size_t Made() const { return _made.size(); }
    // Disposed conditions stay in the list, so Made never falls while Live drops with each
    // condition disposed.
    std::size_t Live() const {
        std::size_t live = 0;
        for (const auto& made : _made) live += made.condition->IsDisposed() ? 0 : 1;
        return live;
    }

    std::shared_ptr<Conditions::ICondition> CreateCondition(const std::optional<ConditionData>& data) override {
        return CreateCondition(data, BigDouble::Zero);
    }
    std::shared_ptr<Conditions::ICondition> CreateCondition(const std::optional<ConditionData>& data,
                                                           BigDouble) override {
        // The empty id list keeps this condition out of the reach of Switch, so it stays
        // satisfied.
        if (!data) return Make({}, true);
        // Looking up an id that was never switched adds it as false, so such a condition starts
        // unsatisfied. The amount passed as the second argument plays no part.
        return Make({data->ConditionId}, _switches[data->ConditionId]);
    }
    std::shared_ptr<Conditions::ICondition> CreateCondition(
        std::span<const std::optional<ConditionData>> data) override {
        std::vector<std::string> ids;
        bool all = true;
        for (const auto& record : data) {
            // An absent record neither blocks the list nor adds an id. A list of one record and
            // one absent entry therefore still follows Switch.
            if (!record) continue;
            ids.push_back(record->ConditionId);
            all = all && _switches[record->ConditionId];
        }
        return Make(ids, all);
    }

private:
    struct MadeCondition {
        std::vector<std::string> ids;
        // Ownership is shared with the caller, so Switch and Live can still reach the condition
        // after the caller lets go of it.
        std::shared_ptr<SwitchedCondition> condition;
    };
    std::shared_ptr<Conditions::ICondition> Make(std::vector<std::string> ids, bool satisfied) {
        auto condition = std::make_shared<SwitchedCondition>(satisfied);
        _made.push_back({std::move(ids), condition});
        return condition;
    }

    std::map<std::string, bool> _switches;
    std::vector<MadeCondition> _made;
};

// The switched module looks at ConditionId alone; the type set here has no effect on whether the
// condition holds.
inline ConditionData WatchCondition(const std::string& id) {
    ConditionData data;
    data.ConditionType = Balance::ConditionType::ResourceQuantity;
    data.ConditionId = id;
    return data;
}

// A generator row: `id` makes `qty` of `produces` every `seconds`; no crit unless given; no cost,
// no unlock condition, nothing for visibility unless given.
inline GeneratorData Row(const char* id, const char* produces, double qty, double seconds,
                         Balance::GeneratorType type = Balance::GeneratorType::Automatic, double critChance = 0,
                         double critPower = 1) {
    GeneratorData row;
    row.Id = ItemId(id);
    row.Name = id;
    row.GeneratorType = type;
    row.Generate = ItemQuantity(ItemId(produces), BigDouble(qty));
    row.BaseCompletionTime = TimeStamp(seconds);
    // Crit is filled in even when no crit is wanted, because creating statistics from a row
    // without it throws.
    row.Crit = Balance::CritData{BigDouble(critChance), BigDouble(critPower)};
    return row;
}

// Comparing text makes a failed expectation readable; 2e9, for example, gives "2000000000".
inline std::string Text(const BigDouble& value) { return value.ToString("G"); }

struct GeneratorWorld {
    // The working copy that tests edit. Build hands copies to the modules, so a later edit here
    // does not reach them.
    std::vector<GeneratorData> rows;
    std::vector<Balance::IndustryData> industries;
    // Every item any test needs; a generator's count is the amount held under its id.
    std::shared_ptr<PlayerState::Resource::ResourceStorage> storage =
        std::make_shared<PlayerState::Resource::ResourceStorage>();
    // The modules get this same object, so Record shows the start times and flags they write.
    std::shared_ptr<PlayerState::Generators::GeneratorStorage> state =
        std::make_shared<PlayerState::Generators::GeneratorStorage>();
    std::shared_ptr<Balance::MiscData> misc = std::make_shared<Balance::MiscData>();
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::shared_ptr<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor> stats;
    std::shared_ptr<SwitchedConditionModule> conditions = std::make_shared<SwitchedConditionModule>();
    std::shared_ptr<ManualWorldTime> clock = std::make_shared<ManualWorldTime>();
    std::shared_ptr<QueuedRandom> random = std::make_shared<QueuedRandom>();
    std::shared_ptr<Utils::MessageBus::MessageBus> bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::vector<GeneratorAmountChange> messages;
    // Declared after messages, so it is destroyed before the vector its handler writes to. The
    // handler also captures this, so the world has to stay where it was constructed.
    Platform::Rx::Subscription recording;

    GeneratorWorld() {
        misc->PrimaryResourceId = ItemId("gold");
        // These items start at an explicit zero; a test that needs another amount overwrites it
        // with Hold.
        for (const char* item : {"gold", "copper", "cash"}) Hold(item, 0);
        recording = bus->Subscribe<GeneratorAmountChange>(
            [this](const GeneratorAmountChange& change) { messages.push_back(change); });
    }

    // Adds a row with its saved record (visible and unlocked unless told otherwise) and its count.
    GeneratorData& Add(GeneratorData row, double owned = 1, PlayerState::Generators::GeneratorStatus flags =
                                                                PlayerState::Generators::GeneratorStatus::Visible |
                                                                PlayerState::Generators::GeneratorStatus::Unlocked) {
        auto record = std::make_shared<GeneratorStateData>();
        // The id is read here and for the storage entries before the row is moved away below.
        record->Status = flags;
        (*state)[row.Id] = record;
        (*storage)[row.Id] = BigDouble(owned);
        rows.push_back(std::move(row));
        // The reference lasts until the next Add, which may reallocate the vector. Use it at once,
        // as in Add(...).Cost = ..., and before Build takes its copy.
        return rows.back();
    }
    // Writes to the storage directly, past the resource module. The tests use it before Build and
    // call SetAmount or AddAmount on the module afterwards.
    void Hold(const char* item, double amount) { (*storage)[ItemId(item)] = BigDouble(amount); }
    GeneratorStateData& Record(const char* id) { return *state->at(ItemId(id)); }
    BigDouble Held(const char* item) const { return resources->GetFlatAmount(ItemId(item)); }

    // Builds the modules over the rows added so far.
    std::unique_ptr<GeneratorsModule> Build() {
        // The module works on the world's own storage, so amounts given by Add and Hold are its
        // starting amounts.
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), storage,
            std::make_shared<const std::vector<Balance::ResourceData>>());
        // Built before the generators module, which takes it as an argument. Another Build would
        // replace it, and patches made on the old one would be lost.
        stats = std::make_shared<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor>(
            std::make_shared<const std::vector<Balance::IndustryData>>(industries),
            std::make_shared<const std::vector<Balance::GeneratorData>>(rows));
        return std::make_unique<GeneratorsModule>(resources, conditions, state,
                                                  std::make_shared<const std::vector<GeneratorData>>(rows), misc, stats,
                                                  clock, random, bus);
    }

    // A researcher-like patch of one generator's statistics.
    void Patch(const char* generator, ProductionStats patch, const char* source = "patch") {
        // A patch is kept per generator and source: repeating a source replaces its earlier patch,
        // while a different source adds another one to the fold.
        stats->PatchStats(ItemId(generator), ItemId(source), patch);
    }
};

}  // namespace GeneratorsTests

/*
 * Builds one generator per balance row, drives them all each frame and sells units of them. The
 * constructor joins each row with its saved record through a status object, which the generator
 * shares. The list keeps balance order for updates, resets and searches by product, while the map
 * serves lookups by id. A purchase only moves resources and fires messages; the generator picks up
 * its new count through its own subscription to that resource. After Dispose, Update does nothing.
 */
#include "GameLogic/Modules/Generators/GeneratorsModule.h"

#include <string>
#include <utility>

#include "GameLogic/Modules/Generators/GeneratorAmountChange.h"
#include "PlayerState/MissingRecord.h"
#include "Utils/Logger/Log.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Generators {

using TypedEntities::ItemId;

namespace {
using Platform::NotNull;

std::string IdText(const ItemId& id) { return id.Value().value_or(""); }

[[noreturn]] void ThrowNotFound(const ItemId& id) {
    throw Platform::KeyNotFoundError("The given key '" + IdText(id) + "' was not present in the dictionary.");
}
}  // namespace

using NewLogic::GameLogic::Modules::Conditions::IConditionModule;

GeneratorsModule::GeneratorsModule(std::shared_ptr<Resource::IResourceModule> resourceModule,
                                   std::shared_ptr<IConditionModule> conditionModule,
                                   std::shared_ptr<PlayerState::Generators::GeneratorStorage> generatorsState,
                                   std::shared_ptr<const std::vector<Balance::GeneratorData>> generatorsBalance,
                                   std::shared_ptr<const Balance::MiscData> miscData,
                                   std::shared_ptr<StatsProcessor> statsProcessor,
                                   std::shared_ptr<Common::ITimeProvider> timeProvider,
                                   std::shared_ptr<Utils::Random::IRandomProvider> randomProvider,
                                   std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _resourceModule(NotNull(std::move(resourceModule), "resourceModule")),
      _generatorsState(std::move(generatorsState)),
      _timeProvider(NotNull(std::move(timeProvider), "timeProvider")),
      _generatorsBalance(std::move(generatorsBalance)),
      _conditionModule(NotNull(std::move(conditionModule), "conditionModule")),
      _stasProcessor(NotNull(std::move(statsProcessor), "statsProcessor")),
      _miscData(std::move(miscData)),
      _messageBus(NotNull(std::move(messageBus), "messageBus")) {
    // One calculator serves all generators; it is handed the generator's id on each call.
    _calculator =
        std::make_shared<GeneratorCalculator>(_stasProcessor, NotNull(std::move(randomProvider), "randomProvider"));
    if (_generatorsBalance) {
        for (const auto& row : *_generatorsBalance) {
            std::shared_ptr<PlayerState::Generators::GeneratorStateData> record;
            if (_generatorsState) {
                const auto found = _generatorsState->find(row.Id);
                if (found != _generatorsState->end()) record = found->second;
            }
            // Absent storage, an id not found in it and an empty record all end up here, so no
            // status is built on a null record.
            if (!record) PlayerState::ThrowMissingRecord("GeneratorStorage", row.Id, "generator");
            auto status = std::make_shared<Stats::GeneratorStatus>(row, record, _stasProcessor, _conditionModule);
            // Listed before its generator, so Dispose reaches the status first; the generator's
            // shared pointer still keeps the object alive.
            _disposableList.push_back(status);
            auto generator = std::make_shared<Generator>(row, _resourceModule, status, _miscData, _calculator,
                                                         _timeProvider, _messageBus);
            _disposableList.push_back(generator);
            _generators.push_back(std::move(generator));
        }
    }
    for (const auto& generator : _generators) {
        // emplace never replaces an entry, so a repeated id is reported instead of leaving two
        // generators that share one owned count.
        if (!_generatorsMap.emplace(generator->Id(), generator).second) {
            throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                          IdText(generator->Id()));
        }
    }
}

// An exception leaving a destructor would terminate the program, so it is logged instead.
GeneratorsModule::~GeneratorsModule() {
    try {
        Dispose();
    } catch (const std::exception& error) {
        Logic::Platform::Logger::Log::Error(error);
    }
}

// For ids that must exist: an unknown one throws, whereas GetGenerator answers with null.
const std::shared_ptr<Generator>& GeneratorsModule::At(const ItemId& id) const {
    const auto found = _generatorsMap.find(id);
    if (found == _generatorsMap.end()) ThrowNotFound(id);
    return found->second;
}

std::shared_ptr<Generator> GeneratorsModule::GetGenerator(const ItemId& itemId) const {
    const auto found = _generatorsMap.find(itemId);
    return found == _generatorsMap.end() ? nullptr : found->second;
}

// If several generators produce the item, the first in balance order wins.
std::shared_ptr<Generator> GeneratorsModule::GetGeneratorForResource(const ItemId& itemId) const {
    for (const auto& generator : _generators) {
        if (generator->ProducingResourceId() == itemId) return generator;
    }
    return nullptr;
}

// Keeps the order and the repeats of the ids given; one unknown id fails the whole call.
std::vector<std::shared_ptr<Generator>> GeneratorsModule::GetGenerators(std::span<const ItemId> itemIds) const {
    std::vector<std::shared_ptr<Generator>> result;
    result.reserve(itemIds.size());
    for (const auto& id : itemIds) result.push_back(At(id));
    return result;
}

void GeneratorsModule::Update() {
    if (_disposed) return;
    for (const auto& generator : _generators) generator->Update();
}

// Throws for an unknown id or a count that is not above zero, NaN included, but returns silently
// when the price cannot be paid.
void GeneratorsModule::Purchase(const ItemId& id, BigDouble count) {
    const auto& generator = At(id);
    if (!(count > BigDouble::Zero)) {
        throw Platform::ArgumentOutOfRangeError("The count of units to buy must be above zero. (Parameter 'i')");
    }

    // The whole price, summed per item in order of first appearance.
    std::vector<std::pair<ItemId, BigDouble>> price;
    for (const auto* cost : generator->Cost()) {
        const auto& unit = cost->Value();
        // Cost already holds the reduced price rounded up per unit: a unit price of 2.5 counts as
        // 3, so ten units cost 30.
        const BigDouble amount = unit.Qty() * count;
        // Entries for the same item must be merged: with 100 in stock, two entries of 60 would
        // each pass the check below, though together they need 120.
        auto same = price.begin();
        while (same != price.end() && !(same->first == unit.Resource())) ++same;
        if (same == price.end()) {
            price.emplace_back(unit.Resource(), amount);
        } else {
            same->second = same->second + amount;
        }
    }
    // All items are checked before the first is spent, so one that is short leaves the others
    // untouched.
    for (const auto& [item, amount] : price) {
        if (!_resourceModule->CanSpend(item, amount)) return;
    }
    for (const auto& [item, amount] : price) {
        if (!_resourceModule->TrySpend(item, amount)) return;
        // Only an item that is itself a generator gets a message for being spent; other resources
        // change without one.
        if (_generatorsMap.contains(item)) {
            _messageBus->Fire(GeneratorAmountChange{Balance::ItemQuantity(item, -amount), false, false});
        }
    }
    // Credited before the message, so listeners find the new count in place.
    _resourceModule->AddAmount(id, count);
    _messageBus->Fire(GeneratorAmountChange{Balance::ItemQuantity(id, count), false, false});
}

bool GeneratorsModule::IsEffective(const ItemId& itemId, BigDouble count) const {
    const auto producer = GetGeneratorForResource(itemId);
    // Without an unlocked, automated producer there is no steady income to measure the count
    // against.
    if (!producer || !producer->IsAutomated() || !producer->Status().IsUnlocked().Value()) return true;
    // In 128 bits: an exponent near the int64 bounds must not wrap when 4 is added.
    const __int128 countExponent = static_cast<__int128>(count.Exponent()) + 4;
    // The count matters unless its exponent is more than 4 below that of the income per second:
    // against an exponent of 10, a count with 6 passes and one with 5 does not.
    return countExponent >= static_cast<__int128>(producer->ProductionPerSecond().Value().Qty().Exponent());
}

void GeneratorsModule::Reset() {
    for (const auto& generator : _generators) generator->Reset();
}

void GeneratorsModule::Dispose() {
    if (_disposed) return;
    // Set before the loop, so a repeated call, such as the destructor's after an explicit Dispose,
    // returns at once.
    _disposed = true;
    Logic::Platform::Logger::Log::Debug<GeneratorsModule>("Generator modules dispose");
    for (const auto& disposable : _disposableList) disposable->Dispose();
}

}  // namespace GameLogic::Modules::Generators

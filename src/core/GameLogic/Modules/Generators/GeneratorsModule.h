#pragma once

// Every generator of one world, built from the balance's generator table and the world's saved
// generator storage at world start, in balance order. Ticks them once per frame, finds them for
// other modules, buys units for the player, judges whether a purchase still makes a difference,
// and resets them on rank-up.
//
// Purchase pays first and grants only after everything is paid: the one-unit costs (already
// reduced by the production stats) times the count are summed per item, so an item listed twice
// must be affordable for both entries; when any item is short nothing is spent, granted or
// announced. Items are spent in cost order; spending an item that is itself a generator is
// announced (a negative GeneratorAmountChange) before the next is spent, and the units bought are
// announced last. Should a spend fail all the same (a handler of an earlier announcement changed an
// amount), the purchase stops there and grants nothing.

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ProductionData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Generators/Generator.h"
#include "GameLogic/Modules/Generators/GeneratorCalculator.h"
#include "GameLogic/Modules/Generators/Stats/GeneratorStatus.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "PlayerState/Generators/GeneratorStorage.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Generators {

class GeneratorsModule final : public Common::Updater::IUpdatable, public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using StatsProcessor = Modules::Stats::IStatsProcessor<TypedEntities::ItemId, Stats::ProductionStats>;

    // Absent tables and storages count as empty; without MiscData no cost item counts as the
    // primary resource. A balance row without a saved record is a
    // KeyNotFoundError, two rows with one id an ArgumentError; other empty pointers are an
    // ArgumentNullError.
    GeneratorsModule(std::shared_ptr<Resource::IResourceModule> resourceModule,
                     std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditionModule,
                     std::shared_ptr<PlayerState::Generators::GeneratorStorage> generatorsState,
                     std::shared_ptr<const std::vector<Balance::GeneratorData>> generatorsBalance,
                     std::shared_ptr<const Balance::MiscData> miscData, std::shared_ptr<StatsProcessor> statsProcessor,
                     std::shared_ptr<Common::ITimeProvider> timeProvider,
                     std::shared_ptr<Utils::Random::IRandomProvider> randomProvider,
                     std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);
    GeneratorsModule(const GeneratorsModule&) = delete;
    GeneratorsModule& operator=(const GeneratorsModule&) = delete;
    ~GeneratorsModule() override;

    // A new list of every generator, in balance order.
    std::vector<std::shared_ptr<Generator>> GetAllGenerators() const { return _generators; }
    // By generator id; empty when there is none.
    std::shared_ptr<Generator> GetGenerator(const TypedEntities::ItemId& itemId) const;
    // The first generator, in balance order, that produces `itemId`; empty when none does.
    std::shared_ptr<Generator> GetGeneratorForResource(const TypedEntities::ItemId& itemId) const;
    // A new list of the generators of an industry, in balance order.
    std::vector<std::shared_ptr<Generator>> GetGeneratorsForIndustry(const TypedEntities::ItemId& industry) const {
        std::vector<std::shared_ptr<Generator>> members;
        for (const auto& generator : _generators) {
            const auto& id = generator->Data().IndustryId;
            if (id.has_value() && *id == industry) members.push_back(generator);
        }
        return members;
    }
    // The generator of each id, in order; an id that is no generator is a KeyNotFoundError.
    std::vector<std::shared_ptr<Generator>> GetGenerators(std::span<const TypedEntities::ItemId> itemIds) const;

    // Every generator's Update, in balance order.
    void Update() override;
    // Buys `count` units of generator `id` (see the top of this file). An id that is no generator is
    // a KeyNotFoundError and a count that is not above zero an ArgumentOutOfRangeError, both before
    // anything is spent.
    void Purchase(const TypedEntities::ItemId& id, BigDouble count);
    // False when the automated, unlocked generator that produces `itemId` makes more than about ten
    // thousand times `count` every second: the decimal exponent of `count` plus 4 is below that of
    // its per-second payout. True for items without such a producer.
    bool IsEffective(const TypedEntities::ItemId& itemId, BigDouble count) const;
    // Rank-up reset of every generator, in balance order.
    void Reset();
    // Logs "Generator modules dispose" and releases every status and generator; later calls do nothing.
    void Dispose() override;

private:
    const std::shared_ptr<Generator>& At(const TypedEntities::ItemId& id) const;

    std::vector<std::shared_ptr<Generator>> _generators;
    std::unordered_map<TypedEntities::ItemId, std::shared_ptr<Generator>> _generatorsMap;
    std::shared_ptr<Resource::IResourceModule> _resourceModule;
    std::shared_ptr<PlayerState::Generators::GeneratorStorage> _generatorsState;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    std::shared_ptr<const std::vector<Balance::GeneratorData>> _generatorsBalance;
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> _conditionModule;
    std::shared_ptr<StatsProcessor> _stasProcessor;
    std::shared_ptr<GeneratorCalculator> _calculator;
    // Each status, then its generator, row by row.
    std::vector<std::shared_ptr<Platform::Rx::IDisposable>> _disposableList;
    std::shared_ptr<const Balance::MiscData> _miscData;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
    bool _disposed = false;
};

}  // namespace GameLogic::Modules::Generators

/*
 * Collects industries and generators as rows, then wires real modules over them so that tests can
 * run absences and time skips and read the amounts held. The order matters: Industry and Link fill
 * the rows, Build copies them into the modules, and only then can the simulators be used. The
 * modules share the world time, boost state and resource storage with the test, which can
 * therefore set them up and check them directly.
 */
#pragma once

// A small production world for the catch-up and time-skip tests: real resources, production
// statistics, generators, boost and world clock; industries as plain lists (id, item).

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Common/TimeProvider.h"
#include "GameLogic/Modules/Boost/BoostModule.h"
#include "GameLogic/Modules/Generators/GeneratorsFixture.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/OfflineSimulator.h"
#include "GameLogic/Modules/TimeWrapSimulator.h"
#include "errors/Error.h"
#include "time/ManualClock.h"

namespace OfflineTests {

using namespace GeneratorsTests;  // NOLINT(google-build-using-namespace): the generator test vocabulary
using GameLogic::Modules::OfflineSimulator;
using GameLogic::Modules::TimeWrapSimulator;

// An industry reduced to its id and item: one constant true property answers for visible,
// interactable and unlocked, and buffs and unlocking change nothing.
class PlainIndustry final : public GameLogic::Modules::Industries::IIndustry {
public:
    PlainIndustry(ItemId id, ItemId item) : _id(std::move(id)), _item(std::move(item)) {}
    const ItemId& Id() const override { return _id; }
    const ItemId& ProducingItem() const override { return _item; }
    int SortingOrder() const override { return 0; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return _yes; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanInteractWith() const override { return _yes; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _yes; }
    const Balance::ItemQuantity& UnlockCost() const override { return _cost; }
    void ApplyBuff(const GameLogic::Modules::Researchers::ResearcherBuff&) override {}
    void Unlock() override {}

private:
    ItemId _id;
    ItemId _item;
    Platform::Rx::ReactiveProperty<bool> _yes{true};
    Balance::ItemQuantity _cost;
};

// Keeps the ids in the order they were added, which the map alone would lose by sorting them. The
// industries are held by pointer, so references from GetIndustry stay valid when more are added.
class PlainIndustries final : public GameLogic::Modules::Industries::IIndustryModule {
public:
    void Add(const char* id, const char* item) {
        _ids.emplace_back(id);
        _industries.emplace(ItemId(id), std::make_unique<PlainIndustry>(ItemId(id), ItemId(item)));
    }
    const std::vector<ItemId>& Industries() const override { return _ids; }
    // An unknown id throws std::out_of_range from at.
    GameLogic::Modules::Industries::IIndustry& GetIndustry(const ItemId& id) const override { return *_industries.at(id); }
    GameLogic::Modules::Industries::IIndustry& GetRandomUnlockedIndustry() const override {
        // Throws so that a test reaching this call fails instead of going on with an arbitrary
        // industry.
        throw Platform::NotImplementedError("GetRandomUnlockedIndustry");
    }

private:
    std::vector<ItemId> _ids;
    std::map<ItemId, std::unique_ptr<PlainIndustry>> _industries;
};

// Rows are added with GeneratorWorld's helpers; Build wires the modules over them.
struct OfflineWorld {
    GeneratorWorld production;
    std::shared_ptr<PlainIndustries> industries = std::make_shared<PlainIndustries>();
    std::shared_ptr<PlayerState::WorldTimeState> time = std::make_shared<PlayerState::WorldTimeState>();
    // Moves only when a test advances it, so a LastUpdate taken from it can be compared exactly.
    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(Platform::DateTime(2026, 1, 10, 12, 0, 0, Platform::DateTimeKind::Utc));
    // This pointer and those of the modules below stay null until Build has run.
    std::shared_ptr<GameLogic::Common::TimeProvider> timeProvider;
    std::shared_ptr<PlayerState::Boost> boostState = std::make_shared<PlayerState::Boost>();
    std::shared_ptr<Balance::BoostData> boostData = std::make_shared<Balance::BoostData>();
    std::shared_ptr<GeneratorsModule> generators;
    std::shared_ptr<GameLogic::Modules::Boost::BoostModule> boost;
    std::shared_ptr<TimeWrapSimulator> timeWrap;
    std::shared_ptr<OfflineSimulator> offline;

    OfflineWorld() {
        production.misc->PrimaryGeneratorId = ItemId("mine");
        // World time counts seconds on its own and is not derived from the clock: an absence of
        // 100 s moves it from 1000 to 1100 while the clock stands still.
        time->WorldTime = TimeStamp(1000);
        // Nine and a half days behind the clock, so a test can tell whether a simulation has
        // brought LastUpdate up to the present.
        time->LastUpdate = Platform::DateTime(2026, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc);
    }

    // An industry and its row for the production statistics.
    void Industry(const char* id, const char* item) {
        industries->Add(id, item);
        Balance::IndustryData row;
        row.Id = ItemId(id);
        row.ProducingItem = ItemId(item);
        production.industries.push_back(row);
    }
    // A generator of an industry; `perUnit` per second from each of `owned` units.
    GeneratorData& Link(const char* id, const char* produces, const char* industry, double perUnit, double owned,
                        Balance::GeneratorType type = Balance::GeneratorType::Automatic) {
        auto row = Row(id, produces, perUnit, 1, type);
        row.IndustryId = ItemId(industry);
        // An item starts at 0 only if the storage lacks it, so a second generator of the same
        // item, or one linked after a test has set an amount, leaves that amount alone.
        if (!production.storage->contains(ItemId(produces))) production.Hold(produces, 0);
        return production.Add(row, owned);
    }

    // Each module is created after the ones it takes: the time provider first, statistics before
    // generators and boost, and the simulators last. The row lists are copied here, so an industry
    // or generator added later doesn't reach the modules.
    void Build() {
        timeProvider = std::make_shared<GameLogic::Common::TimeProvider>(time, clock);
        // Built over the storage that Link fills, so the amounts put there beforehand are the ones
        // the module works on.
        production.resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), production.storage,
            std::make_shared<const std::vector<Balance::ResourceData>>());
        production.stats = std::make_shared<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor>(
            std::make_shared<const std::vector<Balance::IndustryData>>(production.industries),
            std::make_shared<const std::vector<Balance::GeneratorData>>(production.rows));
        production.random->SetFallback(0.99f);
        generators = std::make_shared<GeneratorsModule>(
            production.resources, production.conditions, production.state,
            std::make_shared<const std::vector<GeneratorData>>(production.rows), production.misc, production.stats,
            timeProvider, production.random, production.bus);
        boost = std::make_shared<GameLogic::Modules::Boost::BoostModule>(production.stats, industries, boostData,
                                                                         boostState, timeProvider);
        timeWrap = std::make_shared<TimeWrapSimulator>(production.misc, generators, production.resources, industries);
        // The updatable list holds the same boost and generators objects that the world exposes,
        // so what the replayed frames do to them shows in the members a test reads.
        offline = std::make_shared<OfflineSimulator>(
            timeProvider, boost, time, std::vector<std::shared_ptr<GameLogic::Common::Updater::IUpdatable>>{boost, generators},
            timeWrap, generators, clock);
    }

    // Converted to double so that tests can compare with plain literals such as 63.0.
    double Held(const char* item) const { return production.Held(item).ToDouble(); }
};

}  // namespace OfflineTests

/*
 * Gives the trade tests real resource, production and trade statistics modules over small
 * hand-filled tables. Setup has two phases: the constructor and the test fill the public tables
 * and storages, then Build wires the modules from them. The module pointers are null until then,
 * so Trader, PrimaryPayout and SetUnlocked may be called only after Build. Storages are shared
 * with the modules, so a test can read a bought level straight from them.
 */
#pragma once

// A small world for the trade tests: a primary generator "mine" that makes "gold", and two trades,
// "copper" (price 100 * 1.5^level, adds 1, up to level 5) and "iron" (price 10 * 2^level, adds 3).

#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "GameLogic/Modules/Trade/TradeModule.h"
#include "GameLogic/Modules/Trade/TradeStatsProcessor.h"
#include "PlayerState/Trades/TradesStorage.h"

namespace CoreTests {

struct TradeTestWorld {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using ItemId = TypedEntities::ItemId;

    // CostExponent is the base of the power, not the exponent: copper at level 2 costs 100 * 1.5^2
    // = 225.
    static Balance::TradesData Trade(const char* id, double multiplier, double exponent, double add, int maxLevel) {
        Balance::TradesData data;
        data.Resource = ItemId(id);
        data.CostMultiplier = BigDouble(multiplier);
        data.CostExponent = BigDouble(exponent);
        data.PrimaryCurrencyAdd = BigDouble(add);
        data.MaxLevel = maxLevel;
        return data;
    }

    static Balance::ResourceData Resource(const char* id) {
        Balance::ResourceData data;
        data.Id = ItemId(id);
        return data;
    }

    // The one generator of this world; its payout multiplier is where the trade module's sum ends
    // up.
    static Balance::GeneratorData Mine() {
        Balance::GeneratorData mine;
        mine.Id = ItemId("mine");
        mine.Generate = Balance::ItemQuantity(ItemId("gold"), BigDouble(1.0));
        mine.Crit = Balance::CritData{};
        return mine;
    }

    // The zero levels are needed, not just tidy: Build throws a KeyNotFoundError for a trade whose
    // level is missing from the storage.
    TradeTestWorld() {
        misc.PrimaryGeneratorId = ItemId("mine");
        misc.PrimaryResourceId = ItemId("gold");
        (*world)[ItemId("gold")] = BigDouble(0.0);
        (*world)[ItemId("copper")] = BigDouble(0.0);
        (*world)[ItemId("iron")] = BigDouble(0.0);
        (*levels)[ItemId("copper")] = 0;
        (*levels)[ItemId("iron")] = 0;
    }

    // Builds the modules from the tables and storages as they stand.
    void Build() {
        // The common storage is empty; gold, copper and iron all live in the world storage that
        // the tests fill.
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), world, resourceTable);
        production = std::make_shared<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor>(
            nullptr, std::make_shared<const std::vector<Balance::GeneratorData>>(std::vector{Mine()}));
        // Takes the same trades table as the module and refuses duplicate items itself, so such a
        // table fails here before the module is reached.
        tradeStats = std::make_shared<GameLogic::Modules::Trade::TradeStatsProcessor>(trades);
        // Comes last because it takes the three modules made above.
        module = std::make_shared<GameLogic::Modules::Trade::TradeModule>(misc, trades, resources, levels, production,
                                                                          tradeStats);
    }

    // The id must belong to a trade of the table, since FindTrader returns null for others and the
    // result is dereferenced.
    GameLogic::Modules::Trade::ITrader& Trader(const char* id) const { return *module->FindTrader(ItemId(id)); }

    // What the trades add to the primary generator's payout.
    BigDouble PrimaryPayout() const {
        // The multiplier must have been set before it is dereferenced; the module patches one when
        // built, a zero if there are no trades.
        return *production->GetStats(ItemId("mine")).Value().PayoutMultiplier;
    }

    // Switches a trade on (1) or off (0) as its industry would.
    void SetUnlocked(const char* id, bool unlocked) {
        // The item itself is the source key, so a second call replaces the first, while patches
        // from other sources stay and multiply. With a researcher's 2 in place, iron goes from 0
        // to 2 when switched on.
        tradeStats->PatchStats(ItemId(id), ItemId(id),
                               GameLogic::Modules::Trade::TradeStats{BigDouble(unlocked ? 1.0 : 0.0)});
    }

    Balance::MiscData misc;
    // The numbers are price at level 0, growth per level, income added and highest level. The
    // vector is not const, so a test can change the rows before Build.
    std::shared_ptr<std::vector<Balance::TradesData>> trades = std::make_shared<std::vector<Balance::TradesData>>(
        std::vector{Trade("copper", 100, 1.5, 1, 5), Trade("iron", 10, 2, 3, 10)});
    std::shared_ptr<std::vector<Balance::ResourceData>> resourceTable =
        std::make_shared<std::vector<Balance::ResourceData>>(
            std::vector{Resource("gold"), Resource("copper"), Resource("iron")});
    std::shared_ptr<PlayerState::Resource::ResourceStorage> world =
        std::make_shared<PlayerState::Resource::ResourceStorage>();
    // Saved level of each trade, read when the traders are built and written again when they buy
    // or reset.
    std::shared_ptr<PlayerState::Trades::TradesStorage> levels = std::make_shared<PlayerState::Trades::TradesStorage>();

    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::shared_ptr<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor> production;
    std::shared_ptr<GameLogic::Modules::Trade::TradeStatsProcessor> tradeStats;
    std::shared_ptr<GameLogic::Modules::Trade::TradeModule> module;
};

}  // namespace CoreTests

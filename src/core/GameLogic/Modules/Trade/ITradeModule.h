#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "GameLogic/Modules/Trade/ITrader.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Trade {

// The trades of a world, which together make the primary generator's payout.
class ITradeModule {
public:
    // The traders by traded item, in balance order.
    using TradersList = std::vector<std::pair<TypedEntities::ItemId, std::shared_ptr<ITrader>>>;

    virtual ~ITradeModule() = default;

    // The primary resource and the generator that makes it.
    virtual const TypedEntities::ItemId& ResourceId() const = 0;
    virtual const TypedEntities::ItemId& GeneratorId() const = 0;
    virtual const TradersList& Trades() const = 0;
    // Every trade back to level 0 (the rank-up reset).
    virtual void Reset() = 0;

    // The trader of a traded item, or empty.
    std::shared_ptr<ITrader> FindTrader(const TypedEntities::ItemId& resource) const {
        for (const auto& [id, trader] : Trades()) {
            if (id == resource) return trader;
        }
        return nullptr;
    }
};

}  // namespace GameLogic::Modules::Trade

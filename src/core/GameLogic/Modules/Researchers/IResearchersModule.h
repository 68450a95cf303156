#pragma once

#include <memory>
#include <vector>

#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Researchers {

// The researchers of a world, in balance order. They live as long as the module.
class IResearchersModule {
public:
    virtual ~IResearchersModule() = default;

    // The researcher that automates the generator `item` (the first GenManagerAndSpeedMult record
    // that targets it); an item without one is a KeyNotFoundError.
    virtual std::shared_ptr<IResearcher> GetResearcherForItem(const TypedEntities::ItemId& item) const = 0;
    // An unknown id is a KeyNotFoundError "No researcher {0} registered".
    virtual std::shared_ptr<IResearcher> GetResearcher(const TypedEntities::ItemId& id) const = 0;
    // False, with `researcher` emptied, for an unknown id.
    virtual bool TryGetResearcher(const TypedEntities::ItemId& id, std::shared_ptr<IResearcher>& researcher) const = 0;
    virtual const std::vector<std::shared_ptr<IResearcher>>& Researchers() const = 0;
};

}  // namespace GameLogic::Modules::Researchers

#pragma once

#include <vector>

#include "GameLogic/Modules/Industries/IIndustry.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Industries {

// The industries of a world, in balance order. They live as long as the module.
class IIndustryModule {
public:
    virtual ~IIndustryModule() = default;

    virtual const std::vector<TypedEntities::ItemId>& Industries() const = 0;
    // An unknown id is a KeyNotFoundError "No industry with id {0}".
    virtual IIndustry& GetIndustry(const TypedEntities::ItemId& id) const = 0;
    // One of the unlocked industries, picked uniformly; none unlocked is an IndexOutOfRangeError.
    virtual IIndustry& GetRandomUnlockedIndustry() const = 0;
};

}  // namespace GameLogic::Modules::Industries

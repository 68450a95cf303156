#pragma once

#include "GameLogic/Modules/Science/IGeneratorScienceCollector.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Science {

// The science collectors of a world's generators, by generator id.
class IScienceCollectModule {
public:
    virtual ~IScienceCollectModule() = default;

    virtual IGeneratorScienceCollector& GetGeneratorCollector(const TypedEntities::ItemId& itemId) = 0;
    // Every collector back to objective 0 (the rank-up reset).
    virtual void Reset() = 0;
};

}  // namespace GameLogic::Modules::Science

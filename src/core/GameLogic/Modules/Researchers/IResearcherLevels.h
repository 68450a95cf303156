#pragma once

// What the researcher-upgrade condition needs of the researchers: one notification per level change
// of any researcher, carrying that researcher's id.

#include "TypedEntities/ItemId.h"
#include "rx/IObservable.h"

namespace GameLogic::Modules::Researchers {

class IResearcherLevels {
public:
    virtual ~IResearcherLevels() = default;

    // Raised after a researcher's level changed; subscribing replays nothing.
    virtual const Platform::Rx::IObservable<TypedEntities::ItemId>& LevelChanged() const = 0;
};

}  // namespace GameLogic::Modules::Researchers

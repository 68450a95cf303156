#pragma once

// The unlocked features, shared by every world.

#include "TypedEntities/Features.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules {

class IFeaturesModule {
public:
    virtual ~IFeaturesModule() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<NewLogic::TypedEntities::Features>& ActiveFeatures() const = 0;
    // True when any of the given flags is unlocked.
    virtual bool IsActive(NewLogic::TypedEntities::Features featureFlags) const = 0;
    // Unlocks the given flags; flags are never locked again.
    virtual void Activate(NewLogic::TypedEntities::Features featureFlags) = 0;
};

}  // namespace GameLogic::Modules

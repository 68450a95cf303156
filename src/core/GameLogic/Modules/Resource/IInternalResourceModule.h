#pragma once

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Resource {

// The writable amount of a resource, for code that must set it directly.
class IInternalResourceModule {
public:
    virtual ~IInternalResourceModule() = default;
    // An unknown id is an InvalidOperationError "No resource {id} found!".
    virtual Platform::Rx::ReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& GetResourceInternal(
        const TypedEntities::ItemId& itemId) = 0;
};

}  // namespace GameLogic::Modules::Resource

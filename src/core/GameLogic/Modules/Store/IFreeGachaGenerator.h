#pragma once

#include <optional>

#include "TypedEntities/ItemId.h"
#include "TypedEntities/Price.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Store {

// The store's free chest: which chest it is, how many can be opened now and when the next slot frees.
class IFreeGachaGenerator {
public:
    virtual ~IFreeGachaGenerator() = default;

    // What opening costs: a rewarded ad, or nothing for the tutorial's chest.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Price>& Price() const = 0;
    // Seconds of world time until the oldest locked slot frees; absent when no slot is locked.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToNext()
        const = 0;
    // The chest to show.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::ItemId>& Current() const = 0;
    // Free slots: chests that can be opened now.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& AvailableCount() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanTake() const = 0;

    // Opens the current chest (once its price is paid) and locks a slot; false, opening nothing,
    // when no slot is free.
    virtual bool Take() = 0;
    // The tutorial's scripted chest takes the current chest's place, shown as the chest it imitates
    // and free of charge; after it is opened the cycle goes on where it was.
    virtual void ReplaceGachaToScript() = 0;
};

}  // namespace GameLogic::Modules::Store

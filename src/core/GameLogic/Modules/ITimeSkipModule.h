#pragma once

#include <cstdint>

#include "TypedEntities/TimeSkipId.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules {

// The time-skip items the player holds, shared by every world. Using one pays its duration of
// production at once, without moving the world clock.
class ITimeSkipModule {
public:
    virtual ~ITimeSkipModule() = default;

    // The count held. An id the balance does not list is a KeyNotFoundError
    // "No time skip with id {id} found!"; the reference lives as long as the module.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>& GetSkipAmount(const TypedEntities::TimeSkipId& skipId) const = 0;
    // Uses one item: false (and nothing changes) for an unknown id or when none is held.
    virtual bool TryUseTimeSkip(const TypedEntities::TimeSkipId& id) = 0;
    // Adds `amount` (a negative amount lowers the count). Unknown id: as GetSkipAmount.
    virtual void AddTimeSkip(const TypedEntities::TimeSkipId& id, std::int32_t amount) = 0;
    // Raises the count to `amount` when it is lower. Unknown id: as GetSkipAmount.
    virtual void EnsureTimeSkip(const TypedEntities::TimeSkipId& id, std::int32_t amount) = 0;
};

}  // namespace GameLogic::Modules

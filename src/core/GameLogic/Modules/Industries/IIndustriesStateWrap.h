#pragma once

#include "TypedEntities/ItemId.h"
#include "rx/IReadOnlyReactiveCollection.h"

namespace GameLogic::Modules::Industries {

// The saved set of a world's unlocked industries, and the only writer of it. Each unlock is
// announced once, as an addition to UnlockedIndustries.
class IIndustriesStateWrap {
public:
    virtual ~IIndustriesStateWrap() = default;

    virtual const Platform::Rx::IReadOnlyReactiveCollection<TypedEntities::ItemId>& UnlockedIndustries() const = 0;
    // Adds the id to the saved set and announces it; an id already held changes nothing.
    virtual void UnlockIndustry(const TypedEntities::ItemId& id) = 0;
    virtual bool Contains(const TypedEntities::ItemId& id) const = 0;
};

}  // namespace GameLogic::Modules::Industries

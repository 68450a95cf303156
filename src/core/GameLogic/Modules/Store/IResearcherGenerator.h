#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/Modules/Store/IStoreItem.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Store {

// The card shop's daily deals.
class IResearcherGenerator {
public:
    using ItemList = std::vector<std::shared_ptr<IResearcherStoreItem>>;

    virtual ~IResearcherGenerator() = default;

    // The current deals in slot order, replaced as a whole by each new set.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<ItemList>& Items() const = 0;
    // Cleared at each new set and never filled: always empty.
    virtual const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IResearcherStoreItem>>&
    ResearcherStoreItems() const = 0;
    // The world time of the next refresh; absent when none is planned.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& NextTime() const = 0;
    // Seconds left to the next refresh; absent when no refresh lies ahead.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToNext()
        const = 0;
};

}  // namespace GameLogic::Modules::Store

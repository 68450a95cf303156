#pragma once

#include "GameLogic/Modules/Researchers/ResearcherBuff.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Industries {

// One industry: a chain of generators and the item it finally produces.
class IIndustry {
public:
    virtual ~IIndustry() = default;

    virtual const TypedEntities::ItemId& Id() const = 0;
    virtual const TypedEntities::ItemId& ProducingItem() const = 0;
    virtual int SortingOrder() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanInteractWith() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const Balance::ItemQuantity& UnlockCost() const = 0;
    virtual void ApplyBuff(const Researchers::ResearcherBuff& buff) = 0;
    // Pays the unlock cost and unlocks; nothing when already unlocked or when it cannot be paid.
    virtual void Unlock() = 0;
};

}  // namespace GameLogic::Modules::Industries

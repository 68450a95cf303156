#pragma once

// Anything of the old state that stores one item with its amount.

#include "BigNumbers/BigDouble.h"
#include "Logic/Game/ItemAmount.h"
#include "rx/Subject.h"

namespace Logic::Game::Industries {

class IItemStorage {
public:
    virtual ~IItemStorage() = default;

    // The stored item and its current amount; every change replaces the object.
    virtual const ItemAmountPtr& StoreItem() const = 0;
    virtual void IncreaseStoredItem(Scripts::Utils::MathUtils::BigDouble amount) = 0;
    virtual void DecreaseStoredItem(Scripts::Utils::MathUtils::BigDouble amount) = 0;

    // Raised after each change with the (positive) amount added or removed; plain: a handler's
    // exception ends the operation after the store has changed.
    virtual const ::Platform::Rx::Subject<Scripts::Utils::MathUtils::BigDouble>& StoreItemIncreased() const = 0;
    virtual const ::Platform::Rx::Subject<Scripts::Utils::MathUtils::BigDouble>& StoreItemDecreased() const = 0;
};

}  // namespace Logic::Game::Industries

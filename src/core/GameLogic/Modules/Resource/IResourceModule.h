#pragma once

// Every countable thing the player owns (currencies, the primary resource, industry items, tokens,
// researcher cards, generator counts), by id. Whether an item lives in the storage shared by all
// worlds or in the running world's own storage is invisible here.
//
// Subscribers of a resource run synchronously inside the call that changed it.

#include <span>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Resource {

class IResourceModule {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual ~IResourceModule() = default;

    // The amount held; an unknown id is an InvalidOperationError "No resource {id} found!".
    virtual BigDouble GetFlatAmount(const TypedEntities::ItemId& itemId) const = 0;
    // Adds a non-negative amount (a negative one is ignored) and always notifies, so no addition is
    // lost to the tolerant equality of big numbers. An unknown id is an InvalidOperationError
    // "Resource with id {id} not found!".
    virtual void AddAmount(const TypedEntities::ItemId& itemId, BigDouble amount) = 0;
    // Held >= amount, compared exactly. An unknown id is a KeyNotFoundError.
    virtual bool CanSpend(const TypedEntities::ItemId& itemId, BigDouble amount) const = 0;
    // Every item can be spent (true for none); testing stops at the first that cannot.
    virtual bool CanSpend(std::span<const Balance::ItemQuantity> items) const = 0;
    virtual bool CanSpend(const Balance::ItemQuantity& itemQuantity) const = 0;
    // Spends when held >= amount and returns whether it did. An unknown id is a KeyNotFoundError.
    virtual bool TrySpend(const TypedEntities::ItemId& itemId, BigDouble amount) = 0;
    virtual bool TrySpend(const Balance::ItemQuantity& itemQuantity) = 0;
    // Replaces the amount, whatever it is. An unknown id is a KeyNotFoundError.
    virtual void SetAmount(const TypedEntities::ItemId& itemId, BigDouble amount) = 0;
    // The amount as a value to subscribe to; an unknown id is an InvalidOperationError
    // "No resource {id} found!". The reference lives as long as the module.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& GetResource(const TypedEntities::ItemId& itemId) const = 0;
};

}  // namespace GameLogic::Modules::Resource

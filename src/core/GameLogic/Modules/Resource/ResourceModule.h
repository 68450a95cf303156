#pragma once

// The amounts of the running world's resources, one reactive value per id held by the shared
// storage (CommonState::CommonResources) or by the world's own storage when the module is made.
// Each value writes every change straight back into the storage it came from, so a save taken at
// any moment holds the current amounts. An id present in both storages is logged and served from
// the shared one; the world's entry for it is left alone from then on.
//
// Spending and setting store the exact new amount whenever it differs from the held one at all:
// the ordinary setter of a reactive big number would drop a change within the tolerance of big-number
// equality, and a purchase spending such a small amount would then be free.

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Resource/IInternalResourceModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "PlayerState/Resource/ResourceStorage.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Resource {

class ResourceModule final : public IResourceModule, public IInternalResourceModule {
public:
    // Absent storages hold nothing; an absent resource table is empty. Two table entries with one
    // id are an ArgumentError.
    ResourceModule(std::shared_ptr<PlayerState::Resource::CommonResourceStorage> commonStorage,
                   std::shared_ptr<PlayerState::Resource::ResourceStorage> worldStorage,
                   std::shared_ptr<const std::vector<Balance::ResourceData>> resourcesBalance);
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;
    ~ResourceModule() override;

    BigDouble GetFlatAmount(const TypedEntities::ItemId& itemId) const override;
    void AddAmount(const TypedEntities::ItemId& itemId, BigDouble amount) override;
    bool CanSpend(const TypedEntities::ItemId& itemId, BigDouble amount) const override;
    bool CanSpend(std::span<const Balance::ItemQuantity> items) const override;
    bool CanSpend(const Balance::ItemQuantity& itemQuantity) const override;
    bool TrySpend(const TypedEntities::ItemId& itemId, BigDouble amount) override;
    bool TrySpend(const Balance::ItemQuantity& itemQuantity) override;
    void SetAmount(const TypedEntities::ItemId& itemId, BigDouble amount) override;
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& GetResource(const TypedEntities::ItemId& itemId) const override;
    Platform::Rx::ReactiveProperty<BigDouble>& GetResourceInternal(const TypedEntities::ItemId& itemId) override;

    // Sets every resource marked Resettable in the balance to zero, in table order. A resettable
    // resource that the module does not hold is a KeyNotFoundError.
    void Reset();
    void Init() {}
    // Stops the write-back into the storages.
    void Dispose();

private:
    using Amount = Platform::Rx::ReactiveProperty<BigDouble>;

    void AddFromStorage(PlayerState::Resource::ResourceStorage& storage);
    // The value for an id, or empty.
    Amount* Find(const TypedEntities::ItemId& itemId) const;
    // The value for an id, or the KeyNotFoundError of a missing key.
    Amount& At(const TypedEntities::ItemId& itemId) const;
    // Stores `amount` unless it is exactly the held amount, notifying every subscriber.
    static void StoreExact(Amount& resource, BigDouble amount);

    std::shared_ptr<PlayerState::Resource::CommonResourceStorage> _commonStorage;
    std::shared_ptr<PlayerState::Resource::ResourceStorage> _worldStorage;
    std::unordered_map<TypedEntities::ItemId, std::unique_ptr<Amount>> _resources;
    std::vector<TypedEntities::ItemId> _order;  // ids in insertion order
    std::unordered_map<TypedEntities::ItemId, Balance::ResourceData> _resourcesBalance;
    std::vector<TypedEntities::ItemId> _balanceOrder;  // the resource table's ids in table order
    Platform::Rx::DisposableList _disposableList;  // the write-back subscriptions
};

}  // namespace GameLogic::Modules::Resource

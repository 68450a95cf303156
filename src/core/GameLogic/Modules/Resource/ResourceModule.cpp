/*
 * Holds resource amounts as reactive values and mirrors their changes into the storages they were
 * loaded from. The constructor indexes the resource table, then loads the shared and the world
 * storage through AddFromStorage, which also attaches the write-back. Later calls find the value
 * by id and change it, and the subscription carries the new amount to the storage. Spending,
 * setting and resetting go through StoreExact, while adding notifies unconditionally. After
 * Dispose the values still work in memory, but the storages no longer follow them.
 */
#include "GameLogic/Modules/Resource/ResourceModule.h"

#include <string>
#include <utility>

#include "Utils/Logger/Log.h"
#include "errors/Error.h"
#include "text/Format.h"

namespace GameLogic::Modules::Resource {

using Platform::Rx::IReadOnlyReactiveProperty;
using TypedEntities::ItemId;

namespace {

std::string IdText(const ItemId& id) { return id.Value().value_or(""); }

// Being marked as never returning, this lets functions with a result end in the call without a
// return statement.
[[noreturn]] void ThrowNoResource(const ItemId& id) {
    throw Platform::InvalidOperationError(Platform::Text::Format("No resource {0} found!", IdText(id)));
}

// Exact equality: neither is below the other (the == of big numbers is tolerant).
bool IsExactly(const IResourceModule::BigDouble& a, const IResourceModule::BigDouble& b) { return !(a < b) && !(b < a); }

}  // namespace

ResourceModule::ResourceModule(std::shared_ptr<PlayerState::Resource::CommonResourceStorage> commonStorage,
                               std::shared_ptr<PlayerState::Resource::ResourceStorage> worldStorage,
                               std::shared_ptr<const std::vector<Balance::ResourceData>> resourcesBalance)
    : _commonStorage(std::move(commonStorage)), _worldStorage(std::move(worldStorage)) {
    // The table does not create resources; it only tells Reset which ones to clear. The separate
    // id list is needed because an unordered map has no dependable order.
    if (resourcesBalance) {
        for (const auto& data : *resourcesBalance) {
            if (!_resourcesBalance.emplace(data.Id, data).second)
                throw Platform::ArgumentError("An item with the same key has already been added. Key: " + IdText(data.Id));
            _balanceOrder.push_back(data.Id);
        }
    }
    // Shared storage first: it wins an id that both storages hold.
    if (_commonStorage) AddFromStorage(*_commonStorage);
    if (_worldStorage) AddFromStorage(*_worldStorage);
}

ResourceModule::~ResourceModule() { Dispose(); }

void ResourceModule::AddFromStorage(PlayerState::Resource::ResourceStorage& storage) {
    // A copy is walked so that write-backs into the storage cannot disturb the loop.
    const PlayerState::Resource::ResourceStorage snapshot = storage;
    for (const auto& [id, amount] : snapshot) {
        // If the shared storage holds 5 of an id and the world 3, the shared value 5 is already
        // registered here. The world's 3 gets no reactive value and no write-back.
        if (_resources.contains(id)) {
            Logic::Platform::Logger::Log::Error(Platform::ArgumentError(
                "An item with the same key has already been added. Key: " + IdText(id)));
            continue;
        }
        auto resource = std::make_unique<Amount>(amount);
        auto* target = &storage;
        // The callback holds a plain pointer to the storage, which the module's shared pointers
        // keep alive. The id is copied, as the snapshot it comes from is gone when this function
        // returns.
        _disposableList += resource->Subscribe([target, id = id](const BigDouble& value) { (*target)[id] = value; });
        _resources.emplace(id, std::move(resource));
        _order.push_back(id);
    }
}

ResourceModule::Amount* ResourceModule::Find(const ItemId& itemId) const {
    auto found = _resources.find(itemId);
    return found == _resources.end() ? nullptr : found->second.get();
}

// Used where a missing id must surface as a missing key: spending, setting and resetting. Reading
// and subscribing use Find with ThrowNoResource instead.
ResourceModule::Amount& ResourceModule::At(const ItemId& itemId) const {
    if (auto* resource = Find(itemId)) return *resource;
    throw Platform::KeyNotFoundError("The given key '" + IdText(itemId) + "' was not present in the dictionary.");
}

// Setting 10 over a held 10 notifies nobody. Any other amount is forced through, so the write-back
// subscription runs even for a tiny difference.
void ResourceModule::StoreExact(Amount& resource, BigDouble amount) {
    if (IsExactly(resource.Value(), amount)) return;
    resource.SetValueAndForceNotify(amount);
}

ResourceModule::BigDouble ResourceModule::GetFlatAmount(const ItemId& itemId) const {
    if (auto* resource = Find(itemId)) return resource->Value();
    ThrowNoResource(itemId);
}

void ResourceModule::AddAmount(const ItemId& itemId, BigDouble amount) {
    // Only amounts below zero stop here. Adding zero goes on and notifies subscribers although the
    // amount stays the same.
    if (amount < BigDouble::Zero) return;
    auto* resource = Find(itemId);
    if (!resource)
        throw Platform::InvalidOperationError(Platform::Text::Format("Resource with id {0} not found!", IdText(itemId)));
    resource->SetValueAndForceNotify(resource->Value() + amount);
}

bool ResourceModule::CanSpend(const ItemId& itemId, BigDouble amount) const { return At(itemId).Value() >= amount; }

bool ResourceModule::CanSpend(std::span<const Balance::ItemQuantity> items) const {
    for (const auto& item : items)
        if (!CanSpend(item)) return false;
    return true;
}

bool ResourceModule::CanSpend(const Balance::ItemQuantity& itemQuantity) const {
    return CanSpend(itemQuantity.Resource(), itemQuantity.Qty());
}

// Spending 10 of a held 10 leaves 0 and succeeds, while asking for 11 returns false and changes
// nothing. Subscribers have already run when true is returned.
bool ResourceModule::TrySpend(const ItemId& itemId, BigDouble amount) {
    auto& resource = At(itemId);
    if (!(resource.Value() >= amount)) return false;
    StoreExact(resource, resource.Value() - amount);
    return true;
}

bool ResourceModule::TrySpend(const Balance::ItemQuantity& itemQuantity) {
    return TrySpend(itemQuantity.Resource(), itemQuantity.Qty());
}

void ResourceModule::SetAmount(const ItemId& itemId, BigDouble amount) { StoreExact(At(itemId), amount); }

const IReadOnlyReactiveProperty<ResourceModule::BigDouble>& ResourceModule::GetResource(const ItemId& itemId) const {
    if (auto* resource = Find(itemId)) return *resource;
    ThrowNoResource(itemId);
}

// This is the same object that GetResource exposes for reading. Writes through it bypass
// StoreExact, so the property's own setter decides whether a change is stored and notified.
Platform::Rx::ReactiveProperty<ResourceModule::BigDouble>& ResourceModule::GetResourceInternal(const ItemId& itemId) {
    if (auto* resource = Find(itemId)) return *resource;
    ThrowNoResource(itemId);
}

// Resources already at zero send no notification. A missing id throws at once, with those earlier
// in the table already cleared.
void ResourceModule::Reset() {
    for (const auto& id : _balanceOrder)
        if (_resourcesBalance.at(id).Resettable) StoreExact(At(id), BigDouble::Zero);
}

// The destructor calls this too, so that no write-back outlives the module.
void ResourceModule::Dispose() { _disposableList.Dispose(); }

}  // namespace GameLogic::Modules::Resource

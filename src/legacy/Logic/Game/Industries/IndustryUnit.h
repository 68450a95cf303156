#pragma once

// The storage unit behind every stock of an old world: a state unit holding one item and its
// amount, which becomes visible and then unlocked once the world holds what its config requires.

#include <memory>
#include <optional>
#include <vector>

#include "Logic/Game/GameStateUnit.h"
#include "Logic/Game/Industries/IItemStorage.h"
#include "Logic/Models/Base/Model.h"
#include "rx/Event.h"

namespace Logic::Game::Industries {

// A new ItemAmount of `item` with `amount`; InvalidOperationError naming `what` for no item.
ItemAmountPtr NewStoreItem(const Models::Game::Items::Item* item, int amount, const char* what);

class IndustryUnit : public GameStateUnit, public IItemStorage {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    const ItemAmountPtr& StoreItem() const override { return _storeItem; }
    void SetStoreItem(ItemAmountPtr item) { _storeItem = std::move(item); }
    // StoreItem plus (or minus) the amount, then the amount hook, the event and (increase) the
    // after-increase hook. No floor: a decrease may leave a negative amount.
    void IncreaseStoredItem(BigDouble amount) override;
    void DecreaseStoredItem(BigDouble amount) override;
    const ::Platform::Rx::Subject<BigDouble>& StoreItemIncreased() const override { return _storeItemIncreased; }
    const ::Platform::Rx::Subject<BigDouble>& StoreItemDecreased() const override { return _storeItemDecreased; }

    virtual bool IsVisible() const { return _isVisible; }
    virtual bool IsUnlocked() const { return _isUnlocked; }

    // Re-evaluate visibility (then unlock) and unlock; the argument is ignored so both can listen
    // to a storage's StoreItemIncreased. A unit becomes unlocked only while it is visible, and
    // waits on the storages of what it lacks until it has passed.
    void CheckVisibility(BigDouble notUsed = BigDouble::Zero);
    void CheckUnlock(BigDouble notUsed = BigDouble::Zero);
    // Hidden (and locked, if it was unlocked) again, then both evaluated anew.
    void ResetUnlock();

    // Saved members ("_config", "_isVisible", "_isUnlocked", "StoreItem").
    const Models::Base::Model* _config = nullptr;
    bool _isVisible = false;
    bool _isUnlocked = false;
    ItemAmountPtr _storeItem;  // saved as "StoreItem"

    // In memory only.
    bool _isUnlockedAndEnabled = false;
    ::Platform::Rx::Event<> BecomeVisible{"BecomeVisible"};
    ::Platform::Rx::Event<> BecomeUnlocked{"BecomeUnlocked"};
    // The storages this unit listens to while it waits for its requirements.
    std::optional<std::vector<std::shared_ptr<IItemStorage>>> _storageForVisibleRequirement;
    std::optional<std::vector<std::shared_ptr<IItemStorage>>> _storageForUnlockRequirement;

protected:
    // Visibility, then unlock; the elapsed time is not used.
    void HandleStateLoaded(double elapsedTime) override;

    // The storage steps of a creating constructor: unit steps without parent, then the config.
    static void AttachStorage(const std::shared_ptr<IndustryUnit>& unit, Logic::Game::GameState& gameArea,
                              const Models::Base::Model* config);
    // A new registered T with the config, storing `amount` of `item`. The item is checked first
    // (InvalidOperationError naming `what`), so a refused unit is never registered.
    template <typename T>
    static std::shared_ptr<T> CreateStorage(Logic::Game::GameState& gameArea, const Models::Base::Model* config,
                                            const Models::Game::Items::Item* item, int amount, const char* what) {
        auto stored = NewStoreItem(item, amount, what);
        auto unit = std::make_shared<T>();
        AttachStorage(unit, gameArea, config);
        unit->_storeItem = std::move(stored);
        return unit;
    }
    // `_config` as a C, nullptr for none; InvalidCastError naming `typeName` for another model.
    template <typename C>
    const C* ConfigAs(const char* typeName) const {
        if (!_config) return nullptr;
        const auto* config = dynamic_cast<const C*>(_config);
        if (!config) throw ::Platform::InvalidCastError("The config of " + ToString() + " is not a " + typeName);
        return config;
    }

    virtual void AmountIncreased(BigDouble /*amount*/) {}
    virtual void AfterAmountIncreased() {}
    virtual void AmountDecreased(BigDouble /*amount*/) {}
    virtual bool CheckSpecialVisibility() { return true; }
    virtual bool CheckSpecialUnlock() { return true; }

private:
    using Storages = std::optional<std::vector<std::shared_ptr<IItemStorage>>>;
    // True when the world holds every requirement; otherwise, the first time, the storages of the
    // required items are kept in `storages` and `handler` listens to their increases.
    bool CheckStorageRequirements(const ItemAmountList* requirements, Storages& storages,
                           std::vector<::Platform::Rx::Subscription>& subscriptions, void (IndustryUnit::*handler)(BigDouble));

    std::vector<::Platform::Rx::Subscription> _visibleSubscriptions;
    std::vector<::Platform::Rx::Subscription> _unlockSubscriptions;
    ::Platform::Rx::Subject<BigDouble> _storeItemIncreased;
    ::Platform::Rx::Subject<BigDouble> _storeItemDecreased;
};

}  // namespace Logic::Game::Industries

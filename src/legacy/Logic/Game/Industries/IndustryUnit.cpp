/*
 * Moves a storage unit through two gates, visible and then unlocked, and changes its stored
 * amount. A gate that lacks items subscribes once to the storages of the required items, so every
 * later increase there runs the same check again. When it passes, the waiting list is dropped and
 * its event is raised. Passing the first gate runs the second check directly, because unlocking
 * depends on the visible flag.
 */
#include "Logic/Game/Industries/IndustryUnit.h"

#include <string>

#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/Requires.h"

namespace Logic::Game::Industries {

void IndustryUnit::AttachStorage(const std::shared_ptr<IndustryUnit>& unit, Logic::Game::GameState& gameArea,
                                 const Models::Base::Model* config) {
    Attach(unit, gameArea);
    unit->_config = config;
}

void IndustryUnit::IncreaseStoredItem(BigDouble amount) {
    if (!_storeItem) throw ::Platform::NullReferenceError("Unit " + ToString() + " stores no item");
    // Add returns a new object, so anyone still holding the previous StoreItem pointer keeps the
    // old amount.
    _storeItem = _storeItem->Add(BigNumber(amount));
    AmountIncreased(amount);
    _storeItemIncreased.OnNext(amount);
    AfterAmountIncreased();
}

void IndustryUnit::DecreaseStoredItem(BigDouble amount) {
    if (!_storeItem) throw ::Platform::NullReferenceError("Unit " + ToString() + " stores no item");
    _storeItem = _storeItem->Add(BigNumber(-amount));
    // The hook runs before the event because an override may replace _storeItem; listeners then
    // read the corrected amount.
    AmountDecreased(amount);
    _storeItemDecreased.OnNext(amount);
}

void IndustryUnit::HandleStateLoaded(double /*elapsedTime*/) {
    CheckVisibility();
    // Needed although CheckVisibility can call it too: for a unit saved as visible that call
    // returns at once.
    CheckUnlock();
}

bool IndustryUnit::CheckStorageRequirements(const ItemAmountList* requirements, Storages& storages,
                                     std::vector<::Platform::Rx::Subscription>& subscriptions, void (IndustryUnit::*handler)(BigDouble)) {
    if (!requirements || !*requirements || (*requirements)->empty()) return true;
    auto* state = GameState();
    auto world = state ? state->CurrentState : nullptr;
    if (world && world->IsItemsAvailable(**requirements)) return true;
    // An engaged optional means an earlier call already subscribed. Without this return every
    // failed re-check would add another set of subscriptions.
    if (storages) return false;
    storages.emplace();
    for (const auto& requirement : **requirements) {
        auto storage = world && requirement ? world->GetStorage(requirement->Item) : nullptr;
        storages->push_back(storage);
        if (storage) subscriptions.push_back(storage->StoreItemIncreased().Subscribe([this, handler](const BigDouble& amount) { (this->*handler)(amount); }));
    }
    return false;
}

void IndustryUnit::CheckVisibility(BigDouble /*notUsed*/) {
    if (_isVisible) return;
    const auto* require = dynamic_cast<const Models::Game::IVisibilityRequire*>(_config);
    const bool met = !require || CheckStorageRequirements(&require->VisibleRequirements(), _storageForVisibleRequirement, _visibleSubscriptions,
                                                   &IndustryUnit::CheckVisibility);
    _isVisible = met;
    // The special check runs even when the requirements failed: an override may subscribe in it.
    _isVisible = CheckSpecialVisibility() && met;
    if (!_isVisible) return;
    if (_storageForVisibleRequirement) {
        _visibleSubscriptions.clear();
        _storageForVisibleRequirement.reset();
    }
    BecomeVisible.Raise();
    CheckUnlock();
}

void IndustryUnit::CheckUnlock(BigDouble /*notUsed*/) {
    if (_isUnlocked) return;
    const auto* require = dynamic_cast<const Models::Game::IUnlockRequire*>(_config);
    const bool met = !require || CheckStorageRequirements(&require->UnlockRequirements(), _storageForUnlockRequirement, _unlockSubscriptions,
                                                   &IndustryUnit::CheckUnlock);
    _isUnlocked = met && _isVisible;
    // The special check stands left of && so that it runs even while the unit is hidden or lacks
    // items.
    _isUnlocked = CheckSpecialUnlock() && _isUnlocked;
    if (!_isUnlocked) return;
    _unlockSubscriptions.clear();
    _storageForUnlockRequirement.reset();
    BecomeUnlocked.Raise();
}

void IndustryUnit::ResetUnlock() {
    _isVisible = false;
    CheckVisibility();
    // While the old flag is still set, the CheckUnlock inside CheckVisibility does nothing, so
    // BecomeUnlocked is raised at most once here. A unit that was locked has already been
    // evaluated by that inner call.
    if (_isUnlocked) {
        _isUnlocked = false;
        CheckUnlock();
    }
}

ItemAmountPtr NewStoreItem(const Models::Game::Items::Item* item, int amount, const char* what) {
    if (!item) throw ::Platform::InvalidOperationError(std::string("Cannot create the unit: ") + what + " is missing");
    return std::make_shared<ItemAmount>(item, std::make_shared<BigNumber>(amount));
}

}  // namespace Logic::Game::Industries

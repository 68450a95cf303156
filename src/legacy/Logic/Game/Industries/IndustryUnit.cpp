#include "Logic/Game/Industries/IndustryUnit.h"

#include <string>

namespace Logic::Game::Industries {

void IndustryUnit::AttachStorage(const std::shared_ptr<IndustryUnit>& unit, Logic::Game::GameState& gameArea,
                                 const Models::Base::Model* config) {
    Attach(unit, gameArea);
    unit->_config = config;
}

void IndustryUnit::IncreaseStoredItem(BigDouble amount) {
    if (!_storeItem) throw ::Platform::NullReferenceError("Unit " + ToString() + " stores no item");
    _storeItem = _storeItem->Add(BigNumber(amount));
    AmountIncreased(amount);
    _storeItemIncreased.OnNext(amount);
    AfterAmountIncreased();
}

void IndustryUnit::DecreaseStoredItem(BigDouble amount) {
    if (!_storeItem) throw ::Platform::NullReferenceError("Unit " + ToString() + " stores no item");
    _storeItem = _storeItem->Add(BigNumber(-amount));
    AmountDecreased(amount);
    _storeItemDecreased.OnNext(amount);
}

ItemAmountPtr NewStoreItem(const Models::Game::Items::Item* item, int amount, const char* what) {
    if (!item) throw ::Platform::InvalidOperationError(std::string("Cannot create the unit: ") + what + " is missing");
    return std::make_shared<ItemAmount>(item, std::make_shared<BigNumber>(amount));
}

}  // namespace Logic::Game::Industries

/*
 * Implements arithmetic, ordering, equality, hashing and text for an item paired with an amount.
 * Add and Multiply read the amount through AmountOrFail and throw when it is missing, while
 * hashing and text accept a missing one.
 */
#include "Logic/Game/ItemAmount.h"

#include "Logic/Models/Game/Items/Item.h"
#include "errors/Error.h"

namespace Logic::Game {

const ItemAmount& ItemAmount::None() {
    static const ItemAmount none(nullptr, std::make_shared<BigNumber>());
    return none;
}

const BigNumber& ItemAmount::AmountOrFail() const {
    if (!Amount) throw ::Platform::NullReferenceError("The item amount has no amount.");
    return *Amount;
}

std::shared_ptr<ItemAmount> ItemAmount::Add(const BigNumber& amount) const {
    return std::make_shared<ItemAmount>(Item, std::make_shared<BigNumber>(AmountOrFail() + amount));
}

std::shared_ptr<ItemAmount> ItemAmount::Multiply(const BigNumber& multiplier) const {
    return std::make_shared<ItemAmount>(Item, std::make_shared<BigNumber>(BigNumber(AmountOrFail().Value()) * multiplier));
}

int ItemAmount::CompareTo(const ItemAmount* other) const {
    const Models::Game::Items::Item* otherItem = other ? other->Item : nullptr;
    if (Item == otherItem) return Greater(Amount, other ? other->Amount : nullptr) ? 1 : -1;
    if (!Item) return -1;
    if (!otherItem) return 1;
    const int order = Item->Name.value_or("").compare(otherItem->Name.value_or(""));
    // The result of compare is reduced to its sign. Different item objects with the same name give
    // 0 here, although Equals, which compares pointers, tells them apart.
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool ItemAmount::Equals(const ItemAmount* other) const {
    // None() does not equal a null other, because it carries an amount of 0 rather than no amount.
    if (!other) return Item == nullptr && Amount == nullptr;
    return Item == other->Item && Equal(Amount, other->Amount);
}

std::int32_t ItemAmount::GetHashCode() const {
    if (!Item) return 0;
    return Item->GetHashCode() ^ (Amount ? Amount->GetHashCode() : 0);
}

std::string ItemAmount::ToString() const {
    return (Item ? Item->Name.value_or("") : std::string("null")) + ": " + (Amount ? Amount->ToString() : std::string());
}

}  // namespace Logic::Game

#pragma once

// An amount of one config item: the item (borrowed from the config database) and a BigNumber that
// may be missing. Operations never change the receiver.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Logic/Game/BigNumber.h"
#include "Protobuf/ProtoObject.h"

namespace Logic::Models::Game::Items {
class Item;
}

namespace Logic::Game {

class ItemAmount final : public Protobuf::ProtoObject {
public:
    ItemAmount() = default;
    ItemAmount(const Models::Game::Items::Item* item, BigNumberPtr amount) : Item(item), Amount(std::move(amount)) {}

    // No item, amount 0.
    static const ItemAmount& None();

    // Amount + amount, of the same item; both amounts must be present.
    std::shared_ptr<ItemAmount> Add(const BigNumber& amount) const;
    // A new number of Amount's value times multiplier, of the same item.
    std::shared_ptr<ItemAmount> Multiply(const BigNumber& multiplier) const;
    // The same item and the same Amount object.
    std::shared_ptr<ItemAmount> Clone() const { return std::make_shared<ItemAmount>(Item, Amount); }

    // For one item: 1 when this amount is greater, else -1 (never 0); for two items the ordinal
    // order of their names, no item first.
    int CompareTo(const ItemAmount* other) const;
    // The same item object and equal amounts (two missing amounts are equal); a missing other has
    // no item and no amount.
    bool Equals(const ItemAmount* other) const;
    std::int32_t GetHashCode() const;
    // "<item name or null>: <amount>".
    std::string ToString() const;

    const Models::Game::Items::Item* Item = nullptr;
    BigNumberPtr Amount;

private:
    const BigNumber& AmountOrFail() const;
};

using ItemAmountPtr = std::shared_ptr<ItemAmount>;
using ItemAmountList = std::optional<std::vector<ItemAmountPtr>>;

}  // namespace Logic::Game

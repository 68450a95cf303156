/*
 * Pairs the id of a store product with its billing kind in one plain record, and lists the names
 * that tie both types to their JSON form.
 */
#pragma once

// The real-money products that the store billing is initialised with.

#include "Balance/BalanceTypes.h"

namespace Balance {

// The store billing's product kind.
enum class ProductType : int {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

// The second member shares its type's name, so the type is written ::Balance::ProductType; a
// product with no kind set counts as Consumable.
struct PurchaseData {
    IapId Id;
    ::Balance::ProductType ProductType = ProductType::Consumable;
};

}  // namespace Balance

template <>
struct Platform::Json::EnumNames<Balance::ProductType> {
    static constexpr EnumName<Balance::ProductType> List[] = {
        {Balance::ProductType::Consumable, "Consumable"},
        {Balance::ProductType::NonConsumable, "NonConsumable"},
        {Balance::ProductType::Subscription, "Subscription"},
    };
};

template <>
struct Platform::Json::Fields<Balance::PurchaseData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::PurchaseData::Id),
        Field("ProductType", &Balance::PurchaseData::ProductType));
};

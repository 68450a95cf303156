#pragma once

// Offers triggered and not yet dropped, and the rotation index per offer type. The rotation map is
// keyed by the offer type's member name ("Weekend"), while a saved offer stores its type as a number.

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Balance/Offer/OfferData.h"
#include "TypedEntities/StoreItemId.h"
#include "json/Fields.h"
#include "time/DateTime.h"

namespace PlayerState::Offer {

struct OfferSaveData {
    ::Balance::Offer::OfferType Type = ::Balance::Offer::OfferType::RankUp;
    // The store item that the offer sells.
    ::TypedEntities::StoreItemId StoreItemId;
    // Local date and time at which the offer expires; absent for permanent offers.
    std::optional<::Platform::DateTime> EndTime;
    // The profit figure shown with the offer.
    std::optional<int> Profit;
    // The offer has been bought.
    bool Taken = false;
};

struct OfferState {
    std::vector<std::shared_ptr<OfferSaveData>> Offers;
    std::map<::Balance::Offer::OfferType, int> OfferIndices;
};

}  // namespace PlayerState::Offer

template <>
struct Platform::Json::Fields<PlayerState::Offer::OfferSaveData> {
    using T = PlayerState::Offer::OfferSaveData;
    static constexpr auto List = std::make_tuple(Field("Type", &T::Type), Field("StoreItemId", &T::StoreItemId),
                                                 Field("EndTime", &T::EndTime), Field("Profit", &T::Profit),
                                                 Field("Taken", &T::Taken));
};

// "OfferIndecies" is the member name saves are written with; it stays as stored.
template <>
struct Platform::Json::Fields<PlayerState::Offer::OfferState> {
    using T = PlayerState::Offer::OfferState;
    static constexpr auto List = std::make_tuple(Field("Offers", &T::Offers), Field("OfferIndecies", &T::OfferIndices));
};

#pragma once

// The world's shop state: the free-chest cycle and the card-shop deals. The deals are whole store
// records, held by pointer because the store item that sells a deal sets its IsBought flag in place.

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Balance/Store/StoreData.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/TimeStamp.h"
#include "json/Fields.h"

namespace PlayerState::Store {

struct FreeGachaStoreState {
    // Position of the current chest in the free-chest cycle.
    int Index = 0;
    // The chest currently offered.
    std::optional<::TypedEntities::ItemId> Current;
    // World-clock seconds at which locked slots free, oldest first.
    std::vector<::TypedEntities::TimeStamp> LockTimes;
};

struct ResearcherStoreState {
    // World-clock second of the next refresh of the deals.
    std::optional<::TypedEntities::TimeStamp> RefreshTime;
    // The current deals; absent until the card shop first writes them.
    std::optional<std::vector<std::shared_ptr<::Balance::Store::StoreData>>> StoreData;
};

struct StoreState {
    std::shared_ptr<::PlayerState::Store::FreeGachaStoreState> FreeGachaStoreState;
    std::shared_ptr<::PlayerState::Store::ResearcherStoreState> ResearcherStoreState;
};

}  // namespace PlayerState::Store

template <>
struct Platform::Json::Fields<PlayerState::Store::FreeGachaStoreState> {
    using T = PlayerState::Store::FreeGachaStoreState;
    static constexpr auto List =
        std::make_tuple(Field("Index", &T::Index), Field("Current", &T::Current), Field("LockTimes", &T::LockTimes));
};

template <>
struct Platform::Json::Fields<PlayerState::Store::ResearcherStoreState> {
    using T = PlayerState::Store::ResearcherStoreState;
    static constexpr auto List = std::make_tuple(Field("RefreshTime", &T::RefreshTime), Field("StoreData", &T::StoreData));
};

template <>
struct Platform::Json::Fields<PlayerState::Store::StoreState> {
    using T = PlayerState::Store::StoreState;
    static constexpr auto List = std::make_tuple(Field("FreeGachaStoreState", &T::FreeGachaStoreState),
                                                 Field("ResearcherStoreState", &T::ResearcherStoreState));
};

#pragma once

// Lifetime statistics of the player.

#include <tuple>

#include "TypedEntities/TimeStamp.h"
#include "json/Fields.h"

namespace PlayerState::Statistic {

struct StatState {
    // Sum of the inner prices of store items bought.
    int TotalSpent = 0;
    // Rewarded ads watched to the end.
    int RewardedWatched = 0;
    // Real-money purchases completed.
    int Iaps = 0;
    // Total played time in seconds.
    ::TypedEntities::TimeStamp Played;
};

// One spending: its amount and time. No field of the state holds it.
struct SpentItems {
    int SpentAmount = 0;
    ::TypedEntities::TimeStamp SpentTime;
};

}  // namespace PlayerState::Statistic

template <>
struct Platform::Json::Fields<PlayerState::Statistic::StatState> {
    using T = PlayerState::Statistic::StatState;
    static constexpr auto List = std::make_tuple(Field("TotalSpent", &T::TotalSpent),
                                                 Field("RewardedWatched", &T::RewardedWatched),
                                                 Field("Iaps", &T::Iaps), Field("Played", &T::Played));
};

template <>
struct Platform::Json::Fields<PlayerState::Statistic::SpentItems> {
    using T = PlayerState::Statistic::SpentItems;
    static constexpr auto List = std::make_tuple(Field("SpentAmount", &T::SpentAmount), Field("SpentTime", &T::SpentTime));
};

#pragma once

// The battle pass: level and track, rewards taken, daily gifts and mission slots. Nested records
// are held by pointer because each belongs to its own battle-pass module, which writes into it.

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "PlayerState/Missions/MissionsStorage.h"
#include "TypedEntities/BattlePassMissionId.h"
#include "TypedEntities/BattlePassRewardId.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/Level.h"
#include "TypedEntities/TimeStamp.h"
#include "json/Fields.h"

namespace PlayerState::SpecOps {

enum class DailyGiftStatus : int {
    Locked = 0,
    CanTake = 1,
    Taken = 2,
};

struct SpecOpsRewardsState {
    // Bit n set when the free reward of the level with id n has been taken.
    std::int64_t TakenRewardsFree = 0;
    // The same for the premium rewards.
    std::int64_t TakenRewardsPremium = 0;
};

struct DailyGiftStatusState {
    // When a waiting gift unlocks. The member name is stored as spelt.
    std::optional<::TypedEntities::TimeStamp> UnlockAt;
    DailyGiftStatus Status = DailyGiftStatus::Locked;
};

struct SpecOpsDailyGiftsState {
    // The current group of gifts.
    int GroupId = 0;
    // Running count of groups served.
    int Order = 0;
    // One per gift of the current group.
    std::optional<std::vector<std::shared_ptr<DailyGiftStatusState>>> CurrentGifts;
    // World-clock second at which the group is next replaced.
    ::TypedEntities::TimeStamp RefreshTime;
};

struct SpecOpsMissionStateData {
    // The slot's mission with its status and counter, shared with the live mission.
    std::shared_ptr<::PlayerState::Missions::MissionStateData> MissionState;
    // The mission template.
    ::TypedEntities::BattlePassMissionId MissionId;
    // The reward-size entry.
    ::TypedEntities::BattlePassRewardId RewardId;
    // World-clock second at which the slot's mission becomes active (0 once unlocked at once).
    ::TypedEntities::TimeStamp ActivationTime;
    // The battle-pass tokens that completing it pays.
    ::Balance::ItemQuantity PointsReward;
};

// The mission slots in slot order.
struct SpecOpsMissionsStateData final : std::vector<std::shared_ptr<SpecOpsMissionStateData>> {
    using vector::vector;
};

struct SpecOpsState {
    ::TypedEntities::Level BattlePassLevel;
    // Picks the reward track among a track segment's tracks.
    int SegmentIndex = 0;
    std::shared_ptr<SpecOpsRewardsState> Rewards;
    std::shared_ptr<SpecOpsDailyGiftsState> DailyGifts;
    std::shared_ptr<SpecOpsMissionsStateData> Missions;
    // World-clock second from which a mission may be replaced for free again.
    std::optional<::TypedEntities::TimeStamp> NextFreeReplaceTime;
    // The premium track is bought.
    bool IsPremium = false;
    // The battle pass is running.
    bool IsEnabled = false;
    // World-clock second at which the current season ends.
    std::optional<::TypedEntities::TimeStamp> EndTime;
};

}  // namespace PlayerState::SpecOps

template <>
struct Platform::Json::EnumNames<PlayerState::SpecOps::DailyGiftStatus> {
    using E = PlayerState::SpecOps::DailyGiftStatus;
    static constexpr EnumName<E> List[] = {{E::Locked, "Locked"}, {E::CanTake, "CanTake"}, {E::Taken, "Taken"}};
};

template <>
struct Platform::Json::Fields<PlayerState::SpecOps::SpecOpsRewardsState> {
    using T = PlayerState::SpecOps::SpecOpsRewardsState;
    static constexpr auto List = std::make_tuple(Field("TakenRewardsFree", &T::TakenRewardsFree),
                                                 Field("TakenRewardsPremium", &T::TakenRewardsPremium));
};

// "UnlcokAt" is the member name saves are written with; it stays as stored.
template <>
struct Platform::Json::Fields<PlayerState::SpecOps::DailyGiftStatusState> {
    using T = PlayerState::SpecOps::DailyGiftStatusState;
    static constexpr auto List = std::make_tuple(Field("UnlcokAt", &T::UnlockAt), Field("Status", &T::Status));
};

template <>
struct Platform::Json::Fields<PlayerState::SpecOps::SpecOpsDailyGiftsState> {
    using T = PlayerState::SpecOps::SpecOpsDailyGiftsState;
    static constexpr auto List = std::make_tuple(Field("GroupId", &T::GroupId), Field("Order", &T::Order),
                                                 Field("CurrentGifts", &T::CurrentGifts),
                                                 Field("RefreshTime", &T::RefreshTime));
};

template <>
struct Platform::Json::Fields<PlayerState::SpecOps::SpecOpsMissionStateData> {
    using T = PlayerState::SpecOps::SpecOpsMissionStateData;
    static constexpr auto List = std::make_tuple(Field("MissionState", &T::MissionState), Field("MissionId", &T::MissionId),
                                                 Field("RewardId", &T::RewardId),
                                                 Field("ActivationTime", &T::ActivationTime),
                                                 Field("PointsReward", &T::PointsReward));
};

template <>
struct Platform::Json::Fields<PlayerState::SpecOps::SpecOpsState> {
    using T = PlayerState::SpecOps::SpecOpsState;
    static constexpr auto List = std::make_tuple(
        Field("BattlePassLevel", &T::BattlePassLevel), Field("SegmentIndex", &T::SegmentIndex),
        Field("Rewards", &T::Rewards), Field("DailyGifts", &T::DailyGifts), Field("Missions", &T::Missions),
        Field("NextFreeReplaceTime", &T::NextFreeReplaceTime), Field("IsPremium", &T::IsPremium),
        Field("IsEnabled", &T::IsEnabled), Field("EndTime", &T::EndTime));
};

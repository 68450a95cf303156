#pragma once

// The saved missions of a world, in order, and the mission stage. The entries are shared with the
// live missions, which write every status and counter change into them.

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/MissionId.h"
#include "json/Fields.h"

namespace PlayerState::Missions {

enum class MissionStatus : int {
    Hidden = 0,
    Started = 1,
    // Target reached, reward not yet collected.
    Completed = 2,
    Collected = 3,
};

struct MissionStateData {
    ::TypedEntities::MissionId Id;
    MissionStatus Status = MissionStatus::Hidden;
    // Progress toward the condition's target.
    ::Scripts::Utils::MathUtils::BigDouble Counter;
};

struct MissionsStorage final : std::vector<std::shared_ptr<MissionStateData>> {
    using vector::vector;
};

// Declared for the mission modules; no field of the state holds them.
struct CurrentMissionsStorage final : std::vector<std::optional<::TypedEntities::MissionId>> {
    using vector::vector;
};
struct RankMissionsStorage final : std::vector<std::shared_ptr<MissionStateData>> {
    using vector::vector;
};

}  // namespace PlayerState::Missions

template <>
struct Platform::Json::EnumNames<PlayerState::Missions::MissionStatus> {
    using E = PlayerState::Missions::MissionStatus;
    static constexpr EnumName<E> List[] = {
        {E::Hidden, "Hidden"}, {E::Started, "Started"}, {E::Completed, "Completed"}, {E::Collected, "Collected"}};
};

template <>
struct Platform::Json::Fields<PlayerState::Missions::MissionStateData> {
    using T = PlayerState::Missions::MissionStateData;
    static constexpr auto List =
        std::make_tuple(Field("Id", &T::Id), Field("Status", &T::Status), Field("Counter", &T::Counter));
};

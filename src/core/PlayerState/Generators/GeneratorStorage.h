#pragma once

// Per-generator production state of a world: the running cycle on the world clock, the last
// science objective collected and the visibility/unlock flags.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "TypedEntities/ItemId.h"
#include "TypedEntities/TimeStamp.h"
#include "json/Fields.h"

namespace PlayerState::Generators {

// Saved flags of a generator (one byte); 0 is hidden and locked, 3 visible and unlocked.
enum class GeneratorStatus : std::uint8_t {
    Visible = 1,
    Unlocked = 2,
};

constexpr GeneratorStatus operator|(GeneratorStatus a, GeneratorStatus b) {
    return static_cast<GeneratorStatus>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr GeneratorStatus operator&(GeneratorStatus a, GeneratorStatus b) {
    return static_cast<GeneratorStatus>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr GeneratorStatus operator~(GeneratorStatus a) {
    return static_cast<GeneratorStatus>(static_cast<std::uint8_t>(~static_cast<std::uint8_t>(a)));
}
constexpr GeneratorStatus& operator|=(GeneratorStatus& a, GeneratorStatus b) { return a = a | b; }
constexpr GeneratorStatus& operator&=(GeneratorStatus& a, GeneratorStatus b) { return a = a & b; }
// True when any flag of `flags` is set in `status`.
constexpr bool HasFlag(GeneratorStatus status, GeneratorStatus flags) {
    return static_cast<std::uint8_t>(status & flags) != 0;
}

struct GeneratorStateData {
    // World-clock second at which the running cycle started; absent when none runs.
    std::optional<::TypedEntities::TimeStamp> StartTime;
    // World-clock second at which it completes.
    std::optional<::TypedEntities::TimeStamp> EndTime;
    // Number of the last science objective collected.
    int LastCollectedObjective = 0;
    GeneratorStatus Status{};
};

// One entry per generator of the world, held by pointer: each generator writes into its entry.
struct GeneratorStorage final : std::map<::TypedEntities::ItemId, std::shared_ptr<GeneratorStateData>> {
    using map::map;
};

}  // namespace PlayerState::Generators

// Read and written as its number; a number with a bit outside the two flags is refused both ways.
template <>
struct Platform::Json::EnumFlags<PlayerState::Generators::GeneratorStatus> {
    static constexpr auto Known =
        PlayerState::Generators::GeneratorStatus::Visible | PlayerState::Generators::GeneratorStatus::Unlocked;
};

template <>
struct Platform::Json::Fields<PlayerState::Generators::GeneratorStateData> {
    using T = PlayerState::Generators::GeneratorStateData;
    static constexpr auto List = std::make_tuple(Field("StartTime", &T::StartTime), Field("EndTime", &T::EndTime),
                                                 Field("LastCollectedObjective", &T::LastCollectedObjective),
                                                 Field("Status", &T::Status));
};

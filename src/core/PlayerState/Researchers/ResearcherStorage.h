#pragma once

// Researcher levels of a world (0 while a researcher is not yet obtained). The card count is a
// resource of the world under the researcher's id, not kept here.

#include <map>
#include <memory>
#include <tuple>

#include "TypedEntities/ItemId.h"
#include "TypedEntities/Level.h"
#include "json/Fields.h"

namespace PlayerState::Researchers {

struct ResearcherStateData {
    ::TypedEntities::Level Level;
};

// Held by pointer: each researcher writes its level into its entry.
struct ResearcherStorage final : std::map<::TypedEntities::ItemId, std::shared_ptr<ResearcherStateData>> {
    using map::map;
};

}  // namespace PlayerState::Researchers

template <>
struct Platform::Json::Fields<PlayerState::Researchers::ResearcherStateData> {
    using T = PlayerState::Researchers::ResearcherStateData;
    static constexpr auto List = std::make_tuple(Field("Level", &T::Level));
};

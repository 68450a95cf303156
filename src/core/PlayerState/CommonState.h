#pragma once

// Everything of the save shared by all worlds. A world's container binds each field by its type,
// so no two fields share a type; records are held by pointer and the modules write into them.

#include <memory>
#include <tuple>
#include <vector>

#include "PlayerState/EventsState.h"
#include "PlayerState/Resource/ResourceStorage.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "PlayerState/Statistic/StatState.h"
#include "PlayerState/TimeSkipStorage.h"
#include "TypedEntities/Features.h"
#include "TypedEntities/TutorialId.h"
#include "json/Fields.h"

namespace PlayerState {

struct CommonState {
    std::shared_ptr<::PlayerState::SpecOps::SpecOpsState> SpecOps;
    std::shared_ptr<::PlayerState::Statistic::StatState> Stats;
    std::shared_ptr<::PlayerState::Resource::CommonResourceStorage> CommonResources;
    // Completed tutorial scenarios in completion order.
    std::shared_ptr<std::vector<::TypedEntities::TutorialId>> CompletedTutorials;
    ::NewLogic::TypedEntities::Features ActiveFeatures = ::NewLogic::TypedEntities::Features::None;
    std::shared_ptr<::PlayerState::TimeSkipStorage> TimeSkips = std::make_shared<::PlayerState::TimeSkipStorage>();
    std::shared_ptr<::PlayerState::EventsState> EventsState;
    // The in-app review flow has run; the rate-us prompt is not offered again.
    bool ReviewDone = false;
};

}  // namespace PlayerState

template <>
struct Platform::Json::Fields<PlayerState::CommonState> {
    using T = PlayerState::CommonState;
    static constexpr auto List = std::make_tuple(
        Field("SpecOps", &T::SpecOps), Field("Stats", &T::Stats), Field("CommonResources", &T::CommonResources),
        Field("CompletedTutorials", &T::CompletedTutorials), Field("ActiveFeatures", &T::ActiveFeatures),
        Field("TimeSkips", &T::TimeSkips), Field("EventsState", &T::EventsState), Field("ReviewDone", &T::ReviewDone));
};

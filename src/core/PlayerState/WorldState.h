#pragma once

// The saved state of one world. Every field starts absent; a new or event state fills them. Like
// the common state, each field has a type of its own so the world's container can bind it by type.

#include <memory>
#include <tuple>

#include "PlayerState/Boost.h"
#include "PlayerState/Generators/GeneratorStorage.h"
#include "PlayerState/Industries/IndustriesStatus.h"
#include "PlayerState/Missions/MissionsStorage.h"
#include "PlayerState/Offer/OfferState.h"
#include "PlayerState/Researchers/ResearcherStorage.h"
#include "PlayerState/Resource/ResourceStorage.h"
#include "PlayerState/Store/StoreState.h"
#include "PlayerState/Trades/TradesStorage.h"
#include "PlayerState/WorldTimeState.h"
#include "TypedEntities/Level.h"
#include "json/Fields.h"

namespace PlayerState {

struct WorldState {
    std::shared_ptr<::PlayerState::Boost> Boost;
    ::TypedEntities::Level Rank;
    std::shared_ptr<::PlayerState::WorldTimeState> Time;
    std::shared_ptr<::PlayerState::Missions::MissionsStorage> Missions;
    std::shared_ptr<::PlayerState::Resource::ResourceStorage> Resources;
    std::shared_ptr<::PlayerState::Researchers::ResearcherStorage> Researchers;
    std::shared_ptr<::PlayerState::Generators::GeneratorStorage> GeneratorStorage;
    std::shared_ptr<::PlayerState::Trades::TradesStorage> Trades;
    std::shared_ptr<::PlayerState::Industries::IndustriesStatus> UnlockedIndustries;
    std::shared_ptr<::PlayerState::Store::StoreState> StoreState;
    std::shared_ptr<::PlayerState::Offer::OfferState> OfferState;
};

}  // namespace PlayerState

template <>
struct Platform::Json::Fields<PlayerState::WorldState> {
    using T = PlayerState::WorldState;
    static constexpr auto List = std::make_tuple(
        Field("Boost", &T::Boost), Field("Rank", &T::Rank), Field("Time", &T::Time), Field("Missions", &T::Missions),
        Field("Resources", &T::Resources), Field("Researchers", &T::Researchers),
        Field("GeneratorStorage", &T::GeneratorStorage), Field("Trades", &T::Trades),
        Field("UnlockedIndustries", &T::UnlockedIndustries), Field("StoreState", &T::StoreState),
        Field("OfferState", &T::OfferState));
};

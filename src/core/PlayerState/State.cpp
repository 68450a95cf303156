#include "PlayerState/State.h"

#include "json/Json.h"

namespace PlayerState {

SmallState State::GetSmall() const {
    SmallState small;
    small.Hard = ::Scritps::Utils::MathUtils::BigDouble::Zero;
    if (Common && Common->CommonResources) {
        // The hard currency under its literal id, as the summary has always read it.
        auto hard = Common->CommonResources->find(::TypedEntities::ItemId("hardcurrency"));
        if (hard != Common->CommonResources->end()) small.Hard = hard->second;
    }
    if (MainWorld) {
        small.Rank = MainWorld->Rank;
        if (MainWorld->Missions) {
            for (const auto& mission : *MainWorld->Missions) {
                if (mission && mission->Status == Missions::MissionStatus::Completed) ++small.Missions;
            }
        }
        if (MainWorld->Time) small.LastTime = MainWorld->Time->WorldTime;
    }
    return small;
}

::Platform::Json::Document State::ToDocument() const {
    return ::Platform::Json::Write(*this, {.OmitNulls = true});
}

std::string State::ToJson() const { return ToDocument().dump(); }

State State::FromDocument(const ::Platform::Json::Document& document) {
    return ::Platform::Json::Read<State>(document);
}

State State::FromJson(std::string_view text) { return FromDocument(::Platform::Json::Parse(text)); }

}  // namespace PlayerState

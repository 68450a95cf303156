#pragma once

// The summary stored and sent beside the full state so that two copies can be compared cheaply:
// the main world's clock and rank, its missions awaiting collection and the hard currency held.

#include <string>
#include <string_view>
#include <tuple>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/Level.h"
#include "TypedEntities/TimeStamp.h"
#include "json/Document.h"
#include "json/Fields.h"

namespace PlayerState {

struct SmallState {
    ::TypedEntities::TimeStamp LastTime;
    ::TypedEntities::Level Rank;
    int Missions = 0;
    ::Scripts::Utils::MathUtils::BigDouble Hard;

    // Compact JSON, every member written.
    std::string ToJson() const;
    ::Platform::Json::Document ToDocument() const;

    // A new summary from its JSON; FormatError naming the member for a malformed document.
    static SmallState FromJson(std::string_view text);
    static SmallState FromDocument(const ::Platform::Json::Document& document);

    bool operator==(const SmallState&) const = default;
};

}  // namespace PlayerState

template <>
struct Platform::Json::Fields<PlayerState::SmallState> {
    using T = PlayerState::SmallState;
    static constexpr auto List = std::make_tuple(Field("LastTime", &T::LastTime), Field("Rank", &T::Rank),
                                                 Field("Missions", &T::Missions), Field("Hard", &T::Hard));
};

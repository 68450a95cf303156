#pragma once

// The player's whole saved game: the record shared by all worlds, the main world and, while the
// player takes part in an event, the event world. A plain tree of records; the modules of a running
// world hold its records by pointer and write every change straight into them.
//
// JSON: compact, members in declaration order, absent records and values left out. Reading builds
// a new State (nothing is applied to a live one); a malformed document is one FormatError naming the
// member path ("MainWorld.Resources[\"gold\"]: ..."). A save text is at most MaxTextBytes long.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlayerState/CommonState.h"
#include "PlayerState/SmallState.h"
#include "PlayerState/WorldState.h"
#include "json/Document.h"
#include "json/Fields.h"

namespace PlayerState {

struct State {
    // The longest save text FromJson reads (16 MiB); a reader of a save file refuses a larger file
    // by its size before reading it.
    static constexpr std::size_t MaxTextBytes = std::size_t{16} << 20;

    std::shared_ptr<CommonState> Common;
    std::shared_ptr<WorldState> MainWorld;
    // Absent until the player first enters an event; dropped when its rewards are collected.
    std::shared_ptr<WorldState> EventWorld;

    // The summary of the main world and the shared hard currency. A record missing from the state
    // counts as empty (or zero) so that a damaged state can still be saved.
    SmallState GetSmall() const;

    std::string ToJson() const;
    ::Platform::Json::Document ToDocument() const;

    static State FromJson(std::string_view text);
    static State FromDocument(const ::Platform::Json::Document& document);
};

}  // namespace PlayerState

template <>
struct Platform::Json::Fields<PlayerState::State> {
    using T = PlayerState::State;
    static constexpr auto List = std::make_tuple(Field("Common", &T::Common), Field("MainWorld", &T::MainWorld),
                                                 Field("EventWorld", &T::EventWorld));
};

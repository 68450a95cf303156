#pragma once

// The refusal of a save that lacks a record its world's balance needs: a module that makes one
// object per balance row finds that row's saved record by id, and a save without it (an emptied
// storage, a save of an older balance) cannot be played. The message names the save's record and
// the id, so the fault can be found in the save.

#include <string>
#include <string_view>

#include "TypedEntities/ItemId.h"
#include "errors/Error.h"

namespace PlayerState {

// KeyNotFoundError "The save has no <record> record for "<id>", a <what> of the balance".
[[noreturn]] inline void ThrowMissingRecord(std::string_view record, const TypedEntities::ItemId& id, std::string_view what) {
    const std::string text = id.Value() ? "\"" + *id.Value() + "\"" : std::string("null");
    throw Platform::KeyNotFoundError("The save has no " + std::string(record) + " record for " + text + ", a " +
                                     std::string(what) + " of the balance");
}

}  // namespace PlayerState

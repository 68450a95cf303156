#pragma once

// The messages of the old game state's keyed classes: the game state root and its records, the
// unit tree under GameStateUnit (worlds, industries, storages, producers, rank, science, trade and
// battle-pass units), missions and reward steps, the player state, saved blob and conflict summary.

#include <vector>

#include "Protobuf/KeyedTypeModel.h"

namespace Protobuf {

// The bindings of the state classes.
std::vector<TypeBinding> StateBindings();

}  // namespace Protobuf

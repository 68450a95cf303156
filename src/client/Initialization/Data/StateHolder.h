#pragma once

// StateHolder: what the app start-up chose as the save state, bound once in the root container by
// ResolveStateTask and read (and updated) by each world's start-up.
// - State: the chosen state, or none (the world start-up then migrates an old save or makes a
//   new state).
// - ServerStateData: the server's state text when it held a usable state or an old save; none
//   when it was missing, "", "null", "{}" or unusable.
// - LocalStateData: the local save's text (or its backup's) under the same rule.

#include <memory>
#include <optional>
#include <string>

#include "PlayerState/State.h"

namespace Initialization::Data {

struct StateHolder {
    std::shared_ptr<PlayerState::State> State;
    std::optional<std::string> ServerStateData;
    std::optional<std::string> LocalStateData;
};

}  // namespace Initialization::Data

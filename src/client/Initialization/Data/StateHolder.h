#pragma once

// StateHolder: what the app start-up chose as the save state, bound once in the root container by
// ResolveStateTask and read (and updated) by each world's start-up.
// - State: the chosen state, or none (the world start-up then migrates an old save or makes a
//   new state).
// - ServerStateData: the server's state text when it held a usable state or an old save; none
//   when it was missing, "", "null", "{}" or unusable.
// - LocalStateData: the local save's text (or its backup's) under the same rule.
// - ServerOldSave, LocalOldSave: without a State, the tree ResolveStateTask read from that text
//   when it is an old save, so that the world start-up migrates it without reading the text again;
//   none otherwise (the world start-up then sorts the text itself, as for a holder made elsewhere).

#include <memory>
#include <optional>
#include <string>

#include "PlayerState/State.h"
#include "json/Document.h"

namespace Initialization::Data {

struct StateHolder {
    std::shared_ptr<PlayerState::State> State;
    std::optional<std::string> ServerStateData;
    std::optional<std::string> LocalStateData;
    std::optional<Platform::Json::Document> ServerOldSave;
    std::optional<Platform::Json::Document> LocalOldSave;
};

}  // namespace Initialization::Data

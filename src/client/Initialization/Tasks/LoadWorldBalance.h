#pragma once

// LoadWorldBalance: the world start-up's first task. It loads and parses the world's balance from
// the JSON resource "Balance/" + world id (GameBalance::FromJson, with its load checks). The balance
// is not bound in the container: the tasks that need it copy Data() when this task is handed to
// them. A missing resource fails the task with "Failed to load TextAsset at path Balance/<id>".

#include <string>

#include "Balance/GameBalance.h"
#include "Initialization/Tasks/LoadAndParseJsonFromResourceTask.h"
#include "TypedEntities/WorldId.h"

namespace Initialization::Tasks {

class LoadWorldBalance final : public LoadAndParseJsonFromResourceTask<Balance::GameBalance> {
public:
    explicit LoadWorldBalance(const TypedEntities::WorldId& worldId);

    // "Balance/" followed by the world id.
    static std::string ResourcePath(const TypedEntities::WorldId& worldId);
};

}  // namespace Initialization::Tasks

/*
 * Maps a world id to its balance resource; the base task loads and parses it.
 */
#include "Initialization/Tasks/LoadWorldBalance.h"

namespace Initialization::Tasks {

LoadWorldBalance::LoadWorldBalance(const TypedEntities::WorldId& worldId)
    : LoadAndParseJsonFromResourceTask(ResourcePath(worldId)) {}

// An id whose text is "main" gives "Balance/main".
std::string LoadWorldBalance::ResourcePath(const TypedEntities::WorldId& worldId) {
    std::string path = "Balance/";
    path += worldId.ToString();
    return path;
}

}  // namespace Initialization::Tasks

/*
 * Turns an absent text resource into an exception, so callers need no check of their own.
 */
#include "Initialization/Tasks/RequireText.h"

#include <utility>

#include "errors/Error.h"

namespace Initialization::Tasks {

std::string RequireText(const Platform::IResourceFolder& resources, std::string_view path) {
    auto text = resources.LoadText(path);
    // Only a missing text throws; an empty one is returned as it is.
    if (!text) {
        std::string message = "Failed to load TextAsset at path ";
        message += path;
        throw Platform::Error(message);
    }
    return std::move(*text);
}

}  // namespace Initialization::Tasks

#pragma once

// RequireText(resources, path): the text resource at `path`, or a Platform::Error
// "Failed to load TextAsset at path " and the path when the folder has none.

#include <string>
#include <string_view>

#include "resources/IResourceFolder.h"

namespace Initialization::Tasks {

std::string RequireText(const Platform::IResourceFolder& resources, std::string_view path);

}  // namespace Initialization::Tasks

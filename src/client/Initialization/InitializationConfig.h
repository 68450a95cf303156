#pragma once

// InitializationConfig: the name of the previous generation's state file and its place in the
// data folder. Nothing reads them; they are kept for the old-save tools.

#include <filesystem>
#include <string_view>

namespace Initialization {

struct InitializationConfig final {
    static constexpr std::string_view LegacyStateFileName = "state.json";
    static std::filesystem::path StatePath(const std::filesystem::path& dataFolder) { return dataFolder / LegacyStateFileName; }
};

}  // namespace Initialization

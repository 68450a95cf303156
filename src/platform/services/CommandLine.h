#pragma once

// The value of a command-line option that names a folder: "--option DIR" or "--option=DIR", the
// last one given winning. std::nullopt when the option is absent; ArgumentError "Missing folder
// after --option" when it has no value.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform {

std::optional<std::filesystem::path> FolderOption(int argc, const char* const* argv, std::string_view option);

}  // namespace Platform

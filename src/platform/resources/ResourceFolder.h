#pragma once

// ResourceFolder: the resources folder on disk. Every file read is checked to lie inside the
// folder after symbolic links are followed, so neither ".." nor a link can reach other files, and
// its size is checked before it is read: a file over the cap (64 MiB unless the constructor is
// given another) is refused with FormatError instead of being read whole.
//
// Where the folder is (FindRoot), first found wins:
//   1. the command line's "--resources DIR" (or "--resources=DIR");
//   2. the environment variable BRINDLEMOOR_RESOURCES (tests point it at a folder of their own);
//   3. a folder "resources" next to the executable, or in one of the four folders above it (a build
//      tree keeps the executable a few levels below the repository's resources/).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "resources/IResourceFolder.h"

namespace Platform {

class ResourceFolder final : public IResourceFolder {
public:
    static constexpr std::string_view CommandLineOption = "--resources";
    static constexpr const char* EnvironmentVariable = "BRINDLEMOOR_RESOURCES";
    static constexpr int LevelsAboveExecutable = 4;
    // The largest file that is read: far above any balance or asset of the game.
    static constexpr std::uintmax_t DefaultMaxFileSize = std::uintmax_t{64} * 1024 * 1024;

    // ArgumentError when `root` is not an existing folder.
    explicit ResourceFolder(const std::filesystem::path& root, std::uintmax_t maxFileSize = DefaultMaxFileSize);

    // The folder, with links resolved.
    const std::filesystem::path& Root() const { return _root; }

    std::optional<std::string> LoadText(std::string_view path) const override;
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const override;
    std::vector<ResourceEntry> ListFolder(std::string_view folder) const override;

    // The value of "--resources DIR" or "--resources=DIR"; ArgumentError when the option has no value.
    static std::optional<std::filesystem::path> CommandLineRoot(int argc, const char* const* argv);
    // The folder of the running executable.
    static std::filesystem::path ExecutableFolder();
    // The search above from the command line, the environment and the executable's folder;
    // std::nullopt when no candidate exists. An option or variable that is given wins even when its
    // folder does not exist, so that the constructor reports the folder asked for.
    static std::optional<std::filesystem::path> FindRoot(int argc, const char* const* argv);
    static std::optional<std::filesystem::path> FindRoot(const std::optional<std::filesystem::path>& commandLine,
                                                        const char* environment,
                                                        const std::filesystem::path& executableFolder);

private:
    std::optional<std::filesystem::path> FindFile(std::string_view path, bool anyExtension) const;
    bool IsInside(const std::filesystem::path& canonical) const;
    std::filesystem::path CheckedInside(const std::filesystem::path& candidate, std::string_view path) const;
    std::string ReadFile(const std::filesystem::path& file) const;

    std::filesystem::path _root;
    std::uintmax_t _maxFileSize;
};

}  // namespace Platform

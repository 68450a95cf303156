#pragma once

// DataFolder: the player's data folder on the desktop.
//
// Where it is (FindRoot), first found wins:
//   1. the command line's "--data-dir DIR" (or "--data-dir=DIR"), relative to the working folder;
//   2. $XDG_DATA_HOME/brindlemoor, when the variable holds an absolute path (relative values are
//      ignored, as the XDG base-directory rules say);
//   3. $HOME/.local/share/brindlemoor.
// The constructor creates the folder and any missing parent with mode 0700 and sets the folder
// itself to 0700, since it holds the player's saves and ids. It then takes the folder's
// DataFolderLock and holds it as long as the object (or a copy) lives: a second game process on the
// same folder fails here with InvalidOperationError, before it reads or writes anything.

#include <filesystem>
#include <memory>
#include <string_view>

#include "services/DataFolderLock.h"
#include "services/IDataFolder.h"

namespace Platform::Services {

class DataFolder final : public IDataFolder {
public:
    static constexpr std::string_view CommandLineOption = "--data-dir";
    static constexpr std::string_view FolderName = "brindlemoor";

    // Throws Platform::Error when the folder cannot be made, InvalidOperationError when another
    // process holds it.
    explicit DataFolder(std::filesystem::path root);

    // The search above; `xdgDataHome` and `home` are the variables' values (null when unset).
    // Throws InvalidOperationError when none applies, ArgumentError for "--data-dir" without a value.
    static std::filesystem::path FindRoot(int argc, const char* const* argv);
    static std::filesystem::path FindRoot(int argc, const char* const* argv, const char* xdgDataHome,
                                          const char* home);

    const std::filesystem::path& Root() const override { return _root; }
    std::optional<std::string> ReadText(std::string_view name) const override;
    void WriteText(std::string_view name, std::string_view content) override;
    void AppendText(std::string_view name, std::string_view content) override;
    void Rename(std::string_view from, std::string_view to) override;
    std::optional<std::uintmax_t> FileSize(std::string_view name) const override;

private:
    std::filesystem::path PathOf(std::string_view name) const;

    std::filesystem::path _root;
    std::shared_ptr<DataFolderLock> _lock;
};

}  // namespace Platform::Services

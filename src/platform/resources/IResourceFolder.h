#pragma once

// The game's read-only resources folder, read by resource path: folders separated by '/', the
// file's extension optional ("Balance/main" is Balance/main.json). A path that could leave the
// folder is refused with ArgumentError; a resource that is not there is std::nullopt, for the
// caller to turn into its own error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// One file of a listed folder.
struct ResourceEntry {
    std::string Name;  // the file name without its extension: "lvl1-purchase-amount"
    std::string Path;  // the resource path with the file's full name: "Tutorial/Scenarios/lvl1-purchase-amount.json"

    bool operator==(const ResourceEntry&) const = default;
};

class IResourceFolder {
public:
    virtual ~IResourceFolder() = default;

    // The text of `path`: the file named exactly so, else with ".json", else with ".txt".
    // A leading UTF-8 byte order mark is dropped.
    virtual std::optional<std::string> LoadText(std::string_view path) const = 0;
    // The bytes of `path`: the file named exactly so, else the first (in name order) file of that
    // name with any extension.
    virtual std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const = 0;
    // The files directly inside `folder` ("" is the whole folder's top), in name order; empty when
    // there is no such folder. Sub-folders and names starting with '.' are not listed.
    virtual std::vector<ResourceEntry> ListFolder(std::string_view folder) const = 0;
};

}  // namespace Platform

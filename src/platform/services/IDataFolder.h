#pragma once

// IDataFolder: the player's own data folder (saves, settings, device id, report files), where the
// game reads and writes whole files by plain name. Names come from the game and from data (a save
// is named after the device id), so every name is checked: a name with a folder separator, "." or
// "..", a NUL byte, or an empty name is refused with ArgumentError, so no file outside the folder
// can be reached.
//
// Writes go through AtomicFile (a replaced file is either old or new, never half-written). I/O
// failures throw Platform::Error naming the file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "errors/Error.h"

namespace Platform::Services {

class IDataFolder {
public:
    virtual ~IDataFolder() = default;

    virtual const std::filesystem::path& Root() const = 0;

    // The file's content; std::nullopt when there is no such file.
    virtual std::optional<std::string> ReadText(std::string_view name) const = 0;
    // Replaces the file's content as a whole.
    virtual void WriteText(std::string_view name, std::string_view content) = 0;
    // Adds to the end of the file, creating it when missing.
    virtual void AppendText(std::string_view name, std::string_view content) = 0;
    // Renames a file, replacing a file that has the new name (a missing source is an error).
    virtual void Rename(std::string_view from, std::string_view to) = 0;
    // The file's size in bytes; std::nullopt when there is no such file.
    virtual std::optional<std::uintmax_t> FileSize(std::string_view name) const = 0;

    // Adds the text to the end of the file; when the file is not empty and the text would take it
    // past maxBytes, the file is first renamed to `rotated` (replacing the one rotated before).
    void AppendRotating(std::string_view name, std::string_view rotated, std::string_view text, std::uintmax_t maxBytes);

    // The file's content as `parse` reads it; std::nullopt when there is no such file, or when
    // parse throws Platform::Error: then the file is renamed to `badName`, kept for whoever looks
    // into it, and `setAside` is called with the error.
    template <typename Parse, typename SetAside>
    auto ReadOrSetAside(std::string_view name, std::string_view badName, Parse&& parse, SetAside&& setAside)
        -> std::optional<std::invoke_result_t<Parse&, const std::string&>> {
        const std::optional<std::string> text = ReadText(name);
        if (!text) return std::nullopt;
        try {
            return parse(*text);
        } catch (const Error& error) {
            Rename(name, badName);
            setAside(error);
            return std::nullopt;
        }
    }

    // Throws ArgumentError unless `name` is a plain file name (see above).
    static void CheckName(std::string_view name);
};

}  // namespace Platform::Services

/*
 * Keeps the files as strings in a map by name, with each operation checking its names before it
 * looks at the map. Writes and appends also pass through CheckWritable, which throws before
 * anything changes, so content and write count stay as they were.
 */
#include "services/FakeDataFolder.h"

#include "errors/Error.h"

namespace Platform::Services {

std::optional<std::string> FakeDataFolder::ReadText(std::string_view name) const {
    CheckName(name);
    auto found = _files.find(name);
    if (found == _files.end()) return std::nullopt;
    return found->second;
}

void FakeDataFolder::CheckWritable(std::string_view name) const {
    CheckName(name);
    if (_failWrites) throw Error("Could not write " + std::string(name) + ": No space left on device");
}

void FakeDataFolder::WriteText(std::string_view name, std::string_view content) {
    CheckWritable(name);
    _files[std::string(name)] = std::string(content);
    ++_writeCount;
}

void FakeDataFolder::AppendText(std::string_view name, std::string_view content) {
    CheckWritable(name);
    // The index creates an empty entry for a missing file, so the first append also makes the
    // file.
    _files[std::string(name)] += content;
    ++_writeCount;
}

void FakeDataFolder::Rename(std::string_view from, std::string_view to) {
    CheckName(from);
    CheckName(to);
    auto found = _files.find(from);
    if (found == _files.end()) throw Error("Could not rename " + std::string(from) + ": No such file or directory");
    // The content is moved out first because erasing ends the entry's life. Renaming a file to its
    // own name therefore keeps its content.
    std::string content = std::move(found->second);
    _files.erase(found);
    _files[std::string(to)] = std::move(content);
}

std::optional<std::uintmax_t> FakeDataFolder::FileSize(std::string_view name) const {
    CheckName(name);
    auto found = _files.find(name);
    if (found == _files.end()) return std::nullopt;
    return found->second.size();
}

}  // namespace Platform::Services

/*
 * Turns resource paths into files below one root and reads them. Relative refuses bad path text
 * without touching the disk, FindFile tries the possible names, CheckedInside follows links and
 * compares the result with the root, and ReadFile loads what is left. The containment test relies
 * on _root being canonical, which the constructor establishes. The FindRoot functions are static,
 * so the folder can be chosen before an object exists.
 */
#include "resources/ResourceFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "errors/Error.h"
#include "services/CommandLine.h"

namespace Platform {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void RefuseOutside(std::string_view path) {
    throw ArgumentError("Resource path outside the resources folder: " + std::string(path));
}

// The path's folders and name below the root; refuses anything that could name a file elsewhere.
// Empty parts and "." are skipped, so "Balance//main" and "./Balance/main" are Balance/main.
fs::path Relative(std::string_view path) {
    // A NUL would end the name early in system calls, and a backslash separates folders on some
    // platforms, where it would slip past the split on '/' below.
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
        throw ArgumentError("Invalid resource path: " + std::string(path));
    }
    if (!path.empty() && path.front() == '/') RefuseOutside(path);
    if (path.size() >= 2 && path[1] == ':') RefuseOutside(path);  // a drive letter
    fs::path relative;
    std::size_t start = 0;
    // The last part ends at path.size(), which puts start one past it and ends the loop: "a/b"
    // starts parts at 0 and 2, then stops at 4. A trailing '/' only yields one more empty part.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Refused even where the result would stay inside, as in "a/../b"; the parts are not
        // resolved against each other.
        if (part == "..") RefuseOutside(path);
        if (!part.empty() && part != ".") relative /= std::string(part);
        start = end + 1;
    }
    return relative;
}

// The error_code overload makes a missing or unreachable file a plain false instead of an
// exception.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

ResourceFolder::ResourceFolder(const fs::path& root, std::uintmax_t maxFileSize) : _maxFileSize(maxFileSize) {
    std::error_code error;
    // Links in the root are resolved once here, since IsInside compares it with canonical paths
    // and an unresolved link would make every file look outside.
    _root = fs::canonical(root, error);
    if (error || !fs::is_directory(_root, error)) {
        throw ArgumentError("Resources folder not found: " + root.string());
    }
}

std::string ResourceFolder::ReadFile(const fs::path& file) const {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw Error("Failed to read resource file " + file.string());
    // Checked before anything is read or allocated.
    if (size > _maxFileSize) {
        throw FormatError("Resource file " + file.string() + " is too large: " + std::to_string(size) +
                          " bytes, at most " + std::to_string(_maxFileSize));
    }
    std::ifstream in(file, std::ios::binary);
    std::string content(static_cast<std::size_t>(size), '\0');
    // A file that shrank after its size was taken fails here, and one that grew is read only up to
    // the checked size, so the cap holds. An empty file gives an empty string.
    if (!in || !in.read(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw Error("Failed to read resource file " + file.string());
    }
    return content;
}

bool ResourceFolder::IsInside(const fs::path& canonical) const {
    // Compares whole path components, not characters: with root "/data/res", the path
    // "/data/resources/a" differs at the second name, though its text begins the same. The root
    // itself counts as inside.
    auto [rootPart, pathPart] = std::mismatch(_root.begin(), _root.end(), canonical.begin(), canonical.end());
    (void)pathPart;
    return rootPart == _root.end();
}

fs::path ResourceFolder::CheckedInside(const fs::path& candidate, std::string_view path) const {
    std::error_code error;
    // Callers get the resolved path, so they open the target that was checked rather than the
    // link. A candidate that cannot be resolved is refused like one outside.
    fs::path canonical = fs::canonical(candidate, error);
    if (error || !IsInside(canonical)) RefuseOutside(path);
    return canonical;
}

std::optional<fs::path> ResourceFolder::FindFile(std::string_view path, bool anyExtension) const {
    const fs::path relative = Relative(path);
    // "", "." and "./" name the root itself, which is no file.
    if (relative.empty()) return std::nullopt;
    const fs::path full = _root / relative;
    if (IsFile(full)) return CheckedInside(full, path);
    if (!anyExtension) {
        for (const char* extension : {".json", ".txt"}) {
            fs::path candidate = full;
            // Appends to the name as it stands, so "lvl.1" becomes "lvl.1.json"; replacing the
            // extension would lose the ".1".
            candidate += extension;
            if (IsFile(candidate)) return CheckedInside(candidate, path);
        }
        return std::nullopt;
    }
    std::error_code error;
    const fs::path name = full.filename();
    std::optional<fs::path> first;
    fs::directory_iterator entry(full.parent_path(), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path& file = entry->path();
        // stem() drops only the last extension: "icon" matches "icon.png" but not "icon.tar.gz",
        // whose stem is "icon.tar".
        if (file.stem() != name || !file.has_extension() || !IsFile(file)) continue;
        // Directory order is unspecified, so the smallest name is kept: "icon.jpg" wins over
        // "icon.png" on every machine.
        if (!first || file.filename() < first->filename()) first = file;
    }
    if (!first) return std::nullopt;
    // Only the winner is checked. If it links outside the root the call throws; it does not fall
    // back to the next match.
    return CheckedInside(*first, path);
}

std::optional<std::string> ResourceFolder::LoadText(std::string_view path) const {
    auto file = FindFile(path, false);
    if (!file) return std::nullopt;
    std::string text = ReadFile(*file);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::optional<std::vector<std::uint8_t>> ResourceFolder::LoadBytes(std::string_view path) const {
    auto file = FindFile(path, true);
    if (!file) return std::nullopt;
    std::string content = ReadFile(*file);
    return std::vector<std::uint8_t>(content.begin(), content.end());
}

std::vector<ResourceEntry> ResourceFolder::ListFolder(std::string_view folder) const {
    const fs::path relative = Relative(folder);
    const fs::path full = _root / relative;
    std::error_code error;
    if (!fs::is_directory(full, error)) return {};
    // Called for its exception alone; the result is not needed.
    CheckedInside(full, folder);

    // Built from the cleaned path, so "./Tutorial//Scenarios" gives the prefix
    // "Tutorial/Scenarios/", and the top folder gives none.
    std::string prefix = relative.generic_string();
    if (!prefix.empty()) prefix += '/';
    std::vector<ResourceEntry> entries;
    fs::directory_iterator entry(full, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path& file = entry->path();
        const std::string name = file.filename().string();
        if (name.starts_with('.') || !IsFile(file)) continue;
        // A link that leads out of the folder could not be loaded, so it is not listed.
        std::error_code linkError;
        const fs::path target = fs::canonical(file, linkError);
        if (linkError || !IsInside(target)) continue;
        entries.push_back({file.stem().string(), prefix + name});
    }
    // The entries share one prefix, so ordering by Path is ordering by full file name, and
    // "a.json" comes before "a.txt".
    std::sort(entries.begin(), entries.end(),
              [](const ResourceEntry& a, const ResourceEntry& b) { return a.Path < b.Path; });
    return entries;
}

std::optional<fs::path> ResourceFolder::CommandLineRoot(int argc, const char* const* argv) {
    return FolderOption(argc, argv, CommandLineOption);
}

fs::path ResourceFolder::ExecutableFolder() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read, the current folder stands in.
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path();
    return executable.parent_path();
}

std::optional<fs::path> ResourceFolder::FindRoot(int argc, const char* const* argv) {
    return FindRoot(CommandLineRoot(argc, argv), std::getenv(EnvironmentVariable), ExecutableFolder());
}

std::optional<fs::path> ResourceFolder::FindRoot(const std::optional<fs::path>& commandLine, const char* environment,
                                                 const fs::path& executableFolder) {
    if (commandLine) return commandLine;
    // A variable set to nothing counts as not set.
    if (environment != nullptr && *environment != '\0') return fs::path(environment);
    fs::path folder = executableFolder;
    // Level 0 is the executable's own folder, so up to five are tried: from "/r/build/bin" the
    // candidates are "/r/build/bin/resources", "/r/build/resources", "/r/resources" and
    // "/resources".
    for (int level = 0; level <= LevelsAboveExecutable; ++level) {
        fs::path candidate = folder / "resources";
        std::error_code error;
        if (fs::is_directory(candidate, error)) return candidate;
        // The parent of "/" is "/" again, so without the comparison the remaining levels would
        // retest the same folder.
        if (!folder.has_parent_path() || folder.parent_path() == folder) break;
        folder = folder.parent_path();
    }
    return std::nullopt;
}

}  // namespace Platform

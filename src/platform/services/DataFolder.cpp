/*
 * Finds, creates and locks the data folder, then reads and writes files directly inside it. Each
 * access by name goes through PathOf, which rejects names that could lead elsewhere. Replacing and
 * appending go through AtomicFile, while rotation is built on the interface's own size, rename and
 * append calls.
 */
#include "services/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "errors/Error.h"
#include "services/AtomicFile.h"
#include "services/CommandLine.h"

namespace Platform::Services {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw Error(what + " " + path.string() + ": " + std::strerror(error));
}

// An empty variable counts as not absolute, because its first character is the terminator.
bool IsAbsolute(const char* value) { return value != nullptr && value[0] == '/'; }

}  // namespace

void IDataFolder::CheckName(std::string_view name) {
    // An embedded NUL is refused because the system calls would cut the path there and reach a
    // different file.
    const bool plain = !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
                       name.find('\0') == std::string_view::npos;
    if (!plain) throw ArgumentError("Not a file name in the data folder: " + std::string(name));
}

void IDataFolder::AppendRotating(std::string_view name, std::string_view rotated, std::string_view text,
                                 std::uintmax_t maxBytes) {
    const auto size = FileSize(name);
    // With a limit of 100, a 90-byte file takes 10 more bytes as it is, but 11 cause a rename
    // first. An empty or missing file is never rotated, so a text longer than the limit is still
    // written whole.
    if (size && *size > 0 && *size + text.size() > maxBytes) Rename(name, rotated);
    AppendText(name, text);
}

fs::path DataFolder::FindRoot(int argc, const char* const* argv) {
    return FindRoot(argc, argv, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

fs::path DataFolder::FindRoot(int argc, const char* const* argv, const char* xdgDataHome, const char* home) {
    if (auto option = FolderOption(argc, argv, CommandLineOption)) return fs::absolute(*option);
    if (IsAbsolute(xdgDataHome)) return fs::path(xdgDataHome) / FolderName;
    if (IsAbsolute(home)) return fs::path(home) / ".local" / "share" / FolderName;
    throw InvalidOperationError("No data folder: give --data-dir, or set HOME");
}

DataFolder::DataFolder(fs::path root) : _root(std::move(root)) {
    // Missing folders are made one by one from the top, each owner-only.
    std::vector<fs::path> missing;
    // For "/a/b/c" with only "/a" present this collects "/a/b/c" and then "/a/b"; the loop below
    // goes backwards so that each parent exists before its child.
    for (fs::path folder = _root; !folder.empty() && !fs::exists(folder); folder = folder.parent_path()) {
        missing.push_back(folder);
        // The root is its own parent, so without this the walk would not end.
        if (folder == folder.parent_path()) break;
    }
    // EEXIST is accepted because "/a/b/" is collected as both "/a/b/" and "/a/b", and the second
    // mkdir finds the folder made.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) Fail("Could not create the data folder", *it, errno);
    if (!fs::is_directory(_root)) throw Error("The data folder is not a folder: " + _root.string());
    // Needed even after mkdir, since the folder may have existed before with wider permissions.
    if (::chmod(_root.c_str(), 0700) != 0) Fail("Could not protect the data folder", _root, errno);
    _lock = DataFolderLock::Acquire(_root);
}

fs::path DataFolder::PathOf(std::string_view name) const {
    CheckName(name);
    return _root / fs::path(std::string(name));
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) const {
    const fs::path file = PathOf(name);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Only a file that is really absent gives nullopt. A status that cannot be determined throws
    // below, so callers do not take an unreadable save for a missing one.
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (status.type() != fs::file_type::regular) throw Error("Could not read " + file.string() + ": not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("Could not read " + file.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Error("Could not read " + file.string());
    return text;
}

void DataFolder::WriteText(std::string_view name, std::string_view content) { AtomicFile::Write(PathOf(name), content); }

void DataFolder::AppendText(std::string_view name, std::string_view content) {
    AtomicFile::Append(PathOf(name), content);
}

void DataFolder::Rename(std::string_view from, std::string_view to) {
    const fs::path source = PathOf(from);
    const fs::path target = PathOf(to);
    // An existing target is replaced, which is how rotation drops the older file.
    if (::rename(source.c_str(), target.c_str()) != 0) Fail("Could not rename", source, errno);
}

std::optional<std::uintmax_t> DataFolder::FileSize(std::string_view name) const {
    const fs::path file = PathOf(name);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // Any failure counts as no size, so AppendRotating skips the rename and lets the append report
    // the problem.
    if (error) return std::nullopt;
    return size;
}

}  // namespace Platform::Services

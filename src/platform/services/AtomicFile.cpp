#include "services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "errors/Error.h"

namespace Platform::Services {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
    throw Error("Could not write " + file.string() + ": " + std::strerror(error));
}

// Writes all of `content`, going on after short writes and interrupted calls; the errno on failure.
int WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

constexpr std::string_view TemporaryInfix = ".tmp-";
constexpr std::string_view BackupLinkSuffix = ".bak";
constexpr std::size_t TemporaryRandomLength = 6;  // mkostemp's XXXXXX

// Whether `entry` is "<name>.tmp-XXXXXX" (a content temporary) or "<name>.tmp-XXXXXX.bak" (a
// backup link on its way to "<name>.bak"), XXXXXX being mkostemp's letters and digits.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
    if (!entry.starts_with(name)) return false;
    entry.remove_prefix(name.size());
    if (!entry.starts_with(TemporaryInfix)) return false;
    entry.remove_prefix(TemporaryInfix.size());
    if (entry.size() < TemporaryRandomLength) return false;
    for (std::size_t i = 0; i < TemporaryRandomLength; ++i) {
        const char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    entry.remove_prefix(TemporaryRandomLength);
    return entry.empty() || entry == BackupLinkSuffix;
}

// Links the current file as `backup` in one step: a hard link under a temporary name, renamed over
// the older backup, so that at every moment "<name>.bak" is either the older or the new backup.
// Without a current file the older backup stays and the result is 0.
int LinkBackup(const std::filesystem::path& file, const std::filesystem::path& backup, const std::string& temporary) {
    std::string link = temporary;
    link += BackupLinkSuffix;
    if (::link(file.c_str(), link.c_str()) != 0) {
        if (errno == ENOENT) return 0;
        if (errno != EEXIST) return errno;
        // Left by a killed writer whose random name came up again; it is no one's now.
        if (::unlink(link.c_str()) != 0 || ::link(file.c_str(), link.c_str()) != 0) return errno == ENOENT ? 0 : errno;
    }
    if (::rename(link.c_str(), backup.c_str()) != 0) {
        const int error = errno;
        ::unlink(link.c_str());
        return error;
    }
    // When the backup already is the current file (a writer killed between its link and its
    // rename), rename changes nothing and leaves the temporary name: drop it.
    ::unlink(link.c_str());
    return 0;
}

void Replace(const std::filesystem::path& file, std::string_view content, bool keepBackup) {
    AtomicFile::RemoveStaleTemporaries(file);
    std::string pattern = file.string();
    pattern += TemporaryInfix;
    pattern.append(TemporaryRandomLength, 'X');
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) Fail(file, errno);

    int error = WriteAll(fd, content);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && keepBackup) error = LinkBackup(file, AtomicFile::BackupOf(file), name.data());
    if (error == 0 && ::rename(name.data(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(name.data());
        Fail(file, error);
    }
    // The rename (and the backup's link) is only durable once the folder's entries are on disk too.
    if (const int folderError = SyncFolderOf(file); folderError != 0) Fail(file, folderError);
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& file, std::string_view content) { Replace(file, content, false); }

void AtomicFile::WriteKeepingBackup(const std::filesystem::path& file, std::string_view content) {
    Replace(file, content, true);
}

std::filesystem::path AtomicFile::BackupOf(const std::filesystem::path& file) {
    std::filesystem::path backup = file;
    backup += ".bak";
    return backup;
}

std::size_t AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const std::string name = file.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return 0;  // no folder yet: nothing to remove, and the write reports its own error
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : entries) {
        if (IsTemporaryOf(entry.path().filename().native(), name)) stale.push_back(entry.path());
    }
    std::size_t removed = 0;
    for (const auto& path : stale) {
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

void AtomicFile::Append(const std::filesystem::path& file, std::string_view content) {
    const bool existed = std::filesystem::exists(file);
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) Fail(file, errno);

    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(file, error);
    }
    int error = WriteAll(fd, content);
    if (error != 0) {
        // Nothing half-written stays behind: the file goes back to its old length.
        if (::ftruncate(fd, before.st_size) != 0) { /* the write's own error is what is reported */ }
    } else if (::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) Fail(file, error);
    if (!existed) {
        if (const int folderError = SyncFolderOf(file); folderError != 0) Fail(file, folderError);
    }
}

}  // namespace Platform::Services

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

// Links the current file as `backup`, replacing an older backup; without a current file the older
// backup stays and the result is 0.
int LinkBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
    if (::link(file.c_str(), backup.c_str()) == 0 || errno == ENOENT) return 0;
    if (errno != EEXIST) return errno;
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return errno;
    if (::link(file.c_str(), backup.c_str()) != 0 && errno != ENOENT) return errno;
    return 0;
}

void Replace(const std::filesystem::path& file, std::string_view content, bool keepBackup) {
    std::string pattern = file.string() + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) Fail(file, errno);

    int error = WriteAll(fd, content);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && keepBackup) error = LinkBackup(file, AtomicFile::BackupOf(file));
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

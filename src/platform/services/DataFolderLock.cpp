#include "services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "errors/Error.h"

namespace Platform::Services {
namespace {

using Key = std::pair<dev_t, ino_t>;

// This process's held locks by the folder's file identity (main thread only).
std::map<Key, std::weak_ptr<DataFolderLock>>& Held() {
    // Never destroyed: a lock held by a static (the localization facade's providers keep the
    // crash-reporting service and its data folder) is released after static destruction began.
    static auto* held = new std::map<Key, std::weak_ptr<DataFolderLock>>();
    return *held;
}

[[noreturn]] void Fail(const std::filesystem::path& folder, int error) {
    throw Error("Could not lock the data folder " + folder.string() + ": " + std::strerror(error));
}

}  // namespace

std::shared_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) Fail(folder, errno);
    const Key key{info.st_dev, info.st_ino};
    if (auto held = Held()[key].lock()) return held;

    const std::filesystem::path file = folder / FileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) Fail(folder, errno);
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            throw InvalidOperationError("Another running game is using the data folder " + folder.string());
        }
        Fail(folder, error);
    }
    std::shared_ptr<DataFolderLock> lock(new DataFolderLock(fd, key.first, key.second));
    Held()[key] = lock;
    return lock;
}

DataFolderLock::~DataFolderLock() {
    Held().erase({_device, _inode});
    ::close(_fd);  // drops the lock
}

}  // namespace Platform::Services

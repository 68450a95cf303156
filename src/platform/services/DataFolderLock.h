#pragma once

// DataFolderLock: one running game per data folder.
//
// Acquire(folder) takes an advisory lock (flock, exclusive) on the folder's "game.lock" file and
// keeps it until the last handle to it goes. The system drops the lock when the process ends in
// any way, a kill included, so a crashed game never leaves the folder locked. Within one process
// the same folder gives the same handle (flock would otherwise refuse a second descriptor of the
// same process).
//
// While a process holds it, no other process may write the folder: the atomic writer removes the
// stale temporaries it finds there (AtomicFile), which is only safe without a second writer. A
// process that finds the folder locked gets an InvalidOperationError naming the folder and must
// not touch the folder's files; the game's start-up stops there.

#include <sys/types.h>

#include <filesystem>
#include <memory>

namespace Platform::Services {

class DataFolderLock final {
public:
    static constexpr const char* FileName = "game.lock";

    // Throws InvalidOperationError when another process holds the folder, Platform::Error when the
    // lock file cannot be made.
    static std::shared_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder);

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    DataFolderLock(int fd, dev_t device, ino_t inode) : _fd(fd), _device(device), _inode(inode) {}

    int _fd;
    dev_t _device;
    ino_t _inode;
};

}  // namespace Platform::Services

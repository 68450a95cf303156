#pragma once

// AtomicFile: the one way files in the player's data folder are written, so that a crash or a
// full disk never leaves a half-written save or settings file behind.
//
// Write replaces the file as a whole: the content goes to a new temporary file beside it, which
// is flushed to disk, renamed over the old file and followed by a flush of the folder. Until the
// rename the old file is untouched; afterwards the new one is complete.
//
// WriteKeepingBackup is Write with one more step before the rename: the file as it stands is
// hard-linked under a temporary name ("<name>.tmp-XXXXXX.bak") and that link renamed over
// "<name>.bak", so the previous content survives the replacement. At every moment, also after a
// kill at any point, the file's own name holds a complete file and "<name>.bak" the previous
// complete file (once there was one); a missing file gets no backup and keeps the older one. The
// same failures as Write; a failure before the rename keeps the old file (and the backup may
// already hold it too).
//
// Both first remove the stale temporaries of that file ("<name>.tmp-XXXXXX" and
// "<name>.tmp-XXXXXX.bak") which an earlier writer killed mid-write left behind. That is safe only
// because no other process writes the folder at the same time: the game holds the folder's
// DataFolderLock while it runs, and within the process everything runs on the main thread.
//
// Append adds to the end of a file (JSON-lines sinks): the text is written with one append and
// flushed; when the write fails part-way the file is cut back to its old length.
//
// Files are created readable by their owner only (0600). Both throw Platform::Error naming the
// file and the system's reason when anything fails; the old content is then kept.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Platform::Services {

class AtomicFile final {
public:
    AtomicFile() = delete;

    static void Write(const std::filesystem::path& file, std::string_view content);
    static void WriteKeepingBackup(const std::filesystem::path& file, std::string_view content);
    static void Append(const std::filesystem::path& file, std::string_view content);

    // Removes the temporaries a killed writer of `file` left (see above); how many went.
    static std::size_t RemoveStaleTemporaries(const std::filesystem::path& file);

    // "<file>.bak": where WriteKeepingBackup keeps the previous content.
    static std::filesystem::path BackupOf(const std::filesystem::path& file);
};

}  // namespace Platform::Services

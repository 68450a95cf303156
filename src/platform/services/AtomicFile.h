#pragma once

// AtomicFile: the one way files in the player's data folder are written, so that a crash or a
// full disk never leaves a half-written save or settings file behind.
//
// Write replaces the file as a whole: the content goes to a new temporary file beside it, which
// is flushed to disk, renamed over the old file and followed by a flush of the folder. Until the
// rename the old file is untouched; afterwards the new one is complete.
//
// WriteKeepingBackup is Write with one more step before the rename: the file as it stands is
// hard-linked as "<name>.bak" (replacing an older backup), so the previous content survives the
// replacement. At every moment the file's own name holds a complete file; a missing file gets no
// backup. The same failures as Write; a failure before the rename keeps the old file (and the
// backup may already hold it too).
//
// Append adds to the end of a file (JSON-lines sinks): the text is written with one append and
// flushed; when the write fails part-way the file is cut back to its old length.
//
// Files are created readable by their owner only (0600). Both throw Platform::Error naming the
// file and the system's reason when anything fails; the old content is then kept.

#include <filesystem>
#include <string_view>

namespace Platform::Services {

class AtomicFile final {
public:
    AtomicFile() = delete;

    static void Write(const std::filesystem::path& file, std::string_view content);
    static void WriteKeepingBackup(const std::filesystem::path& file, std::string_view content);
    static void Append(const std::filesystem::path& file, std::string_view content);

    // "<file>.bak": where WriteKeepingBackup keeps the previous content.
    static std::filesystem::path BackupOf(const std::filesystem::path& file);
};

}  // namespace Platform::Services

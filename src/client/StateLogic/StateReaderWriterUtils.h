#pragma once

// StateReaderWriterUtils: the local save file, one per device and install, in the data folder.
//
// - Name: the device id itself when it is 1 to 64 of [A-Za-z0-9_-], otherwise "state-" and the
//   16 hex digits of the id's FNV-1a-64 hash, so that no device id can steer the path. An id that
//   spells one of the data folder's own plain names ("device-id", "analytics", in any case) is
//   hashed too, so that the save never lands on another file. No extension.
// - Content: the UTF-8 bytes of the state's JSON, byte i XOR-ed with key[i mod n], the key being
//   the device id's bytes; no header, length or checksum. The scrambling is its own inverse.
// - Writing replaces the whole file atomically and keeps the previous file as "<name>.bak"
//   (AtomicFile::WriteKeepingBackup). A text longer than the save cap (State::MaxTextBytes) is
//   refused, since no start-up could read it back. RestoreState writes the file alone, leaving the
//   backup as it is: for a save read back from the backup, which then stands in both.
// - Reading checks the file's size against the save cap before reading; no file reads as "".
// - SetAside() moves a file the start-up cannot use to "<name>.unreadable.<n>" (n counting up from
//   1), keeping the five newest, so that a damaged save is never overwritten. Only names SetAside
//   could have made count (n from 1 to MaxUnreadableNumber, no sign or leading zeros); other files
//   are left alone. With n at MaxUnreadableNumber nothing more is set aside (a Platform::Error).
//
// Error messages name "the local save", never its path: the file name may be the device id, which
// must not reach a log or a report. Failures are Platform::Error (FormatError for a file over the
// cap); an empty device id is an InvalidOperationError at construction.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "services/IDeviceInfo.h"

namespace StateLogic {

class StateReaderWriterUtils final {
public:
    static constexpr std::size_t MaxPlainNameLength = 64;
    static constexpr std::int64_t KeptUnreadable = 5;
    static constexpr std::int64_t MaxUnreadableNumber = 999'999'999;
    // The plain (unscrambled) save of the previous readers, in the data folder; only
    // FileStateSaver::Load and LoadStateFileTask read it.
    static constexpr std::string_view RawStatePath = "state.json";

    // The folder and the key are the device's data folder and unique id, read once.
    explicit StateReaderWriterUtils(const Platform::Services::IDeviceInfo& device);

    const std::filesystem::path& StatePath() const { return _statePath; }
    std::filesystem::path BackupPath() const;

    // The decoded text of the file, or "" when there is none.
    std::string ReadState() const;
    // The decoded text of the backup, or "" when there is none.
    std::string ReadBackup() const;
    // Scrambles `data` and writes it as the whole file, the old file becoming the backup.
    void WriteState(std::string_view data) const;
    // WriteState without the backup step: the backup stays as it is.
    void RestoreState(std::string_view data) const;
    // Removes the temporaries a killed save left beside the file (AtomicFile); how many went.
    std::size_t RemoveStaleTemporaries() const;
    // XOR-s `bytes` in place with the key, key byte 0 on byte 0, and returns it.
    std::string& Encode(std::string& bytes) const;
    // Removes the file and its backup; a missing file is no error.
    void DeleteState() const;
    // Renames the file to the next "<name>.unreadable.<n>" and drops all but the five newest such
    // files; false when there is no file.
    bool SetAside() const;

    // The file name for a device id (see above).
    static std::string FileNameOf(std::string_view deviceId);

private:
    void Write(std::string_view data, bool keepBackup) const;
    std::string ReadFile(const std::filesystem::path& file) const;
    std::string Redacted(const std::string& message) const;

    std::filesystem::path _folder;
    std::string _fileName;
    std::filesystem::path _statePath;
    std::string _key;
};

}  // namespace StateLogic

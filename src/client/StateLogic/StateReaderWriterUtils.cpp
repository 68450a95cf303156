/*
 * Keeps the local save in a file named after the device id and encoded with that id as the key.
 * ReadState and ReadBackup share ReadFile, WriteState and RestoreState share Write, and both
 * directions run through Encode, which is its own inverse. The size cap holds for reading and
 * writing alike. SetAside renames a save to a numbered name so that it survives later writes, and
 * prunes the oldest of those.
 */
#include "StateLogic/StateReaderWriterUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>
#include <optional>
#include <string>
#include <vector>

#include "PlayerState/State.h"
#include "errors/Error.h"
#include "services/AtomicFile.h"
#include "text/StableHash.h"

namespace StateLogic {
namespace fs = std::filesystem;

namespace {

// SetAside builds names with this infix and UnreadableNumber parses them, so both must use the
// same text.
constexpr std::string_view UnreadableInfix = ".unreadable.";

// Plain names the data folder already uses for something else: the device id's own file and the
// analytics folder. Compared without case, so that no file system folds a device id onto them.
constexpr std::string_view TakenNames[] = {"device-id", "analytics"};

// The four-iterator std::equal also compares lengths: "Analytics" matches but "analytics2" does
// not. Only the id is lowered, so entries in TakenNames must be lower case.
bool IsTakenName(std::string_view id) {
    return std::any_of(std::begin(TakenNames), std::end(TakenNames), [id](std::string_view taken) {
        return std::equal(id.begin(), id.end(), taken.begin(), taken.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    });
}

// Leaving out '/' and '.' keeps the id a single name inside the folder, so "a/b" or ".." cannot
// lead elsewhere.
bool IsPlainName(std::string_view id) {
    if (id.empty() || id.size() > StateReaderWriterUtils::MaxPlainNameLength || IsTakenName(id)) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Takes the error number by value, because building the message could change errno.
[[noreturn]] void FailRead(int error) {
    std::string message = "Could not read the local save: ";
    message += std::strerror(error);
    throw Platform::Error(message);
}

// The n of "<name>.unreadable.<n>", when `entry` is such a name as SetAside makes it: n written
// without sign or leading zeros, from 1 to MaxUnreadableNumber. Any other such file is not ours.
std::optional<std::int64_t> UnreadableNumber(std::string_view entry, std::string_view name) {
    // For the name "abc", "abc.unreadable.12" gives 12, while "abc.unreadable.012" and
    // "abc.unreadable.12x" give nothing. The strict size test leaves at least one character for
    // front() below.
    if (entry.size() <= name.size() + UnreadableInfix.size() || !entry.starts_with(name)) return std::nullopt;
    entry.remove_prefix(name.size());
    if (!entry.starts_with(UnreadableInfix)) return std::nullopt;
    entry.remove_prefix(UnreadableInfix.size());
    if (entry.front() < '1' || entry.front() > '9') return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
    // Rejects numbers that overflow 64 bits as well as trailing characters after the digits.
    if (error != std::errc() || end != entry.data() + entry.size()) return std::nullopt;
    if (number > StateReaderWriterUtils::MaxUnreadableNumber) return std::nullopt;
    return number;
}

// A file that is already gone counts as deleted, so callers need not check first.
void Remove(const fs::path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        std::string message = "Could not delete the local save: ";
        message += std::strerror(errno);
        throw Platform::Error(message);
    }
}

}  // namespace

// _statePath is built from _folder and _fileName, so the class must declare those two before it.
StateReaderWriterUtils::StateReaderWriterUtils(const Platform::Services::IDeviceInfo& device)
    : _folder(device.PersistentDataPath()),
      _fileName(FileNameOf(device.DeviceUniqueIdentifier())),
      _statePath(_folder / _fileName),
      _key(device.DeviceUniqueIdentifier()) {
    // Encode cycles through the key and needs at least one byte of it.
    if (_key.empty()) throw Platform::InvalidOperationError("The device id is empty: the local save has no key");
}

// A plain id is used unchanged; one such as "tablet 7", with a space, becomes "state-" and its
// hash. The result must stay the same between runs and releases, or an existing save would no
// longer be found.
std::string StateReaderWriterUtils::FileNameOf(std::string_view deviceId) {
    if (IsPlainName(deviceId)) return std::string(deviceId);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string name = "state-";
    const std::uint64_t hash = Platform::Text::StableHash64(deviceId);
    // Writes 16 digits from the highest four bits down and keeps leading zeros: a hash of 0x1f
    // gives "state-000000000000001f".
    for (int shift = 60; shift >= 0; shift -= 4) name.push_back(Digits[(hash >> shift) & 0xF]);
    return name;
}

fs::path StateReaderWriterUtils::BackupPath() const { return Platform::Services::AtomicFile::BackupOf(_statePath); }

std::string StateReaderWriterUtils::ReadState() const { return ReadFile(_statePath); }

std::string StateReaderWriterUtils::ReadBackup() const { return ReadFile(BackupPath()); }

std::string StateReaderWriterUtils::ReadFile(const fs::path& file) const {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file reads as empty text, the same result as an empty file.
        if (errno == ENOENT) return {};
        FailRead(errno);
    }
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) FailRead(errno);
    // Opening a directory for reading can succeed, so the type is checked separately.
    if (!S_ISREG(info.st_mode)) throw Platform::Error("Could not read the local save: not a file");
    constexpr std::size_t cap = PlayerState::State::MaxTextBytes;
    const auto tooLarge = [] {
        throw Platform::FormatError("The local save is larger than the save cap of " + std::to_string(cap) + " bytes");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > cap) tooLarge();

    // Read to the end rather than trusting the size, up to one byte past the cap.
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t length = 0;
    for (;;) {
        // A full buffer must grow before the next read, since asking for 0 bytes would look like
        // the end of the file. A 100-byte file fills its buffer, grows it to 4096 if the cap
        // allows, and then reads 0 and stops. A full buffer of cap + 1 bytes proves the file too
        // large.
        if (length == text.size()) {
            if (text.size() > cap) tooLarge();
            text.resize(std::min(cap + 1, std::max<std::size_t>(text.size() * 2, 4096)));
        }
        const ssize_t got = ::read(fd, text.data() + length, text.size() - length);
        if (got < 0) {
            // A signal interrupted the read before it gave data, so it is simply tried again.
            if (errno == EINTR) continue;
            FailRead(errno);
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > cap) tooLarge();
    text.resize(length);
    return Encode(text);
}

void StateReaderWriterUtils::WriteState(std::string_view data) const { Write(data, true); }

void StateReaderWriterUtils::RestoreState(std::string_view data) const { Write(data, false); }

// The cap is tested before the file is touched, so a text that ReadFile would refuse is not
// written. keepBackup only selects which AtomicFile call does the writing.
void StateReaderWriterUtils::Write(std::string_view data, bool keepBackup) const {
    if (data.size() > PlayerState::State::MaxTextBytes) {
        throw Platform::FormatError("The state text is larger than the save cap of " +
                                    std::to_string(PlayerState::State::MaxTextBytes) + " bytes");
    }
    std::string bytes(data);
    Encode(bytes);
    try {
        if (keepBackup) {
            Platform::Services::AtomicFile::WriteKeepingBackup(_statePath, bytes);
        } else {
            Platform::Services::AtomicFile::Write(_statePath, bytes);
        }
    } catch (const Platform::Error& error) {
        // The file name can be the device id itself, so the path is taken out of the message.
        // Callers see a plain Platform::Error, whatever derived type was thrown.
        throw Platform::Error(Redacted(error.Message()));
    }
}

std::size_t StateReaderWriterUtils::RemoveStaleTemporaries() const {
    return Platform::Services::AtomicFile::RemoveStaleTemporaries(_statePath);
}

// XORs the bytes in place with the repeating key: with the key "ab", five bytes meet a, b, a, b,
// a. A second pass restores them, as 0x41 ^ 0x61 = 0x20 and 0x20 ^ 0x61 = 0x41. Changing this or
// the key makes existing saves unreadable.
std::string& StateReaderWriterUtils::Encode(std::string& bytes) const {
    const std::size_t n = _key.size();
    for (std::size_t i = 0, k = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ _key[k]);
        if (++k == n) k = 0;
    }
    return bytes;
}

// If deleting the save throws, the backup is left in place.
void StateReaderWriterUtils::DeleteState() const {
    Remove(_statePath);
    Remove(BackupPath());
}

bool StateReaderWriterUtils::SetAside() const {
    std::error_code error;
    // Also returns false when the existence check itself fails, as the error code is not examined.
    if (!fs::exists(_statePath, error)) return false;

    std::vector<std::int64_t> numbers;
    for (const auto& entry : fs::directory_iterator(_folder)) {
        if (auto number = UnreadableNumber(entry.path().filename().native(), _fileName)) numbers.push_back(*number);
    }
    // Counts on from the highest number and ignores gaps, so a higher number is always a later
    // file: with 3 and 5 present the next is 6.
    const std::int64_t highest = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
    if (highest >= MaxUnreadableNumber) throw Platform::Error("Could not set the local save aside: no number is left");
    const std::int64_t next = highest + 1;
    const auto nameOf = [this](std::int64_t number) {
        std::string name = _fileName;
        name += UnreadableInfix;
        name += std::to_string(number);
        return _folder / name;
    };
    if (::rename(_statePath.c_str(), nameOf(next).c_str()) != 0) {
        std::string message = "Could not set the local save aside: ";
        message += std::strerror(errno);
        throw Platform::Error(message);
    }
    // Old files go only after the rename has succeeded. If KeptUnreadable were 3 and next 6,
    // numbers up to 3 would be deleted, leaving 4, 5 and 6.
    for (const std::int64_t number : numbers)
        if (number <= next - KeptUnreadable) Remove(nameOf(number));
    return true;
}

std::string StateReaderWriterUtils::Redacted(const std::string& message) const {
    const std::string path = _statePath.string();
    std::string text;
    std::size_t from = 0;
    // Replaces every occurrence and resumes after each match. If the path is "/data/x", then "open
    // /data/x.tmp failed" becomes "open the local save.tmp failed".
    for (std::size_t at = message.find(path); at != std::string::npos; at = message.find(path, from)) {
        text.append(message, from, at - from);
        text += "the local save";
        from = at + path.size();
    }
    text.append(message, from);
    return text;
}

}  // namespace StateLogic

#pragma once

// FakeDataFolder: a data folder held in memory, for tests. It checks names like the real one and
// can be told to fail its writes (as a full disk would), keeping the old content.

#include <cstddef>
#include <map>
#include <string>

#include "services/IDataFolder.h"

namespace Platform::Services {

class FakeDataFolder final : public IDataFolder {
public:
    FakeDataFolder() : _root("/fake-data") {}

    const std::filesystem::path& Root() const override { return _root; }
    std::optional<std::string> ReadText(std::string_view name) const override;
    void WriteText(std::string_view name, std::string_view content) override;
    void AppendText(std::string_view name, std::string_view content) override;
    void Rename(std::string_view from, std::string_view to) override;
    std::optional<std::uintmax_t> FileSize(std::string_view name) const override;

    // While set, WriteText and AppendText throw Platform::Error and change nothing.
    void SetFailWrites(bool fail) { _failWrites = fail; }
    // Files by name, and how many writes and appends succeeded.
    const std::map<std::string, std::string, std::less<>>& Files() const { return _files; }
    std::size_t WriteCount() const { return _writeCount; }

private:
    void CheckWritable(std::string_view name) const;

    std::filesystem::path _root;
    std::map<std::string, std::string, std::less<>> _files;
    std::size_t _writeCount = 0;
    bool _failWrites = false;
};

}  // namespace Platform::Services

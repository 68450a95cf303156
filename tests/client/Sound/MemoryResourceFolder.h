#pragma once

// A resources folder held in memory: files by their full resource path ("Sounds/SoundSettings.json").
// Texts and bytes are found as the folder on disk finds them: the exact name, else with an extension.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/IResourceFolder.h"

namespace Sound::Testing {

class MemoryResourceFolder final : public Platform::IResourceFolder {
public:
    void Put(std::string path, std::string content) { _files[std::move(path)] = std::move(content); }

    std::optional<std::string> LoadText(std::string_view path) const override {
        for (const char* extension : {"", ".json", ".txt"})
            if (auto found = _files.find(std::string(path) + extension); found != _files.end()) return found->second;
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const override {
        const std::string prefix = std::string(path) + ".";
        for (const auto& [name, content] : _files)
            if (name == path || name.rfind(prefix, 0) == 0) return std::vector<std::uint8_t>(content.begin(), content.end());
        return std::nullopt;
    }
    std::vector<Platform::ResourceEntry> ListFolder(std::string_view) const override { return {}; }

private:
    std::map<std::string, std::string, std::less<>> _files;
};

}  // namespace Sound::Testing

#pragma once

// A resources folder held in memory: texts by exact path, no bytes, no folders.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/IResourceFolder.h"

namespace CoreTests {

class MemoryResources final : public Platform::IResourceFolder {
public:
    std::map<std::string, std::string, std::less<>> Texts;

    std::optional<std::string> LoadText(std::string_view path) const override {
        const auto found = Texts.find(path);
        if (found == Texts.end()) return std::nullopt;
        return found->second;
    }
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view) const override { return std::nullopt; }
    std::vector<Platform::ResourceEntry> ListFolder(std::string_view) const override { return {}; }
};

}  // namespace CoreTests

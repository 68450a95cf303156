#pragma once

// MemoryResourceFolder: a resources folder of texts held in memory, by full resource path
// ("Localization/English/Common.txt"). Texts and bytes are found as the folder on disk finds
// them: LoadText the exact path, else with ".json", else with ".txt"; LoadBytes the exact path,
// else the first file (in name order) of that name with any extension. ListFolder lists the
// files directly inside a folder, in name order.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/IResourceFolder.h"

namespace Support {

class MemoryResourceFolder final : public Platform::IResourceFolder {
public:
    void Add(const std::string& path, std::string text) { _files[path] = std::move(text); }

    std::optional<std::string> LoadText(std::string_view path) const override {
        for (const char* extension : {"", ".json", ".txt"}) {
            auto found = _files.find(std::string(path) + extension);
            if (found != _files.end()) return found->second;
        }
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const override {
        auto found = _files.find(path);
        if (found == _files.end()) {
            const std::string prefix = std::string(path) + ".";
            found = _files.lower_bound(prefix);
            if (found != _files.end() && found->first.rfind(prefix, 0) != 0) found = _files.end();
        }
        if (found == _files.end()) return std::nullopt;
        return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
    }
    std::vector<Platform::ResourceEntry> ListFolder(std::string_view folder) const override {
        std::string prefix(folder);
        if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
        std::vector<Platform::ResourceEntry> entries;
        for (const auto& file : _files) {
            if (file.first.rfind(prefix, 0) != 0) continue;
            std::string name = file.first.substr(prefix.size());
            if (name.find('/') != std::string::npos) continue;
            entries.push_back({name.substr(0, name.rfind('.')), file.first});
        }
        return entries;
    }

private:
    std::map<std::string, std::string, std::less<>> _files;
};

}  // namespace Support

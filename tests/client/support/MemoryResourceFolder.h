#pragma once

// MemoryResourceFolder: a resources folder of texts held in memory, by full resource path
// ("Localization/English/Common.txt"). LoadText takes the exact path; ListFolder the files
// directly inside a folder, in name order.

#include <map>
#include <string>

#include "resources/IResourceFolder.h"

namespace Support {

class MemoryResourceFolder final : public Platform::IResourceFolder {
public:
    void Add(const std::string& path, std::string text) { _files[path] = std::move(text); }

    std::optional<std::string> LoadText(std::string_view path) const override {
        auto found = _files.find(std::string(path));
        if (found == _files.end()) return std::nullopt;
        return found->second;
    }
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const override {
        auto text = LoadText(path);
        if (!text) return std::nullopt;
        return std::vector<std::uint8_t>(text->begin(), text->end());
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
    std::map<std::string, std::string> _files;
};

}  // namespace Support

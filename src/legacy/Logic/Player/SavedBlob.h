#pragma once

// An exported object as bytes: its binary form, gzip-compressed when the flag says so, with the
// config version it was made with.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Protobuf/ProtoObject.h"

namespace Logic::Player {

class SavedBlob final : public Protobuf::ProtoObject {
public:
    SavedBlob() = default;  // readers
    SavedBlob(std::vector<std::uint8_t> data, std::string modelVersion, bool isCompressed)
        : Data(std::move(data)), IsCompressed(isCompressed), ModelVersion(std::move(modelVersion)) {}

    // "Size: {0} bytesIsCompressed: {1} ModelVersion: {2}" (the old text, run together as it was).
    std::string ToString() const {
        return "Size: " + std::to_string(Data ? Data->size() : 0) + " bytesIsCompressed: " + (IsCompressed ? "True" : "False") +
               " ModelVersion: " + ModelVersion.value_or("");
    }

    // Saved members.
    std::optional<std::vector<std::uint8_t>> Data;
    bool IsCompressed = false;
    std::optional<std::string> ModelVersion;
};

}  // namespace Logic::Player

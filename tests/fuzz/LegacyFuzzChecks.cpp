// The checks of the legacy layer's fuzz targets (FuzzChecks.h).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "Protobuf/ProtoReader.h"
#include "errors/Error.h"
#include "text/Base64.h"

namespace Fuzz {
namespace {

using Protobuf::ProtoReader;

// Walks a message of unknown fields; each length-delimited field is also tried as a nested message
// of its own, which may refuse it (the bytes need not be a message).
void WalkMessage(std::span<const std::uint8_t> bytes, int depth) {
    ProtoReader reader(bytes, nullptr);
    while (reader.ReadFieldHeader() > 0) {
        if (reader.LastWireType() != 2) {
            reader.SkipField();
            continue;
        }
        const std::vector<std::uint8_t> nested = reader.ReadBytes();
        if (depth >= ProtoReader::MaxDepth) continue;
        try {
            WalkMessage(nested, depth + 1);
        } catch (const Platform::Error&) {
        }
    }
}

}  // namespace

void CheckLegacyWire(std::string_view input) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());

    // The same bytes through Base64 and back.
    const std::vector<std::uint8_t> back = Platform::Text::FromBase64(Platform::Text::ToBase64(bytes));
    if (!std::equal(back.begin(), back.end(), bytes.begin(), bytes.end())) throw Finding("LegacyWire: Base64 changes the bytes it encoded");

    // The input as Base64 text: what it decodes to comes back through its own text.
    try {
        const std::vector<std::uint8_t> decoded = Platform::Text::FromBase64(input);
        if (Platform::Text::FromBase64(Platform::Text::ToBase64(decoded)) != decoded) {
            throw Finding("LegacyWire: Base64 text decodes to bytes that do not come back through their own text");
        }
    } catch (const Platform::Error&) {
    }

    // A refusal of the reader is its answer to bad bytes.
    try {
        WalkMessage(bytes, 0);
    } catch (const Platform::Error&) {
    }
}

}  // namespace Fuzz

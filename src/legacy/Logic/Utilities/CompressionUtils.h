#pragma once

// gzip (RFC 1952) of saved blobs, through zlib. Inflating is bounded: the output grows only with
// what the stream actually yields (never sized from the trailer's length field), and it stops
// with a FormatError as soon as the cap is passed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Logic::Utilities {

class CompressionUtils final {
public:
    // The same limit as the binary reader's longest message.
    static constexpr std::size_t DefaultMaxBytes = std::size_t{64} * 1024 * 1024;

    // One gzip member at the default level.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    // The inflated bytes of one or more gzip members. FormatError for corrupt or truncated data
    // (a bad CRC or length check included), for input above `maxBytes` ("Compressed data exceeds
    // 64 MiB") and for output above it ("Decompressed data exceeds 64 MiB").
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data, std::size_t maxBytes = DefaultMaxBytes);
};

}  // namespace Logic::Utilities

#include "Logic/Utilities/CompressionUtils.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "errors/Error.h"

namespace Logic::Utilities {

namespace {

// Window bits 15 plus 16: a gzip header and trailer, nothing else.
constexpr int GzipWindowBits = 31;
constexpr std::size_t ChunkBytes = 64 * 1024;

// "64 MiB" for whole mebibytes, else the byte count.
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t mebibyte = 1024 * 1024;
    if (bytes % mebibyte == 0) return std::to_string(bytes / mebibyte) + " MiB";
    return std::to_string(bytes) + " bytes";
}

[[noreturn]] void Corrupt(const z_stream& stream, const char* what) {
    throw ::Platform::FormatError(std::string("Invalid gzip data: ") + (stream.msg ? stream.msg : what));
}

// Ends the zlib stream on every way out.
struct Inflater {
    z_stream Stream{};
    Inflater() {
        if (inflateInit2(&Stream, GzipWindowBits) != Z_OK) throw ::Platform::InvalidOperationError("Cannot start a gzip decompression");
    }
    ~Inflater() { inflateEnd(&Stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

struct Deflater {
    z_stream Stream{};
    Deflater() {
        if (deflateInit2(&Stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw ::Platform::InvalidOperationError("Cannot start a gzip compression");
    }
    ~Deflater() { deflateEnd(&Stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
};

}  // namespace

std::vector<std::uint8_t> CompressionUtils::Compress(std::span<const std::uint8_t> data) {
    if (data.size() > std::numeric_limits<uInt>::max()) throw ::Platform::ArgumentError("The data is too long to compress.");
    Deflater deflater;
    z_stream& stream = deflater.Stream;
    std::vector<std::uint8_t> output(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());  // zlib's input pointer is not const; it is only read
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    // The bound covers the whole stream, so one finishing call ends it.
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw ::Platform::InvalidOperationError("gzip compression did not finish");
    output.resize(stream.total_out);
    return output;
}

std::vector<std::uint8_t> CompressionUtils::Decompress(std::span<const std::uint8_t> data, std::size_t maxBytes) {
    if (data.size() > maxBytes || data.size() > std::numeric_limits<uInt>::max())
        throw ::Platform::FormatError("Compressed data exceeds " + SizeText(maxBytes));
    Inflater inflater;
    z_stream& stream = inflater.Stream;
    stream.next_in = const_cast<Bytef*>(data.data());  // only read
    stream.avail_in = static_cast<uInt>(data.size());
    std::vector<std::uint8_t> output;
    std::uint8_t chunk[ChunkBytes];
    while (true) {
        stream.next_out = chunk;
        stream.avail_out = ChunkBytes;
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_STREAM_ERROR) Corrupt(stream, "the stream is damaged");
        if (result == Z_MEM_ERROR) throw ::Platform::InvalidOperationError("Out of memory while decompressing");
        const std::size_t produced = ChunkBytes - stream.avail_out;
        if (output.size() + produced > maxBytes) throw ::Platform::FormatError("Decompressed data exceeds " + SizeText(maxBytes));
        output.insert(output.end(), chunk, chunk + produced);
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0) {
                // Only the inflated bytes stay while the caller reads them.
                output.shrink_to_fit();
                return output;
            }
            // Another gzip member follows (concatenated members are one stream).
            if (inflateReset(&stream) != Z_OK) Corrupt(stream, "the stream is damaged");
            continue;
        }
        // No progress with all input used: the data ends inside the stream.
        if (result == Z_BUF_ERROR || (stream.avail_in == 0 && produced == 0))
            throw ::Platform::FormatError("Invalid gzip data: the data ends before the stream does");
    }
}

}  // namespace Logic::Utilities

/*
 * Checks gzip compression and, above all, how decompression behaves at its limits. Valid data must
 * come back unchanged. Data that is too large, damaged or cut short must end in a format error
 * whose message tells the cases apart. The helpers make repeatable input, one kind patterned and
 * one that hardly shrinks, so no stored sample data is needed.
 */
#include "Logic/Utilities/CompressionUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/Error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Logic::Utilities::CompressionUtils;

Bytes Pattern(std::size_t size) {
    Bytes bytes(size);
    // The values depend only on the index, so equal sizes give equal bytes: index 1 gives 7919 >>
    // 3 = 989, which is stored as 221.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7919) >> 3);
    return bytes;
}

// Bytes that do not compress.
Bytes Noise(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t x = 12345;
    for (auto& byte : bytes) {
        // The unsigned product wraps at 32 bits, which the generator relies on. The top byte is
        // taken because the low bits of such a sequence repeat after short periods.
        x = x * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(x >> 24);
    }
    return bytes;
}

// Fails if the data inflates or if the message lacks the given text. The message is searched, not
// compared whole, so it may carry more detail.
void ExpectFormatError(const Bytes& data, std::size_t cap, const std::string& message, const std::string& what) {
    try {
        CompressionUtils::Decompress(data, cap);
        ADD_FAILURE() << what << ": inflated";
    } catch (const Platform::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << what << ": " << e.what();
    }
}

TEST(CompressionUtilsTest, RoundTripsAreGzipAndComeBackWhole) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{70000}, std::size_t{300000}}) {
        const Bytes data = Pattern(size);
        const Bytes gzip = CompressionUtils::Compress(data);
        // A gzip header takes ten bytes and the trailer eight, so even empty input gives at least
        // 18.
        ASSERT_GE(gzip.size(), 18u);
        EXPECT_EQ(gzip[0], 0x1F);
        EXPECT_EQ(gzip[1], 0x8B);
        EXPECT_EQ(CompressionUtils::Decompress(gzip), data) << size;
    }
    // Two members one after the other read as one stream.
    Bytes two = CompressionUtils::Compress(Pattern(10));
    const Bytes second = CompressionUtils::Compress(Pattern(20));
    two.insert(two.end(), second.begin(), second.end());
    Bytes both = Pattern(10);
    const Bytes tail = Pattern(20);
    both.insert(both.end(), tail.begin(), tail.end());
    EXPECT_EQ(CompressionUtils::Decompress(two), both);
}

TEST(CompressionUtilsTest, TheCapHoldsForWhatComesOutAndWhatGoesIn) {
    // Eight mebibytes of zeros in a few kilobytes.
    const Bytes bomb = CompressionUtils::Compress(Bytes(8 * 1024 * 1024, 0));
    ASSERT_LT(bomb.size(), 16u * 1024);
    // A cap of whole mebibytes is named in MiB, while the odd cap below, 8388608 less one, is
    // named in bytes.
    ExpectFormatError(bomb, 1024 * 1024, "Decompressed data exceeds 1 MiB", "8 MiB under a 1 MiB cap");
    EXPECT_EQ(CompressionUtils::Decompress(bomb, 8 * 1024 * 1024).size(), 8u * 1024 * 1024) << "exactly at the cap";
    ExpectFormatError(bomb, 8 * 1024 * 1024 - 1, "Decompressed data exceeds 8388607 bytes", "one byte over");
    // The cap applies to the compressed input too. Noise is used because its 5000 bytes stay well
    // above 1000 after compression.
    ExpectFormatError(CompressionUtils::Compress(Noise(5000)), 1000, "Compressed data exceeds 1000 bytes", "input over the cap");
}

TEST(CompressionUtilsTest, DamagedDataIsAFormatError) {
    const Bytes good = CompressionUtils::Compress(Pattern(5000));
    struct Case {
        std::string What;
        Bytes Data;
        std::string Message;
    };
    std::vector<Case> cases = {{"empty", {}, "Invalid gzip data"},
                               {"not gzip", Pattern(100), "Invalid gzip data"},
                               {"cut in the header", Bytes(good.begin(), good.begin() + 5), "ends before the stream"},
                               {"cut in the data", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), "ends before the stream"},
                               {"cut in the trailer", Bytes(good.begin(), good.end() - 3), "ends before the stream"}};
    Bytes crc = good;
    // The trailer holds a four-byte checksum and then a four-byte length, so the eighth byte from
    // the end is the first of the checksum.
    crc[crc.size() - 8] ^= 0x01;
    cases.push_back({"a bad CRC", crc, "incorrect data check"});
    Bytes length = good;
    // The length is stored lowest byte first, so this changes its highest byte: 5000 becomes
    // 4278195080.
    length[length.size() - 1] = 0xFF;  // a length the reader must not trust, nor allocate
    cases.push_back({"a bad length", length, "incorrect length check"});
    for (const auto& c : cases) ExpectFormatError(c.Data, CompressionUtils::DefaultMaxBytes, c.Message, c.What);
}

}  // namespace

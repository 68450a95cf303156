/*
 * Calls the writer's static functions and compares the bytes they produce with literal arrays. A
 * field is a header followed by its value, and a nested message lies between StartSubItem and
 * EndSubItem, whose token must be handed back innermost first. The helper Written supplies the
 * output streams and returns the finished bytes.
 */
#include "Protobuf/ProtoWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "errors/Error.h"

namespace {

using Protobuf::ProtoWriter;
using Protobuf::WireType;

// Returns the bytes one callback writes. The inner block matters: the coded stream gives back its
// unused buffer space when it is destroyed, so the string has its true length only after the
// closing brace.
std::vector<int> Written(const std::function<void(ProtoWriter&)>& write) {
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream output(&bytes);
        google::protobuf::io::CodedOutputStream coded(&output);
        ProtoWriter writer(coded);
        write(writer);
    }
    // Going through unsigned char keeps bytes from 0x80 up positive: 0xF8 becomes 248, where a
    // signed char would give -8 and match no expected value.
    return std::vector<int>(reinterpret_cast<const unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size());
}

TEST(ProtoWriterTest, BigNumberAsRootAndAsField18) {
    auto bigNumber = [](ProtoWriter& w) {
        // The Fixed64 header is written as tag 0x0A, wire type 2, and the eight raw bytes follow
        // without a length. The reader's tests expect the same form.
        ProtoWriter::WriteFieldHeader(1, WireType::Fixed64, w);
        ProtoWriter::WriteDouble(1.5, w);
        ProtoWriter::WriteFieldHeader(2, WireType::Variant, w);
        ProtoWriter::WriteInt64(3, w);
    };
    const std::vector<int> root = {0x0A, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0x10, 0x03};
    EXPECT_EQ(Written(bigNumber), root);
    // Field 18 with wire type 2 is 18 * 8 + 2 = 146, which needs two varint bytes, 0x92 0x01; 0x0B
    // is the length of the 11 root bytes.
    std::vector<int> nested = {0x92, 0x01, 0x0B};
    nested.insert(nested.end(), root.begin(), root.end());
    EXPECT_EQ(Written([&](ProtoWriter& w) {
                  ProtoWriter::WriteFieldHeader(18, WireType::String, w);
                  const auto token = ProtoWriter::StartSubItem(w);
                  bigNumber(w);
                  ProtoWriter::EndSubItem(token, w);
              }),
              nested);
}

TEST(ProtoWriterTest, ValueForms) {
    struct Case {
        const char* Name;
        std::function<void(ProtoWriter&)> Write;
        std::vector<int> Bytes;
    };
    // Values are written without a header in several rows, since the writer does not ask for one.
    // Fixed64 and String give the same tag for a field, -0.0 differs from 0.0 only in the top bit
    // of its last byte, and a string's length counts bytes, so the one character 0xC3 0xA9 has
    // length 2.
    const Case cases[] = {
        {"empty include 100",
         [](ProtoWriter& w) {
             ProtoWriter::WriteFieldHeader(100, WireType::String, w);
             ProtoWriter::EndSubItem(ProtoWriter::StartSubItem(w), w);
         },
         {0xA2, 0x06, 0x00}},
        {"int32 -1 in field 4",
         [](ProtoWriter& w) {
             ProtoWriter::WriteFieldHeader(4, WireType::Variant, w);
             ProtoWriter::WriteInt32(-1, w);
         },
         {0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"headers", [](ProtoWriter& w) {
             ProtoWriter::WriteFieldHeader(1, WireType::Fixed64, w);
             ProtoWriter::WriteFieldHeader(1, WireType::String, w);
             ProtoWriter::WriteFieldHeader(1, WireType::Variant, w);
         },
         {0x0A, 0x0A, 0x08}},
        {"127 and 128", [](ProtoWriter& w) {
             ProtoWriter::WriteInt32(127, w);
             ProtoWriter::WriteInt32(128, w);
         },
         {0x7F, 0x80, 0x01}},
        {"-0.0", [](ProtoWriter& w) { ProtoWriter::WriteDouble(-0.0, w); }, {0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"empty string and UTF-8 byte count", [](ProtoWriter& w) {
             ProtoWriter::WriteString("", w);
             ProtoWriter::WriteString("\xC3\xA9", w);
         },
         {0x00, 0x02, 0xC3, 0xA9}},
        {"bool", [](ProtoWriter& w) {
             ProtoWriter::WriteBoolean(true, w);
             ProtoWriter::WriteBoolean(false, w);
         },
         {0x01, 0x00}},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.Write), c.Bytes) << c.Name;
}

TEST(ProtoWriterTest, NestedLengthOf128BytesTakesTwoBytesAndInnerNestsInOuter) {
    const auto bytes = Written([](ProtoWriter& w) {
        ProtoWriter::WriteFieldHeader(1, WireType::String, w);
        const auto outer = ProtoWriter::StartSubItem(w);
        ProtoWriter::WriteFieldHeader(2, WireType::String, w);
        const auto inner = ProtoWriter::StartSubItem(w);
        ProtoWriter::WriteBytes(std::vector<std::uint8_t>(125, 7), w);  // 1 + 125 bytes
        // The inner length is known only now and takes one byte, 126 being below 128. It has to be
        // settled before the outer message closes, because that byte counts towards the outer 128.
        ProtoWriter::EndSubItem(inner, w);
        ProtoWriter::EndSubItem(outer, w);
    });
    // Outer: tag, 2-byte length 128 (= 1 tag + 2 length + 125); inner: tag, length 126 (one byte).
    ASSERT_EQ(bytes.size(), 3u + 128u);
    EXPECT_EQ((std::vector<int>{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]}),
              (std::vector<int>{0x0A, 0x80, 0x01, 0x12, 0x7E, 0x7D}));
}

TEST(ProtoWriterTest, RefusesNestingPast100AndMismatchedTokens) {
    Written([](ProtoWriter& w) {
        // The first 100 levels are accepted without any headers between them, and the next one is
        // refused.
        for (int i = 0; i < ProtoWriter::MaxDepth; ++i) ProtoWriter::StartSubItem(w);
        EXPECT_THROW(ProtoWriter::StartSubItem(w), Platform::FormatError);
    });
    Written([](ProtoWriter& w) {
        const auto outer = ProtoWriter::StartSubItem(w);
        ProtoWriter::StartSubItem(w);
        // The outer token is refused while the inner message is still open.
        EXPECT_THROW(ProtoWriter::EndSubItem(outer, w), Platform::InvalidOperationError);
    });
}

}  // namespace

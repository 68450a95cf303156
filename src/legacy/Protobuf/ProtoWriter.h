#pragma once

// The wire writer of the old binary form: protobuf's coded output stream with two departures the
// stored data fixes. A double is a tag with wire type 2 followed by its eight raw bytes and no
// length; int32, int64 and enums are plain varints (a negative value takes ten bytes), never
// zigzag. Only wire types 0 and 2 are written. A nested message is built in a buffer of its own
// and copied into its parent, behind its varint length, when it ends.

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Protobuf/SubItemToken.h"

namespace Protobuf {

// What a generated writer passes with a field header. String and Fixed64 both reach the output
// as wire type 2.
enum class WireType : std::int32_t { Variant = 0, String = 1, Fixed64 = 2 };

class ProtoWriter final {
public:
    // Nested messages deeper than this are refused, as the reader refuses them.
    static constexpr int MaxDepth = 100;

    // Writes into `root` (not owned; its creator flushes it after the root message).
    explicit ProtoWriter(google::protobuf::io::CodedOutputStream& root);
    ~ProtoWriter();
    ProtoWriter(const ProtoWriter&) = delete;
    ProtoWriter& operator=(const ProtoWriter&) = delete;

    static void WriteFieldHeader(int field, WireType wireType, ProtoWriter& writer);
    static void WriteInt32(std::int32_t value, ProtoWriter& writer);
    static void WriteUInt32(std::uint32_t value, ProtoWriter& writer);
    static void WriteInt64(std::int64_t value, ProtoWriter& writer);
    static void WriteUInt64(std::uint64_t value, ProtoWriter& writer);
    static void WriteBoolean(bool value, ProtoWriter& writer);
    static void WriteDouble(double value, ProtoWriter& writer);
    static void WriteSingle(float value, ProtoWriter& writer);
    static void WriteString(std::string_view value, ProtoWriter& writer);
    static void WriteBytes(std::span<const std::uint8_t> value, ProtoWriter& writer);
    // Later writes go to a fresh buffer until the matching EndSubItem; FormatError past MaxDepth.
    static SubItemToken StartSubItem(ProtoWriter& writer);
    // Writes the buffered message's length and bytes into its parent. Tokens close last first.
    static void EndSubItem(SubItemToken token, ProtoWriter& writer);

    // The stream that receives bytes now: the root, or the innermost open nested message.
    google::protobuf::io::CodedOutputStream& Current();
    int Depth() const { return static_cast<int>(_open.size()); }

private:
    struct Nested;
    google::protobuf::io::CodedOutputStream* _root;
    std::vector<std::unique_ptr<Nested>> _open;
};

}  // namespace Protobuf

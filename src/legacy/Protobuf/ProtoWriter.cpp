/*
 * Encodes protobuf wire data into a root CodedOutputStream. A nested message is preceded by its
 * length, which is unknown until its last field is written, so StartSubItem opens a separate
 * buffer, Current directs the following writes there, and EndSubItem copies the finished bytes
 * behind their length into the enclosing level. The open buffers form a stack in _open, so starts
 * and ends must pair up innermost first. Callers write the header before each value; nothing here
 * checks that the two agree.
 */
#include "Protobuf/ProtoWriter.h"

#include <bit>
#include <limits>
#include <optional>

#include "errors/Error.h"

namespace Protobuf {

using google::protobuf::io::CodedOutputStream;
using google::protobuf::io::StringOutputStream;

// Member order matters: Output points at Buffer and Coded at Output, and destruction in reverse
// order lets Coded finish while both still exist. Each one is held by unique_ptr, so these
// addresses stay fixed while the stack changes.
struct ProtoWriter::Nested {
    std::string Buffer;
    StringOutputStream Output{&Buffer};
    std::optional<CodedOutputStream> Coded;
    Nested() {
        Buffer.reserve(512);
        Coded.emplace(&Output);
    }
};

namespace {

// The limit is 2147483647 because WriteRaw takes its size as an int.
std::uint32_t CheckedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ::Platform::ArgumentOutOfRangeError("A value of " + std::to_string(size) + " bytes is too long to write.");
    }
    return static_cast<std::uint32_t>(size);
}

}  // namespace

ProtoWriter::ProtoWriter(CodedOutputStream& root) : _root(&root) {}
ProtoWriter::~ProtoWriter() = default;

CodedOutputStream& ProtoWriter::Current() { return _open.empty() ? *_root : *_open.back()->Coded; }

void ProtoWriter::WriteFieldHeader(int field, WireType wireType, ProtoWriter& writer) {
    // The tag has 32 bits and the wire type takes 3, which leaves 29 for the number: 536870911 at
    // most. Field 5 becomes tag 40 as a Variant and 42 otherwise.
    if (field <= 0 || field > (1 << 29) - 1) throw ::Platform::ArgumentOutOfRangeError("Invalid field number: " + std::to_string(field));
    const std::uint32_t wire = wireType == WireType::Variant ? 0u : 2u;
    writer.Current().WriteTag((static_cast<std::uint32_t>(field) << 3) | wire);
}

// Sign-extended to 64 bits, so a negative value takes ten bytes; ProtoReader::ReadInt32 cuts it
// back to 32.
void ProtoWriter::WriteInt32(std::int32_t value, ProtoWriter& writer) { writer.Current().WriteVarint32SignExtended(value); }
void ProtoWriter::WriteUInt32(std::uint32_t value, ProtoWriter& writer) { writer.Current().WriteVarint32(value); }
void ProtoWriter::WriteInt64(std::int64_t value, ProtoWriter& writer) {
    writer.Current().WriteVarint64(static_cast<std::uint64_t>(value));
}
void ProtoWriter::WriteUInt64(std::uint64_t value, ProtoWriter& writer) { writer.Current().WriteVarint64(value); }
void ProtoWriter::WriteBoolean(bool value, ProtoWriter& writer) { writer.Current().WriteVarint32(value ? 1u : 0u); }
void ProtoWriter::WriteDouble(double value, ProtoWriter& writer) {
    // The bit pattern is written as it is, in eight bytes, so negative zero and NaN survive.
    writer.Current().WriteLittleEndian64(std::bit_cast<std::uint64_t>(value));
}
void ProtoWriter::WriteSingle(float value, ProtoWriter& writer) {
    writer.Current().WriteLittleEndian32(std::bit_cast<std::uint32_t>(value));
}

void ProtoWriter::WriteString(std::string_view value, ProtoWriter& writer) {
    auto& out = writer.Current();
    // The length counts bytes, not characters, and is checked before any output, so a value that
    // is too long leaves nothing behind.
    out.WriteVarint32(CheckedLength(value.size()));
    // An empty value may have no storage at all: nothing to copy.
    if (!value.empty()) out.WriteRaw(value.data(), static_cast<int>(value.size()));
}

void ProtoWriter::WriteBytes(std::span<const std::uint8_t> value, ProtoWriter& writer) {
    auto& out = writer.Current();
    out.WriteVarint32(CheckedLength(value.size()));
    // An empty value may have no storage at all: nothing to copy.
    if (!value.empty()) out.WriteRaw(value.data(), static_cast<int>(value.size()));
}

SubItemToken ProtoWriter::StartSubItem(ProtoWriter& writer) {
    // Tested before the push, so a refused message leaves the stack as it was.
    if (writer.Depth() >= MaxDepth) {
        throw ::Platform::FormatError("Cannot write messages nested deeper than " + std::to_string(MaxDepth) + " levels.");
    }
    writer._open.push_back(std::make_unique<Nested>());
    return SubItemToken{.Depth = writer.Depth()};
}

void ProtoWriter::EndSubItem(SubItemToken token, ProtoWriter& writer) {
    if (token.Depth != writer.Depth() || writer._open.empty()) {
        throw ::Platform::InvalidOperationError("EndSubItem does not match the innermost StartSubItem.");
    }
    // Taken off the stack first, so that Current below means the enclosing level.
    std::unique_ptr<Nested> nested = std::move(writer._open.back());
    writer._open.pop_back();
    nested->Coded.reset();  // trims the buffer to the bytes written
    auto& parent = writer.Current();
    // A nested message of 3 bytes adds 03 and those bytes; an empty one adds a single 00.
    parent.WriteVarint32(CheckedLength(nested->Buffer.size()));
    if (!nested->Buffer.empty()) parent.WriteRaw(nested->Buffer.data(), static_cast<int>(nested->Buffer.size()));
}

}  // namespace Protobuf

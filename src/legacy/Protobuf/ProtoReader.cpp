/*
 * Decodes protobuf wire data on demand over a CodedInputStream: the caller takes a header, then
 * either reads the value with the method that fits the field or calls SkipField, until the header
 * comes back as 0. StartSubItem and EndSubItem bracket a nested message and move _blockEnd and the
 * stream's own limit together, so header reads stop at the innermost open block. After-read hooks
 * queued along the way wait in a chain of blocks and run first in, first out. Malformed input ends
 * in Fail, which throws with a byte position.
 */
#include "Protobuf/ProtoReader.h"

#include <algorithm>
#include <bit>

#include "Protobuf/MessageType.h"
#include "errors/Error.h"

namespace Protobuf {
namespace {

// Runs while _input, the first member, is being initialised, so an oversized input throws before
// anything is read. The ceiling of 67108864 bytes also means that the casts of the size to int
// lose nothing.
const std::uint8_t* CheckedData(std::span<const std::uint8_t> input) {
    if (input.size() > ProtoReader::MaxMessageBytes) {
        ProtoReader::Fail(static_cast<int>(ProtoReader::MaxMessageBytes),
                          "the input is longer than " + std::to_string(ProtoReader::MaxMessageBytes) + " bytes");
    }
    // An empty span may have a null data pointer; this byte gives the stream a valid address, and
    // with size 0 it is not read.
    static const std::uint8_t none = 0;
    return input.empty() ? &none : input.data();
}

}  // namespace

void ProtoReader::Fail(int position, const std::string& what) {
    throw ::Platform::FormatError("Invalid binary data at byte " + std::to_string(position) + ": " + what);
}

ProtoReader::ProtoReader(std::span<const std::uint8_t> input, IProtoContext* context)
    : _input(CheckedData(input), static_cast<int>(input.size())), _size(static_cast<int>(input.size())), _context(context) {
    _input.SetTotalBytesLimit(static_cast<int>(MaxMessageBytes));
}

// Outside nested messages _blockEnd is NoBlockEnd, the largest int, so the input size decides.
// With size 20, block end 12 and position 9 the result is 3.
int ProtoReader::BytesLeft() const { return std::min(_blockEnd, _size) - Position(); }

// The next tag, checked; atEnd when the block or the input has ended (no tag is read then).
std::uint32_t ProtoReader::ReadTag(bool consume, bool& atEnd) {
    const int at = Position();
    atEnd = at >= _blockEnd || at >= _size;
    if (atEnd) return 0;
    std::uint32_t tag = 0;
    if (consume) {
        if (!_input.ReadVarint32(&tag)) Fail(at, "the input ends inside a field header");
    } else {
        // Decoded in place, as ReadVarint32 would (up to 10 bytes, the low 32 bits kept), without
        // a second coded stream.
        const void* data = nullptr;
        // Stays 0 if the stream has no buffer to give, so the loop's first check then fails
        // cleanly instead of reading through a null pointer.
        int size = 0;
        _input.GetDirectBufferPointer(&data, &size);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        for (int i = 0;; ++i) {
            if (i >= size || i >= 10) Fail(at, "the input ends inside a field header");
            // Seven payload bits per byte, lowest group first: 0x88 0x01 gives 8 + 128 = 136,
            // which is field 17 with wire type 0. Later bytes are only walked over to find the
            // end, since a shift of 35 or more on 32 bits is undefined.
            if (i < 5) tag |= static_cast<std::uint32_t>(bytes[i] & 0x7Fu) << (7 * i);
            if ((bytes[i] & 0x80u) == 0) break;
        }
    }
    if ((tag >> 3) == 0) Fail(at, "field number 0 is not valid");
    const std::uint32_t wire = tag & 7u;
    // An end-group tag (4) has a meaning only inside a group, where SkipValue looks for it itself.
    // Start-group (3) passes, so that a group can still be skipped.
    if (wire == 4 || wire == 6 || wire == 7) Fail(at, "wire type " + std::to_string(wire) + " is not valid");
    return tag;
}

std::int32_t ProtoReader::ReadFieldHeader() {
    bool atEnd = false;
    const std::uint32_t tag = ReadTag(true, atEnd);
    // _lastTag keeps its value at either end, and _fieldNumber keeps its value when a nested block
    // ends.
    if (atEnd) {
        // At the end of the input (not of a block) the tag counts as 0.
        if (Position() < _blockEnd) _fieldNumber = 0;
        return 0;
    }
    _lastTag = tag;
    _fieldNumber = static_cast<std::int32_t>(tag >> 3);
    return _fieldNumber;
}

std::int32_t ProtoReader::PeekFieldHeader() {
    bool atEnd = false;
    const std::uint32_t tag = ReadTag(false, atEnd);
    return atEnd ? 0 : static_cast<std::int32_t>(tag >> 3);
}

bool ProtoReader::TryReadFieldHeader(std::int32_t field) {
    // A peek returns 0 at the end, so without the test for field <= 0 a request for field 0 would
    // match there.
    if (PeekFieldHeader() != field || field <= 0) return false;
    bool atEnd = false;
    _lastTag = ReadTag(true, atEnd);
    return true;
}

std::uint32_t ProtoReader::ReadLength(const char* what) {
    const int at = Position();
    std::uint32_t length = 0;
    if (!_input.ReadVarint32(&length)) Fail(at, std::string("the input ends inside the length of ") + what);
    // BytesLeft is taken after the prefix has been read, so it counts payload room only: with 5
    // bytes left a length of 6 is refused. Comparing unsigned also catches lengths above the int
    // range before they are cast.
    if (length > static_cast<std::uint32_t>(BytesLeft())) {
        Fail(at, std::string("the length ") + std::to_string(length) + " of " + what + " runs past the end of its block");
    }
    return length;
}

// Calls itself for the fields of a group. The depth starts at the message depth, so messages and
// groups share one MaxDepth, which also bounds the recursion.
void ProtoReader::SkipValue(std::uint32_t tag, int depth) {
    const int at = Position();
    switch (tag & 7u) {
        case 0: {
            std::uint64_t ignored = 0;
            if (!_input.ReadVarint64(&ignored)) Fail(at, "the input ends inside a varint, or it is longer than 10 bytes");
            return;
        }
        case 1:
            if (BytesLeft() < 8 || !_input.Skip(8)) Fail(at, "the input ends inside a fixed 64-bit value");
            return;
        case 2:
            // ReadLength has already checked the length against the block, so the result of Skip
            // needs no test.
            _input.Skip(static_cast<int>(ReadLength("a field")));
            return;
        case 5:
            if (BytesLeft() < 4 || !_input.Skip(4)) Fail(at, "the input ends inside a fixed 32-bit value");
            return;
        case 3: {
            if (depth >= MaxDepth) Fail(at, "messages are nested deeper than " + std::to_string(MaxDepth) + " levels");
            // The matching end tag has the same field number with wire type 4: a group opened by
            // 0x1B (field 3) closes with 0x1C.
            const std::uint32_t end = (tag & ~7u) | 4u;
            for (;;) {
                const int tagAt = Position();
                if (tagAt >= _blockEnd || tagAt >= _size) Fail(tagAt, "the input ends inside a group");
                std::uint32_t inner = 0;
                if (!_input.ReadVarint32(&inner)) Fail(tagAt, "the input ends inside a field header");
                // Tested before the wire type check, which would refuse this tag too; an end tag
                // of another field therefore fails there.
                if (inner == end) return;
                if ((inner >> 3) == 0) Fail(tagAt, "field number 0 is not valid");
                const std::uint32_t wire = inner & 7u;
                if (wire == 4 || wire == 6 || wire == 7) Fail(tagAt, "wire type " + std::to_string(wire) + " is not valid");
                SkipValue(inner, depth + 1);
            }
        }
        default:
            Fail(at, "wire type " + std::to_string(tag & 7u) + " is not valid");
    }
}

void ProtoReader::SkipField() {
    // Tags with field number 0 are refused, so _lastTag is 0 only before the first header is
    // taken. The call must come straight after the header, as skipping starts at the current
    // position.
    if (_lastTag == 0) Fail(Position(), "no field to skip");
    SkipValue(_lastTag, _depth);
}

// Read as 64 bits and cut to the low 32, because a negative int32 travels sign-extended over ten
// bytes: -1 arrives as 64 one bits and comes out as -1. A value too large wraps instead of
// failing.
std::int32_t ProtoReader::ReadInt32() { return static_cast<std::int32_t>(ReadUInt64()); }
std::uint32_t ProtoReader::ReadUInt32() { return static_cast<std::uint32_t>(ReadUInt64()); }
std::int64_t ProtoReader::ReadInt64() { return static_cast<std::int64_t>(ReadUInt64()); }
bool ProtoReader::ReadBoolean() { return ReadUInt64() != 0; }

std::uint64_t ProtoReader::ReadUInt64() {
    const int at = Position();
    std::uint64_t value = 0;
    if (!_input.ReadVarint64(&value)) Fail(at, "the input ends inside a varint, or it is longer than 10 bytes");
    return value;
}

double ProtoReader::ReadDouble() {
    const int at = Position();
    std::uint64_t bits = 0;
    if (!_input.ReadLittleEndian64(&bits)) Fail(at, "the input ends inside a double");
    return std::bit_cast<double>(bits);
}

float ProtoReader::ReadSingle() {
    const int at = Position();
    std::uint32_t bits = 0;
    if (!_input.ReadLittleEndian32(&bits)) Fail(at, "the input ends inside a float");
    return std::bit_cast<float>(bits);
}

std::string ProtoReader::ReadString() {
    const std::uint32_t length = ReadLength("a string");
    std::string value;
    _input.ReadString(&value, static_cast<int>(length));
    return value;
}

std::vector<std::uint8_t> ProtoReader::ReadBytes() {
    const std::uint32_t length = ReadLength("a byte array");
    std::vector<std::uint8_t> value(length);
    // The length was checked, so the read cannot run short; an empty vector may have no storage to
    // read into.
    if (length > 0) _input.ReadRaw(value.data(), static_cast<int>(length));
    return value;
}

std::shared_ptr<InstanceCell> ProtoReader::NewCell() {
    // 56 cells and the block's counts stay under glibc's first large chunk size (1 kB): a request
    // of that size consolidates the freed small chunks first, which cost more than the cells did.
    constexpr std::size_t BlockCells = 56;
    if (_cellsLeft == 0) {
        _cells = std::make_shared<InstanceCell[]>(BlockCells);
        _cellsLeft = BlockCells;
    }
    // Hands out cells from index 0 up: 56 left gives index 0, 1 left gives index 55. The aliasing
    // constructor points at one cell but owns the whole array, so an earlier block survives as
    // long as its cells are held.
    return std::shared_ptr<InstanceCell>(_cells, &_cells[BlockCells - _cellsLeft--]);
}

ProtoReader::~ProtoReader() {
    // Block by block: a long chain would otherwise be destroyed recursively.
    while (_firstHooks) _firstHooks = std::move(_firstHooks->Next);
}

void ProtoReader::QueueAfterRead(const ObjectPtr& instance, const MessageType& type) {
    // A new block is needed when the chain is empty or its last block is full; hooks are appended
    // at the tail to keep queue order.
    if (!_lastHooks || _lastHooks->Count == HookBlock::Size) {
        auto block = std::make_unique<HookBlock>();
        HookBlock* added = block.get();
        if (_lastHooks) {
            _lastHooks->Next = std::move(block);
        } else {
            _firstHooks = std::move(block);
            _nextHook = 0;
        }
        _lastHooks = added;
    }
    _lastHooks->Hooks[_lastHooks->Count++] = QueuedHook{instance, &type};
    ++_queuedHooks;
}

bool ProtoReader::RunNextAfterRead() {
    if (_queuedHooks == 0) return false;
    // Moved out before the block can be freed below, and run last, so the queue is already
    // consistent if the hook queues more.
    const QueuedHook hook = std::move(_firstHooks->Hooks[_nextHook++]);
    --_queuedHooks;
    // Compared with Count, not Size, so a partly filled last block is released as well.
    if (_nextHook == _firstHooks->Count) {
        // Every hook of the first block is taken: free it (a hook queued later makes a new block).
        _firstHooks = std::move(_firstHooks->Next);
        // Without this the tail pointer would still name the freed block, and the next
        // QueueAfterRead would write into it.
        if (!_firstHooks) _lastHooks = nullptr;
        _nextHook = 0;
    }
    if (auto instance = hook.Instance.lock()) hook.Type->AfterRead(*instance, _context);
    return true;
}

void ProtoReader::RunAfterRead() {
    // No message is read any more: the cells left in the current block are not needed.
    _cells.reset();
    // Must drop to 0 together with the block, or a later NewCell would index into an array that is
    // gone.
    _cellsLeft = 0;
    while (RunNextAfterRead()) {
    }
}

SubItemToken ProtoReader::StartSubItem() {
    const int at = Position();
    if (_depth >= MaxDepth) Fail(at, "messages are nested deeper than " + std::to_string(MaxDepth) + " levels");
    const std::uint32_t length = ReadLength("a nested message");
    SubItemToken token;
    token.LastEnd = _blockEnd;
    token.Length = static_cast<std::int32_t>(length);
    token.Depth = ++_depth;
    token.Limit = _input.PushLimit(static_cast<int>(length));
    // Measured after the prefix: a one-byte length of 5 at byte 10 leaves the position at 11 and
    // puts the block end at 16.
    _blockEnd = Position() + static_cast<std::int32_t>(length);
    return token;
}

void ProtoReader::EndSubItem(SubItemToken token) {
    // Blocks close innermost first. The position is not moved here, so the caller must have read
    // or skipped the whole message, or the parent would take the rest as its own fields.
    if (token.Depth != _depth) throw ::Platform::InvalidOperationError("EndSubItem does not match the innermost StartSubItem.");
    _input.PopLimit(token.Limit);
    _blockEnd = token.LastEnd;
    --_depth;
}

}  // namespace Protobuf

#pragma once

// The wire reader of the old binary form, over protobuf's coded input stream. It reads field
// numbers (the wire type of a tag only matters when a field is skipped), keeps the end of the
// message being read (BlockEnd), and carries the reading context and the queue of after-read
// callbacks that the entry point runs once the root object is read.
//
// Outside bytes are checked where they enter: input longer than MaxMessageBytes is refused before
// reading; a nested length must fit in its enclosing block, and the coded stream's limit keeps the
// values of a nested message inside it; string, bytes and packed lengths are checked against the
// bytes left before anything is allocated; more than MaxDepth nested messages, field number 0 and
// wire types 4, 6 and 7 are refused. Every such fault is a FormatError
// "Invalid binary data at byte N: ...".

#include <google/protobuf/io/coded_stream.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "Protobuf/IProtoContext.h"
#include "Protobuf/ProtoObject.h"
#include "Protobuf/SubItemToken.h"

namespace Protobuf {

class IProtoContext;
struct InstanceCell;
struct MessageType;

class ProtoReader final {
public:
    // The most bytes one read takes (the old save's limit).
    static constexpr std::size_t MaxMessageBytes = std::size_t{64} << 20;
    static constexpr int MaxDepth = 100;
    static constexpr std::int32_t NoBlockEnd = std::numeric_limits<std::int32_t>::max();

    // Reads `input` (not copied; it outlives the reader) with `context`, which may be null.
    ProtoReader(std::span<const std::uint8_t> input, IProtoContext* context);
    ProtoReader(const ProtoReader&) = delete;
    ProtoReader& operator=(const ProtoReader&) = delete;
    ~ProtoReader();

    // The next field number, 0 at the block end or the end of the input.
    std::int32_t ReadFieldHeader();
    // The next field number without taking it; 0 at the block end or the end of the input.
    std::int32_t PeekFieldHeader();
    // Takes the next header when its field number is `field`; FieldNumber() is not changed.
    bool TryReadFieldHeader(std::int32_t field);
    // Skips the value of the last header read, by its wire type.
    void SkipField();

    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    bool ReadBoolean();
    double ReadDouble();
    float ReadSingle();
    std::string ReadString();
    // A varint length and that many bytes, as a new array.
    std::vector<std::uint8_t> ReadBytes();

    SubItemToken StartSubItem();
    void EndSubItem(SubItemToken token);

    std::int32_t FieldNumber() const { return _fieldNumber; }
    // The wire type of the last header taken (what SkipField goes by).
    std::uint32_t LastWireType() const { return _lastTag & 7u; }
    std::int32_t BlockEnd() const { return _blockEnd; }
    int Position() const { return _input.CurrentPosition(); }
    int Depth() const { return _depth; }
    IProtoContext* Context() const { return _context; }

    // A new cell for one message's current instance. Cells are made BlockCells at a time and share
    // their block's lifetime, so reading makes one allocation per block; a block lives while a
    // message of it is being read or a setter that the context kept holds one of its cells.
    std::shared_ptr<InstanceCell> NewCell();
    // Queues `type`'s after-read hook for `instance`, the final instance of a message that has
    // ended (held weakly: a hook whose instance is gone does nothing).
    void QueueAfterRead(const ObjectPtr& instance, const MessageType& type);
    // The hooks queued and not yet run.
    std::size_t QueuedAfterRead() const { return _queuedHooks; }
    // Runs the first queued hook and drops it; false when none is queued.
    bool RunNextAfterRead();
    // Runs every queued hook in queue order (also those queued meanwhile), dropping each before it
    // runs. The queue's blocks and the reader's cells go back while the hooks build the state's
    // links, so the read's own memory is gone before the state has grown to its full size.
    void RunAfterRead();

    // Context keys that before-read hooks published during this read (restored if it fails).
    std::vector<std::string>& PublishedKeys() { return _published; }
    // The context's at-once answers kept for this read (the requests before fields, unit references).
    ContextAnswers& Answers() { return _answers; }

    // The FormatError for a fault at `position`.
    [[noreturn]] static void Fail(int position, const std::string& what);

private:
    int BytesLeft() const;
    std::uint32_t ReadTag(bool consume, bool& atEnd);
    std::uint32_t ReadLength(const char* what);
    void SkipValue(std::uint32_t tag, int depth);

    google::protobuf::io::CodedInputStream _input;
    int _size;
    std::int32_t _blockEnd = NoBlockEnd;
    IProtoContext* _context;
    struct QueuedHook {
        std::weak_ptr<ProtoObject> Instance;
        const MessageType* Type = nullptr;
    };
    // The queue: a chain of blocks, each freed once its hooks have run (no index that outlives
    // them, as a deque's map would).
    struct HookBlock {
        static constexpr std::size_t Size = 40;  // 40 hooks and the link stay under 1 kB
        std::array<QueuedHook, Size> Hooks;
        std::size_t Count = 0;
        std::unique_ptr<HookBlock> Next;
    };
    std::unique_ptr<HookBlock> _firstHooks;
    HookBlock* _lastHooks = nullptr;
    std::size_t _nextHook = 0;  // in the first block
    std::size_t _queuedHooks = 0;
    std::shared_ptr<InstanceCell[]> _cells;
    std::size_t _cellsLeft = 0;
    std::vector<std::string> _published;
    ContextAnswers _answers;
    std::int32_t _fieldNumber = 0;
    std::uint32_t _lastTag = 0;
    int _depth = 0;
};

}  // namespace Protobuf

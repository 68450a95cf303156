/*
 * Feeds hand-written byte arrays to the binary reader and checks the values it returns, where it
 * stops, what it refuses and the order of its after-read hooks. A caller reads a field header,
 * then the value belonging to it, and puts StartSubItem and EndSubItem around a nested message; a
 * header of 0 means the current block has ended. Bad input ends in a Platform::FormatError whose
 * text names a byte offset, so a change to the wording or to the reported position shows up here.
 * The hook queue is tested apart from any reading.
 */
#include "Protobuf/ProtoReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Protobuf/MessageType.h"
#include "errors/Error.h"

namespace {

using Protobuf::ProtoReader;
using Bytes = std::vector<std::uint8_t>;

// Tag 0x0A is field 1 with wire type 2, yet the double 1.5 (0x3FF8000000000000, low byte first)
// follows with no length byte; tag 0x10 is field 2, a varint of 3. The cut test nests these 11
// bytes in a larger message.
const Bytes BigNumberRoot = {0x0A, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0x10, 0x03};

TEST(ProtoReaderTest, ReadsTheBigNumberFieldsAndEndsAtTheInputEnd) {
    ProtoReader reader(BigNumberRoot, nullptr);
    EXPECT_EQ(reader.ReadFieldHeader(), 1);
    EXPECT_EQ(reader.ReadDouble(), 1.5);  // eight raw bytes right after a wire-type-2 tag
    EXPECT_EQ(reader.ReadFieldHeader(), 2);
    EXPECT_EQ(reader.ReadInt64(), 3);
    // At the end of the whole input FieldNumber drops to 0 together with the header; at the end of
    // a nested block it keeps the last field, as the next test shows.
    EXPECT_EQ(reader.ReadFieldHeader(), 0);
    EXPECT_EQ(reader.FieldNumber(), 0);
}

TEST(ProtoReaderTest, BlockEndsStopNestedReadersAndKeepTheLastFieldNumber) {
    // Field 1 holds {field 2: 1}, then the parent's own field 2: 5; then an empty nested message.
    const Bytes input = {0x0A, 0x02, 0x10, 0x01, 0x10, 0x05, 0x1A, 0x00};
    ProtoReader reader(input, nullptr);
    ASSERT_EQ(reader.ReadFieldHeader(), 1);
    // The length 2 puts the block end at byte 4, where another well-formed tag for field 2 stands,
    // so only the block end can stop the nested reads.
    auto token = reader.StartSubItem();
    EXPECT_EQ(reader.ReadFieldHeader(), 2);
    EXPECT_EQ(reader.ReadInt32(), 1);
    EXPECT_FALSE(reader.TryReadFieldHeader(2));  // the parent's field 2 is past the block end
    EXPECT_EQ(reader.ReadFieldHeader(), 0);
    EXPECT_EQ(reader.FieldNumber(), 2);
    // Asking again gives 0 again: the reader stays at the block end until EndSubItem brings back
    // the outer block.
    EXPECT_EQ(reader.ReadFieldHeader(), 0);
    reader.EndSubItem(token);
    // Peeking leaves the tag unread, so the TryReadFieldHeader that follows still finds field 2
    // and consumes it, which leaves the value 5 next.
    EXPECT_EQ(reader.PeekFieldHeader(), 2);
    EXPECT_TRUE(reader.TryReadFieldHeader(2));
    EXPECT_EQ(reader.ReadInt32(), 5);
    ASSERT_EQ(reader.ReadFieldHeader(), 3);
    token = reader.StartSubItem();
    EXPECT_EQ(reader.BlockEnd(), reader.Position());
    EXPECT_EQ(reader.ReadFieldHeader(), 0);
    reader.EndSubItem(token);
    EXPECT_EQ(reader.ReadFieldHeader(), 0);
}

TEST(ProtoReaderTest, ValueForms) {
    // An int32 of -1 is sign-extended to 64 bits on the wire and so takes ten varint bytes, not
    // five.
    const Bytes minusOne = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    EXPECT_EQ(ProtoReader(minusOne, nullptr).ReadInt32(), -1);
    // A varint of 2 counts as true, so the reader must not compare with 1.
    const Bytes two = {0x02};
    EXPECT_TRUE(ProtoReader(two, nullptr).ReadBoolean());
    const Bytes empty = {0x00};
    EXPECT_EQ(ProtoReader(empty, nullptr).ReadString(), "");
    EXPECT_TRUE(ProtoReader(empty, nullptr).ReadBytes().empty());
}

TEST(ProtoReaderTest, SkipsEveryWireTypeByProtobufsRule) {
    // 1: varint; 2: fixed64; 3: length 2; 4: group holding a varint; 5: fixed32; then field 9.
    const Bytes input = {0x08, 0x96, 0x01, 0x11, 1, 2, 3, 4, 5, 6, 7, 8, 0x1A, 0x02, 0xAA, 0xBB,
                         0x23, 0x08, 0x01, 0x24, 0x2D, 1, 2, 3, 4, 0x48, 0x07};
    ProtoReader reader(input, nullptr);
    // Each skip has to end exactly on the next tag, or the next header differs. The group in field
    // 4 runs from its start tag 0x23 to the matching end tag 0x24, stepping over the varint field
    // inside.
    for (int field = 1; field <= 5; ++field) {
        ASSERT_EQ(reader.ReadFieldHeader(), field);
        reader.SkipField();
    }
    ASSERT_EQ(reader.ReadFieldHeader(), 9);
    EXPECT_EQ(reader.ReadInt32(), 7);
}

// Reads a message of unknown fields down to the depth limit, as hostile input would be read.
void Walk(ProtoReader& reader) {
    while (reader.ReadFieldHeader() > 0) reader.SkipField();
}

// Runs one read that must fail with exactly this message. The reader is built inside the try, so a
// refusal by its constructor counts as well; an error of another class is not caught here and
// fails the test.
void ExpectRefused(const Bytes& input, const std::string& message, const std::function<void(ProtoReader&)>& read) {
    try {
        ProtoReader reader(input, nullptr);
        read(reader);
        ADD_FAILURE() << "accepted: " << message;
    } catch (const Platform::FormatError& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

TEST(ProtoReaderTest, RefusesHostileInput) {
    Bytes deep;
    // Builds 101 messages from the inside out, each wrapping the bytes so far in tag 0x0A and a
    // length. The inner 64 levels take 2 bytes each and the outer 37, whose length is above 127,
    // take 3: 239 bytes in all. The innermost length is therefore byte 238, the offset in the
    // expected message.
    for (int i = 0; i < 101; ++i) {
        Bytes level = {0x0A};
        std::size_t n = deep.size();
        // The body runs at least once because the innermost message is empty and still needs its
        // length byte 0.
        do {
            level.push_back(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n > 0);
        level.insert(level.end(), deep.begin(), deep.end());
        deep = level;
    }
    // Opens every level and closes none, so the depth only grows. Without the limit it would
    // return normally at the innermost end and ExpectRefused would report the input as accepted.
    auto nestAll = [](ProtoReader& reader) {
        for (;;) {
            if (reader.ReadFieldHeader() == 0) return;
            reader.StartSubItem();
        }
    };
    ExpectRefused(deep, "Invalid binary data at byte 238: messages are nested deeper than 100 levels", nestAll);

    // The offset is part of what is checked: a bad tag is reported at the tag, a bad length at the
    // first byte of the length, and an unfinished group at the end of the input. In the first row
    // the tag is byte 0, so the length 5 is reported at byte 1.
    const struct {
        Bytes Input;
        std::string Message;
        std::function<void(ProtoReader&)> Read;
    } cases[] = {
        {{0x0A, 0x05, 0x10, 0x01}, "Invalid binary data at byte 1: the length 5 of a nested message runs past the end of its block",
         [](ProtoReader& r) { r.ReadFieldHeader(), r.StartSubItem(); }},
        // An inner length past its enclosing block, though inside the input.
        {{0x0A, 0x02, 0x12, 0x03, 0x00, 0x00, 0x00},
         "Invalid binary data at byte 3: the length 3 of a nested message runs past the end of its block",
         [](ProtoReader& r) { r.ReadFieldHeader(), r.StartSubItem(), r.ReadFieldHeader(), r.StartSubItem(); }},
        // A string of 2^31 bytes announced in ten bytes of input.
        {{0x0A, 0x80, 0x80, 0x80, 0x80, 0x08, 0x41, 0x41, 0x41, 0x41},
         "Invalid binary data at byte 1: the length 2147483648 of a string runs past the end of its block",
         [](ProtoReader& r) { r.ReadFieldHeader(), r.ReadString(); }},
        {{0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x41}, "Invalid binary data at byte 1: the length 2147483647 of a byte array runs past the end of its block",
         [](ProtoReader& r) { r.ReadFieldHeader(), r.ReadBytes(); }},
        {{0x0C}, "Invalid binary data at byte 0: wire type 4 is not valid", Walk},
        {{0x0E}, "Invalid binary data at byte 0: wire type 6 is not valid", Walk},
        {{0x0F}, "Invalid binary data at byte 0: wire type 7 is not valid", Walk},
        {{0x08, 0x01, 0x00}, "Invalid binary data at byte 2: field number 0 is not valid", Walk},
        {{0x0B, 0x10, 0x01}, "Invalid binary data at byte 3: the input ends inside a group", Walk},
        {{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         "Invalid binary data at byte 1: the input ends inside a varint, or it is longer than 10 bytes", Walk},
        {{0x0A, 0x01}, "Invalid binary data at byte 0: no field to skip", [](ProtoReader& r) { r.SkipField(); }},
    };
    for (const auto& c : cases) ExpectRefused(c.Input, c.Message, c.Read);
}

TEST(ProtoReaderTest, AGoldenMessageCutAtEveryByteIsRefusedOrEndsAtAFieldBoundary) {
    // Field 18 holding the big number, then field 4 holding -1.
    Bytes golden = {0x92, 0x01, 0x0B};
    golden.insert(golden.end(), BigNumberRoot.begin(), BigNumberRoot.end());
    golden.insert(golden.end(), {0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    // The message has 25 bytes: 14 for field 18 with its tag and length, then 11 for field 4. A
    // cut of 0 is left out, since empty input has no field that could be broken.
    for (std::size_t cut = 1; cut < golden.size(); ++cut) {
        const Bytes input(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(cut));
        ProtoReader reader(input, nullptr);
        try {
            while (int field = reader.ReadFieldHeader()) {
                if (field == 18) {
                    const auto token = reader.StartSubItem();
                    ASSERT_EQ(reader.ReadFieldHeader(), 1);
                    reader.ReadDouble();
                    ASSERT_EQ(reader.ReadFieldHeader(), 2);
                    reader.ReadInt64();
                    reader.EndSubItem(token);
                } else {
                    reader.ReadInt32();
                }
            }
            // Reached only when the loop saw a header of 0 without an error, which may happen just
            // where field 4 would begin.
            EXPECT_EQ(cut, 14u) << "only the cut between the two fields reads";
        } catch (const Platform::FormatError& error) {
            // The search is tied to position 0, so this tests the start of the text; the rest
            // differs from cut to cut.
            EXPECT_EQ(std::string(error.what()).rfind("Invalid binary data at byte ", 0), 0u) << error.what();
        }
    }
}

TEST(ProtoReaderTest, RefusesInputLongerThan64MiBBeforeReading) {
    // One byte above the limit is enough, and the constructor itself must throw, before any read
    // call.
    const Bytes input(ProtoReader::MaxMessageBytes + 1, 0x08);
    try {
        ProtoReader reader(input, nullptr);
        ADD_FAILURE();
    } catch (const Platform::FormatError& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid binary data at byte 67108864: the input is longer than 67108864 bytes");
    }
}

// The after-read queue is kept in blocks that go as their hooks run: order must hold across
// block ends, for hooks queued after part of the queue has run, and for hooks whose instance is
// gone (they do nothing).
TEST(ProtoReaderTest, AfterReadHooksRunOnceInQueueOrderAcrossBlocks) {
    struct Tagged final : Protobuf::ProtoObject {
        explicit Tagged(int n) : N(n) {}
        int N;
    };
    std::vector<int> ran;
    Protobuf::MessageType type;
    type.AfterRead = [&ran](Protobuf::ProtoObject& object, Protobuf::IProtoContext*) { ran.push_back(static_cast<Tagged&>(object).N); };
    // Holds the instances alive, because the queue does not: a hook whose instance has no other
    // owner is passed over.
    std::vector<std::shared_ptr<Tagged>> kept;
    ProtoReader reader(BigNumberRoot, nullptr);
    const auto queue = [&](int from, int to) {
        for (int n = from; n < to; ++n) {
            kept.push_back(std::make_shared<Tagged>(n));
            reader.QueueAfterRead(kept.back(), type);
        }
    };
    queue(0, 95);
    {
        auto dropped = std::make_shared<Tagged>(-1);
        reader.QueueAfterRead(dropped, type);
    }
    // The dropped instance still has its place in the queue: 95 live hooks and this one make 96.
    EXPECT_EQ(reader.QueuedAfterRead(), 96u);
    for (int i = 0; i < 90; ++i) ASSERT_TRUE(reader.RunNextAfterRead());
    // Hooks 0 to 89 have run, so 90 to 94 and the dropped one are still waiting when 35 more join
    // behind them. The run that follows must go through the old ones first to give 0 to 129
    // without a gap.
    queue(95, 130);
    reader.RunAfterRead();
    EXPECT_EQ(reader.QueuedAfterRead(), 0u);
    EXPECT_FALSE(reader.RunNextAfterRead());
    std::vector<int> expected;
    for (int n = 0; n < 130; ++n) expected.push_back(n);
    EXPECT_EQ(ran, expected);
    // A queue that was run empty takes new hooks.
    queue(130, 131);
    reader.RunAfterRead();
    EXPECT_EQ(ran.back(), 130);
}

}  // namespace

#pragma once

// The rules by which every keyed type's message is written and read, driven by its MessageType.
// Writing: the include of the value's subtype first (the first subtype, by include number, that the
// value is an instance of, nested as that subtype's message), then the type's own fields in field
// order, each when its written-when condition holds. Reading: fields in any order and any number;
// an include hands the current instance (when it is of the subtype) to the subtype's reader, whose
// result becomes the current instance; unknown fields are skipped; the type's after-read hook is
// queued when its message ends, so nested hooks run first.

#include <functional>

#include "Protobuf/MessageType.h"
#include "Protobuf/ProtoObject.h"

namespace Protobuf {

class ProtoReader;
class ProtoWriter;

class MessageCodec final {
public:
    // The fields of `value` at `type`'s level and below, into the writer's current stream.
    static void Write(const MessageType& type, const ProtoObject& value, ProtoWriter& writer);
    // A message up to the current block end, into `given` or a new instance; nullptr for an
    // abstract type that neither was given one nor met an include.
    static ObjectPtr Read(const MessageType& type, ProtoReader& reader, ObjectPtr given);

    // A framed sub-message under `field`, written through `root` (the root of the value's tree).
    static void WriteNested(std::int32_t field, const MessageType& root, const ProtoObject& value, ProtoWriter& writer);
    // A framed sub-message read through `root` into `given`; the result must be empty or pass
    // `fits` (the member's declared class), else InvalidCastError naming `declared`.
    static ObjectPtr ReadNested(const MessageType& root, ProtoReader& reader, ObjectPtr given,
                                const std::function<bool(const ProtoObject&)>& fits, std::string_view declared);
};

}  // namespace Protobuf

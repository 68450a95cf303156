#pragma once

// The rules by which every keyed type's JSON object is written and read, driven by the same
// MessageType (and member table) as the binary form.
// Writing: one object per message. A value of a subtype (found through the includes, as the binary
// writer finds it) starts with "__classType" holding its type tag, then the members of every level
// from the root down to the subtype, in ascending member number (the more derived level first on a
// tie); a root type's own instance carries no tag. Each member is written as its kind says.
// Reading: properties in any order; a known one is read into the current instance, an unknown one
// skipped whole; "__classType" naming the type itself changes nothing, naming a subtype (directly
// or further down) makes the subtype's instance current (the given one when it already is one) and
// adds its members; any other text is "Invalid class type: {0}". A token where a property should
// be is "Unexpected token type: {0}". The instance is made at the first property that is not the
// tag (or at the end), so an object that starts with its tag makes only the subtype's instance;
// each level's before-read hook and requests go to it. After-read hooks are queued when the object
// ends, on the final instance: the hook of the class the tag named first, then the hook of the
// level the read began at (the root, or the declared type); a tag hands the object straight to its
// class's reader, so the levels in between queue none.
// Type tags are the registered names with '+' before the name of a nested type (one whose
// enclosing name is itself registered): "Logic.Game.GameState+Counters".

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Protobuf/JsonProtoReader.h"
#include "Protobuf/JsonProtoWriter.h"
#include "Protobuf/MessageType.h"

namespace Protobuf {

// One JSON reader call: the type its members are read at (the subtype once a tag named one), its
// current instance and the cell that setters see.
struct JsonReadCall {
    JsonProtoReader& Reader;
    const MessageType* Type;
    ObjectPtr Current;
    std::shared_ptr<InstanceCell> Cell;
    // The current instance, for a member; FormatError when an abstract type has none.
    ProtoObject& Instance();
};

class JsonMessageCodec final {
public:
    // One object for `value`, through `root` (the root of the value's tree).
    static void Write(const MessageType& root, const ProtoObject& value, JsonProtoWriter& writer);
    // One object through `root` into `given` or a new instance. The reader stands on the object's
    // StartObject (or before the first token); it is left on its EndObject.
    // With `declared` (a type below `root`), the object is read as that type's own reader reads
    // it: without a tag it is of that type, a tag may name only it or a type below it, and only
    // the hook of that type and of the class a tag names are queued.
    static ObjectPtr Read(const MessageType& root, JsonProtoReader& reader, ObjectPtr given, const MessageType* declared = nullptr);
    // Read, then the result must be empty or pass `fits` (the member's declared class), else
    // InvalidCastError naming `declared`.
    static ObjectPtr ReadNested(const MessageType& root, JsonProtoReader& reader, ObjectPtr given,
                                const std::function<bool(const ProtoObject&)>& fits, std::string_view declared);

    // The "__classType" text of a type.
    static const std::string& TypeTag(const MessageType& type);
    // The type tag of a registered name (see above).
    static std::string TypeTagOf(std::string_view registeredName);
};

}  // namespace Protobuf

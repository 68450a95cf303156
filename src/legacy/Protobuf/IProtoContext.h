#pragma once

// The reading context through which objects refer to each other: a reader hands over a key and a
// setter and goes on; the context calls the setter at once, later (a config model still loading)
// or never. The caller owns the context; it outlives the read, and may keep setters after it.

#include <functional>
#include <string>

#include "Protobuf/ProtoObject.h"

namespace Protobuf {

struct TypeRow;

class IProtoContext {
public:
    using Setter = std::function<void(const ObjectPtr&)>;

    virtual ~IProtoContext() = default;
    // `type` is the expected type's registry row, or nullptr for one without a key (the config
    // model interface).
    virtual void GetReference(const TypeRow* type, const std::string& key, Setter setter) = 0;
    // What GetReference(type, key) would hand over at once, into `value`, and true; false when the
    // context would answer later or never (the reader then calls GetReference). Readers ask this
    // first, which spares making a setter for an answer the context has. A context that answers
    // only through setters keeps this default.
    virtual bool TryGetReference(const TypeRow* type, const std::string& key, ObjectPtr& value) {
        (void)type;
        (void)key;
        (void)value;
        return false;
    }
    // From now on GetReference(key) hands over `value` at once (nothing for an empty pointer).
    virtual void SetReference(const std::string& key, ObjectPtr value) = 0;
};

}  // namespace Protobuf

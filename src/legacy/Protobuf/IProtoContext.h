#pragma once

// The reading context through which objects refer to each other: a reader hands over a key and a
// setter and goes on; the context calls the setter at once, later (a config model still loading)
// or never. The caller owns the context; it outlives the read, and may keep setters after it.

#include <functional>
#include <string>
#include <vector>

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

// The at-once answers a context gave during one binary read, asked again from here: every unit of
// a state asks for "GameState" (one hash lookup and, in some contexts, a record each time). While a
// read runs, only its before-read hooks set references, and each of them makes the reader forget
// every kept answer. A context that declines is asked again each time (nothing kept).
class ContextAnswers {
public:
    bool TryGet(IProtoContext& context, const TypeRow* type, const std::string& key, ObjectPtr& value) {
        for (const Kept& kept : _kept) {
            if (kept.Type == type && kept.Key == key) {
                value = kept.Value;
                return true;
            }
        }
        if (!context.TryGetReference(type, key, value)) return false;
        _kept.push_back(Kept{type, key, value});
        return true;
    }
    void Forget() { _kept.clear(); }

private:
    struct Kept {
        const TypeRow* Type;
        std::string Key;
        ObjectPtr Value;
    };
    std::vector<Kept> _kept;  // a few keys: the requests are fixed by the message types
};

}  // namespace Protobuf

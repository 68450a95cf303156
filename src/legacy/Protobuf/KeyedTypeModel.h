#pragma once

// A type model over a closed table of keyed types: the key of a C++ type, the dispatch of a key
// to the writer and reader of its family's root, the checks of the value against the key's type,
// and the lookup of a registered name. The bindings give each row its C++ type and message (or,
// for a value type, its value codec); a row without a binding is known but cannot be written or
// read yet.

#include <functional>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Protobuf/MessageType.h"
#include "Protobuf/TypeModel.h"
#include "Protobuf/TypeRow.h"

namespace Protobuf {

struct TypeBinding {
    std::int32_t Key;
    std::type_index Type;
    const MessageType* Message = nullptr;  // a class's message
    bool Exact = false;                    // only the type itself passes the check, no subtype
    // A value type's codec and default value.
    std::function<void(const ProtoValue&, ProtoWriter&)> WriteValue;
    std::function<ProtoValue(ProtoReader&, ProtoValue)> ReadValue;
    ProtoValue DefaultValue;
    // Its JSON codec; empty while the value's JSON form is not built.
    std::function<void(const ProtoValue&, JsonProtoWriter&)> WriteJsonValue = {};
    std::function<ProtoValue(JsonProtoReader&, ProtoValue)> ReadJsonValue = {};
};

class KeyedTypeModel : public TypeModel {
public:
    // `rows` sorted by key, kept by reference (a static table).
    KeyedTypeModel(std::span<const TypeRow> rows, std::vector<TypeBinding> bindings);

    std::int32_t GetKeyImpl(std::type_index type) const override;
    void Serialize(std::int32_t key, const ProtoValue& value, ProtoWriter& writer) const override;
    ProtoValue Deserialize(std::int32_t key, ProtoValue value, ProtoReader& reader) const override;
    const TypeRow& ResolveType(std::string_view typeName) const override;
    void SerializeJson(std::int32_t key, const ProtoValue& value, JsonProtoWriter& writer) const override;
    ProtoValue DeserializeJson(std::int32_t key, ProtoValue value, JsonProtoReader& reader) const override;

    const TypeRow* FindRow(std::int32_t key) const;
    std::span<const TypeRow> Rows() const { return _rows; }

private:
    // What both forms check before writing or reading `key`: its row and binding, the value against
    // them, and for a class row the message of its family's root (nullptr for a value row).
    struct Dispatch {
        const TypeRow& Row;
        const TypeBinding& Binding;
        const MessageType* Root;
    };
    Dispatch Prepare(std::int32_t key, const ProtoValue& value, bool writing) const;
    // The object to write (NullReferenceError for none).
    static const ProtoObject& ObjectToWrite(const ProtoValue& value);
    // The object a read fills, or nullptr.
    static ObjectPtr GivenObject(ProtoValue& value);
    // A read result of a class row, checked to be of the row's class.
    static ProtoValue CheckedResult(const Dispatch& dispatch, ObjectPtr result);
    const TypeRow& RowOrFail(std::int32_t key) const;
    const TypeBinding& BindingOrFail(const TypeRow& row) const;
    const TypeRow& RootOf(const TypeRow& row) const;
    void Check(const TypeRow& row, const TypeBinding& binding, const ProtoValue& value, bool writing) const;

    std::span<const TypeRow> _rows;
    std::unordered_map<std::int32_t, TypeBinding> _bindings;
    std::unordered_map<std::type_index, std::int32_t> _keys;
    std::unordered_map<std::string_view, const TypeRow*> _names;
};

}  // namespace Protobuf

/*
 * Routes a type key to the codec that writes or reads its values, after checking the given value
 * against the key's type. The constructor validates the tables and indexes them by name, by key
 * and by C++ type. Serialize and Deserialize both start with Prepare, which finds the row and
 * binding, checks the value and picks the codec: a value row uses its own binding's functions, a
 * class row the message of its topmost base. A class read is checked again at the end, because the
 * root covers the whole family.
 */
#include "Protobuf/KeyedTypeModel.h"

#include <algorithm>

#include "Protobuf/MessageCodec.h"
#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoWriter.h"
#include "errors/Error.h"
#include "text/Format.h"

namespace Protobuf {

// The name index keeps pointers to the rows and views of their names, so the table and its text
// must outlive the model.
KeyedTypeModel::KeyedTypeModel(std::span<const TypeRow> rows, std::vector<TypeBinding> bindings) : _rows(rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Equal keys fail here as well as unsorted ones (1, 3, 3 stops at the third row); the
        // binary search in FindRow depends on this order.
        if (i > 0 && rows[i - 1].Key >= rows[i].Key) throw ::Platform::InvalidOperationError("Type rows must be sorted by key.");
        if (!_names.emplace(rows[i].FullName, &rows[i]).second) {
            throw ::Platform::InvalidOperationError("Type name registered twice: " + std::string(rows[i].FullName));
        }
    }
    for (TypeBinding& binding : bindings) {
        if (!FindRow(binding.Key)) throw ::Platform::InvalidOperationError("A binding names no registered key: " + std::to_string(binding.Key));
        if (!_keys.emplace(binding.Type, binding.Key).second) throw ::Platform::InvalidOperationError("A type is bound twice.");
        const std::int32_t key = binding.Key;
        if (!_bindings.emplace(key, std::move(binding)).second) throw ::Platform::InvalidOperationError("A key is bound twice.");
    }
}

const TypeRow* KeyedTypeModel::FindRow(std::int32_t key) const {
    // Finds the first row whose key is not below the wanted one. With keys 2, 5, 9, asking for 6
    // lands on 9 and the equality test rejects it; asking for 10 lands on the end.
    const auto it = std::lower_bound(_rows.begin(), _rows.end(), key, [](const TypeRow& row, std::int32_t k) { return row.Key < k; });
    return it != _rows.end() && it->Key == key ? &*it : nullptr;
}

const TypeRow& KeyedTypeModel::RowOrFail(std::int32_t key) const {
    const TypeRow* row = FindRow(key);
    if (!row) throw ::Platform::Error(::Platform::Text::Format("Invalid key value: {0}", key));
    return *row;
}

const TypeBinding& KeyedTypeModel::BindingOrFail(const TypeRow& row) const {
    const auto it = _bindings.find(row.Key);
    if (it == _bindings.end()) throw ::Platform::NotImplementedError("No writer or reader is bound for " + std::string(row.FullName) + ".");
    return it->second;
}

// Climbs the BaseKey links until one is negative, so a row without a base is its own root. A link
// to an unknown key throws, and the links must not form a cycle or the loop would not end.
const TypeRow& KeyedTypeModel::RootOf(const TypeRow& row) const {
    const TypeRow* at = &row;
    while (at->BaseKey >= 0) at = &RowOrFail(at->BaseKey);
    return *at;
}

// Gives -1 instead of throwing for an unbound type. The match is exact: a subclass of a bound
// class is not found through its base.
std::int32_t KeyedTypeModel::GetKeyImpl(std::type_index type) const {
    const auto it = _keys.find(type);
    return it == _keys.end() ? -1 : it->second;
}

const TypeRow& KeyedTypeModel::ResolveType(std::string_view typeName) const {
    const auto it = _names.find(typeName);
    if (it == _names.end()) throw ::Platform::Error("Could not resolve type: " + std::string(typeName));
    return *it->second;
}

void KeyedTypeModel::Check(const TypeRow& row, const TypeBinding& binding, const ProtoValue& value, bool writing) const {
    const auto type = TypeOfValue(value);
    const std::string wrong = "The value is not a " + std::string(row.FullName) + ".";
    if (row.Kind == TypeKind::Value) {
        // Reading may start without a value, since Deserialize then puts in the binding's default;
        // writing has nothing to fall back on.
        if (!type) {
            if (writing) throw ::Platform::NullReferenceError("A " + std::string(row.FullName) + " value is required.");
            return;
        }
        if (*type != binding.Type) throw ::Platform::InvalidCastError(wrong);
        return;
    }
    // A missing object passes in both directions: ObjectToWrite refuses it later with its own
    // error, and a read can begin from no object.
    if (!type) {
        if (std::holds_alternative<std::monostate>(value) || std::holds_alternative<ObjectPtr>(value)) return;
    }
    const auto* object = std::get_if<ObjectPtr>(&value);
    if (!object) throw ::Platform::InvalidCastError(wrong);
    const bool fits = binding.Exact ? *type == binding.Type : binding.Message->IsInstance(**object);
    if (!fits) throw ::Platform::InvalidCastError(wrong);
}

KeyedTypeModel::Dispatch KeyedTypeModel::Prepare(std::int32_t key, const ProtoValue& value, bool writing) const {
    // An unknown key is refused: handing back a number in place of an object would pass for a read.
    const TypeRow& row = RowOrFail(key);
    const TypeBinding& binding = BindingOrFail(row);
    Check(row, binding, value, writing);
    // A null Root tells the callers to use the value codec. A class row needs a binding for its
    // root as well as its own, or BindingOrFail throws.
    return {row, binding, row.Kind == TypeKind::Value ? nullptr : BindingOrFail(RootOf(row)).Message};
}

const ProtoObject& KeyedTypeModel::ObjectToWrite(const ProtoValue& value) {
    const auto* object = std::get_if<ObjectPtr>(&value);
    if (!object || !*object) throw ::Platform::NullReferenceError("Serializing protobuf object is null.");
    return **object;
}

// Moves the pointer out of the value, so it must run after Prepare has checked that value.
ObjectPtr KeyedTypeModel::GivenObject(ProtoValue& value) {
    auto* given = std::get_if<ObjectPtr>(&value);
    return given ? std::move(*given) : nullptr;
}

ProtoValue KeyedTypeModel::CheckedResult(const Dispatch& dispatch, ObjectPtr result) {
    // If B and C both derive from A, a read for B's key goes through A and may produce a C, which
    // is refused here. A row that is its own root skips the test, and a null result passes.
    if (dispatch.Root != dispatch.Binding.Message && result && !dispatch.Binding.Message->IsInstance(*result)) {
        throw ::Platform::InvalidCastError("The object read is not a " + std::string(dispatch.Row.FullName) + ".");
    }
    return ProtoValue(std::move(result));
}

void KeyedTypeModel::Serialize(std::int32_t key, const ProtoValue& value, ProtoWriter& writer) const {
    const Dispatch dispatch = Prepare(key, value, true);
    if (!dispatch.Root) {
        dispatch.Binding.WriteValue(value, writer);
        return;
    }
    MessageCodec::Write(*dispatch.Root, ObjectToWrite(value), writer);
}

ProtoValue KeyedTypeModel::Deserialize(std::int32_t key, ProtoValue value, ProtoReader& reader) const {
    const Dispatch dispatch = Prepare(key, value, false);
    if (!dispatch.Root) {
        // The default is copied out of the const binding and stays available for later reads,
        // while a given value is moved into the codec.
        return dispatch.Binding.ReadValue(reader, std::holds_alternative<std::monostate>(value) ? dispatch.Binding.DefaultValue : std::move(value));
    }
    return CheckedResult(dispatch, MessageCodec::Read(*dispatch.Root, reader, GivenObject(value)));
}

}  // namespace Protobuf

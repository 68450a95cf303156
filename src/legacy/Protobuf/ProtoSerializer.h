#pragma once

// The one entry of the old binary codec: an object of a keyed type to bytes and back, through the
// type model. Arguments are checked before anything runs; a write into a caller's stream is built
// in a buffer and copied only when it succeeded.

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <sstream>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Protobuf/IProtoContext.h"
#include "Protobuf/ProtoObject.h"
#include "Protobuf/TypeModel.h"
#include "Protobuf/TypeRow.h"
#include "errors/Error.h"
#include "json/Document.h"
#include "json/Reader.h"

namespace Protobuf {

class ProtoSerializer {
public:
    explicit ProtoSerializer(std::unique_ptr<TypeModel> model);

    // The serializer over the generated type model, made on first use.
    static ProtoSerializer& Instance();

    const TypeModel& Model() const { return *_model; }

    std::vector<std::uint8_t> Serialize(const ProtoValue& val) const;
    // Writes at the stream's position; nothing reaches the stream when the write fails.
    void Serialize(const ProtoValue& val, std::ostream* stream) const;
    // Puts a new in-memory stream holding the binary form into `stream`.
    void Serialize(const ProtoValue& val, std::unique_ptr<std::stringstream>& stream) const;

    // One object of `type` from the stream's position to its end (at most MaxMessageBytes).
    ProtoValue Deserialize(std::istream* stream, ProtoValue obj, const TypeRow* type, IProtoContext* context) const;
    ProtoValue Deserialize(const std::vector<std::uint8_t>* buffer, ProtoValue obj, const TypeRow* type, IProtoContext* context) const;

    // The typed forms: the result must be a T or nothing, else InvalidCastError.
    template <typename T>
    std::shared_ptr<T> Deserialize(const std::vector<std::uint8_t>& buffer, std::shared_ptr<T> obj, IProtoContext* context) const {
        CheckBuffer(&buffer);
        return Typed<T>(_model->Deserialize(buffer, ProtoValue(ObjectPtr(std::move(obj))), _model->GetKeyImpl(typeid(T)), context));
    }
    // As above, taking the bytes: they are freed before the after-read callbacks run.
    template <typename T>
    std::shared_ptr<T> Deserialize(std::vector<std::uint8_t>&& buffer, std::shared_ptr<T> obj, IProtoContext* context) const {
        CheckBuffer(&buffer);
        return Typed<T>(_model->Deserialize(std::move(buffer), ProtoValue(ObjectPtr(std::move(obj))), _model->GetKeyImpl(typeid(T)), context));
    }

    const TypeRow& ResolveType(std::string_view typeName) const { return _model->ResolveType(typeName); }

    // The JSON form (ProtoSerializerJson.cpp). Text is parsed with JsonReadOptions(): the binary
    // form's size limit, the platform's other limits, and the old reader's tolerance (text after the
    // root object ignored with a warning, a property given twice taking the later value). Empty or
    // truncated text is a FormatError.
    static ::Platform::Json::ReadOptions JsonReadOptions();
    void SerializeAsJson(const ProtoValue& val, JsonTextWriter* writer, IProtoContext* context) const;
    // The compact JSON text of `val`.
    std::string SerializeAsJson(const ProtoValue& val, IProtoContext* context) const;
    ProtoValue DeserializerFromJson(JsonTokenReader* reader, ProtoValue obj, const TypeRow* type, IProtoContext* context) const;
    ProtoValue DeserializerFromJson(std::string_view json, ProtoValue obj, const TypeRow* type, IProtoContext* context) const;
    // An already parsed tree (an old save kept by the start-up), read without parsing again.
    ProtoValue DeserializerFromJsonTree(const ::Platform::Json::Document& tree, ProtoValue obj, const TypeRow* type, IProtoContext* context) const;

    template <typename T>
    std::shared_ptr<T> DeserializerFromJson(std::string_view json, std::shared_ptr<T> obj, IProtoContext* context) const {
        return DeserializerFromJsonTree<T>(ParseJson(json), std::move(obj), context);
    }
    template <typename T>
    std::shared_ptr<T> DeserializerFromJsonTree(const ::Platform::Json::Document& tree, std::shared_ptr<T> obj, IProtoContext* context) const {
        return Typed<T>(ReadJsonTree(tree, ProtoValue(ObjectPtr(std::move(obj))), _model->GetKeyImpl(typeid(T)), context));
    }

    // The name of a type as generated code spells it (declared for the model's generator; the
    // codec never calls it at run time).
    static std::string GetFullName(const std::type_info& fieldType, bool includeGlobal);

    template <typename T>
    static std::shared_ptr<T> Typed(const ProtoValue& result) {
        if (std::holds_alternative<std::monostate>(result)) return nullptr;
        const auto* object = std::get_if<ObjectPtr>(&result);
        if (!object) throw ::Platform::InvalidCastError("The object read is not of the requested type.");
        if (!*object) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(*object);
        if (!typed) throw ::Platform::InvalidCastError("The object read is not of the requested type.");
        return typed;
    }

private:
    static ::Platform::Json::Document ParseJson(std::string_view json);
    ProtoValue ReadJsonTree(const ::Platform::Json::Document& tree, ProtoValue obj, std::int32_t key, IProtoContext* context) const;
    static void CheckValue(const ProtoValue& val);
    static void CheckBuffer(const std::vector<std::uint8_t>* buffer);

    std::unique_ptr<TypeModel> _model;
};

}  // namespace Protobuf

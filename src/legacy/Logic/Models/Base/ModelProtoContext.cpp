/*
 * Resolves names met while reading state: the map of set references is consulted first, and a name
 * absent from it goes to the model database, which may call the setter later. Because the map
 * wins, a reference set under a model's name hides that model from readers using this context.
 */
#include "Logic/Models/Base/ModelProtoContext.h"

#include <utility>

#include "Logic/Models/Base/ModelDatabase.h"
#include "errors/NotNull.h"

namespace Logic::Models::Base {

ModelProtoContext::ModelProtoContext(std::shared_ptr<IModelDatabase> models) : _models(::Platform::NotNull(std::move(models), "models")) {
    _references["ModelDatabase"] = _models;
    _references["IModelDatabase"] = _models;
}

bool ModelProtoContext::TryGetReference(const Protobuf::TypeRow* type, const std::string& key, Protobuf::ObjectPtr& value) {
    const auto it = _references.find(key);
    if (it == _references.end()) return false;  // a model: the database answers, through a setter
    // A null entry passes for whatever type is asked; a null type accepts any object, so FullName
    // is read only from a real row.
    if (it->second && !ModelDatabase::IsOfType(*it->second, type)) {
        throw ::Platform::InvalidCastError("The reference " + key + " is not a " + std::string(type->FullName) + ".");
    }
    value = it->second;
    return true;
}

void ModelProtoContext::GetReference(const Protobuf::TypeRow* type, const std::string& key, Setter setter) {
    if (Protobuf::ObjectPtr value; TryGetReference(type, key, value)) {
        setter(value);
        return;
    }
    _models->GetModel(key, type, [setter = std::move(setter)](const std::shared_ptr<Model>& model) { setter(model); });
}

void ModelProtoContext::SetReference(const std::string& key, Protobuf::ObjectPtr value) { _references[key] = std::move(value); }

}  // namespace Logic::Models::Base

#pragma once

// Interfaces the old config models declare. Nothing in the old game calls them: `PostImport` has
// empty bodies, and no database or validator implements the other two. They are kept so the model
// classes carry the same shape as the stored config.

#include <string>
#include <vector>

#include "Logic/Models/Base/IModelDatabase.h"
#include "Logic/Models/Base/Ref/TextId.h"

namespace Logic::Models::Base {

class IModelImport {
public:
    virtual ~IModelImport() = default;
    virtual void PostImport() = 0;
};

// A database that can list its models of one class.
class IModelImportDatabase : public IModelDatabase {
public:
    // The loaded models of the registry row `type` (every model for nullptr).
    virtual std::vector<const Model*> GetModels(const Protobuf::TypeRow* type) const = 0;

    template <typename T>
    std::vector<const T*> GetModels(const Protobuf::TypeRow* type) const {
        std::vector<const T*> typed;
        for (const Model* model : GetModels(type))
            if (const auto* t = dynamic_cast<const T*>(model)) typed.push_back(t);
        return typed;
    }
};

class IModelValidator {
public:
    virtual ~IModelValidator() = default;
    virtual void Error(const std::string& message) = 0;
    virtual std::string GetText(const Ref::TextId& id) = 0;
};

class IValidateModel {
public:
    virtual ~IValidateModel() = default;
    virtual void Validate(IModelValidator& validator) = 0;
};

enum class ModelError { SerializationFailed = 0, DeserializationFailed = 1 };

}  // namespace Logic::Models::Base

#pragma once

// The loaded config: models by name, and the package version they came from. The database owns
// every model; what it hands out is borrowed and lives as long as the database.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "Logic/Models/Base/Model.h"
#include "Protobuf/ProtoObject.h"
#include "Protobuf/TypeRow.h"
#include "errors/Error.h"

namespace Logic::Models::Base {

// A ProtoObject so that a reading context can hand the database over as a reference.
class IModelDatabase : public Protobuf::ProtoObject {
public:
    using ModelSetter = std::function<void(const std::shared_ptr<Model>&)>;

    // The Version of the package last loaded completely; none before.
    virtual const std::optional<std::string>& ModelVersion() const = 0;
    // The loaded model of that name: ArgumentNullError "name" for none, Error
    // "Model <name> not loaded!" for a name not loaded.
    virtual const Model& GetModel(const std::optional<std::string>& name) const = 0;
    // Hands the model of that name to the setter once the name is complete: at once when it is,
    // else when its entry loads (null when the entry failed). A model that is not of `type` (a
    // registry row; nullptr: any model) is not handed over. ArgumentNullError "key" for none.
    virtual void GetModel(const std::optional<std::string>& key, const Protobuf::TypeRow* type, ModelSetter setter) = 0;

    // The typed forms: a model of another class is InvalidCastError, resp. not handed over.
    template <typename T>
    const T& GetModel(const std::optional<std::string>& name) const {
        const Model& model = GetModel(name);
        const auto* typed = dynamic_cast<const T*>(&model);
        if (!typed) throw ::Platform::InvalidCastError("Model " + *name + " is not of the requested type.");
        return *typed;
    }
    template <typename T>
    void GetModel(const std::optional<std::string>& key, std::function<void(const T*)> setter) {
        GetModel(key, nullptr, [setter = std::move(setter)](const std::shared_ptr<Model>& model) {
            if (!model) return setter(nullptr);
            if (const auto* typed = dynamic_cast<const T*>(model.get())) setter(typed);
        });
    }
};

}  // namespace Logic::Models::Base

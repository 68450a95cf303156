#pragma once

// The reading context of state that refers to config models: named references set by the caller
// ("ModelDatabase" and "IModelDatabase" are the database from the start; the player context sets
// "GameState"), every other name asked of the database.

#include <memory>
#include <string>
#include <unordered_map>

#include "Logic/Models/Base/IModelDatabase.h"
#include "Protobuf/IProtoContext.h"

namespace Logic::Models::Base {

class ModelProtoContext final : public Protobuf::IProtoContext {
public:
    // ArgumentNullError for no database.
    explicit ModelProtoContext(std::shared_ptr<IModelDatabase> models);

    // A set reference is handed over at once (null as null; an object that is not of `type`,
    // by registry keys, is an InvalidCastError); any other name goes to the database, which hands
    // over its model when the name is complete and never when it is not loaded.
    void GetReference(const Protobuf::TypeRow* type, const std::string& key, Setter setter) override;
    // A set reference, with the same check; false for any other name.
    bool TryGetReference(const Protobuf::TypeRow* type, const std::string& key, Protobuf::ObjectPtr& value) override;
    // Sets or replaces the named reference.
    void SetReference(const std::string& key, Protobuf::ObjectPtr value) override;

private:
    std::shared_ptr<IModelDatabase> _models;
    std::unordered_map<std::string, Protobuf::ObjectPtr> _references;
};

}  // namespace Logic::Models::Base

#pragma once

// The config package loaded into models by name, and the reading context the package's entries
// are read with: a reference to a model loaded already is answered at once, one to a model
// further on when that entry loads (with null when it fails).
//
// Loading never stops at a bad entry: an entry that cannot be read, an unknown type, a model of a
// name loaded already, a reference answered with a model of another type, a setter's failure and
// every name asked for and never loaded are logged and listed in LoadErrors(), and the next entry
// loads. Only a package that cannot be read itself is an error to the caller (FormatError); then
// nothing is returned. Main thread only; setters run inside the call that completes their name.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Logic/Models/Base/IModelDatabase.h"
#include "Logic/Models/Base/ModelData.h"
#include "Protobuf/IProtoContext.h"
#include "engine/Task.h"

namespace Logic::Models::Base {

class ModelDatabase final : public IModelDatabase, public Protobuf::IProtoContext {
public:
    // A database loaded from the package's bytes (at most ProtoReader::MaxMessageBytes).
    static std::shared_ptr<ModelDatabase> FromBytes(std::span<const std::uint8_t> bytes);
    // The same, once the bytes' task has its result; a failure of that task reaches the awaiter.
    static ::Platform::Engine::Task<std::shared_ptr<IModelDatabase>> FromBytes(::Platform::Engine::Task<std::vector<std::uint8_t>> bytes);
    // The package read from the stream's position to its end; a longer one is a FormatError.
    static std::shared_ptr<ModelDatabase> FromStream(std::istream& stream);

    const std::optional<std::string>& ModelVersion() const override { return _modelVersion; }
    const Model& GetModel(const std::optional<std::string>& name) const override;
    void GetModel(const std::optional<std::string>& key, const Protobuf::TypeRow* type, ModelSetter setter) override;
    using IModelDatabase::GetModel;

    // The reading context: `type` must be a config model's row (or nullptr, any model), else
    // KeyNotFoundError "Failed to get reference: <key>"; a loaded model of another type is an
    // InvalidCastError (which fails the entry being read).
    void GetReference(const Protobuf::TypeRow* type, const std::string& key, Setter setter) override;
    // NotSupportedError "Setting references is not supported!".
    void SetReference(const std::string& key, Protobuf::ObjectPtr value) override;

    // What went wrong in the loads, in order, as logged.
    const std::vector<std::string>& LoadErrors() const { return _loadErrors; }
    const std::unordered_map<std::string, std::shared_ptr<Model>>& Models() const { return _models; }

    // Whether the object's class is `type` or derives from it, by registry keys (nullptr: yes).
    static bool IsOfType(const Protobuf::ProtoObject& object, const Protobuf::TypeRow* type);
    // Whether the row's classes are config models.
    static bool IsConfigModelType(const Protobuf::TypeRow& type);

private:
    struct Waiter {
        const Protobuf::TypeRow* Type;
        ModelSetter Set;
    };
    // A name's completion: done once, with the model or with null; its waiters in asking order.
    struct Completion {
        bool Done = false;
        std::shared_ptr<Model> Value;
        std::vector<Waiter> Waiters;
    };

    ::Platform::Engine::Task<std::shared_ptr<IModelDatabase>> LoadWhenReady(::Platform::Engine::Task<std::vector<std::uint8_t>> bytes,
                                                                          std::shared_ptr<ModelDatabase> self);
    void LoadFromPackage(std::span<const std::uint8_t> bytes);
    void LoadModel(const ModelData& entry);
    void Complete(const std::string& name, const std::shared_ptr<Model>& model);
    void Report(const std::string& line);

    std::unordered_map<std::string, std::shared_ptr<Model>> _models;
    std::unordered_map<std::string, Completion> _modelCallbacks;
    std::optional<std::string> _modelVersion;
    std::vector<std::string> _loadErrors;
};

}  // namespace Logic::Models::Base

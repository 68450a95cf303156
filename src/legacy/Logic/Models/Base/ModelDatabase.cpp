/*
 * Turns a config package into models found by name. The FromBytes and FromStream entry points end
 * in LoadFromPackage, which decodes the package and feeds its entries in order to LoadModel, with
 * this database as their reading context. While an entry is read, GetReference answers from
 * _modelCallbacks or queues a waiter there; Complete later marks the name done and runs its
 * waiters. _models holds only what loaded, while _modelCallbacks also records names that failed or
 * were merely asked for.
 */
#include "Logic/Models/Base/ModelDatabase.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "GeneratedSerializer/GeneratedSerializer.h"
#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Models/Base/ModelPackage.h"
#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoSerializer.h"
#include "Utils/Logger/Log.h"

namespace Logic::Models::Base {

namespace {

using Protobuf::ObjectPtr;
using Protobuf::TypeRow;

constexpr std::int32_t PackageKey = 9;

using Protobuf::TypeRegistry;

// The key of the family root of a registered key.
std::int32_t RootKey(std::int32_t key) {
    // The climb stops at a row whose BaseKey is -1. If key 12 has base 5 and 5 is a root, key
    // becomes 5 and the loop ends; an unregistered key comes back unchanged.
    for (const TypeRow* row = TypeRegistry::Find(key); row && row->BaseKey != -1; row = TypeRegistry::Find(row->BaseKey)) key = row->BaseKey;
    return key;
}

// The family roots whose classes are config models: a family is one when any class of it that
// can be made is a Model (every class of a family shares its root's base).
const std::unordered_set<std::int32_t>& ModelRoots() {
    // Built once, on the first call, by creating an instance of each class that can be created and
    // testing it with a cast; later calls share the set.
    static const auto roots = [] {
        std::unordered_set<std::int32_t> found;
        for (const auto& binding : Protobuf::GeneratedBindings()) {
            if (!binding.Message || !binding.Message->Create) continue;
            if (std::dynamic_pointer_cast<Model>(binding.Message->Create())) found.insert(RootKey(binding.Key));
        }
        return found;
    }();
    return roots;
}

std::string NameOrNull(const std::optional<std::string>& name) { return name.value_or("null"); }

}  // namespace

bool ModelDatabase::IsOfType(const Protobuf::ProtoObject& object, const TypeRow* type) {
    if (!type) return true;
    // typeid on the reference yields the run-time class, so the climb starts at the most derived
    // key and accepts the class itself or an ancestor.
    std::int32_t key = Protobuf::ProtoSerializer::Instance().Model().GetKeyImpl(typeid(object));
    for (const TypeRow* row = TypeRegistry::Find(key); row; row = TypeRegistry::Find(row->BaseKey)) {
        if (row->Key == type->Key) return true;
    }
    return false;
}

// The family root is tested rather than the class, so a class that cannot be created still
// qualifies through a relative that can.
bool ModelDatabase::IsConfigModelType(const TypeRow& type) { return TypeRegistry::Find(type.Key) && ModelRoots().contains(RootKey(type.Key)); }

std::shared_ptr<ModelDatabase> ModelDatabase::FromBytes(std::span<const std::uint8_t> bytes) {
    auto database = std::make_shared<ModelDatabase>();
    database->LoadFromPackage(bytes);
    return database;
}

::Platform::Engine::Task<std::shared_ptr<IModelDatabase>> ModelDatabase::FromBytes(::Platform::Engine::Task<std::vector<std::uint8_t>> bytes) {
    auto database = std::make_shared<ModelDatabase>();
    return database->LoadWhenReady(std::move(bytes), database);
}

// A member coroutine (see docs/build.md); `self` keeps the database alive in the frame.
::Platform::Engine::Task<std::shared_ptr<IModelDatabase>> ModelDatabase::LoadWhenReady(::Platform::Engine::Task<std::vector<std::uint8_t>> bytes,
                                                                                     std::shared_ptr<ModelDatabase> self) {
    // The bytes stay in the coroutine frame because LoadFromPackage only borrows them as a span.
    const std::vector<std::uint8_t> data = co_await std::move(bytes);
    LoadFromPackage(data);
    co_return self;
}

std::shared_ptr<ModelDatabase> ModelDatabase::FromStream(std::istream& stream) {
    // One byte past the limit is enough to refuse a longer package without reading all of it.
    std::vector<std::uint8_t> bytes;
    char buffer[64 * 1024];
    // A short last block fails the stream but still has a nonzero gcount, so it is kept: 100000
    // bytes arrive as 65536, then 34464, and the next read gives 0 and ends the loop.
    while (bytes.size() <= Protobuf::ProtoReader::MaxMessageBytes && stream.read(buffer, sizeof buffer).gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + stream.gcount());
    }
    // Reaching the end sets the eof and fail bits too, so only bad() tells a read error from a
    // normal end.
    if (stream.bad()) throw ::Platform::FormatError("The config package could not be read from its stream.");
    if (bytes.size() > Protobuf::ProtoReader::MaxMessageBytes) {
        throw ::Platform::FormatError("The config package is longer than " + std::to_string(Protobuf::ProtoReader::MaxMessageBytes) + " bytes.");
    }
    return FromBytes(bytes);
}

const Model& ModelDatabase::GetModel(const std::optional<std::string>& name) const {
    if (!name) throw ::Platform::ArgumentNullError("name");
    // Looks in _models only, so a name whose entry failed gives the same error as one never seen.
    const auto it = _models.find(*name);
    if (it == _models.end()) throw ::Platform::Error("Model " + *name + " not loaded!");
    return *it->second;
}

void ModelDatabase::GetModel(const std::optional<std::string>& key, const TypeRow* type, ModelSetter setter) {
    if (!key) throw ::Platform::ArgumentNullError("key");
    // The lookup creates a record for a new name, which is how LoadFromPackage later knows that it
    // was asked for.
    Completion& completion = _modelCallbacks[*key];
    if (!completion.Done) {
        completion.Waiters.push_back({type, std::move(setter)});
        return;
    }
    const std::shared_ptr<Model> model = completion.Value;
    if (model && !IsOfType(*model, type)) return;  // not this member's type: left unset
    // A failing setter is reported and swallowed here, whereas GetReference lets the exception out
    // to its caller.
    try {
        setter(model);
    } catch (const std::exception& error) {
        Report("Setting " + *key + " failed: " + error.what());
    }
}

void ModelDatabase::GetReference(const TypeRow* type, const std::string& key, Setter setter) {
    // Checked before the name is looked up, so a refused request leaves no record behind to be
    // reported as missing.
    if (type && !IsConfigModelType(*type)) throw ::Platform::KeyNotFoundError("Failed to get reference: " + key);
    Completion& completion = _modelCallbacks[key];
    if (!completion.Done) {
        completion.Waiters.push_back({type, [setter = std::move(setter)](const std::shared_ptr<Model>& model) { setter(model); }});
        return;
    }
    // IsOfType accepts a null type, so the message reads type->FullName only when a row was given.
    if (completion.Value && !IsOfType(*completion.Value, type)) {
        throw ::Platform::InvalidCastError("Model " + key + " is not a " + std::string(type->FullName) + ".");
    }
    setter(completion.Value);
}

void ModelDatabase::SetReference(const std::string&, ObjectPtr) { throw ::Platform::NotSupportedError("Setting references is not supported!"); }

void ModelDatabase::LoadFromPackage(std::span<const std::uint8_t> bytes) {
    // The reader refuses input past its size limit before reading anything.
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    const auto package = std::dynamic_pointer_cast<ModelPackage>(
        std::get<ObjectPtr>(serializer.Model().Deserialize(bytes, Protobuf::ProtoValue(ObjectPtr()), PackageKey, this)));
    if (!package->Data) throw ::Platform::FormatError("The config package has no model list.");
    // Order matters: if A refers to a later B, A's setter waits until B's entry completes.
    for (const auto& entry : *package->Data) LoadModel(*entry);
    // Names asked for and never loaded, reported in name order.
    std::vector<std::string> missing;
    // A named entry that failed is already Done, so only names no entry completed are listed;
    // their waiters stay queued and are not called with null.
    for (const auto& [name, completion] : _modelCallbacks) {
        if (!completion.Done) missing.push_back(name);
    }
    std::sort(missing.begin(), missing.end());
    for (const std::string& name : missing) Report(name + " model instance is not loaded");
    // Set last, so a load that throws earlier leaves the previous version in place.
    _modelVersion = package->Version;
}

void ModelDatabase::LoadModel(const ModelData& entry) {
    const std::string entryName = NameOrNull(entry.Name);
    try {
        const auto& serializer = Protobuf::ProtoSerializer::Instance();
        const TypeRow& type = serializer.ResolveType(entry.Type.value_or(""));
        // An entry without Data is read as zero bytes, not refused at this point.
        const std::span<const std::uint8_t> data = entry.Data ? std::span<const std::uint8_t>(*entry.Data) : std::span<const std::uint8_t>();
        const Protobuf::ProtoValue read = serializer.Model().Deserialize(data, Protobuf::ProtoValue(ObjectPtr()), type.Key, this);
        const auto* object = std::get_if<ObjectPtr>(&read);
        auto model = object ? std::dynamic_pointer_cast<Model>(*object) : nullptr;
        if (!model) throw ::Platform::InvalidCastError("The entry holds no config model.");
        if (!model->Name) throw ::Platform::FormatError("The model has no name.");
        // One model per name: the first stays, and so does every reference already given it.
        if (!_models.emplace(*model->Name, model).second) throw ::Platform::ArgumentError("A model named " + *model->Name + " is loaded already.");
        // The model is already in _models here, so a waiter that looks the name up during Complete
        // finds it.
        Complete(*model->Name, model);
    } catch (const std::exception& error) {
        Report("Unable to find " + entryName + ": " + error.what());
        // Releases the waiters with null. When the entry repeats a name that has its model,
        // Complete finds it Done with a value and changes nothing.
        if (entry.Name) Complete(*entry.Name, nullptr);
    }
}

void ModelDatabase::Complete(const std::string& name, const std::shared_ptr<Model>& model) {
    Completion& completion = _modelCallbacks[name];
    if (completion.Done) {
        // A name whose first entry failed: later askers get the model that did load.
        if (!completion.Value) completion.Value = model;
        // Waiters answered with null earlier have left the list, so they are not called again.
        return;
    }
    // Done and Value are set before any waiter runs, so a setter asking for this name again is
    // answered at once instead of joining a list already taken.
    completion.Done = true;
    completion.Value = model;
    const std::vector<Waiter> waiters = std::exchange(completion.Waiters, {});
    for (const Waiter& waiter : waiters) {
        // A null model skips the type check, so each waiter hears of the failure whatever type it
        // asked for.
        if (model && !IsOfType(*model, waiter.Type)) {
            Report("Model " + name + " is not a " + std::string(waiter.Type->FullName) + "; the reference to it is left unset.");
            continue;
        }
        // Caught per waiter, so one failing setter does not keep the rest from their model.
        try {
            waiter.Set(model);
        } catch (const std::exception& error) {
            Report("Setting " + name + " failed: " + error.what());
        }
    }
}

void ModelDatabase::Report(const std::string& line) {
    Logic::Platform::Logger::Log::Error(line);
    _loadErrors.push_back(line);
}

}  // namespace Logic::Models::Base

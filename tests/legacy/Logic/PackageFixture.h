#pragma once

// Config packages for the database's tests: each model as an entry of its registered type, and a
// printer that keeps what the game's Log reports.

#include <memory>
#include <string>
#include <vector>

#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Models/Base/ModelPackage.h"
#include "Protobuf/ProtoSerializer.h"
#include "Utils/Logger/Log.h"

namespace PackageFixture {

using Logic::Models::Base::ModelData;
using Logic::Models::Base::ModelPackage;

inline std::string TypeNameOf(const Protobuf::ProtoObject& object) {
    const auto* row = Protobuf::TypeRegistry::Find(Protobuf::ProtoSerializer::Instance().Model().GetKeyImpl(typeid(object)));
    return row ? std::string(row->FullName) : "";
}

// An entry carrying the model under its own name and type.
inline std::shared_ptr<ModelData> Entry(const std::shared_ptr<Logic::Models::Base::Model>& model) {
    auto entry = std::make_shared<ModelData>();
    entry->Name = model->Name;
    entry->Type = TypeNameOf(*model);
    entry->Data = Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ObjectPtr(model));
    entry->TableName = "Table";
    return entry;
}

inline std::vector<std::uint8_t> Package(std::vector<std::shared_ptr<ModelData>> entries, std::string version = "1.0") {
    auto package = std::make_shared<ModelPackage>();
    package->Name = "Models";
    package->Version = std::move(version);
    package->Data = std::move(entries);
    package->Hash = "hash";
    return Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ObjectPtr(package));
}

class RecordingPrinter final : public Logic::Platform::Logger::ILogPrinter {
public:
    void Info(std::string_view, std::string_view) override {}
    void Error(const std::exception& exception) override { Errors.push_back(exception.what()); }
    std::vector<std::string> Errors;
};

// Installs a recording printer for its lifetime.
class ScopedLogRecord {
public:
    ScopedLogRecord() : Printer(std::make_shared<RecordingPrinter>()) { Logic::Platform::Logger::Log::InstallPrinter(Printer); }
    ~ScopedLogRecord() { Logic::Platform::Logger::Log::ClearPrinters(); }
    std::shared_ptr<RecordingPrinter> Printer;
};

}  // namespace PackageFixture

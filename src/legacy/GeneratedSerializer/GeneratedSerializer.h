#pragma once

// The type model of the old save and config formats: the registry's 126 keyed types, dispatched
// by key. Each type's C++ class, factory and member table are bound to its row by GeneratedBindings.

#include <string>
#include <vector>

#include "Protobuf/KeyedTypeModel.h"

namespace Protobuf {

// The bindings of the registry's rows (types whose model has been built so far).
std::vector<TypeBinding> GeneratedBindings();

class GeneratedSerializer final : public KeyedTypeModel {
public:
    GeneratedSerializer();
    // A fixed fingerprint of 16 bytes in Base64; nothing compares it.
    std::string GetSchema() const override { return "QnJpbmRsZW1vb3JDb2RlYw=="; }
};

}  // namespace Protobuf

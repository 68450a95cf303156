#include "GeneratedSerializer/GeneratedSerializer.h"

#include "GeneratedSerializer/TypeRegistry.h"

namespace Protobuf {

std::vector<TypeBinding> GeneratedBindings() { return {}; }

GeneratedSerializer::GeneratedSerializer() : KeyedTypeModel(TypeRegistry::Rows(), GeneratedBindings()) {}

}  // namespace Protobuf

#include "GeneratedSerializer/GeneratedSerializer.h"

#include "GeneratedSerializer/ModelTypes.h"
#include "GeneratedSerializer/TypeRegistry.h"

namespace Protobuf {

std::vector<TypeBinding> GeneratedBindings() { return ModelBindings(); }

GeneratedSerializer::GeneratedSerializer() : KeyedTypeModel(TypeRegistry::Rows(), GeneratedBindings()) {}

}  // namespace Protobuf

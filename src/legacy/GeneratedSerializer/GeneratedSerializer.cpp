/*
 * Joins the model and state bindings into one list, models first, and hands it to the
 * KeyedTypeModel constructor together with the registry's rows.
 */
#include "GeneratedSerializer/GeneratedSerializer.h"

#include "GeneratedSerializer/ModelTypes.h"
#include "GeneratedSerializer/StateTypes.h"
#include "GeneratedSerializer/TypeRegistry.h"

namespace Protobuf {

std::vector<TypeBinding> GeneratedBindings() {
    std::vector<TypeBinding> bindings = ModelBindings();
    for (TypeBinding& binding : StateBindings()) bindings.push_back(std::move(binding));
    return bindings;
}

GeneratedSerializer::GeneratedSerializer() : KeyedTypeModel(TypeRegistry::Rows(), GeneratedBindings()) {}

}  // namespace Protobuf

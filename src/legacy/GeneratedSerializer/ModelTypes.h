#pragma once

// The messages of the old model's keyed classes (member tables in field order, includes, hooks)
// and their bindings to the registry's rows.

#include <vector>

#include "Protobuf/KeyedTypeModel.h"
#include "Protobuf/MessageType.h"

namespace Protobuf {

struct ModelMessages;
const ModelMessages& Models();

// The bindings of every keyed class built so far.
std::vector<TypeBinding> ModelBindings();

}  // namespace Protobuf

#pragma once

// The messages of the old model's keyed classes (member tables in field order, includes, hooks)
// and their bindings to the registry's rows.

#include <cstdint>
#include <vector>

#include "Protobuf/KeyedTypeModel.h"
#include "Protobuf/MessageType.h"

namespace Protobuf {

struct ModelMessages;
const ModelMessages& Models();

// The message of a record that the state messages embed (keys 1000, 15, 16, 313, 314, 355, 356,
// 410, 450); KeyNotFoundError for any other key.
const MessageType& ModelMessage(std::int32_t key);

// The bindings of every config model and record class.
std::vector<TypeBinding> ModelBindings();

}  // namespace Protobuf

#pragma once

// The amounts held of items: a world's own items (resources, generators by count, researcher
// cards) and, in the common state, the items shared by every world. Both are stored as the bare
// JSON object, id text to big-number text.

#include <map>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"

namespace PlayerState::Resource {

struct ResourceStorage : std::map<::TypedEntities::ItemId, ::Scripts::Utils::MathUtils::BigDouble> {
    using map::map;
};

// A type of its own so that a world's container can bind the shared storage apart from the
// world's own.
struct CommonResourceStorage final : ResourceStorage {
    using ResourceStorage::ResourceStorage;
};

}  // namespace PlayerState::Resource

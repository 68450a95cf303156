#pragma once

// The closed registry of the old model's 126 keyed types: key, registered full name, kind, base
// and include number. Nothing is made from a name but through ResolveType and a bound row.
// Assigned keys: 1 to 93 but 24, 44 and 67; 150, 151; 300 to 306; 310 to 314; 350 to 358; 360;
// 370, 371; 399 to 403; 410, 411; 450; 1000; 1001. RankManager (33) is carried under
// IndustryUnit's include 103, and GameStateUnit's reader also accepts it under 101.

#include <cstddef>
#include <cstdint>
#include <span>

#include "Protobuf/TypeRow.h"

namespace Protobuf {

class TypeRegistry final {
public:
    static constexpr std::size_t TypeCount = 126;
    // Sorted by key.
    static std::span<const TypeRow> Rows();
    // The row of that key; nullptr for a key of no type.
    static const TypeRow* Find(std::int32_t key);
};

}  // namespace Protobuf

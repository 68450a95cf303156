#pragma once

#include <cstdint>
#include <string_view>

namespace Protobuf {

enum class TypeKind { Class, AbstractClass, Value };

// One keyed type of the old codec, as its registry holds it: the key, the registered full name
// (namespaces and nested types joined by '.', kept as the stored data spells it), the kind, the
// key of its base (-1 for none) and the include number under which the base carries it (0 for none).
struct TypeRow {
    std::int32_t Key;
    std::string_view FullName;
    TypeKind Kind;
    std::int32_t BaseKey;
    std::int32_t IncludeNumber;
};

}  // namespace Protobuf

#pragma once

// LocaleKey: a key of the localization tables. `None` is the key with a null value.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class LocaleKey final : public StringId<LocaleKey> {
public:
    static constexpr std::string_view TypeName = "LocaleKey";
    using StringId::StringId;

    static LocaleKey None() { return LocaleKey(); }
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::LocaleKey> : TypedEntities::StringIdHash<TypedEntities::LocaleKey> {};

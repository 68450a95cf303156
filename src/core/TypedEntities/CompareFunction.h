#pragma once

// CompareFunction: the operator of a segment trigger and of the tutorial's item conditions, as
// "a op b". JSON: its integer value; reading also accepts its name.

#include <string_view>

#include "TypedEntities/JsonSupport.h"

namespace TypedEntities {

enum class CompareFunction : int {
    GEqual = 0,   // a >= b
    Greater = 1,  // a > b
    Equal = 2,    // a == b
    Less = 3,     // a < b
    LEqual = 4,   // a <= b
};

template <typename BasicJsonType>
void to_json(BasicJsonType& json, CompareFunction function) {
    json = static_cast<int>(function);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, CompareFunction& function) {
    function = JsonSupport::ReadNamedEnum<CompareFunction>(json, "CompareFunction");
}

}  // namespace TypedEntities

// The names the record reader and these converters accept.
template <>
struct Platform::Json::EnumNames<::TypedEntities::CompareFunction> {
    static constexpr EnumName<::TypedEntities::CompareFunction> List[] = {
        {::TypedEntities::CompareFunction::GEqual, "GEqual"},
        {::TypedEntities::CompareFunction::Greater, "Greater"},
        {::TypedEntities::CompareFunction::Equal, "Equal"},
        {::TypedEntities::CompareFunction::Less, "Less"},
        {::TypedEntities::CompareFunction::LEqual, "LEqual"},
    };
};

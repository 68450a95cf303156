#pragma once

// CompareFunction: the operator of a segment trigger and of the tutorial's item conditions, as
// "a op b". JSON: its integer value; reading also accepts its name.

#include <array>
#include <string_view>
#include <utility>

#include "TypedEntities/JsonSupport.h"

namespace TypedEntities {

enum class CompareFunction : int {
    GEqual = 0,   // a >= b
    Greater = 1,  // a > b
    Equal = 2,    // a == b
    Less = 3,     // a < b
    LEqual = 4,   // a <= b
};

inline constexpr std::array<std::pair<std::string_view, CompareFunction>, 5> CompareFunctionNames{{
    {"GEqual", CompareFunction::GEqual},
    {"Greater", CompareFunction::Greater},
    {"Equal", CompareFunction::Equal},
    {"Less", CompareFunction::Less},
    {"LEqual", CompareFunction::LEqual},
}};

template <typename BasicJsonType>
void to_json(BasicJsonType& json, CompareFunction function) {
    json = static_cast<int>(function);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, CompareFunction& function) {
    function = JsonSupport::ReadNamedEnum(json, CompareFunctionNames, "CompareFunction");
}

}  // namespace TypedEntities

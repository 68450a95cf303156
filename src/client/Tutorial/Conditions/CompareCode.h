#pragma once

// CompareCode: the `Cmp` of an item condition. It holds any number, since a number outside
// CompareFunction is allowed in scenario files and compares false; a name is one of
// CompareFunction's (exact, then ignoring case). Absent, it is Equal.

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "TypedEntities/CompareFunction.h"
#include "errors/Error.h"
#include "json/Fields.h"

namespace Tutorial::Conditions {

struct CompareCode final {
    int Value = static_cast<int>(TypedEntities::CompareFunction::Equal);
    bool operator==(const CompareCode&) const = default;
};

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, CompareCode& code) {
    if (json.is_number_integer()) {
        const auto value = json.template get<long long>();
        // Beyond int it is as far outside the enumeration as any other value.
        code.Value = value < INT_MIN || value > INT_MAX ? -1 : static_cast<int>(value);
        return;
    }
    if (json.is_number_float()) {
        // A whole number written as 2.0 is that number, as everywhere else in the files.
        const double value = json.template get<double>();
        if (value != std::floor(value)) throw Platform::FormatError("Cmp is not a whole number");
        code.Value = value < INT_MIN || value > INT_MAX ? -1 : static_cast<int>(value);
        return;
    }
    if (json.is_string()) {
        const auto& text = json.template get_ref<const typename BasicJsonType::string_t&>();
        for (const auto& entry : Platform::Json::EnumNames<TypedEntities::CompareFunction>::List)
            if (text == entry.Name) {
                code.Value = static_cast<int>(entry.Value);
                return;
            }
        for (const auto& entry : Platform::Json::EnumNames<TypedEntities::CompareFunction>::List) {
            const std::string_view name = entry.Name;
            if (name.size() == text.size() &&
                std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                })) {
                code.Value = static_cast<int>(entry.Value);
                return;
            }
        }
        throw Platform::FormatError("unknown CompareFunction \"" + text + "\"");
    }
    throw Platform::FormatError("expected a number or a name of CompareFunction");
}

template <typename BasicJsonType>
void to_json(BasicJsonType& json, const CompareCode& code) {
    json = code.Value;
}

}  // namespace Tutorial::Conditions

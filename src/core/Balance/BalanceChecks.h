#pragma once

// Helpers of the load-time checks of the balance and events documents: the place of a broken
// rule ("Generators[2].Id") and the refusal that names it.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "errors/Error.h"
#include "json/Fields.h"

namespace Balance {
struct GameBalance;
}

namespace Balance::Checks {

// Every number of the tables is finite and none is negative, except the orderings and comparison
// operands that may take any value and the fields that have rules of their own; the few that divide
// or repeat something must be above 0. A NaN or infinite amount would otherwise load and then poison
// every sum it enters.
void CheckNumbers(const GameBalance& balance);

// Every id that a record names is defined by the table it refers to: items (the resources, the
// researchers' cards and the two tokens of MiscBalance), generators, industries, trades, time skips,
// researchers, chests and their scripts, store items, products and segments; rewards and conditions
// by their kind. A dangling id would load and then fail the module that looks it up mid-game.
void CheckReferences(const GameBalance& balance);


inline std::string RecordPath(std::string_view table, std::size_t index, std::string_view field) {
    return std::string(table) + "[" + std::to_string(index) + "]." + std::string(field);
}

// Throws FormatError "<where>: <problem>", the form the JSON reader uses for its own errors.
[[noreturn]] inline void Fail(std::string_view where, std::string_view problem) {
    throw Platform::FormatError(std::string(where) + ": " + std::string(problem));
}

// A key as a message shows it: an id's text in quotes (null for a null id), an enum by its name
// where it has one, otherwise its number; a plain number as it is.
template <typename Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else if constexpr (std::is_enum_v<Key>) {
        if constexpr (Platform::Json::NamedEnum<Key>) {
            for (const auto& entry : Platform::Json::EnumNames<Key>::List) {
                if (entry.Value == key) return std::string(entry.Name);
            }
        }
        return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
    } else if constexpr (requires { key.Value().has_value(); }) {
        return key.Value() ? "\"" + *key.Value() + "\"" : std::string("null");
    } else {
        return key.ToString();
    }
}

// Refuses a table in which two records have one key; a keyed table becomes a dictionary in the
// module that uses it.
template <typename Record, typename Key>
void CheckUnique(const std::optional<std::vector<Record>>& table, std::string_view name, std::string_view field,
                 Key Record::*member) {
    if (!table) return;
    std::map<Key, std::size_t> seen;
    for (std::size_t i = 0; i < table->size(); ++i) {
        const Key& key = (*table)[i].*member;
        auto [it, inserted] = seen.emplace(key, i);
        if (!inserted) {
            Fail(RecordPath(name, i, field), KeyText(key) + " is also the " + std::string(field) + " of " +
                                                 std::string(name) + "[" + std::to_string(it->second) + "]");
        }
    }
}

}  // namespace Balance::Checks

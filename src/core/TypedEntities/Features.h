#pragma once

// Features: the flag set of unlocked features, kept in the common save state. `Amount` unlocks the
// buy-amount control, `Mana` the mana feature; there are no flags between 512 and 65536.
//
// JSON: the sum of the flags as an integer. Reading also accepts the flag names as text, separated
// by commas ("Missions, Trades"), matched exactly or ignoring case. Bits without a name are kept.

#include <cstdint>
#include <string_view>

#include "TypedEntities/JsonSupport.h"

namespace NewLogic::TypedEntities {

enum class Features : std::int64_t {
    None = 0,
    Missions = 1,
    Trades = 2,
    Researchers = 4,
    Store = 8,
    Boost = 16,
    Caravans = 32,
    BattlePass = 64,
    Events = 128,
    BottomPanel = 256,
    Amount = 512,
    Mana = 65536,
};

constexpr Features operator|(Features a, Features b) {
    return static_cast<Features>(static_cast<std::int64_t>(a) | static_cast<std::int64_t>(b));
}
constexpr Features operator&(Features a, Features b) {
    return static_cast<Features>(static_cast<std::int64_t>(a) & static_cast<std::int64_t>(b));
}
constexpr Features operator^(Features a, Features b) {
    return static_cast<Features>(static_cast<std::int64_t>(a) ^ static_cast<std::int64_t>(b));
}
constexpr Features operator~(Features a) { return static_cast<Features>(~static_cast<std::int64_t>(a)); }
constexpr Features& operator|=(Features& a, Features b) { return a = a | b; }
constexpr Features& operator&=(Features& a, Features b) { return a = a & b; }
constexpr Features& operator^=(Features& a, Features b) { return a = a ^ b; }

// The flags named in `text` ("Missions, Trades", "none"); FormatError for an unknown name.
Features ParseFeatureNames(std::string_view text);

template <typename BasicJsonType>
void to_json(BasicJsonType& json, Features features) {
    json = static_cast<std::int64_t>(features);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, Features& features) {
    if (json.is_number_integer()) {
        features = static_cast<Features>(json.template get<std::int64_t>());
    } else if (json.is_string()) {
        features = ParseFeatureNames(json.template get_ref<const typename BasicJsonType::string_t&>());
    } else {
        ::TypedEntities::JsonSupport::ThrowWrongKind(json, "an integer or flag names", "Features");
    }
}

}  // namespace NewLogic::TypedEntities

// Field lists keep a number read for the features only when every bit is one of these flags.
template <>
struct Platform::Json::EnumFlags<NewLogic::TypedEntities::Features> {
    static constexpr auto Known = NewLogic::TypedEntities::Features{0x103FF};  // Missions to Amount, and Mana
};

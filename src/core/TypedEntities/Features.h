#pragma once

// Features: the flag set of unlocked features, kept in the common save state. `Amount` unlocks the
// buy-amount control, `Mana` the mana feature; there are no flags between 512 and 65536.
//
// JSON: the sum of the flags as an integer. Reading also accepts the flag names as text, separated
// by commas ("Missions, Trades"), matched exactly or ignoring case. Bits without a name are kept.
//
// A value type rather than an enum: the record reader (json/Codec.h) reads every enum as a bare
// number, while a value type goes through its own from_json, which takes the names too. It is used
// as an enum would be: `Features::Missions | Features::Trades`, `static_cast<std::int64_t>(flags)`,
// `static_cast<Features>(bits)`.

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "TypedEntities/JsonSupport.h"

namespace NewLogic::TypedEntities {

class Features final {
public:
    constexpr Features() = default;
    constexpr explicit Features(std::int64_t bits) : _bits(bits) {}

    static const Features None;
    static const Features Missions;
    static const Features Trades;
    static const Features Researchers;
    static const Features Store;
    static const Features Boost;
    static const Features Caravans;
    static const Features BattlePass;
    static const Features Events;
    static const Features BottomPanel;
    static const Features Amount;
    static const Features Mana;

    constexpr explicit operator std::int64_t() const { return _bits; }

    friend constexpr Features operator|(Features a, Features b) { return Features(a._bits | b._bits); }
    friend constexpr Features operator&(Features a, Features b) { return Features(a._bits & b._bits); }
    friend constexpr Features operator^(Features a, Features b) { return Features(a._bits ^ b._bits); }
    friend constexpr Features operator~(Features a) { return Features(~a._bits); }
    constexpr Features& operator|=(Features b) { return *this = *this | b; }
    constexpr Features& operator&=(Features b) { return *this = *this & b; }
    constexpr Features& operator^=(Features b) { return *this = *this ^ b; }

    constexpr bool operator==(const Features&) const = default;

private:
    std::int64_t _bits = 0;
};

inline constexpr Features Features::None{0};
inline constexpr Features Features::Missions{1};
inline constexpr Features Features::Trades{2};
inline constexpr Features Features::Researchers{4};
inline constexpr Features Features::Store{8};
inline constexpr Features Features::Boost{16};
inline constexpr Features Features::Caravans{32};
inline constexpr Features Features::BattlePass{64};
inline constexpr Features Features::Events{128};
inline constexpr Features Features::BottomPanel{256};
inline constexpr Features Features::Amount{512};
inline constexpr Features Features::Mana{65536};

// The flags named in `text` ("Missions, Trades", "none"); FormatError for an unknown name.
Features ParseFeatureNames(std::string_view text);

// The sum of the flags, for test and log output.
std::ostream& operator<<(std::ostream& out, Features features);

template <typename BasicJsonType>
void to_json(BasicJsonType& json, Features features) {
    json = static_cast<std::int64_t>(features);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, Features& features) {
    if (json.is_number_integer()) {
        features = Features(json.template get<std::int64_t>());
    } else if (json.is_string()) {
        features = ParseFeatureNames(json.template get_ref<const typename BasicJsonType::string_t&>());
    } else {
        ::TypedEntities::JsonSupport::ThrowWrongKind(json, "an integer or flag names", "Features");
    }
}

}  // namespace NewLogic::TypedEntities

/*
 * Converts between feature flags and their names through one constant table, which serves both the
 * listing of names and the parsing of text. Parsing cuts the text at commas, trims each piece,
 * looks it up and ORs the flags together. One unknown piece fails the whole text.
 */
#include "TypedEntities/Features.h"
#include "TypedEntities/FeatureNames.h"

#include <array>
#include <ostream>
#include <string>
#include <utility>

#include "errors/Error.h"

namespace NewLogic::TypedEntities {

namespace {

// Entries stay in bit order because FeatureNames returns them as they stand. The size must match
// the entries: a spare slot would have an empty name and match an empty piece.
constexpr std::array<std::pair<std::string_view, Features>, 12> kNames{{
    {"None", Features::None},
    {"Missions", Features::Missions},
    {"Trades", Features::Trades},
    {"Researchers", Features::Researchers},
    {"Store", Features::Store},
    {"Boost", Features::Boost},
    {"Caravans", Features::Caravans},
    {"BattlePass", Features::BattlePass},
    {"Events", Features::Events},
    {"BottomPanel", Features::BottomPanel},
    {"Amount", Features::Amount},
    {"Mana", Features::Mana},
}};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The whole text is passed along only for the error message.
Features FlagNamed(std::string_view name, std::string_view wholeText) {
    for (const auto& [flagName, flag] : kNames) {
        if (flagName == name) return flag;
    }
    for (const auto& [flagName, flag] : kNames) {
        if (::TypedEntities::JsonSupport::EqualsIgnoreCaseAscii(flagName, name)) return flag;
    }
    throw Platform::FormatError("Unknown Features flag \"" + std::string(name) + "\" in \"" +
                                std::string(wholeText) + "\"");
}

}  // namespace

std::vector<std::string_view> FeatureNames() {
    std::vector<std::string_view> names;
    for (const auto& entry : kNames) names.push_back(entry.first);
    return names;
}

Features ParseFeatureNames(std::string_view text) {
    Features result = Features::None;
    std::string_view rest = text;
    while (true) {
        const auto comma = rest.find(',');
        // "Missions, Trades" gives 1 | 2 = 3. An empty piece, from empty text or a trailing comma,
        // matches no name and throws.
        result |= FlagNamed(Trim(rest.substr(0, comma)), text);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return result;
}

// Prints the numeric value, not names; without the cast the operator would call itself.
std::ostream& operator<<(std::ostream& out, Features features) { return out << static_cast<std::int64_t>(features); }

}  // namespace NewLogic::TypedEntities

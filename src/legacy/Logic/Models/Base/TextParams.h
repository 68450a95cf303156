#pragma once

// A localization key with named parameters, as the old config meant to pass texts around (nothing
// uses it yet). Parameters keep the order they were given in; each value is kept as its text.

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Logic::Models::Base {

// One parameter value, kept as its text ("5", "1.5", "True", "gold").
struct TextParam {
    std::string Text;

    TextParam(std::string text) : Text(std::move(text)) {}
    TextParam(const char* text) : Text(text ? text : "") {}
    TextParam(bool value) : Text(value ? "True" : "False") {}
    TextParam(double value);
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    TextParam(I value) : Text(std::to_string(value)) {}

    bool operator==(const TextParam&) const = default;
};

class TextParams final {
public:
    using Map = std::vector<std::pair<std::string, TextParam>>;

    static const TextParams Empty;

    TextParams() = default;
    explicit TextParams(std::optional<std::string> textID) : TextID(std::move(textID)) {}
    // A repeated name is an ArgumentError.
    TextParams(std::optional<std::string> textID, Map params);
    // The map {"0": value}.
    TextParams(std::optional<std::string> textID, TextParam value);

    static TextParams Format(std::optional<std::string> textID) { return TextParams(std::move(textID)); }
    static TextParams Format(std::optional<std::string> textID, Map params) { return TextParams(std::move(textID), std::move(params)); }
    static TextParams Format(std::optional<std::string> textID, std::string param1, TextParam value1);
    static TextParams Format(std::optional<std::string> textID, std::string param1, TextParam value1, std::string param2, TextParam value2);

    bool IsEmpty() const { return !TextID || TextID->empty(); }
    // "TextID:<key or None>, Params:<'name=value' joined by ';', or None>".
    std::string ToString() const;

    std::optional<std::string> TextID;
    std::optional<Map> Params;
};

inline const TextParams TextParams::Empty{};

}  // namespace Logic::Models::Base

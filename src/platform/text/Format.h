#pragma once

// "{0}"-style message formatting through fmt: "{0} of {1}" with arguments by position, "{{" and "}}"
// for literal braces, and fmt's own field options after a colon ("{0:>5}"). fmt never consults
// the process locale unless a format field asks for it with 'L', which the game never does. A type
// with an fmt formatter of its own (the big numbers do) formats through it.
// Doubles and floats are shown in the general format of text/NumberText.h, like every other number
// the game shows: FormatGeneral with 15 significant digits for a double, 7 for a float ("1E+16",
// "0.1", "NaN"). Fill, alignment and a width apply to that text ("{0:>8}", aligned right unless
// told otherwise); any other field option (a sign, zero padding, a precision, a type, a width
// from an argument: "{0:.2f}") asks for fmt's own number formatting.
// A malformed pattern, or one that names a missing argument, is a FormatError.

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "errors/Error.h"
#include "text/NumberText.h"

namespace Platform::Text {

namespace Detail {

// A float or double argument, shown in the general format.
template <typename F>
struct GeneralNumber {
    F Value;
};

template <typename T>
decltype(auto) Shown(const T& value) {
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        return GeneralNumber<T>{value};
    } else {
        return (value);
    }
}

// Field options that only lay the text out: a fill character and an alignment, then a
// width in digits ("*<8", ">12", "7"). Numbers are aligned right unless told otherwise.
struct Layout {
    char Fill = ' ';
    char Align = '>';
    std::size_t Width = 0;
};

constexpr std::optional<Layout> ParseLayout(std::string_view spec) {
    Layout layout;
    auto isAlign = [](char c) { return c == '<' || c == '>' || c == '^'; };
    if (spec.size() >= 2 && isAlign(spec[1]) && spec[0] != '{' && spec[0] != '}') {
        layout.Fill = spec[0];
        layout.Align = spec[1];
        spec.remove_prefix(2);
    } else if (!spec.empty() && isAlign(spec[0])) {
        layout.Align = spec[0];
        spec.remove_prefix(1);
    }
    if (!spec.empty() && spec.front() == '0') return std::nullopt;  // zero padding is a number's
    for (const char c : spec) {
        if (c < '0' || c > '9') return std::nullopt;
        layout.Width = layout.Width * 10 + static_cast<std::size_t>(c - '0');
        if (layout.Width > 1'000'000) return std::nullopt;
    }
    return layout;
}

// The text padded to the layout's width (centred text gets the odd fill character on its right).
inline std::string LaidOut(std::string text, const Layout& layout) {
    if (text.size() >= layout.Width) return text;
    const std::size_t padding = layout.Width - text.size();
    const std::size_t before = layout.Align == '>' ? padding : layout.Align == '^' ? padding / 2 : 0;
    return std::string(before, layout.Fill) + text + std::string(padding - before, layout.Fill);
}

}  // namespace Detail

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    try {
        // Held as named values, since fmt keeps only references to the arguments it formats.
        std::tuple<decltype(Detail::Shown(args))...> shown{Detail::Shown(args)...};
        return std::apply(
            [&](const auto&... values) {
                return fmt::vformat(fmt::string_view(pattern.data(), pattern.size()), fmt::make_format_args(values...));
            },
            shown);
    } catch (const fmt::format_error& error) {
        throw FormatError("Invalid format pattern \"" + std::string(pattern) + "\": " + error.what());
    }
}

}  // namespace Platform::Text

template <typename F>
struct fmt::formatter<Platform::Text::Detail::GeneralNumber<F>> {
    constexpr auto parse(fmt::format_parse_context& context) {
        // The options run to the '}' that closes the field; a "{n}" argument nests braces.
        auto end = context.begin();
        int depth = 0;
        for (; end != context.end() && (depth > 0 || *end != '}'); ++end) {
            if (*end == '{') ++depth;
            if (*end == '}') --depth;
        }
        _layout = Platform::Text::Detail::ParseLayout(
            std::string_view(context.begin(), static_cast<std::size_t>(end - context.begin())));
        return _layout ? end : _number.parse(context);
    }

    template <typename FormatContext>
    auto format(Platform::Text::Detail::GeneralNumber<F> number, FormatContext& context) const {
        if (!_layout) return _number.format(number.Value, context);
        const std::string text = Platform::Text::Detail::LaidOut(
            Platform::Text::FormatGeneral(number.Value, std::is_same_v<F, float> ? 7 : 15), *_layout);
        return std::copy(text.begin(), text.end(), context.out());
    }

private:
    std::optional<Platform::Text::Detail::Layout> _layout;
    fmt::formatter<F> _number;
};

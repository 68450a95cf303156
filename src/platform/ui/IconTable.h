#pragma once

// IconTable: what each sprite name is drawn as when no PNG ships for it ("UI/Icons.json"):
//
//   {"Icons": {
//       "grain":       {"Emoji": "1F33E"},
//       "hardcurrency": {"Emoji": "1F48E", "Badge": "round", "BadgeColor": "#3A6EA5"},
//       "crown_{n}":   {"Emoji": "1F451", "Text": "{n}"},
//       "oak_chest_top": {"Emoji": "1F9F0", "Half": "top"},
//       "tooltip_frame": {"Shape": "rounded", "Color": "panel"}}}
//
// - "Emoji": the picture, a sequence of code points in hex separated by blanks (ZWJ sequences and
//   variation selectors included: "1F9D1 200D 1F33E"), drawn by the colour emoji font.
// - "Badge" ("round" or "rounded") and "BadgeColor": a disc or rounded square behind the picture.
// - "Text": a short text drawn over the lower part of the picture (a rank's number).
// - "Half" ("top" or "bottom"): only that half of the picture (a chest's lid and base).
// - "Shape" ("rounded"): no picture but the generated rounded rectangle, in "Color" (panels, bars,
//   buttons: they are drawn sliced and tinted).
// Colours are "#RRGGBB" or "#RRGGBBAA", or the id of a colour of the world palette
// ("UI/WorldPalettes.json"), resolved by whoever draws.
//
// A name ending in "{n}" stands for the names with any whole number from 1 in its place (no
// leading zero): "crown_{n}" is "crown_1", "crown_2", ...; "{n}" in its text is that number. An
// exact entry wins over a pattern.
//
// FromJson refuses, as FormatError naming the entry and field (Icons["grain"].Badge: ...), an
// unknown field, an empty or malformed sequence, a colour that does not parse, an unknown badge,
// half or shape, an entry with both or neither of "Emoji" and "Shape", a badge without a colour.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Color.h"

namespace Platform::Ui {

enum class IconBadge { None, Round, Rounded };
enum class IconHalf { Whole, Top, Bottom };

// A colour as written: a value, or the id of a world-palette colour.
struct IconColor final {
    std::optional<Ui::Color> Value;
    std::string PaletteId;
    bool IsSet() const { return Value.has_value() || !PaletteId.empty(); }
    // The value, else `palette`'s colour of the id (white when it has none).
    Ui::Color Resolve(const std::function<std::optional<Ui::Color>(std::string_view)>& palette) const;
};

struct IconEntry final {
    std::u32string Emoji;  // empty: a generated shape
    IconBadge Badge = IconBadge::None;
    IconColor BadgeColor;
    std::string Text;
    IconHalf Half = IconHalf::Whole;
    IconColor Color;  // a shape's colour
    bool IsShape() const { return Emoji.empty(); }
    // The picture as UTF-8.
    std::string EmojiUtf8() const;
};

class IconTable final {
public:
    static constexpr const char* ResourcePath = "UI/Icons";
    static constexpr std::string_view NumberToken = "{n}";

    IconTable() = default;
    // Throws FormatError (see above).
    static IconTable FromJson(std::string_view text);

    // The entry drawn for a sprite name, a pattern's text filled in; nothing when the table has none.
    std::optional<IconEntry> Find(std::string_view sprite) const;
    // The entries as written, patterns under their own names ("crown_{n}").
    const std::map<std::string, IconEntry, std::less<>>& Entries() const { return _entries; }
    bool IsPattern(std::string_view name) const;

private:
    std::map<std::string, IconEntry, std::less<>> _entries;
    std::vector<std::string> _patterns;  // the prefixes before "{n}"
};

}  // namespace Platform::Ui

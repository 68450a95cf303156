/*
 * Turns the icon JSON into checked entries and finds the one for a sprite name. FromJson checks
 * the member names on the parsed document, lets the reader fill the plain string records, and has
 * FromRecord turn each into an IconEntry; a broken rule ends in Refuse, which throws, so a
 * half-checked table is not returned. A pattern is stored twice, as an entry under its full name
 * and as a prefix in _patterns. Find joins the prefix and "{n}" again to reach the entry, so the
 * two must be filled together.
 */
#include "ui/IconTable.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "errors/Error.h"
#include "json/Json.h"
#include "json/JsonPath.h"
#include "text/NumberText.h"

namespace Platform::Ui::Detail {

// The stored form of one entry.
struct IconRecord {
    // Optional, so that FromRecord can tell an absent field from an empty one: no Badge means
    // none, while an empty Badge is refused as an unknown name.
    std::optional<std::string> Emoji;
    std::optional<std::string> Shape;
    std::optional<std::string> Color;
    std::optional<std::string> Badge;
    std::optional<std::string> BadgeColor;
    std::optional<std::string> Text;
    std::optional<std::string> Half;
};
struct IconTableRecord {
    std::map<std::string, IconRecord> Icons;
};

}  // namespace Platform::Ui::Detail

// The names in this list serve both the reader and FromJson's unknown-field check, so a field
// added here is accepted by both; FromRecord must then be taught to use it.
template <>
struct Platform::Json::Fields<Platform::Ui::Detail::IconRecord> {
    using R = Platform::Ui::Detail::IconRecord;
    static constexpr auto List = std::make_tuple(Field("Emoji", &R::Emoji), Field("Shape", &R::Shape), Field("Color", &R::Color),
                                                 Field("Badge", &R::Badge), Field("BadgeColor", &R::BadgeColor),
                                                 Field("Text", &R::Text), Field("Half", &R::Half));
};
template <>
struct Platform::Json::Fields<Platform::Ui::Detail::IconTableRecord> {
    static constexpr auto List = std::make_tuple(Field("Icons", &Platform::Ui::Detail::IconTableRecord::Icons));
};

namespace Platform::Ui {

namespace {

// Folds only A to Z, whatever the locale. The sizes are compared first because std::equal reads as
// many characters of b as a has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// An empty field means the fault lies in the entry as a whole, and the message then has no
// ".Field" part. Being noreturn lets ParseName end in a call to it without returning a value.
[[noreturn]] void Refuse(std::string_view entry, std::string_view field, const std::string& problem) {
    std::string message = "Icons[" + Json::Quoted(entry) + "]";
    if (!field.empty()) {
        message += '.';
        message += field;
    }
    message += ": ";
    message += problem;
    throw FormatError(message);
}

// "1F9D1 200D 1F33E" gives three code points. Leading, trailing and doubled blanks are skipped.
std::u32string ParseSequence(std::string_view entry, std::string_view text) {
    std::u32string points;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        std::uint32_t value = 0;
        // Six hex digits reach at most 0xFFFFFF, so the value of an accepted word cannot overflow.
        // A longer word may wrap the unsigned value, which is harmless as it is refused anyway.
        bool hex = word.size() <= 6;
        for (char c : word) {
            int digit = Text::HexDigitValue(c);
            if (digit < 0) hex = false;
            value = value * 16 + static_cast<std::uint32_t>(std::max(digit, 0));
        }
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form, and AppendUtf8 does not
        // check for them, so they must be stopped here.
        if (!hex || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            Refuse(entry, "Emoji", "'" + std::string(word) + "' is not a code point in hex");
        points.push_back(static_cast<char32_t>(value));
        at = end;
    }
    // An entry with no code points would count as a shape (see IsShape), so a blank text must not
    // get through.
    if (points.empty()) Refuse(entry, "Emoji", "an empty sequence");
    return points;
}

// The first character decides: after '#' the text must parse as a colour value, otherwise it must
// be a palette id. A parse error is thrown again through Refuse so that it names the entry and
// field.
IconColor ParseColor(std::string_view entry, std::string_view field, const std::string& text) {
    IconColor color;
    if (!text.empty() && text.front() == '#') {
        try {
            color.Value = Color::Parse(text);
        } catch (const FormatError& error) {
            Refuse(entry, field, error.what());
        }
        return color;
    }
    // Only the spelling of the id is checked; whether the palette has it shows in Resolve. An
    // empty text is refused, since IsSet takes an empty id for no colour.
    bool id = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!id) Refuse(entry, field, "'" + text + "' is neither #RRGGBB[AA] nor a palette colour id");
    color.PaletteId = text;
    return color;
}

// The match is exact, case included. On a miss the message lists the accepted names, such as
// "round, rounded".
template <typename E, std::size_t N>
E ParseName(std::string_view entry, std::string_view field, const std::string& text,
            const std::array<std::pair<std::string_view, E>, N>& names) {
    for (const auto& [name, value] : names)
        if (text == name) return value;
    std::string known;
    for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    Refuse(entry, field, "'" + text + "' is none of " + known);
}

// The order matters: the fields are parsed first, and the checks on combinations then read the
// finished entry.
IconEntry FromRecord(std::string_view name, const Detail::IconRecord& record) {
    IconEntry entry;
    // Equal flags mean that both are given or neither is.
    if (record.Emoji.has_value() == record.Shape.has_value()) Refuse(name, "", "needs exactly one of Emoji and Shape");
    if (record.Emoji) entry.Emoji = ParseSequence(name, *record.Emoji);
    if (record.Shape) {
        // Called only for its refusal of a name other than "rounded"; the value it returns is not
        // used.
        ParseName(name, "Shape", *record.Shape, std::array{std::pair{std::string_view("rounded"), 0}});
        if (!record.Color) Refuse(name, "Color", "a shape needs a colour");
    }
    if (record.Color) {
        if (!record.Shape) Refuse(name, "Color", "only a shape has a colour (a picture's badge has BadgeColor)");
        entry.Color = ParseColor(name, "Color", *record.Color);
    }
    if (record.Badge)
        entry.Badge = ParseName(name, "Badge", *record.Badge,
                                std::array{std::pair{std::string_view("round"), IconBadge::Round},
                                           std::pair{std::string_view("rounded"), IconBadge::Rounded}});
    if (record.BadgeColor) entry.BadgeColor = ParseColor(name, "BadgeColor", *record.BadgeColor);
    // This check and the next make badge and badge colour come together or not at all.
    if (entry.Badge != IconBadge::None && !entry.BadgeColor.IsSet()) Refuse(name, "BadgeColor", "a badge needs a colour");
    if (entry.Badge == IconBadge::None && entry.BadgeColor.IsSet()) Refuse(name, "Badge", "a badge colour without a badge");
    if (record.Half)
        entry.Half = ParseName(name, "Half", *record.Half,
                               std::array{std::pair{std::string_view("top"), IconHalf::Top},
                                          std::pair{std::string_view("bottom"), IconHalf::Bottom}});
    if (record.Text) entry.Text = *record.Text;
    // ParseSequence never returns an empty sequence, so IsShape holds here exactly when the record
    // has a Shape. An empty Text counts as no text.
    if (entry.IsShape() && (entry.Badge != IconBadge::None || !entry.Text.empty() || entry.Half != IconHalf::Whole))
        Refuse(name, "", "a shape takes no badge, text or half");
    return entry;
}

// The lead byte tells the length and each following byte carries six bits: 1F33E becomes F0 9F 8C
// BE.
void AppendUtf8(std::string& out, char32_t point) {
    auto c = static_cast<std::uint32_t>(point);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not advance properly.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

Color IconColor::Resolve(const std::function<std::optional<Ui::Color>(std::string_view)>& palette) const {
    if (Value) return *Value;
    // An empty function is allowed and leads to white; calling it would throw.
    if (palette)
        if (auto found = palette(PaletteId)) return *found;
    return Ui::Color::White();
}

std::string IconEntry::EmojiUtf8() const {
    std::string text;
    for (char32_t point : Emoji) AppendUtf8(text, point);
    return text;
}

IconTable IconTable::FromJson(std::string_view text) {
    // The reader takes members by their field names and ignores any other; here a member no field
    // takes is a mistake in the table, so the names are checked on the parsed document first.
    const Json::Document document = Json::Parse(text);
    // Built at compile time from the reader's own list, so the two cannot drift apart.
    static constexpr auto FieldNames = std::apply(
        [](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.Name...}; },
        Json::Fields<Detail::IconRecord>::List);
    // A document of another form skips this check and is left to the reader below. Names are
    // compared without case, so "emoji" passes as Emoji.
    if (document.is_object())
        if (auto icons = document.find("Icons"); icons != document.end() && icons->is_object())
            for (const auto& [name, record] : icons->items()) {
                if (!record.is_object()) continue;  // the reader names the fault
                for (const auto& member : record.items())
                    if (std::none_of(FieldNames.begin(), FieldNames.end(),
                                     [&](std::string_view field) { return EqualsIgnoringCase(field, member.key()); }))
                        Refuse(name, member.key(), "unknown field");
            }
    const auto record = Json::Read<Detail::IconTableRecord>(document);
    IconTable table;
    for (const auto& [name, entry] : record.Icons) {
        if (name.empty()) Refuse(name, "", "an empty sprite name");
        // For "crown_{n}" the token is found at 6, and 6 + 3 is the name's length, so the prefix
        // is "crown_". "{n}" alone, "a{n}b" and "a{n}{n}" are refused.
        auto token = name.find(NumberToken);
        if (token != std::string::npos) {
            if (token + NumberToken.size() != name.size() || token == 0)
                Refuse(name, "", "\"{n}\" stands only at the end of a name, after a prefix");
            // Prefixes follow the map's order of full names, and Find takes the first that fits.
            // '{' sorts after digits, so "crown_1{n}" comes before "crown_{n}" and wins for
            // "crown_12".
            table._patterns.push_back(name.substr(0, token));
        }
        table._entries.emplace(name, FromRecord(name, entry));
    }
    return table;
}

// Judges the spelling alone, not whether the table has the name. A bare "{n}" has no prefix and is
// no pattern.
bool IconTable::IsPattern(std::string_view name) const {
    return name.size() > NumberToken.size() && name.substr(name.size() - NumberToken.size()) == NumberToken;
}

// A pattern's own name, such as "crown_{n}", finds nothing: the exact match is passed over, and
// "{n}" is not a number.
std::optional<IconEntry> IconTable::Find(std::string_view sprite) const {
    if (auto exact = _entries.find(sprite); exact != _entries.end() && !IsPattern(sprite)) return exact->second;
    for (const auto& prefix : _patterns) {
        // The sprite must be longer than the prefix, so the number below has at least one
        // character and front() is valid.
        if (sprite.size() <= prefix.size() || sprite.substr(0, prefix.size()) != prefix) continue;
        std::string_view number = sprite.substr(prefix.size());
        // Accepts 1 to 999999999; "crown_0" and "crown_07" do not match. The search goes on, as
        // another prefix may still fit.
        if (number.size() > 9 || number.front() == '0' ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        // The lookup cannot miss, because FromJson stores an entry for every prefix. The entry is
        // copied, so filling "12" into its text leaves the stored "{n}" for the next sprite.
        IconEntry entry = _entries.find(prefix + std::string(NumberToken))->second;
        ReplaceAll(entry.Text, NumberToken, number);
        return entry;
    }
    return std::nullopt;
}

}  // namespace Platform::Ui

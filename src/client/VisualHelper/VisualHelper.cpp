/*
 * Builds a palette from JSON and answers colour and sprite lookups for the selected world. Load
 * and FromJson both read a PaletteRecord and pass it to FromRecord, which parses the colour text
 * once, so lookups work on ready values. A new palette has no world selected; SetWorld has to find
 * one before GetColor and GetSprite reach any world's entries.
 */
#include "VisualHelper/VisualHelper.h"

#include <optional>
#include <tuple>

#include "VisualHelper/AssetFile.h"
#include "json/Json.h"

namespace VisualHelper::Detail {

// The stored form: colours as "#RRGGBB" or "#RRGGBBAA".
struct ColorRecord {
    std::string Id;
    // Optional so that an entry without a colour can be told from one with text; only text is
    // parsed.
    std::optional<std::string> Color;
};
struct SpriteRecord {
    std::string Id;
    std::string Sprite;
};
struct WorldRecord {
    std::string WorldId;
    std::vector<ColorRecord> Colors;
    std::vector<SpriteRecord> Sprites;
};
struct PaletteRecord {
    std::optional<std::string> DefaultColor;
    std::vector<WorldRecord> Worlds;
};

}  // namespace VisualHelper::Detail

// These specialisations must stay above the functions that read the records, since a template has
// to be specialised before its first use. The strings are the keys of the asset, so renaming one
// changes the file format.
template <>
struct Platform::Json::Fields<VisualHelper::Detail::ColorRecord> {
    static constexpr auto List = std::make_tuple(Field("Id", &VisualHelper::Detail::ColorRecord::Id),
                                                 Field("Color", &VisualHelper::Detail::ColorRecord::Color));
};
template <>
struct Platform::Json::Fields<VisualHelper::Detail::SpriteRecord> {
    static constexpr auto List = std::make_tuple(Field("Id", &VisualHelper::Detail::SpriteRecord::Id),
                                                 Field("Sprite", &VisualHelper::Detail::SpriteRecord::Sprite));
};
template <>
struct Platform::Json::Fields<VisualHelper::Detail::WorldRecord> {
    static constexpr auto List = std::make_tuple(Field("WorldId", &VisualHelper::Detail::WorldRecord::WorldId),
                                                 Field("Colors", &VisualHelper::Detail::WorldRecord::Colors),
                                                 Field("Sprites", &VisualHelper::Detail::WorldRecord::Sprites));
};
template <>
struct Platform::Json::Fields<VisualHelper::Detail::PaletteRecord> {
    static constexpr auto List = std::make_tuple(Field("DefaultColor", &VisualHelper::Detail::PaletteRecord::DefaultColor),
                                                 Field("Worlds", &VisualHelper::Detail::PaletteRecord::Worlds));
};

namespace VisualHelper {

namespace {

// The fallbacks differ: an entry such as { "Id": "crowns" } without "Color" becomes black, while a
// missing "DefaultColor" becomes white. A colour that fails to parse ends the whole conversion, so
// no partly filled palette comes out.
VisualHelper FromRecord(const Detail::PaletteRecord& record) {
    std::vector<WorldData> worlds;
    for (const auto& world : record.Worlds) {
        std::vector<ColorData> colors;
        for (const auto& color : world.Colors)
            colors.push_back({color.Id, color.Color ? Platform::Ui::Color::Parse(*color.Color) : Platform::Ui::Color::Black()});
        std::vector<SpriteData> sprites;
        for (const auto& sprite : world.Sprites) sprites.push_back({sprite.Id, sprite.Sprite});
        worlds.emplace_back(world.WorldId, std::move(colors), std::move(sprites));
    }
    return VisualHelper(std::move(worlds), record.DefaultColor ? Platform::Ui::Color::Parse(*record.DefaultColor)
                                                               : Platform::Ui::Color::White());
}

}  // namespace

Platform::Ui::Color WorldData::GetColor(std::string_view id) const {
    for (const auto& color : _colors)
        if (color.Id == id) return color.Color;
    return Platform::Ui::Color::White();
}

std::optional<std::string> WorldData::GetSprite(std::string_view id) const {
    for (const auto& sprite : _sprites)
        if (sprite.Id == id) return sprite.Sprite;
    return std::nullopt;
}

std::shared_ptr<VisualHelper> VisualHelper::Load(const Platform::IResourceFolder& resources) {
    // The conversion runs inside the callback, so colour parsing is part of the load that
    // LoadAsset carries out.
    auto loaded = Detail::LoadAsset<Detail::PaletteRecord>(resources, ResourcePath, [](const Detail::PaletteRecord& record) {
        return std::make_shared<VisualHelper>(FromRecord(record));
    });
    return loaded ? *loaded : std::make_shared<VisualHelper>();
}

VisualHelper VisualHelper::FromJson(std::string_view text) {
    return FromRecord(Platform::Json::ReadText<Detail::PaletteRecord>(text));
}

// Clearing the selection first means an unknown world drops the previous one instead of keeping
// its colours. The stored pointer leads into _worldData, so that vector must not grow or be
// reordered while a world is selected.
void VisualHelper::SetWorld(const TypedEntities::WorldId& worldId) {
    _currentWorld = nullptr;
    // An id without a value matches no entry, not even one whose WorldId is empty text.
    for (const auto& world : _worldData)
        if (worldId.Value() && world.Id() == *worldId.Value()) {
            _currentWorld = &world;
            return;
        }
}

// The default colour serves only while no world is selected. With "DefaultColor" "#112233", an
// unknown id gives #112233 before a successful SetWorld, but white after it.
Platform::Ui::Color VisualHelper::GetColor(std::string_view id) const {
    return _currentWorld ? _currentWorld->GetColor(id) : _defaultColor;
}

std::optional<std::string> VisualHelper::GetSprite(std::string_view id) const {
    return _currentWorld ? _currentWorld->GetSprite(id) : std::nullopt;
}

}  // namespace VisualHelper

#pragma once

// VisualHelper: the per-world palette, one shared asset read from "UI/WorldPalettes":
//
//     { "DefaultColor": "#FFFFFFFF",
//       "Worlds": [{ "WorldId": "main",
//                    "Colors": [{ "Id": "crowns", "Color": "#F2C14EFF" }],
//                    "Sprites": [{ "Id": "event_banner", "Sprite": "banner_main" }] }] }
//
// SetWorld selects the first entry of the world (none when no entry matches). With a world
// selected, GetColor is that world's colour for the id (white when it has none) and GetSprite its
// sprite (none when it has none); without one, GetColor is the default colour (white unless set)
// and GetSprite none. An entry's colour without a value is black. A missing or unreadable file
// keeps the defaults (no worlds) with an engine-log error.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TypedEntities/WorldId.h"
#include "resources/IResourceFolder.h"
#include "ui/Color.h"

namespace VisualHelper {

struct ColorData {
    std::string Id;
    Platform::Ui::Color Color = Platform::Ui::Color::Black();
};

struct SpriteData {
    std::string Id;
    std::string Sprite;
};

class WorldData final {
public:
    WorldData(std::string worldId, std::vector<ColorData> colors, std::vector<SpriteData> sprites)
        : _worldId(std::move(worldId)), _colors(std::move(colors)), _sprites(std::move(sprites)) {}

    const std::string& Id() const { return _worldId; }
    Platform::Ui::Color GetColor(std::string_view id) const;
    std::optional<std::string> GetSprite(std::string_view id) const;

private:
    std::string _worldId;
    std::vector<ColorData> _colors;
    std::vector<SpriteData> _sprites;
};

class VisualHelper final {
public:
    static constexpr const char* ResourcePath = "UI/WorldPalettes";

    explicit VisualHelper(std::vector<WorldData> worldData = {},
                          Platform::Ui::Color defaultColor = Platform::Ui::Color::White())
        : _worldData(std::move(worldData)), _defaultColor(defaultColor) {}

    // Never throws for the file's content (see above).
    static std::shared_ptr<VisualHelper> Load(const Platform::IResourceFolder& resources);
    // Throws FormatError for text that does not read or a colour that does not parse.
    static VisualHelper FromJson(std::string_view text);

    void SetWorld(const TypedEntities::WorldId& worldId);
    const WorldData* CurrentWorld() const { return _currentWorld; }
    Platform::Ui::Color GetColor(std::string_view id) const;
    std::optional<std::string> GetSprite(std::string_view id) const;
    const std::vector<WorldData>& Worlds() const { return _worldData; }

private:
    std::vector<WorldData> _worldData;
    Platform::Ui::Color _defaultColor;
    const WorldData* _currentWorld = nullptr;
};

}  // namespace VisualHelper

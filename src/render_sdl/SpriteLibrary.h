#pragma once

// SpriteLibrary: the textures of sprites by id, taken in this order:
//   1. the PNG "Sprites/<id>.png" of the resources folder; a PNG to be drawn sliced names its
//      borders (texture pixels, which are UI units) in "Sprites/<id>.json":
//      {"border": [left, bottom, right, top]};
//   2. the id's entry in the icon table "UI/Icons.json" (Platform::Ui::IconTable): a picture of the
//      colour emoji font (NotoColorEmoji.ttf of the fonts-noto-color-emoji package, found like the
//      DejaVu fonts: BRINDLEMOOR_FONTS, then the system folders; read by EmojiFont), rasterised once at the font's
//      one bitmap size with its badge and text into a texture of IconSize pixels (half as high for
//      a chest's half) that the renderer scales with linear filtering; or a generated shape in the
//      entry's colour (a world-palette id is the main world's colour of "UI/WorldPalettes.json");
//   3. generated from the id: a rounded rectangle in a colour derived from the id (the same colour
//      on every run), drawn with the id's initial letter where it is about square (an icon, not a
//      panel, bar or button).
// Generated sprites share one white rounded-rectangle texture that is tinted when drawn, and they
// are always drawn sliced, so their corners stay round at any size. Sprites are made on first use
// and kept. Without the table or the font every icon is generated, after one warning; a picture
// the font cannot draw is generated, with one warning for the sprite.

#include <SDL_rect.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ui/Color.h"
#include "ui/IconTable.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Platform {
class IResourceFolder;
}

namespace RenderSdl {

class EmojiFont;
class FontLibrary;

struct SpriteBorder final {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    bool IsZero() const { return Left == 0.0f && Bottom == 0.0f && Right == 0.0f && Top == 0.0f; }
};

struct Sprite final {
    SDL_Texture* Texture = nullptr;
    // The texture's pixels (ARGB8888, straight alpha) where the library keeps them (generated
    // sprites: one small shared texture), for drawing them straight into the window; else null.
    SDL_Surface* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    SpriteBorder Border;
    bool Generated = false;
    // A generated sprite's colour and initial letter (UTF-8).
    Platform::Ui::Color Color = Platform::Ui::Color::White();
    std::string Letter;
};

class SpriteLibrary final {
public:
    // The generated shape's texture and its corner radius in texture pixels.
    static constexpr int GeneratedTextureSize = 64;
    static constexpr int GeneratedCorner = 16;

    // An icon's texture: the font's pictures are 136 x 128 pixels at its one size, 109.
    static constexpr int IconSize = 128;
    static constexpr int EmojiFontSize = 109;
    static constexpr const char* EmojiFontFile = "NotoColorEmoji.ttf";

    // `resources` may be empty: every sprite is generated. `fonts` (may be empty) draws icon texts.
    SpriteLibrary(SDL_Renderer* renderer, const Platform::IResourceFolder* resources, FontLibrary* fonts = nullptr);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The sprite of an id (not empty). A PNG that cannot be read is logged once and generated.
    const Sprite& Get(std::string_view id);
    // A desaturated copy of a PNG sprite's texture, made on first use; the sprite's own texture for
    // generated sprites (their colour is desaturated instead).
    SDL_Texture* GrayTexture(std::string_view id);

    // The colour and letter a sprite of this id is generated with.
    static Platform::Ui::Color GeneratedColor(std::string_view id);
    static std::string GeneratedLetter(std::string_view id);
    // The folders the emoji font is looked for in, in order.
    static std::vector<std::filesystem::path> EmojiFontFolders();
    // Looks for the emoji font in these folders instead (before the first icon is made).
    void SetEmojiFontFolders(std::vector<std::filesystem::path> folders) { _emojiFolders = std::move(folders); }

    // The part `source` of the generated texture's pixels scaled (linear, as SDL scales a copy) to
    // `width` x `height`, made on first use and kept (a shape's corners come in a few sizes); null
    // when it cannot be made or too many sizes were asked for.
    const SDL_Surface* GeneratedPart(const SDL_Rect& source, int width, int height);

    // The icon table read from the resources (empty when it is missing or does not read).
    const Platform::Ui::IconTable& Icons();
    // Whether the sprite of `id` is one of the icon table's pictures (made on first use).
    bool IsIcon(std::string_view id);

private:
    struct Entry {
        RenderSdl::Sprite Sprite;
        SDL_Texture* Gray = nullptr;  // made from the PNG decoded or the icon drawn again: an entry keeps no pixels
        bool Icon = false;
    };
    bool LoadPng(std::string_view id, Entry& entry);
    bool LoadIcon(std::string_view id, Entry& entry);
    // The icon's pixels (ARGB8888), or null after a warning.
    SDL_Surface* DrawIcon(std::string_view id, const Platform::Ui::IconEntry& icon);
    const RenderSdl::EmojiFont* Emoji();
    std::optional<Platform::Ui::Color> PaletteColor(std::string_view id);
    SDL_Texture* GeneratedTexture();

    SDL_Renderer* _renderer;
    const Platform::IResourceFolder* _resources;
    FontLibrary* _fonts;
    SDL_Texture* _generated = nullptr;
    SDL_Surface* _generatedPixels = nullptr;
    std::map<std::array<int, 6>, SDL_Surface*> _generatedParts;
    std::optional<Platform::Ui::IconTable> _icons;  // read on first use
    std::optional<std::map<std::string, Platform::Ui::Color, std::less<>>> _palette;
    std::unique_ptr<RenderSdl::EmojiFont> _emoji;
    bool _emojiTried = false;
    std::optional<std::vector<std::filesystem::path>> _emojiFolders;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _sprites;
};

}  // namespace RenderSdl

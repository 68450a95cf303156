#pragma once

// SpriteLibrary: the textures of sprites by id. A sprite is the PNG "Sprites/<id>.png" of the
// resources folder; a PNG to be drawn sliced names its borders (texture pixels, which are UI
// units) in "Sprites/<id>.json": {"border": [left, bottom, right, top]}. A sprite the content does
// not ship is generated from its id: a rounded rectangle in a colour derived from the id (the same
// colour on every run), drawn with the id's initial letter where it is about square (an icon, not
// a panel, bar or button). Generated sprites share one white
// rounded-rectangle texture that is tinted when drawn, and they are always drawn sliced, so their
// corners stay round at any size. Sprites are loaded on first use and kept.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {
class IResourceFolder;
}

namespace RenderSdl {

struct SpriteBorder final {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    bool IsZero() const { return Left == 0.0f && Bottom == 0.0f && Right == 0.0f && Top == 0.0f; }
};

struct Sprite final {
    SDL_Texture* Texture = nullptr;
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

    // `resources` may be empty: every sprite is generated.
    SpriteLibrary(SDL_Renderer* renderer, const Platform::IResourceFolder* resources);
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

private:
    struct Entry {
        RenderSdl::Sprite Sprite;
        SDL_Texture* Gray = nullptr;  // made from the PNG decoded again: an entry keeps no pixels
    };
    bool LoadPng(std::string_view id, Entry& entry);
    SDL_Texture* GeneratedTexture();

    SDL_Renderer* _renderer;
    const Platform::IResourceFolder* _resources;
    SDL_Texture* _generated = nullptr;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _sprites;
};

}  // namespace RenderSdl

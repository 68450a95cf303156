#include "SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <exception>

#include "SdlLibrary.h"
#include "SpriteBorderText.h"
#include "errors/Error.h"
#include "json/Parse.h"
#include "text/StableHash.h"
#include "log/EngineLog.h"
#include "resources/IResourceFolder.h"

namespace RenderSdl {

namespace {

Platform::Ui::Color FromHsv(float hue, float saturation, float value) {
    float c = value * saturation;
    float h = hue / 60.0f;
    float x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    float m = value - c;
    return {r + m, g + m, b + m, 1.0f};
}

void Warn(std::string_view id, std::string_view problem) {
    std::string line = "Sprite '";
    line += id;
    line += "': ";
    line += problem;
    Platform::EngineLog::Warning(line);
}

std::string PngPath(std::string_view id) {
    std::string path = "Sprites/";
    path += id;
    path += ".png";
    return path;
}

// A PNG's pixels as ARGB8888; null (an SDL error set) when they cannot be decoded.
SDL_Surface* DecodeArgb(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream ? IMG_LoadPNG_RW(stream) : nullptr;
    if (stream) SDL_RWclose(stream);
    SDL_Surface* pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return pixels;
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, const Platform::IResourceFolder* resources)
    : _renderer(renderer), _resources(resources) {}

SpriteLibrary::~SpriteLibrary() {
    for (auto& entry : _sprites) {
        if (!entry.second->Sprite.Generated) SDL_DestroyTexture(entry.second->Sprite.Texture);
        SDL_DestroyTexture(entry.second->Gray);
    }
    SDL_DestroyTexture(_generated);
}

Platform::Ui::Color SpriteLibrary::GeneratedColor(std::string_view id) {
    std::uint32_t hash = Platform::Text::StableHash(id);
    float hue = static_cast<float>(hash % 360u);
    float saturation = 0.45f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    float value = 0.70f + static_cast<float>((hash >> 17) % 25u) / 100.0f;
    return FromHsv(hue, saturation, value);
}

std::string SpriteLibrary::GeneratedLetter(std::string_view id) {
    // The first letter or digit of the id's last path part, in capitals.
    std::string_view name = id.substr(id.find_last_of('/') == std::string_view::npos ? 0 : id.find_last_of('/') + 1);
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return "?";
}

const Sprite& SpriteLibrary::Get(std::string_view id) {
    if (auto found = _sprites.find(id); found != _sprites.end()) return found->second->Sprite;
    auto entry = std::make_unique<Entry>();
    if (!LoadPng(id, *entry)) {
        Sprite& sprite = entry->Sprite;
        sprite.Texture = GeneratedTexture();
        sprite.Width = sprite.Height = GeneratedTextureSize;
        float corner = static_cast<float>(GeneratedCorner);
        sprite.Border = {corner, corner, corner, corner};
        sprite.Generated = true;
        sprite.Color = GeneratedColor(id);
        sprite.Letter = GeneratedLetter(id);
    }
    return _sprites.emplace(std::string(id), std::move(entry)).first->second->Sprite;
}

bool SpriteLibrary::LoadPng(std::string_view id, Entry& entry) {
    if (!_resources) return false;
    std::string sidecar = "Sprites/";
    sidecar += id;
    sidecar += ".json";
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = _resources->LoadBytes(PngPath(id));
    } catch (const std::exception& error) {
        Warn(id, error.what());  // an id that is no safe path is drawn generated
        return false;
    }
    if (!bytes) return false;
    SDL_Surface* pixels = DecodeArgb(*bytes);
    SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(_renderer, pixels) : nullptr;
    if (!texture) {
        Warn(id, SDL_GetError());
        SDL_FreeSurface(pixels);
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry.Sprite.Texture = texture;
    entry.Sprite.Width = pixels->w;
    entry.Sprite.Height = pixels->h;
    SDL_FreeSurface(pixels);  // a gray copy decodes the PNG again
    if (auto text = _resources->LoadText(sidecar)) {
        if (auto border = ReadSpriteBorder(*text))
            entry.Sprite.Border = *border;
        else
            Warn(id, "its .json does not hold a border of four numbers, not negative; drawn without one");
    }
    return true;
}

SDL_Texture* SpriteLibrary::GrayTexture(std::string_view id) {
    const Sprite& sprite = Get(id);
    Entry& entry = *_sprites.find(id)->second;
    if (sprite.Generated) return sprite.Texture;
    if (entry.Gray) return entry.Gray;
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = _resources->LoadBytes(PngPath(id));
    } catch (const std::exception&) {
        return sprite.Texture;
    }
    SDL_Surface* gray = bytes ? DecodeArgb(*bytes) : nullptr;
    if (!gray) return sprite.Texture;
    auto* row = static_cast<std::uint8_t*>(gray->pixels);
    for (int y = 0; y < gray->h; ++y, row += gray->pitch) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < gray->w; ++x) {
            std::uint32_t p = pixel[x];
            std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            std::uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;  // luminance; the weights sum to 256
            pixel[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    entry.Gray = SDL_CreateTextureFromSurface(_renderer, gray);
    SDL_FreeSurface(gray);
    if (!entry.Gray) return sprite.Texture;
    SDL_SetTextureBlendMode(entry.Gray, SDL_BLENDMODE_BLEND);
    return entry.Gray;
}

SDL_Texture* SpriteLibrary::GeneratedTexture() {
    if (_generated) return _generated;
    constexpr int Size = GeneratedTextureSize;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw SdlFailure("No memory for the generated sprite");
    // White inside, the four corners rounded with an anti-aliased edge (coverage of each pixel).
    const float radius = static_cast<float>(GeneratedCorner);
    auto* row = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < Size; ++y, row += surface->pitch) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < Size; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float cx = std::clamp(px, radius, Size - radius), cy = std::clamp(py, radius, Size - radius);
            float distance = std::hypot(px - cx, py - cy);
            float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            auto alpha = static_cast<std::uint32_t>(std::lround(coverage * 255.0f));
            pixel[x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    _generated = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!_generated) throw SdlFailure("The generated sprite could not be made a texture");
    SDL_SetTextureBlendMode(_generated, SDL_BLENDMODE_BLEND);
    return _generated;
}

}  // namespace RenderSdl

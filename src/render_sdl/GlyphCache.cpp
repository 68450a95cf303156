#include "GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "FontLibrary.h"
#include "SdlLibrary.h"

namespace RenderSdl {

namespace {

void Release(GlyphRun& run) {
    SDL_DestroyTexture(run.Texture);
    SDL_FreeSurface(run.Pixels);
}

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t pixelBudget, bool keepPixels)
    : _renderer(renderer), _fonts(fonts), _budget(pixelBudget), _keepPixels(keepPixels) {}

GlyphCache::~GlyphCache() {
    for (Entry& entry : _lru) Release(entry.Run);
}

const GlyphRun* GlyphCache::Get(std::string_view text, std::string_view font, int pixels) {
    if (text.empty()) return nullptr;
    _key.clear();
    _key.append(font);
    _key.push_back('\0');
    _key.append(std::to_string(pixels));
    _key.push_back('\0');
    _key.append(text);
    if (auto found = _entries.find(_key); found != _entries.end()) {
        found->second->Frame = _frame;
        _lru.splice(_lru.begin(), _lru, found->second);
        return &found->second->Run;
    }
    _line.assign(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(_fonts.Get(font, pixels), _line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) throw SdlFailure("A line of text could not be rendered");
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    GlyphRun run{texture, nullptr, surface->w, surface->h};
    if (_keepPixels && texture && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface)) run.Pixels = surface;
    else SDL_FreeSurface(surface);
    if (!texture) throw SdlFailure("A line of text could not be made a texture");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++_renders;
    _lru.push_front({_key, run, _frame});
    _entries.emplace(_lru.front().Key, _lru.begin());
    _pixels += static_cast<std::size_t>(run.Width) * static_cast<std::size_t>(run.Height);
    return &_lru.front().Run;
}

void GlyphCache::EndFrame() {
    while (_pixels > _budget && !_lru.empty() && _lru.back().Frame != _frame) {
        Entry& oldest = _lru.back();
        _pixels -= static_cast<std::size_t>(oldest.Run.Width) * static_cast<std::size_t>(oldest.Run.Height);
        Release(oldest.Run);
        _entries.erase(oldest.Key);
        _lru.pop_back();
    }
    ++_frame;
}

}  // namespace RenderSdl

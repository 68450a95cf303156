#include "GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "FontLibrary.h"
#include "SdlLibrary.h"

namespace RenderSdl {

GlyphCache::GlyphCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t pixelBudget)
    : _renderer(renderer), _fonts(fonts), _budget(pixelBudget) {}

GlyphCache::~GlyphCache() {
    for (Entry& entry : _lru) SDL_DestroyTexture(entry.Run.Texture);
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
    GlyphRun run{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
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
        SDL_DestroyTexture(oldest.Run.Texture);
        _entries.erase(oldest.Key);
        _lru.pop_back();
    }
    ++_frame;
}

}  // namespace RenderSdl

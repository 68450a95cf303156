/*
 * Remembers every texture and size asked for in a recency list, with a map from key to list node,
 * and answers a request repeated in a later frame with a copy drawn into a render target. Get
 * moves the entry to the front and stamps it with the frame number, so the list stays ordered by
 * last use and EndFrame can walk it from the back. The map holds list iterators, which survive
 * splice, so both containers must change together. EndFrame has to follow each frame's Get calls:
 * it alone advances the frame number, without which no copy would be made.
 */
#include "ScaledTextureCache.h"

#include <SDL.h>

#include <iterator>

namespace RenderSdl {

ScaledTextureCache::ScaledTextureCache(SDL_Renderer* renderer, std::size_t pixelBudget, bool keepPixels)
    : _renderer(renderer), _budget(pixelBudget), _keepPixels(keepPixels) {}

ScaledTextureCache::~ScaledTextureCache() { Clear(); }

const ScaledCopy* ScaledTextureCache::Get(SDL_Texture* texture, int width, int height) {
    if (!texture || width <= 0 || height <= 0) return nullptr;
    Key key{texture, width, height};
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        _lru.push_front({key, {}, _frame});
        _entries.emplace(key, _lru.begin());
        return nullptr;
    }
    List::iterator entry = found->second;
    if (entry != _lru.begin()) _lru.splice(_lru.begin(), _lru, entry);
    // The frame test keeps a size drawn twice within one frame from counting as a repeat: recorded
    // in frame 7, it gets its copy in frame 8 at the earliest. A failed copy leaves Texture null,
    // so a request in the next frame tries again.
    if (!entry->Copy.Texture && entry->Frame < _frame) {
        entry->Copy = MakeCopy(texture, width, height);
        if (entry->Copy.Texture) {
            ++_copies;
            ++_made;
            _pixels += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        }
    }
    entry->Frame = _frame;
    return entry->Copy.Texture ? &entry->Copy : nullptr;
}

ScaledCopy ScaledTextureCache::MakeCopy(SDL_Texture* texture, int width, int height) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* copy = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return {};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    // Target, viewport and clip are read before the switch because SDL_SetRenderTarget replaces
    // the last two.
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(_renderer, &viewport);
    SDL_RenderGetClipRect(_renderer, &clip);
    bool clipped = SDL_RenderIsClipEnabled(_renderer);

    // The pixels as they are (colour and alpha, not blended over anything), scaled.
    bool done = SDL_SetRenderTarget(_renderer, copy) == 0;
    if (done) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        // Neutral modulation and no blending, or the tint and alpha the texture has at this moment
        // would be baked into the copy.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        done = SDL_RenderCopy(_renderer, texture, nullptr, nullptr) == 0;
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    SDL_Surface* pixels = nullptr;
    // Must happen while the copy is still the render target, since SDL_RenderReadPixels reads the
    // current one.
    if (done && _keepPixels) {
        // Read back once, for SoftwarePixels; without them the copy is still drawn by SDL.
        pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (pixels && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
            SDL_FreeSurface(pixels);
            pixels = nullptr;
        }
    }
    // The target goes back first; viewport and clip set before it would be lost in the switch.
    SDL_SetRenderTarget(_renderer, target);
    SDL_RenderSetViewport(_renderer, &viewport);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    if (!done) {
        SDL_DestroyTexture(copy);
        return {};
    }
    SDL_SetTextureBlendMode(copy, blend);
    return {copy, pixels};
}

void ScaledTextureCache::Release(List::iterator entry) {
    if (entry->Copy.Texture) {
        SDL_DestroyTexture(entry->Copy.Texture);
        SDL_FreeSurface(entry->Copy.Pixels);
        --_copies;
        _pixels -= static_cast<std::size_t>(std::get<1>(entry->Of)) * static_cast<std::size_t>(std::get<2>(entry->Of));
    }
    // The map goes first: its key is read from the list node that the next line destroys.
    _entries.erase(entry->Of);
    _lru.erase(entry);
}

void ScaledTextureCache::EndFrame() {
    // Oldest first, from the back; what was asked for in this frame stays.
    for (auto entry = _lru.end(); entry != _lru.begin();) {
        // `entry` is the position just after the one examined, so releasing `older` leaves it
        // valid for the next std::prev.
        auto older = std::prev(entry);
        if (older->Frame >= _frame) break;
        // Entries without a texture go whatever the budget. With a budget of 100 and stale copies
        // of 60, 50 and 40, oldest first, the 60 is released, and the remaining 90 fits.
        if (!older->Copy.Texture || _pixels > _budget) Release(older);
        else entry = older;
    }
    ++_frame;
}

void ScaledTextureCache::Clear() {
    for (Entry& entry : _lru) {
        if (entry.Copy.Texture) SDL_DestroyTexture(entry.Copy.Texture);
        SDL_FreeSurface(entry.Copy.Pixels);
    }
    _lru.clear();
    _entries.clear();
    // _made is left alone and counts copies over the cache's whole life.
    _copies = _pixels = 0;
}

}  // namespace RenderSdl

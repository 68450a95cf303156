/*
 * Keeps rendered lines in a list ordered by last use, with a hash map from key to list position.
 * Get either moves a known line to the front and stamps it with the current frame, or renders,
 * uploads and adds it. EndFrame trims from the back and then advances the frame number, so it
 * belongs after the frame's last Get. A run returned by Get stays valid at least until that
 * EndFrame has finished.
 */
#include "GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <utility>

#include "FontLibrary.h"
#include "SdlLibrary.h"

namespace RenderSdl {

namespace {

void Release(GlyphRun& run) { SDL_DestroyTexture(run.Texture); }

}  // namespace

bool CoverageOfWhiteLine(const SDL_Surface& line, std::vector<std::uint8_t>& coverage) {
    coverage.clear();
    // The rows are read straight from memory as 32-bit pixels, so another format, or a surface
    // that has to be locked first, is refused.
    if (!line.format || line.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&line) || line.w <= 0 || line.h <= 0) return false;
    coverage.resize(static_cast<std::size_t>(line.w) * static_cast<std::size_t>(line.h));
    const auto* pixels = static_cast<const std::uint8_t*>(line.pixels);
    for (int y = 0; y < line.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * line.pitch);
        std::uint8_t* out = coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(line.w);
        for (int x = 0; x < line.w; ++x) {
            std::uint32_t pixel = row[x];
            // A clear pixel draws nothing whatever its colour; one that shows must be white.
            if ((pixel >> 24) != 0 && (pixel & 0xFFFFFFu) != 0xFFFFFFu) {
                coverage.clear();
                return false;
            }
            // The top byte is the alpha: 0x80FFFFFF gives a coverage of 128.
            out[x] = static_cast<std::uint8_t>(pixel >> 24);
        }
    }
    return true;
}

GlyphCache::GlyphCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t pixelBudget, bool keepPixels)
    : _renderer(renderer), _fonts(fonts), _budget(pixelBudget), _keepPixels(keepPixels) {}

// The textures belong to the renderer, so it has to outlive the cache.
GlyphCache::~GlyphCache() {
    for (Entry& entry : _lru) Release(entry.Run);
}

const GlyphRun* GlyphCache::Get(std::string_view text, std::string_view font, int pixels) {
    if (text.empty()) return nullptr;
    _key.clear();
    _key.append(font);
    // The zero bytes keep the parts apart: without them font "A" at size 12 and font "A1" at size
    // 2 would both begin with "A12".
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
    GlyphRun run{texture, {}, surface->w, surface->h};
    if (_keepPixels && texture) CoverageOfWhiteLine(*surface, run.Coverage);
    SDL_FreeSurface(surface);
    if (!texture) throw SdlFailure("A line of text could not be made a texture");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++_renders;
    _lru.push_front({_key, std::move(run), _frame});
    // The map's key is a view of the string inside the list node, not of `_key`, which the next
    // Get rewrites. List nodes never move, so the view holds while the entry lives.
    _entries.emplace(_lru.front().Key, _lru.begin());
    const GlyphRun& kept = _lru.front().Run;
    _pixels += static_cast<std::size_t>(kept.Width) * static_cast<std::size_t>(kept.Height);
    return &kept;
}

void GlyphCache::EndFrame() {
    // The list is in order of use, so once the last entry was drawn in this frame all the others
    // were too. A frame that needs more than the budget by itself therefore stays over it.
    while (_pixels > _budget && !_lru.empty() && _lru.back().Frame != _frame) {
        Entry& oldest = _lru.back();
        _pixels -= static_cast<std::size_t>(oldest.Run.Width) * static_cast<std::size_t>(oldest.Run.Height);
        Release(oldest.Run);
        // The map entry goes first, because its key points into the node that pop_back destroys.
        _entries.erase(oldest.Key);
        _lru.pop_back();
    }
    ++_frame;
}

}  // namespace RenderSdl

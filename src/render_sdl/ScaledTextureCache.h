#pragma once

// ScaledTextureCache: copies of sprite textures scaled (linear filtering) to the whole-pixel size
// they are drawn at, so that a picture drawn at the same size frame after frame is scaled once and
// then copied unscaled (SDL's software renderer otherwise scales and blends it every frame). A copy
// is made the second frame a texture is asked for at a size: a size seen in one frame only (a
// panel's show animation, a tween) is drawn scaled as before and leaves nothing behind. Copies not
// drawn in the current frame are released, oldest first, above the pixel budget; Clear drops all
// (the view was resized). The source textures must outlive their copies (the sprite library keeps
// its textures for its whole life). With `keepPixels` (SDL's software renderer) each copy keeps its
// pixels too, read back once, which SoftwarePixels copies into the window.

#include <cstddef>
#include <list>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace RenderSdl {

struct ScaledCopy final {
    SDL_Texture* Texture = nullptr;
    SDL_Surface* Pixels = nullptr;  // ARGB8888, straight alpha; null unless kept
};

class ScaledTextureCache final {
public:
    // 4 million pixels: 16 MB, a few screens of icons at phone sizes.
    static constexpr std::size_t DefaultPixelBudget = std::size_t{4} << 20;

    explicit ScaledTextureCache(SDL_Renderer* renderer, std::size_t pixelBudget = DefaultPixelBudget, bool keepPixels = false);
    ~ScaledTextureCache();
    ScaledTextureCache(const ScaledTextureCache&) = delete;
    ScaledTextureCache& operator=(const ScaledTextureCache&) = delete;

    // `texture` scaled to `width` x `height`, its blend mode kept; null when it is to be drawn
    // scaled this time (the first frame of that size, or SDL could not make the copy).
    const ScaledCopy* Get(SDL_Texture* texture, int width, int height);
    // Ends a frame: forgets sizes asked for in no later frame, releases copies over the budget.
    void EndFrame();
    void Clear();

    std::size_t Count() const { return _copies; }
    std::size_t Pixels() const { return _pixels; }
    std::size_t Made() const { return _made; }

private:
    using Key = std::tuple<SDL_Texture*, int, int>;
    struct Entry {
        Key Of;
        ScaledCopy Copy;              // no texture: asked for in one frame so far
        long Frame = 0;               // the last frame it was asked for in
    };
    using List = std::list<Entry>;  // most recently asked for first

    ScaledCopy MakeCopy(SDL_Texture* texture, int width, int height);
    void Release(List::iterator entry);

    SDL_Renderer* _renderer;
    std::size_t _budget;
    bool _keepPixels;
    List _lru;
    std::map<Key, List::iterator> _entries;
    std::size_t _copies = 0;
    std::size_t _pixels = 0;
    std::size_t _made = 0;
    long _frame = 0;
};

}  // namespace RenderSdl

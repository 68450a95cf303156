#pragma once

// EmojiFont: the colour emoji font's pictures, read with FreeType and shaped with HarfBuzz (the
// libraries SDL_ttf is built on) rather than through SDL_ttf, because SDL_ttf decodes a colour
// glyph's PNG three times (HarfBuzz's advance, SDL_ttf's metrics, its pixels): here the shaper reads
// advances from the font's tables and each glyph is decoded once. Sequences (ZWJ, variation
// selectors, flags) are shaped into the font's ligatures; several glyphs are set side by side by
// their advances. Everything runs on the main thread.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace RenderSdl {

class EmojiFont final {
public:
    // The font at its bitmap strike nearest `pixels`; null with `error` set when FreeType refuses
    // the file or it has no strike.
    static std::unique_ptr<EmojiFont> Open(const std::filesystem::path& file, int pixels, std::string& error);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // Whether the font maps the code point to a glyph.
    bool Provides(char32_t point) const;
    // The sequence's pictures at the strike as ARGB8888 (straight alpha), transparent around them;
    // null when it shapes to nothing drawable.
    SDL_Surface* Render(std::string_view utf8) const;

private:
    struct Handles;
    explicit EmojiFont(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> _handles;
};

}  // namespace RenderSdl

/*
 * Opens one font face with FreeType, ties a HarfBuzz font to it, and turns short UTF-8 sequences
 * into SDL surfaces. Open builds the four library handles step by step and gives an object out
 * only when all steps passed, so the other methods use the handles without checking them. Render
 * shapes the text into glyph indices, copies each glyph's bitmap out of the face, then joins the
 * copies. The buffer and the face's glyph slot are shared working state that even the const Render
 * overwrites, so two calls must not overlap.
 */
#include "EmojiFont.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace RenderSdl {

// Each handle starts null and is filled in by Open, so when Open returns early the destructor
// frees just what had been made by then.
struct EmojiFont::Handles {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    hb_font_t* Shaper = nullptr;
    hb_buffer_t* Buffer = nullptr;

    // Users go before what they use: the shaper holds its own reference to the face, and the face
    // belongs to the library, which therefore closes last.
    ~Handles() {
        if (Buffer) hb_buffer_destroy(Buffer);
        if (Shaper) hb_font_destroy(Shaper);
        if (Face) FT_Done_Face(Face);
        if (Library) FT_Done_FreeType(Library);
    }
};

EmojiFont::EmojiFont(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}
EmojiFont::~EmojiFont() = default;

// The size has to be chosen before the shaper is made, because HarfBuzz takes its scale from the
// face's current size. On each failed step `error` is set and the local handles clean up after
// themselves.
std::unique_ptr<EmojiFont> EmojiFont::Open(const std::filesystem::path& file, int pixels, std::string& error) {
    auto handles = std::make_unique<Handles>();
    if (FT_Init_FreeType(&handles->Library) != 0) {
        error = "FreeType did not start";
        return nullptr;
    }
    if (FT_Error failed = FT_New_Face(handles->Library, file.string().c_str(), 0, &handles->Face); failed != 0) {
        // FreeType returns null here when it was built without its error texts, so the number
        // stands in.
        const char* text = FT_Error_String(failed);
        error = text ? text : "FreeType error " + std::to_string(failed);
        handles->Face = nullptr;
        return nullptr;
    }
    FT_Face face = handles->Face;
    if (face->num_fixed_sizes > 0) {
        // A bitmap font: the strike nearest the size asked for.
        int best = 0;
        // The comparison is strict, so of two equally near strikes the earlier one stays. Asked
        // for 120 with strikes of 109 and 128, the distances are 11 and 8 and the second is taken.
        for (int i = 1; i < face->num_fixed_sizes; ++i)
            if (std::abs(face->available_sizes[i].height - pixels) < std::abs(face->available_sizes[best].height - pixels)) best = i;
        if (FT_Select_Size(face, best) != 0) {
            error = "its bitmap size cannot be selected";
            return nullptr;
        }
    } else if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
        error = "it has no size to draw at";
        return nullptr;
    }
    handles->Shaper = hb_ft_font_create_referenced(face);
    // Advances from the font's tables: the FreeType callbacks would decode every glyph's PNG.
    hb_ot_font_set_funcs(handles->Shaper);
    handles->Buffer = hb_buffer_create();
    // The constructor is private, which make_unique could not call.
    return std::unique_ptr<EmojiFont>(new EmojiFont(std::move(handles)));
}

// Glyph index 0 is the font's "missing glyph", so it counts as not provided.
bool EmojiFont::Provides(char32_t point) const { return FT_Get_Char_Index(_handles->Face, static_cast<FT_ULong>(point)) != 0; }

SDL_Surface* EmojiFont::Render(std::string_view utf8) const {
    hb_buffer_t* buffer = _handles->Buffer;
    // Drops the previous call's glyphs and its direction, script and language, which are then
    // guessed afresh from the new text.
    hb_buffer_reset(buffer);
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->Shaper, buffer, nullptr, 0);
    unsigned count = 0;
    // After shaping, `codepoint` holds a glyph index of the font and no longer a Unicode value,
    // which is why it can go straight to FT_Load_Glyph.
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);

    // Each glyph's pixels at its pen position (y down from the baseline), then one surface around them.
    struct Placed {
        SDL_Surface* Pixels;
        int X, Y;
    };
    std::vector<Placed> placed;
    FT_Face face = _handles->Face;
    // The box starts inside out, so the first glyph placed sets all four edges.
    int pen = 0, left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (unsigned i = 0; i < count; ++i) {
        // The slot belongs to the face and the next load overwrites it, so the pixels are copied
        // out within this pass. A glyph that fails to load is skipped and does not move the pen.
        if (FT_Load_Glyph(face, glyphs[i].codepoint, FT_LOAD_COLOR) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
        const FT_Bitmap& bitmap = slot->bitmap;
        int width = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
        if (width > 0 && rows > 0 && (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)) {
            SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, rows, 32, SDL_PIXELFORMAT_ARGB8888);
            if (pixels) {
                for (int y = 0; y < rows; ++y) {
                    const std::uint8_t* from = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
                    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) + y * pixels->pitch);
                    for (int x = 0; x < width; ++x) {
                        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {  // an outline glyph: white coverage
                            to[x] = std::uint32_t{from[x]} << 24 | 0xFFFFFFu;
                            continue;
                        }
                        // FreeType's colour pixels are premultiplied BGRA; SDL blends straight alpha.
                        std::uint32_t b = from[x * 4], g = from[x * 4 + 1], r = from[x * 4 + 2], a = from[x * 4 + 3];
                        // Dividing by alpha undoes the premultiplication: red 64 at alpha 128
                        // becomes 64 * 255 / 128 = 127. Alpha 0 would divide by zero and 255 has
                        // nothing to undo. The clamp below keeps a colour larger than its alpha
                        // from spilling into the next channel.
                        if (a != 0 && a != 255) r = r * 255 / a, g = g * 255 / a, b = b * 255 / a;
                        to[x] = a << 24 | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
                    }
                }
                // FreeType counts bitmap_top upwards from the baseline, so it is negated: a top of
                // 100 gives y = -100.
                int x = pen + slot->bitmap_left, y = -slot->bitmap_top;
                placed.push_back({pixels, x, y});
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + width), bottom = std::max(bottom, y + rows);
            }
        }
        // The advance is in 64ths of a pixel, so 640 moves the pen by 10. A glyph without pixels,
        // such as a space, still moves it.
        pen += static_cast<int>(slot->advance.x >> 6);
    }
    if (placed.empty()) return nullptr;
    // A single glyph's surface is handed out as it is, without a second copy. Either way no
    // pointer to the result is kept here, so the caller has to free it.
    SDL_Surface* result = placed.size() == 1 ? placed[0].Pixels : SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888);
    if (placed.size() > 1) {
        if (result) SDL_FillRect(result, nullptr, 0);
        for (const Placed& glyph : placed) {
            if (result) {
                SDL_SetSurfaceBlendMode(glyph.Pixels, SDL_BLENDMODE_BLEND);
                // Subtracting the box's corner moves the leftmost and topmost pixels to 0: with
                // left = -2, a glyph at X = 5 lands in column 7.
                SDL_Rect at{glyph.X - left, glyph.Y - top, glyph.Pixels->w, glyph.Pixels->h};
                SDL_BlitSurface(glyph.Pixels, nullptr, result, &at);
            }
            // The pieces are freed even when the joined surface could not be made; the caller then
            // gets null.
            SDL_FreeSurface(glyph.Pixels);
        }
    }
    return result;
}

}  // namespace RenderSdl

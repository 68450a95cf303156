/*
 * Resolves sprite ids to textures, trying a PNG, then an emoji icon drawn from the icon table, and
 * last a shared white rounded square with a colour and perhaps a letter. Get runs that chain once
 * per id and caches the outcome, whichever it is; gray copies are made later, on request, by
 * decoding or drawing again. The icon table, palette, emoji font and generated square are also
 * created on first use and then kept, failures of the first three included. Problems with a PNG,
 * icon or font are logged and lead to the next choice.
 */
#include "SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <exception>

#include "EmojiFont.h"
#include "FontLibrary.h"
#include "SdlLibrary.h"
#include "SpriteBorderText.h"
#include "errors/Error.h"
#include "json/Parse.h"
#include "text/StableHash.h"
#include "log/EngineLog.h"
#include "resources/IResourceFolder.h"

namespace RenderSdl {

namespace {

// `c` is the strongest channel's height above the floor `m`, `x` the second one's. Hue 90,
// saturation 0.5, value 0.8: c = 0.4, h = 1.5, x = 0.2, sector 1, m = 0.4, giving (0.6, 0.8, 0.4).
// The hue must not be negative, or the sector would not match.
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
    // The stream reads the vector's memory without copying it, and IMG_LoadPNG_RW leaves it open,
    // hence the close after decoding. A failure at one step passes null through the later ones,
    // and SDL_FreeSurface accepts null.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream ? IMG_LoadPNG_RW(stream) : nullptr;
    if (stream) SDL_RWclose(stream);
    SDL_Surface* pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return pixels;
}

SDL_Surface* NewSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw SdlFailure("No memory for a sprite");
    return surface;
}

std::uint32_t* Row(SDL_Surface* surface, int y) {
    // The pitch is in bytes and may exceed four times the width, so the step is made on a byte
    // pointer before the cast. The surface must have 32-bit pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

// Paints a rectangle of `surface` with rounded corners in `color`, the edge anti-aliased by each
// pixel's coverage; pixels outside the corners are left as they are.
void PaintRounded(SDL_Surface* surface, const SDL_Rect& area, float radius, Platform::Ui::Color color) {
    auto channel = [](float value) { return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    const std::uint32_t rgb = channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
    const float left = static_cast<float>(area.x), top = static_cast<float>(area.y);
    const float right = left + static_cast<float>(area.w), bottom = top + static_cast<float>(area.h);
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* pixel = Row(surface, y);
        for (int x = area.x; x < area.x + area.w; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float cx = std::clamp(px, left + radius, right - radius), cy = std::clamp(py, top + radius, bottom - radius);
            // Only the corners need the distance: on the straight parts it is one coordinate's.
            float dx = px - cx, dy = py - cy;
            float distance = dx == 0.0f ? std::abs(dy) : dy == 0.0f ? std::abs(dx) : std::hypot(dx, dy);
            // The edge is a ramp one pixel wide around the radius: with radius 16, a distance of
            // 15.5 gives 1, 16 gives 0.5 and 16.5 gives 0.
            float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            // The pixel is replaced, not blended, and its colour is not multiplied by alpha: white
            // at half coverage becomes 0x80FFFFFF.
            if (coverage > 0.0f) pixel[x] = channel(coverage * color.A) << 24 | rgb;
        }
    }
}

// Each pixel's colour made its luminance (the weights sum to 256).
void Desaturate(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        std::uint32_t* pixel = Row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            std::uint32_t p = pixel[x];
            std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Pure red gives 255 * 77 >> 8 = 76, and white stays 255, so the result fits a byte
            // without clamping. Alpha is carried over as it was.
            std::uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;
            pixel[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
}

// The smallest rectangle holding every pixel that is not fully transparent (empty for none).
SDL_Rect OpaqueBounds(SDL_Surface* surface) {
    // The limits start inverted so that the first visible pixel sets all four; a single one at (3,
    // 5) gives {3, 5, 1, 1}. If `right` is still -1 at the end, nothing was visible.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        const std::uint32_t* pixel = Row(surface, y);
        for (int x = 0; x < surface->w; ++x)
            if (pixel[x] >> 24) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// `picture` scaled with linear filtering to fit a centred square of `size` pixels of `canvas`,
// keeping its proportions, and blended over it. Frees `picture`.
void PlaceCentred(SDL_Surface* canvas, SDL_Surface* picture, SDL_Rect from, int size, int centreY) {
    // The tighter side decides: 100 by 50 into a size of 80 gives a scale of 0.8 and 80 by 40.
    // `from` must not be empty, as its sides are divisors. The lower limit of 1 below keeps a thin
    // strip, such as 200 by 1, from rounding to no height.
    float scale = std::min(static_cast<float>(size) / static_cast<float>(from.w), static_cast<float>(size) / static_cast<float>(from.h));
    int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(from.w) * scale)));
    int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(from.h) * scale)));
    SDL_Surface* scaled = NewSurface(width, height);
    // If the linear stretch refuses the surfaces, the ordinary scaled blit is used instead.
    if (SDL_SoftStretchLinear(picture, &from, scaled, nullptr) != 0) SDL_BlitScaled(picture, &from, scaled, nullptr);
    SDL_FreeSurface(picture);
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
    SDL_Rect to{(canvas->w - width) / 2, centreY - height / 2, width, height};
    SDL_BlitSurface(scaled, nullptr, canvas, &to);
    SDL_FreeSurface(scaled);
}

bool IsJoiner(char32_t point) {
    // Zero-width joiner and the text / picture variation selectors: shaping instructions, not pictures.
    return point == U'\u200D' || point == U'\uFE0E' || point == U'\uFE0F';
}

std::string CodePointText(char32_t point) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(point));
    return text;
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, const Platform::IResourceFolder* resources, FontLibrary* fonts)
    : _renderer(renderer), _resources(resources), _fonts(fonts) {}

SpriteLibrary::~SpriteLibrary() {
    for (auto& entry : _sprites) {
        // Generated sprites all point at the one shared texture, which is destroyed once after the
        // loop; destroying it per entry would free it repeatedly. The renderer must still exist
        // here, because destroying it takes its textures with it.
        if (!entry.second->Sprite.Generated) SDL_DestroyTexture(entry.second->Sprite.Texture);
        SDL_DestroyTexture(entry.second->Gray);
    }
    SDL_DestroyTexture(_generated);
    SDL_FreeSurface(_generatedPixels);
    for (auto& part : _generatedParts) SDL_FreeSurface(part.second);
}

std::vector<std::filesystem::path> SpriteLibrary::EmojiFontFolders() {
    return FontSearchFolders({"/usr/share/fonts/truetype/noto", "/usr/share/fonts/noto", "/usr/share/fonts/google-noto-emoji",
                              "/usr/share/fonts/TTF", "/usr/local/share/fonts/truetype/noto"});
}

Platform::Ui::Color SpriteLibrary::GeneratedColor(std::string_view id) {
    // Separate bit ranges of the hash give hue 0 to 359, saturation 0.45 to 0.74 and value 0.70 to
    // 0.94, so colours are neither very pale nor very dark. Hash 100000 gives hue 280, saturation
    // 0.60 and value 0.70.
    std::uint32_t hash = Platform::Text::StableHash(id);
    float hue = static_cast<float>(hash % 360u);
    float saturation = 0.45f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    float value = 0.70f + static_cast<float>((hash >> 17) % 25u) / 100.0f;
    return FromHsv(hue, saturation, value);
}

std::string SpriteLibrary::GeneratedLetter(std::string_view id) {
    // The first letter or digit of the id's last path part, in capitals.
    std::string_view name = id.substr(id.find_last_of('/') == std::string_view::npos ? 0 : id.find_last_of('/') + 1);
    // "a/b/gold_bar" gives "G"; an id ending in a slash, or with no letter or digit in its last
    // part, gives "?". The casts matter because isalnum and toupper are undefined for negative
    // char values.
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return "?";
}

// The entry sits behind a unique_ptr, so the returned reference stays valid while further sprites
// are added. A generated result is cached like the others: a PNG that appears later is not picked
// up for that id.
const Sprite& SpriteLibrary::Get(std::string_view id) {
    if (auto found = _sprites.find(id); found != _sprites.end()) return found->second->Sprite;
    auto entry = std::make_unique<Entry>();
    if (!LoadPng(id, *entry) && !LoadIcon(id, *entry)) {
        Sprite& sprite = entry->Sprite;
        // This call has to come before the next line, since it is what fills _generatedPixels.
        sprite.Texture = GeneratedTexture();
        sprite.Pixels = _generatedPixels;
        sprite.Width = sprite.Height = GeneratedTextureSize;
        float corner = static_cast<float>(GeneratedCorner);
        sprite.Border = {corner, corner, corner, corner};
        sprite.Generated = true;
        auto icon = Icons().Find(id);
        // LoadIcon turns shape entries down so that they arrive here and take the table's colour,
        // without a letter. A picture icon that could not be drawn takes the hashed colour and the
        // letter, like an id the table does not hold.
        if (icon && icon->IsShape()) {
            sprite.Color = icon->Color.Resolve([this](std::string_view colour) { return PaletteColor(colour); });
        } else {
            sprite.Color = GeneratedColor(id);
            sprite.Letter = GeneratedLetter(id);
        }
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
    // One test covers a failed decode and a failed upload, as a null surface leaves the texture
    // null; SDL_GetError holds the reason in both cases.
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
    // Get creates the entry if needed, so the lookup on the next line cannot miss.
    const Sprite& sprite = Get(id);
    Entry& entry = *_sprites.find(id)->second;
    // The generated texture is shared by many ids and is white already, so it is returned
    // unchanged.
    if (sprite.Generated) return sprite.Texture;
    if (entry.Gray) return entry.Gray;
    SDL_Surface* gray = nullptr;
    // The pixels were freed after upload, so an icon is drawn again and a PNG decoded again.
    // Reaching the PNG branch implies that _resources is set, because LoadPng succeeds only with
    // it.
    if (entry.Icon) {
        if (auto icon = Icons().Find(id)) gray = DrawIcon(id, *icon);
    } else {
        std::optional<std::vector<std::uint8_t>> bytes;
        try {
            bytes = _resources->LoadBytes(PngPath(id));
        } catch (const std::exception&) {
            return sprite.Texture;
        }
        gray = bytes ? DecodeArgb(*bytes) : nullptr;
    }
    // From here on a failure returns the coloured texture and leaves Gray null, so the next
    // request tries again.
    if (!gray) return sprite.Texture;
    Desaturate(gray);
    entry.Gray = SDL_CreateTextureFromSurface(_renderer, gray);
    SDL_FreeSurface(gray);
    if (!entry.Gray) return sprite.Texture;
    SDL_SetTextureBlendMode(entry.Gray, SDL_BLENDMODE_BLEND);
    return entry.Gray;
}

const Platform::Ui::IconTable& SpriteLibrary::Icons() {
    if (_icons) return *_icons;
    // The empty table is put in place first and replaced only after a successful parse. A missing
    // or unreadable file therefore leaves a usable empty table, and is read and reported once, not
    // for each sprite.
    _icons.emplace();
    if (!_resources) return *_icons;
    std::string path = Platform::Ui::IconTable::ResourcePath;
    try {
        if (auto text = _resources->LoadText(path)) {
            *_icons = Platform::Ui::IconTable::FromJson(*text);
            return *_icons;
        }
        Platform::EngineLog::Warning("No icon table " + path + ".json: sprites without a PNG are generated");
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error("The icon table " + path + ".json does not read: " + error.what() +
                                   "; sprites without a PNG are generated");
    }
    return *_icons;
}

bool SpriteLibrary::IsIcon(std::string_view id) {
    // Get loads the sprite if necessary, so asking this question may decode a PNG or draw an icon.
    Get(id);
    return _sprites.find(id)->second->Icon;
}

const EmojiFont* SpriteLibrary::Emoji() {
    if (_emojiTried) return _emoji.get();
    // Set before the search, so a failure is remembered too: later calls return null at once, with
    // no new search or warning.
    _emojiTried = true;
    const auto folders = _emojiFolders ? *_emojiFolders : EmojiFontFolders();
    auto file = FindFontFile(folders, EmojiFontFile);
    if (!file) {
        Platform::EngineLog::Warning(
            DescribeFontSearch("The emoji font (package fonts-noto-color-emoji) was not found: NotoColorEmoji.ttf", folders) +
            "; icons are drawn as generated shapes");
        return nullptr;
    }
    std::string error;
    _emoji = EmojiFont::Open(*file, EmojiFontSize, error);
    if (!_emoji)
        Platform::EngineLog::Warning("The emoji font " + file->string() + " could not be opened (" + error +
                                     "); icons are drawn as generated shapes");
    return _emoji.get();
}

std::optional<Platform::Ui::Color> SpriteLibrary::PaletteColor(std::string_view id) {
    // The main world's palette: a sprite is made once for the whole run.
    if (!_palette) {
        _palette.emplace();
        // Without the file the document is null, fails the object test and leaves the palette
        // empty. A bad entry ends the reading through the catch, but the colours added before it
        // stay in use. Either way the palette exists afterwards and is not read again.
        try {
            auto text = _resources ? _resources->LoadText("UI/WorldPalettes") : std::nullopt;
            const auto json = text ? Platform::Json::Parse(*text) : Platform::Json::Document();
            if (json.is_object() && json.contains("Worlds") && json["Worlds"].is_array())
                for (const auto& world : json["Worlds"])
                    if (world.is_object() && world.value("WorldId", std::string()) == "main" && world.contains("Colors"))
                        for (const auto& colour : world["Colors"])
                            _palette->emplace(colour.at("Id").get<std::string>(), Platform::Ui::Color::Parse(colour.at("Color").get<std::string>()));
        } catch (const std::exception& error) {
            Platform::EngineLog::Warning(std::string("The world palette does not read for the icons: ") + error.what());
        }
    }
    if (auto found = _palette->find(id); found != _palette->end()) return found->second;
    return std::nullopt;
}

bool SpriteLibrary::LoadIcon(std::string_view id, Entry& entry) {
    auto icon = Icons().Find(id);
    if (!icon || icon->IsShape()) return false;
    SDL_Surface* pixels = DrawIcon(id, *icon);
    if (!pixels) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, pixels);
    if (!texture) {
        Warn(id, SDL_GetError());
        SDL_FreeSurface(pixels);
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Icons are drawn at one fixed size and scaled on screen, so they ask for linear filtering.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.Sprite.Texture = texture;
    entry.Sprite.Width = pixels->w;
    entry.Sprite.Height = pixels->h;
    // Tells GrayTexture to draw the icon again, not to look for a PNG.
    entry.Icon = true;
    SDL_FreeSurface(pixels);
    return true;
}

// Builds the icon in layers: badge, emoji, text, then an optional cut to one half. The caller owns
// the returned surface; null means that the sprite is to be generated instead.
SDL_Surface* SpriteLibrary::DrawIcon(std::string_view id, const Platform::Ui::IconEntry& icon) {
    const EmojiFont* font = Emoji();
    if (!font) return nullptr;
    // Checked before rendering, so that the warning can name the code point. Joiners and variation
    // selectors are passed over because the font need not have pictures for them.
    for (char32_t point : icon.Emoji)
        if (!IsJoiner(point) && !font->Provides(point)) {
            Warn(id, "the emoji font has no picture for " + CodePointText(point) + "; drawn generated");
            return nullptr;
        }
    SDL_Surface* glyph = font->Render(icon.EmojiUtf8());
    // Trimming to the visible pixels makes the picture itself centred and scaled, not the glyph's
    // empty margins. A null glyph gives an empty rectangle too, so the next test covers both
    // failures.
    SDL_Rect bounds = glyph ? OpaqueBounds(glyph) : SDL_Rect{0, 0, 0, 0};
    if (bounds.w == 0) {
        Warn(id, "the emoji font draws nothing for it; drawn generated");
        SDL_FreeSurface(glyph);
        return nullptr;
    }

    constexpr int Size = IconSize;
    SDL_Surface* canvas = NewSurface(Size, Size);
    SDL_FillRect(canvas, nullptr, 0);
    auto palette = [this](std::string_view colour) { return PaletteColor(colour); };
    int picture = Size - 8;  // a little room for the scaled edge
    if (icon.Badge != Platform::Ui::IconBadge::None) {
        float radius = icon.Badge == Platform::Ui::IconBadge::Round ? Size / 2.0f : Size * 0.22f;
        PaintRounded(canvas, {2, 2, Size - 4, Size - 4}, radius, icon.BadgeColor.Resolve(palette));
        // The emoji is smaller on a round badge, where the corners are missing: the diagonal of a
        // square of 64 percent is about 91 percent of the icon's side.
        picture = icon.Badge == Platform::Ui::IconBadge::Round ? Size * 64 / 100 : Size * 70 / 100;
    }
    // PlaceCentred frees `glyph`, so it must not be used after this.
    PlaceCentred(canvas, glyph, bounds, picture, Size / 2);

    if (!icon.Text.empty() && _fonts) {
        // White bold figures with a dark outline, over the picture's lower part.
        TTF_Font* text = _fonts->Get("DejaVuSans-Bold", Size * 3 / 8);
        constexpr int Outline = 4;
        // The outline is a setting of the font object, not of one call. It goes back to 0 for the
        // white figures, and so that later users of the same font get plain text.
        TTF_SetFontOutline(text, Outline);
        SDL_Surface* back = TTF_RenderUTF8_Blended(text, icon.Text.c_str(), SDL_Color{40, 24, 8, 255});
        TTF_SetFontOutline(text, 0);
        SDL_Surface* front = TTF_RenderUTF8_Blended(text, icon.Text.c_str(), SDL_Color{255, 255, 255, 255});
        if (back && front) {
            // The outline widens the dark text by 4 pixels on each side, so the white text starts
            // 4 pixels in from its corner.
            SDL_Rect at{Outline, Outline, front->w, front->h};
            SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(front, nullptr, back, &at);
            SDL_Surface* label = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
            if (label) {
                SDL_Rect whole{0, 0, label->w, label->h};
                int width = std::min(label->w, Size);
                SDL_Surface* fitted = label;
                if (width < label->w) {  // a long text is narrowed to the icon's width
                    // The height shrinks in proportion: a label of 200 by 50 narrowed to 100
                    // becomes 25 high. `fitted` then replaces `label`, which is freed here, so the
                    // later free releases whichever one remains.
                    fitted = NewSurface(width, label->h * width / label->w);
                    SDL_SoftStretchLinear(label, &whole, fitted, nullptr);
                    SDL_FreeSurface(label);
                }
                SDL_SetSurfaceBlendMode(fitted, SDL_BLENDMODE_BLEND);
                SDL_Rect to{(Size - fitted->w) / 2, Size - fitted->h, fitted->w, fitted->h};
                SDL_BlitSurface(fitted, nullptr, canvas, &to);
                SDL_FreeSurface(fitted);
            }
        }
        SDL_FreeSurface(back);
        SDL_FreeSurface(front);
    }

    if (icon.Half == Platform::Ui::IconHalf::Whole) return canvas;
    SDL_Surface* half = NewSurface(Size, Size / 2);
    SDL_Rect from{0, icon.Half == Platform::Ui::IconHalf::Top ? 0 : Size / 2, Size, Size / 2};
    // The pixels have to be copied with their alpha as they are. Blending onto the empty surface
    // would multiply the colour by alpha, turning half-transparent white into half-transparent
    // gray.
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(canvas, &from, half, nullptr);
    SDL_FreeSurface(canvas);
    return half;
}

// Returns the scaled part of the generated square, owned by this library, so callers must not free
// it. Null means there is no such part: a size or source outside the limits, a full cache or a
// failed stretch.
const SDL_Surface* SpriteLibrary::GeneratedPart(const SDL_Rect& source, int width, int height) {
    // More sizes than this are a shape growing or shrinking: drawn by SDL, nothing kept.
    constexpr std::size_t MaxParts = 256;
    GeneratedTexture();
    if (width <= 0 || height <= 0 || source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
        source.x + source.w > _generatedPixels->w || source.y + source.h > _generatedPixels->h)
        return nullptr;
    std::array<int, 6> key{source.x, source.y, source.w, source.h, width, height};
    if (auto found = _generatedParts.find(key); found != _generatedParts.end()) return found->second;
    // The limit stops new sizes only; the parts already kept are still found above.
    if (_generatedParts.size() >= MaxParts) return nullptr;
    // As SDL scales a part of the texture by the texture's scale mode: nearest pixels, or linear
    // from the part copied out on its own (so the filter reads nothing beyond it).
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(_generated, &mode);
    SDL_Surface* part = NewSurface(width, height);
    SDL_Rect from = source;
    bool made = false;
    if (mode == SDL_ScaleModeNearest) {
        made = SDL_SoftStretch(_generatedPixels, &from, part, nullptr) == 0;
    } else {
        SDL_Surface* alone = NewSurface(source.w, source.h);
        // Blending is turned off so that the copy keeps the edge's exact colour and alpha.
        SDL_SetSurfaceBlendMode(_generatedPixels, SDL_BLENDMODE_NONE);
        made = SDL_BlitSurface(_generatedPixels, &from, alone, nullptr) == 0 && SDL_SoftStretchLinear(alone, nullptr, part, nullptr) == 0;
        SDL_FreeSurface(alone);
    }
    if (!made) {
        SDL_FreeSurface(part);
        part = nullptr;
    }
    // A failed part is stored as null, so the same stretch is not attempted on every call.
    _generatedParts.emplace(key, part);
    return part;
}

SDL_Texture* SpriteLibrary::GeneratedTexture() {
    if (_generated) return _generated;
    constexpr int Size = GeneratedTextureSize;
    SDL_Surface* surface = NewSurface(Size, Size);
    // White inside, the four corners rounded.
    SDL_FillRect(surface, nullptr, 0x00FFFFFFu);
    PaintRounded(surface, {0, 0, Size, Size}, static_cast<float>(GeneratedCorner), Platform::Ui::Color::White());
    _generated = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!_generated) {
        SDL_FreeSurface(surface);
        throw SdlFailure("The generated sprite could not be made a texture");
    }
    // The surface is kept for GeneratedPart and for Get to hand out. It is stored only after the
    // texture exists, so a set _generated means that the pixels are there too.
    _generatedPixels = surface;
    SDL_SetTextureBlendMode(_generated, SDL_BLENDMODE_BLEND);
    return _generated;
}

}  // namespace RenderSdl

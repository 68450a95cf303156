#include "SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "SdlLibrary.h"
#include "SdlWindow.h"
#include "engine/Application.h"
#include "log/EngineLog.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/ParticleEmitter.h"
#include "ui/Text.h"
#include "ui/UiSystem.h"

namespace RenderSdl {

using Platform::Ui::Color;
using Platform::Ui::FillMethod;
using Platform::Ui::ImageType;
using Platform::Ui::Matrix2D;
using Platform::Ui::Rect;
using Platform::Ui::Vector2;

namespace {

constexpr const char* LetterFont = "DejaVuSans-Bold";
// A generated sprite's corners: this many UI units, less on small sprites.
constexpr float GeneratedRadius = 16.0f;
// A placeholder's letter is drawn on icons only: nodes about square and at most this many UI units.
constexpr float MaxLetterSide = 480.0f;
// The most copies of a tiled sprite drawn (a whole screen of 30-unit tiles).
constexpr float MaxTiles = 4096.0f;

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color color) { return {Channel(color.R), Channel(color.G), Channel(color.B), Channel(color.A)}; }

float Luminance(const Color& color) { return color.R * 0.299f + color.G * 0.587f + color.B * 0.114f; }

Color Desaturated(Color color, float amount) {
    float gray = Luminance(color);
    return Color::Lerp(color, Color{gray, gray, gray, color.A}, amount);
}

bool IsAxisAligned(const Matrix2D& m) { return m.B == 0.0f && m.C == 0.0f && m.A > 0.0f && m.D < 0.0f; }

// The point where a ray from `pivot` at `degrees` leaves the unit square.
Vector2 OnBoundary(Vector2 pivot, float degrees) {
    double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    float dx = static_cast<float>(std::cos(radians)), dy = static_cast<float>(std::sin(radians));
    constexpr float Tiny = 1e-6f;
    float t = 1e9f;
    if (dx > Tiny) t = std::min(t, (1.0f - pivot.X) / dx);
    if (dx < -Tiny) t = std::min(t, -pivot.X / dx);
    if (dy > Tiny) t = std::min(t, (1.0f - pivot.Y) / dy);
    if (dy < -Tiny) t = std::min(t, -pivot.Y / dy);
    return {std::clamp(pivot.X + dx * t, 0.0f, 1.0f), std::clamp(pivot.Y + dy * t, 0.0f, 1.0f)};
}

// A rectangle of an axis-aligned transform's own space in view pixels. Edges on whole pixels: the
// slices of a sprite meet without a gap or an overlap wherever its edges fall between pixels (a
// letterboxed window, a scaling panel). None when it covers no pixel.
std::optional<SDL_Rect> PixelRect(const Matrix2D& m, float x0, float y0, float x1, float y1) {
    float left = std::round(m.A * x0 + m.Tx), right = std::round(m.A * x1 + m.Tx);
    float top = std::round(m.D * y1 + m.Ty), bottom = std::round(m.D * y0 + m.Ty);
    if (!(right > left) || !(bottom > top)) return std::nullopt;
    return SDL_Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

}  // namespace

// What one sprite draw is: the sprite (none: a plain rectangle), its rectangle in its own space
// and the transform from there to view pixels, its colour and the image's settings.
struct SdlRenderer::Look {
    const RenderSdl::Sprite* Sprite = nullptr;
    Rect Local;
    Matrix2D Full;
    Color Tint;
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int Origin = 0;
    bool Clockwise = true;
    float Amount = 1.0f;
    bool PreserveAspect = false;
    Rect Uv{0.0f, 0.0f, 1.0f, 1.0f};
    bool Letter = false;
};

// A part of a sprite: a rectangle in the sprite's own space (y up) and the texture pixels it
// shows (S along x; T from the texture's top, at Y0 and at Y1). Solid parts are plain colour.
struct SdlRenderer::Quad {
    float X0, Y0, X1, Y1;
    float S0, T0, S1, T1;
    bool Solid = false;
};

SdlRenderer::SdlRenderer(SdlWindow& window, const Platform::IResourceFolder* resources)
    : _window(window),
      _glyphs(window.Renderer(), _fonts, GlyphCache::DefaultPixelBudget, window.IsSoftware()),
      _sprites(window.Renderer(), resources, &_fonts),
      _scaled(window.Renderer(), ScaledTextureCache::DefaultPixelBudget, window.IsSoftware()),
      _direct(window.Window(), window.Renderer(), window.IsSoftware()),
      _directAllowed(window.IsSoftware()) {}

SdlRenderer::~SdlRenderer() = default;

Platform::Engine::TextSize SdlRenderer::MeasureText(std::string_view text, std::string_view font, float size) const {
    return _fonts.Measure(text, font, size);
}

Platform::Engine::TextSize SdlRenderer::SpriteSize(std::string_view id) const {
    if (id.empty()) return PlaceholderSpriteSize;
    const Sprite& sprite = _sprites.Get(id);
    if (sprite.Generated) return PlaceholderSpriteSize;
    return {static_cast<float>(sprite.Width), static_cast<float>(sprite.Height)};
}

void SdlRenderer::AllowDirectDrawing(bool allowed) { _directAllowed = allowed && _window.IsSoftware(); }

void SdlRenderer::CaptureAfterNextFrame(std::filesystem::path file) {
    _capture = std::move(file);
    _captureError.reset();
}

Platform::Engine::ScreenPixels SdlRenderer::ScreenSize() const {
    Platform::Engine::ScreenPixels size;
    _window.OutputSize(size.Width, size.Height);
    return size;
}

bool SdlRenderer::CaptureScreen(const std::filesystem::path& file) {
    CaptureAfterNextFrame(file);
    return true;
}

void SdlRenderer::DrawFrame(Platform::Engine::Application&) {
    SDL_Renderer* renderer = _window.Renderer();
    int outputWidth = 0, outputHeight = 0;
    _window.OutputSize(outputWidth, outputHeight);
    Letterbox view = Letterbox::Fit(outputWidth, outputHeight, _window.ReferenceResolution());
    if (view.Width != _viewWidth || view.Height != _viewHeight) _scaled.Clear();  // the old sizes are not drawn again
    _viewWidth = view.Width;
    _viewHeight = view.Height;
    Platform::Ui::UiSystem* ui = Platform::Ui::UiSystem::TryCurrent();
    if (ui && ui->ScreenSize() != view.Size()) {
        // Resized since the input phase (or the UI began this frame): lay out for this size now.
        ui->SetScreenSize(view.Size());
        ui->FlushLayout();
    }
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    _clipping = false;
    _clipEmpty = false;
    SDL_Rect viewport{view.X, view.Y, view.Width, view.Height};
    if (_directAllowed) _direct.BeginFrame(viewport);
    // One pass over the pixels where the view fills the window, two with bars (each pass costs
    // about a millisecond in software at the reference size). Drawn directly, the view's clear is
    // drawn a band at a time with the rest (SoftwarePixels), so each band starts in the cache.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_Color background = ToSdl(Background);
    bool bars = view.Width != outputWidth || view.Height != outputHeight;
    if (bars || !_direct.Fill(SDL_Rect{0, 0, view.Width, view.Height}, background)) {
        if (bars) SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        else SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer);
    }
    SDL_RenderSetViewport(renderer, &viewport);
    if (bars) {
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderFillRect(renderer, nullptr);
    }

    if (ui) Platform::Ui::BuildDrawList(*ui, _items);
    else _items.clear();
    for (const Platform::Ui::DrawItem& item : _items) {
        // One item that cannot be drawn (a text too long for a texture, ...) leaves the rest of the
        // frame drawn and shown; each distinct failure is logged once, not every frame.
        try {
            DrawItem(item);
        } catch (const std::exception& error) {
            if (_reported.insert(error.what()).second) Platform::EngineLog::Exception(error);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    _clipping = false;
    _direct.EndFrame();

    if (_capture) {
        std::filesystem::path file = std::move(*_capture);
        _capture.reset();
        try {
            _window.SavePng(file);
            _captureError.reset();
        } catch (const std::exception& error) {
            _captureError = error.what();
        }
    }
    SDL_RenderPresent(renderer);
    _glyphs.EndFrame();
    _scaled.EndFrame();
}

void SdlRenderer::DrawItem(const Platform::Ui::DrawItem& item) {
    if (!item.Canvas || !(item.Color.A > 0.0f)) return;
    float scale = item.Canvas->ScaleFactor();
    float height = static_cast<float>(_viewHeight);
    // UI space (y up) to view pixels (y down).
    Matrix2D screen{scale, 0.0f, 0.0f, -scale, 0.0f, height};
    SetClip(item, screen);
    if (_clipEmpty) return;
    switch (item.Kind) {
        case Platform::Ui::DrawKind::Image: DrawImage(item, screen); break;
        case Platform::Ui::DrawKind::Text: DrawText(item, screen); break;
        case Platform::Ui::DrawKind::Particles: DrawParticles(item, screen); break;
    }
}

void SdlRenderer::SetClip(const Platform::Ui::DrawItem& item, const Matrix2D& screen) {
    SDL_Renderer* renderer = _window.Renderer();
    _clipEmpty = false;
    if (!item.Clipped) {
        if (_clipping) SDL_RenderSetClipRect(renderer, nullptr);
        _clipping = false;
        _direct.SetClip(nullptr);
        return;
    }
    const Rect& clip = item.Clip;
    int left = static_cast<int>(std::lround(screen.A * clip.X + screen.Tx));
    int right = static_cast<int>(std::lround(screen.A * (clip.X + clip.Width) + screen.Tx));
    int top = static_cast<int>(std::lround(screen.D * (clip.Y + clip.Height) + screen.Ty));
    int bottom = static_cast<int>(std::lround(screen.D * clip.Y + screen.Ty));
    int wanted[4] = {left, top, right - left, bottom - top};
    // SDL takes an empty clip rectangle as no clipping: nothing of the item may show instead.
    if (wanted[2] <= 0 || wanted[3] <= 0) {
        _clipEmpty = true;
        return;
    }
    if (_clipping && std::equal(wanted, wanted + 4, _clip)) return;
    std::copy(wanted, wanted + 4, _clip);
    SDL_Rect rect{left, top, wanted[2], wanted[3]};
    SDL_RenderSetClipRect(renderer, &rect);
    _direct.SetClip(&rect);
    _clipping = true;
}

void SdlRenderer::DrawImage(const Platform::Ui::DrawItem& item, const Matrix2D& screen) {
    const Platform::Ui::Image& image = *item.Image;
    Look look;
    look.Local = item.Local;
    look.Full = screen * item.World;
    if (float power = image.MaterialValue(TwirlValue); power != 0.0f) {
        Vector2 centre = item.Bounds.Center();
        Matrix2D twirl = Matrix2D::TranslateRotateScale(centre, power * 180.0f, {1.0f + power * 0.5f, 1.0f + power * 0.5f}) *
                         Matrix2D{1.0f, 0.0f, 0.0f, 1.0f, -centre.X, -centre.Y};
        look.Full = screen * twirl * item.World;
    }
    look.Tint = item.Color;
    look.Type = image.Type();
    look.Method = image.FillMethod();
    look.Origin = image.FillOrigin();
    look.Clockwise = image.FillClockwise();
    look.Amount = image.FillAmount();
    look.PreserveAspect = image.PreserveAspect();
    look.Uv = image.UvRect();
    float gray = std::clamp(image.MaterialValue(GrayscaleValue), 0.0f, 1.0f);
    if (!image.Sprite().empty()) look.Sprite = &_sprites.Get(image.Sprite());
    if (!look.Sprite || look.Sprite->Generated) {
        // A placeholder's own colour stands in only for a colour the template did not set.
        if (look.Sprite && !image.ColorIsSet()) look.Tint = look.Tint * look.Sprite->Color;
        look.Tint = Desaturated(look.Tint, gray);
        look.Letter = look.Sprite && look.Type != ImageType::Filled;
        DrawLook(look);
        return;
    }
    // A sprite of its own: the gray copy over the coloured one, as much as the amount asks.
    if (gray < 1.0f) DrawLook(look);
    if (gray > 0.0f) {
        Sprite grayed = *look.Sprite;
        grayed.Texture = _sprites.GrayTexture(image.Sprite());
        Look over = look;
        over.Sprite = &grayed;
        if (gray < 1.0f) over.Tint.A *= gray;
        DrawLook(over);
    }
}

void SdlRenderer::DrawParticles(const Platform::Ui::DrawItem& item, const Matrix2D& screen) {
    const auto& settings = item.Emitter->Settings();
    const Sprite* sprite = settings.Sprite.empty() ? nullptr : &_sprites.Get(settings.Sprite);
    for (const Platform::Ui::Particle& particle : item.Emitter->Particles()) {
        Look look;
        look.Sprite = sprite;
        look.Local = {-particle.Size * 0.5f, -particle.Size * 0.5f, particle.Size, particle.Size};
        look.Full = screen * Matrix2D::TranslateRotateScale(particle.Position, particle.Rotation, {1.0f, 1.0f});
        look.Tint = particle.Color * item.Color;
        if (sprite && sprite->Generated) look.Tint = look.Tint * sprite->Color;
        if (!sprite && _direct.Active() && IsAxisAligned(look.Full)) {
            // An upright plain square (most bursts): the one fill DrawLook would make, without its steps.
            SDL_Color colour = ToSdl(look.Tint);
            std::optional<SDL_Rect> pixels = PixelRect(look.Full, look.Local.X, look.Local.Y, look.Local.X + look.Local.Width,
                                                       look.Local.Y + look.Local.Height);
            if (!(particle.Size > 0.0f) || colour.a == 0 || !pixels || _direct.Fill(*pixels, colour)) continue;
        }
        DrawLook(look);
    }
}

void SdlRenderer::DrawLook(const Look& look) {
    Rect local = look.Local;
    if (!(local.Width > 0.0f) || !(local.Height > 0.0f)) return;
    const Sprite* sprite = look.Sprite;
    bool filled = look.Type == ImageType::Filled;
    if (filled && !(look.Amount > 0.0f)) return;
    if (sprite && !sprite->Generated && look.PreserveAspect && (look.Type == ImageType::Simple || filled)) {
        float aspect = static_cast<float>(sprite->Width) / static_cast<float>(std::max(1, sprite->Height));
        if (local.Width / local.Height > aspect) {
            float width = local.Height * aspect;
            local.X += (local.Width - width) * 0.5f;
            local.Width = width;
        } else {
            float height = local.Width / aspect;
            local.Y += (local.Height - height) * 0.5f;
            local.Height = height;
        }
    }
    Look shape = look;
    shape.Local = local;
    if (filled && look.Method != FillMethod::Horizontal && look.Method != FillMethod::Vertical) {
        DrawRadial(shape, sprite ? sprite->Texture : nullptr);
        if (shape.Letter) DrawLetter(shape);
        return;
    }

    _quads.clear();
    float tw = sprite ? static_cast<float>(sprite->Width) : 1.0f;
    float th = sprite ? static_cast<float>(sprite->Height) : 1.0f;
    bool sliced = sprite && (sprite->Generated || (look.Type == ImageType::Sliced && !sprite->Border.IsZero()));
    if (!sprite) {
        _quads.push_back({local.X, local.Y, local.X + local.Width, local.Y + local.Height, 0, 0, 0, 0, true});
    } else if (sliced) {
        SpriteBorder texture = sprite->Border;
        SpriteBorder border = texture;
        if (sprite->Generated) {
            float radius = std::min(GeneratedRadius, 0.25f * std::min(local.Width, local.Height));
            border = {radius, radius, radius, radius};
        }
        // Borders wider than the rectangle shrink together.
        float across = border.Left + border.Right, up = border.Bottom + border.Top;
        if (across > local.Width) border.Left *= local.Width / across, border.Right *= local.Width / across;
        if (up > local.Height) border.Bottom *= local.Height / up, border.Top *= local.Height / up;
        float xs[4] = {local.X, local.X + border.Left, local.X + local.Width - border.Right, local.X + local.Width};
        float ss[4] = {0.0f, texture.Left, tw - texture.Right, tw};
        float ys[4] = {local.Y, local.Y + border.Bottom, local.Y + local.Height - border.Top, local.Y + local.Height};
        float ts[4] = {th, th - texture.Bottom, texture.Top, 0.0f};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    _quads.push_back({xs[i], ys[j], xs[i + 1], ys[j + 1], ss[i], ts[j], ss[i + 1], ts[j + 1],
                                      sprite->Generated && (i == 1 || j == 1)});
    } else if (look.Type == ImageType::Tiled && tw * th * MaxTiles >= local.Width * local.Height) {
        // Whole copies of the sprite (a texture pixel is a UI unit) from the bottom-left corner, the
        // last row and column cut; a sprite so small that the copies would be too many is stretched.
        for (float y = local.Y; y < local.Y + local.Height; y += th)
            for (float x = local.X; x < local.X + local.Width; x += tw) {
                float right = std::min(x + tw, local.X + local.Width), top = std::min(y + th, local.Y + local.Height);
                _quads.push_back({x, y, right, top, 0.0f, th, right - x, th - (top - y), false});
            }
    } else {
        const Rect& uv = look.Uv;
        _quads.push_back({local.X, local.Y, local.X + local.Width, local.Y + local.Height, uv.X * tw, (1.0f - uv.Y) * th,
                          (uv.X + uv.Width) * tw, (1.0f - uv.Y - uv.Height) * th, false});
    }
    if (filled && look.Amount < 1.0f) {
        // Only the filled part: cut every quad at the fill's edge, its texture with it.
        bool horizontal = look.Method == FillMethod::Horizontal;
        float start = horizontal ? local.X : local.Y;
        float length = (horizontal ? local.Width : local.Height) * look.Amount;
        float low = look.Origin == 0 ? start : start + (horizontal ? local.Width : local.Height) - length;
        float high = low + length;
        std::erase_if(_quads, [&](Quad& q) {
            float& a = horizontal ? q.X0 : q.Y0;
            float& b = horizontal ? q.X1 : q.Y1;
            float& ta = horizontal ? q.S0 : q.T0;
            float& tb = horizontal ? q.S1 : q.T1;
            float na = std::max(a, low), nb = std::min(b, high);
            if (nb <= na) return true;
            float span = b - a;
            float nta = ta + (tb - ta) * (na - a) / span, ntb = ta + (tb - ta) * (nb - a) / span;
            a = na, b = nb, ta = nta, tb = ntb;
            return false;
        });
    }
    DrawQuads(shape, sprite ? sprite->Texture : nullptr, _quads);
    if (shape.Letter) DrawLetter(shape);
}

void SdlRenderer::DrawQuads(const Look& look, SDL_Texture* texture, const std::vector<Quad>& quads) {
    SDL_Renderer* renderer = _window.Renderer();
    SDL_Color colour = ToSdl(look.Tint);
    if (colour.a == 0) return;
    const Matrix2D& m = look.Full;
    // A sprite's own picture (not a generated shape, not a line of text) may come from a scaled copy.
    const Sprite* whole = look.Sprite && !look.Sprite->Generated ? look.Sprite : nullptr;
    if (IsAxisAligned(m)) {
        if (texture) {
            SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
            SDL_SetTextureAlphaMod(texture, colour.a);
        }
        SDL_SetRenderDrawBlendMode(renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        for (const Quad& q : quads) {
            std::optional<SDL_Rect> pixels = PixelRect(m, q.X0, q.Y0, q.X1, q.Y1);
            if (!pixels) continue;
            float left = static_cast<float>(pixels->x), top = static_cast<float>(pixels->y);
            float right = left + static_cast<float>(pixels->w), bottom = top + static_cast<float>(pixels->h);
            SDL_FRect destination{left, top, right - left, bottom - top};
            if (q.Solid || !texture) {
                if (!_direct.Fill(*pixels, colour)) {
                    _direct.Flush();
                    SDL_RenderFillRectF(renderer, &destination);
                }
                continue;
            }
            int s0 = static_cast<int>(std::lround(q.S0)), s1 = static_cast<int>(std::lround(q.S1));
            int t1 = static_cast<int>(std::lround(q.T1)), t0 = static_cast<int>(std::lround(q.T0));
            SDL_Rect source{s0, t1, s1 - s0, t0 - t1};
            if (source.w <= 0 || source.h <= 0) continue;
            if (whole && quads.size() == 1 && source.x == 0 && source.y == 0 && source.w == whole->Width && source.h == whole->Height) {
                // A sprite drawn whole at another size: its copy at this size, copied unscaled.
                int width = static_cast<int>(right - left), height = static_cast<int>(bottom - top);
                if (width != source.w || height != source.h) {
                    if (const ScaledCopy* scaled = _scaled.Get(texture, width, height)) {
                        SDL_Rect at{static_cast<int>(left), static_cast<int>(top), width, height};
                        if (scaled->Pixels && _direct.Copy(*scaled->Pixels, {at.x, at.y}, colour)) continue;
                        _direct.Flush();
                        SDL_SetTextureColorMod(scaled->Texture, colour.r, colour.g, colour.b);
                        SDL_SetTextureAlphaMod(scaled->Texture, colour.a);
                        SDL_RenderCopy(renderer, scaled->Texture, nullptr, &at);
                        continue;
                    }
                }
            }
            // A generated shape's corner: its pixels at this size, as SDL would scale them.
            if (look.Sprite && look.Sprite->Pixels && texture == look.Sprite->Texture && _direct.Active()) {
                bool own = source.w == pixels->w && source.h == pixels->h;
                const SDL_Surface* part = own ? look.Sprite->Pixels : _sprites.GeneratedPart(source, pixels->w, pixels->h);
                if (part && _direct.Copy(*part, {pixels->x, pixels->y}, colour, own ? &source : nullptr)) continue;
            }
            _direct.Flush();
            SDL_RenderCopyF(renderer, texture, &source, &destination);
        }
        return;
    }
    // Turned or twirled: two triangles per quad, the texture's and the plain parts apart.
    _vertices.clear();
    _indices.clear();
    _solid.clear();
    _solidIndices.clear();
    float tw = 1.0f, th = 1.0f;
    if (texture) {
        int w = 1, h = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        tw = static_cast<float>(w), th = static_cast<float>(h);
    }
    for (const Quad& q : quads) {
        bool solid = q.Solid || !texture;
        auto& vertices = solid ? _solid : _vertices;
        auto& indices = solid ? _solidIndices : _indices;
        int first = static_cast<int>(vertices.size());
        // Four triangles about the centre: SDL's software renderer copies a pair of triangles that
        // forms an upright rectangle as a rectangle, and loses a quarter turn of its texture.
        const float corners[5][4] = {{(q.X0 + q.X1) * 0.5f, (q.Y0 + q.Y1) * 0.5f, (q.S0 + q.S1) * 0.5f, (q.T0 + q.T1) * 0.5f},
                                     {q.X0, q.Y0, q.S0, q.T0}, {q.X1, q.Y0, q.S1, q.T0}, {q.X1, q.Y1, q.S1, q.T1}, {q.X0, q.Y1, q.S0, q.T1}};
        for (const auto& c : corners) {
            Vector2 p = m.Apply({c[0], c[1]});
            vertices.push_back({{p.X, p.Y}, colour, {c[2] / tw, c[3] / th}});
        }
        for (int index : {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}) indices.push_back(first + index);
    }
    _direct.Flush();
    if (!_solid.empty()) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, _solid.data(), static_cast<int>(_solid.size()), _solidIndices.data(),
                           static_cast<int>(_solidIndices.size()));
    }
    if (!_vertices.empty()) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderGeometry(renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
    }
}

void SdlRenderer::DrawRadial(const Look& look, SDL_Texture* texture) {
    // The pivot (a corner, an edge's middle or the centre, in the unit square of the rectangle), the
    // angle the fill starts from when it runs clockwise, and the whole sweep.
    static constexpr Vector2 Corners90[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr Vector2 Edges180[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    Vector2 pivot{0.5f, 0.5f};
    float start = 0.0f, sweep = 360.0f;
    float origin = static_cast<float>(look.Origin);
    switch (look.Method) {
        case FillMethod::Radial90: pivot = Corners90[look.Origin], start = 90.0f - 90.0f * origin, sweep = 90.0f; break;
        case FillMethod::Radial180: pivot = Edges180[look.Origin], start = 180.0f - 90.0f * origin, sweep = 180.0f; break;
        default: start = -90.0f - 90.0f * origin; break;
    }
    float direction = -1.0f;  // clockwise on the screen: the angle falls (y up)
    if (!look.Clockwise) {
        direction = 1.0f;
        if (sweep < 360.0f) start -= sweep;
    }
    float extent = sweep * std::clamp(look.Amount, 0.0f, 1.0f);
    // The fan's angles: its two ends and every corner of the square between them, in order.
    _angles.clear();
    _angles.push_back(0.0f);
    for (Vector2 corner : Corners90) {
        if (corner == pivot) continue;
        float angle = static_cast<float>(std::atan2(corner.Y - pivot.Y, corner.X - pivot.X) * 180.0 / 3.14159265358979323846);
        float along = std::fmod((angle - start) * direction + 720.0f, 360.0f);
        if (along > 0.0f && along < extent) _angles.push_back(along);
    }
    _angles.push_back(extent);
    std::sort(_angles.begin(), _angles.end());

    const Rect& r = look.Local;
    const Rect& uv = look.Uv;
    SDL_Color colour = ToSdl(look.Tint);
    auto vertex = [&](Vector2 unit) {
        Vector2 p = look.Full.Apply({r.X + unit.X * r.Width, r.Y + unit.Y * r.Height});
        return SDL_Vertex{{p.X, p.Y}, colour, {uv.X + unit.X * uv.Width, 1.0f - (uv.Y + unit.Y * uv.Height)}};
    };
    _vertices.clear();
    _indices.clear();
    _vertices.push_back(vertex(pivot));
    for (float along : _angles) _vertices.push_back(vertex(OnBoundary(pivot, start + direction * along)));
    for (int i = 1; i + 1 < static_cast<int>(_vertices.size()); ++i)
        for (int index : {0, i, i + 1}) _indices.push_back(index);
    SDL_Renderer* renderer = _window.Renderer();
    _direct.Flush();
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}

void SdlRenderer::DrawLetter(const Look& look) {
    const Matrix2D& m = look.Full;
    if (!IsAxisAligned(m) || look.Sprite->Letter.empty()) return;
    if (std::max(look.Local.Width, look.Local.Height) > MaxLetterSide) return;
    float width = m.A * look.Local.Width, height = -m.D * look.Local.Height;
    float side = std::min(width, height);
    // Icons get their letter; panels, bars and buttons (far from square) would only have it under
    // their own content, and a large letter is the costliest copy of the frame in software.
    if (side < 14.0f || std::max(width, height) > side * 1.5f) return;
    int pixels = std::min(96, static_cast<int>(std::lround(side * 0.45f)));
    const GlyphRun* run = _glyphs.Get(look.Sprite->Letter, LetterFont, pixels);
    if (!run) return;
    // Dark on light colours, light on dark ones.
    const Color& c = look.Tint;
    bool light = Luminance(c) > 0.55f;
    Color letter = light ? Color{0.0f, 0.0f, 0.0f, 0.55f * c.A} : Color{1.0f, 1.0f, 1.0f, 0.85f * c.A};
    SDL_Color colour = ToSdl(letter);
    Vector2 centre = m.Apply(look.Local.Center());
    SDL_Rect destination{static_cast<int>(std::lround(centre.X - run->Width * 0.5f)),
                         static_cast<int>(std::lround(centre.Y - run->Height * 0.5f)), run->Width, run->Height};
    CopyRun(*run, destination, colour);
}

void SdlRenderer::CopyRun(const GlyphRun& run, const SDL_Rect& destination, SDL_Color colour) {
    if (!run.Coverage.empty() && _direct.Cover(run.Coverage.data(), run.Width, run.Height, {destination.x, destination.y}, colour)) return;
    _direct.Flush();
    SDL_SetTextureColorMod(run.Texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(run.Texture, colour.a);
    SDL_RenderCopy(_window.Renderer(), run.Texture, nullptr, &destination);
}

void SdlRenderer::DrawText(const Platform::Ui::DrawItem& item, const Matrix2D& screen) {
    const Platform::Ui::Text& text = *item.Text;
    const Platform::Ui::TextLayout& layout = text.Lines();
    if (layout.Lines.empty()) return;
    Matrix2D full = screen * item.World;
    // View pixels per unit of the text's own space: the glyphs are rendered at that size.
    float pixelsPerUnit = std::sqrt(std::abs(full.A * full.D - full.B * full.C));
    if (!(pixelsPerUnit > 0.0f)) return;
    int pixels = std::max(1, static_cast<int>(std::lround(layout.FontSize * pixelsPerUnit)));
    const Rect& rect = item.Local;
    float fx = Platform::Ui::AlignmentFraction(text.Alignment(), Platform::Ui::Axis::Horizontal);
    float fy = Platform::Ui::AlignmentFraction(text.Alignment(), Platform::Ui::Axis::Vertical);
    float total = layout.LineHeight * static_cast<float>(layout.Lines.size());
    float top = rect.Y + rect.Height - (rect.Height - total) * fy;
    bool aligned = IsAxisAligned(full);
    Look look;
    look.Full = full;
    // One rendered run of text with its left edge at x0 (the text's own space), in its line.
    auto draw = [&](const GlyphRun* run, float x0, std::size_t line, Color color, bool centred, float cell) {
        if (!run) return;
        float width = static_cast<float>(run->Width) / pixelsPerUnit, height = static_cast<float>(run->Height) / pixelsPerUnit;
        if (centred) x0 += (cell - width) * 0.5f;
        float y1 = top - layout.LineHeight * static_cast<float>(line) - (layout.LineHeight - height) * 0.5f;
        SDL_Color colour = ToSdl(color);
        if (aligned) {
            // Whole pixels and the run's own size: crisp, and the software renderer's unscaled copy.
            Vector2 corner = full.Apply({x0, y1});
            SDL_Rect destination{static_cast<int>(std::lround(corner.X)), static_cast<int>(std::lround(corner.Y)), run->Width,
                                 run->Height};
            CopyRun(*run, destination, colour);
            return;
        }
        look.Tint = color;
        _quads.clear();
        _quads.push_back({x0, y1 - height, x0 + width, y1, 0.0f, static_cast<float>(run->Height), static_cast<float>(run->Width), 0.0f, false});
        DrawQuads(look, run->Texture, _quads);
    };
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        const Platform::Ui::TextLine& line = layout.Lines[i];
        if (line.Runs.empty()) {
            // The line as one run, placed by its rendered width.
            const GlyphRun* run = _glyphs.Get(line.Text, text.Font(), pixels);
            if (!run) continue;
            float width = static_cast<float>(run->Width) / pixelsPerUnit;
            draw(run, rect.X + (rect.Width - width) * fx, i, item.Color, false, 0.0f);
            continue;
        }
        // A rich line: each styled run where the layout measured it; a tag's colour keeps the
        // alpha of the text and the canvas groups above.
        float x0 = rect.X + (rect.Width - line.Width) * fx;
        for (const Platform::Ui::TextRun& piece : line.Runs) {
            Color color = piece.Color ? Color{piece.Color->R, piece.Color->G, piece.Color->B, piece.Color->A * item.Color.A} : item.Color;
            if (!(piece.Cell > 0.0f)) {
                draw(_glyphs.Get(piece.Text, text.Font(), pixels), x0 + piece.X, i, color, false, 0.0f);
                continue;
            }
            // Monospace: every character centred in its own cell.
            std::string_view characters = piece.Text;
            float x = x0 + piece.X;
            for (std::size_t at = 0; at < characters.size();) {
                std::size_t next = at + 1;
                while (next < characters.size() && (static_cast<unsigned char>(characters[next]) & 0xC0) == 0x80) ++next;
                draw(_glyphs.Get(characters.substr(at, next - at), text.Font(), pixels), x, i, color, true, piece.Cell);
                x += piece.Cell;
                at = next;
            }
        }
    }
}

}  // namespace RenderSdl

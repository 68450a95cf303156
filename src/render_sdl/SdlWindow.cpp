/*
 * Opens a resizable window with one SDL renderer and answers questions about its output. The
 * constructor settles the size, then tries an accelerated renderer unless software drawing was
 * asked for, and turns to the software one if it has none. The view and the screenshot both start
 * from OutputSize, so they follow the renderer's current size and not the size asked for at the
 * start.
 */
#include "SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "SdlLibrary.h"

namespace RenderSdl {

namespace {

// The reference resolution scaled down to 85 % of the display's usable area (never up).
void DefaultSize(Platform::Ui::Vector2 reference, int& width, int& height) {
    // On a usable area of 1920 x 1040 with a 1080 x 1920 reference, the height decides: 0.85 *
    // 1040 / 1920 is about 0.46, which gives 497 x 884. Half the reference size is used when SDL
    // reports no usable area.
    SDL_Rect usable{0, 0, 0, 0};
    double scale = 0.5;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min({1.0, 0.85 * usable.w / reference.X, 0.85 * usable.h / reference.Y});
    width = std::max(1, static_cast<int>(std::lround(reference.X * scale)));
    height = std::max(1, static_cast<int>(std::lround(reference.Y * scale)));
}

}  // namespace

SdlWindow::SdlWindow(const SdlWindowOptions& options) : _reference(options.ReferenceResolution) {
    int width = 0, height = 0;
    DefaultSize(_reference, width, height);
    // Each given side replaces only its own default, so giving one alone can change the window's
    // aspect. The check below therefore matters for given sizes only, as the defaults are at least
    // 1.
    if (options.Width) width = *options.Width;
    if (options.Height) height = *options.Height;
    if (width <= 0 || height <= 0) throw Platform::ArgumentOutOfRangeError("A window needs a positive size");
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!_window) throw SdlFailure("SDL could not open the window");
    if (!options.Software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED;
        if (options.VSync) flags |= SDL_RENDERER_PRESENTVSYNC;
        _renderer = SDL_CreateRenderer(_window, -1, flags);
    }
    if (!_renderer) {
        // Software drawing into the window's own pixels, without a GL texture behind them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        // The destructor does not run when a constructor throws, so the window is destroyed here.
        // The error is made first, because SDL's error text can be overwritten by later calls.
        Platform::Error error = SdlFailure("SDL could not make a renderer");
        SDL_DestroyWindow(_window);
        throw error;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The software renderer can report vsync without waiting for the display (the offscreen
        // driver has none): only an accelerated renderer's vsync paces the frames.
        _vsync = !_software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
}

void SdlWindow::OutputSize(int& width, int& height) const {
    // If the renderer cannot tell its output size, the window's size stands in for it.
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) SDL_GetWindowSize(_window, &width, &height);
}

Letterbox SdlWindow::View() const {
    int width = 0, height = 0;
    OutputSize(width, height);
    return Letterbox::Fit(width, height, _reference);
}

void SdlWindow::SavePng(const std::filesystem::path& file) const {
    int width = 0, height = 0;
    OutputSize(width, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw SdlFailure("No memory for the screenshot");
    SDL_Rect viewport;
    // With no rectangle given, SDL reads only the current viewport, so the viewport is widened for
    // the read. It is put back before the result is checked, so a failed read leaves it as it was
    // too.
    SDL_RenderGetViewport(_renderer, &viewport);
    SDL_RenderSetViewport(_renderer, nullptr);  // the whole back buffer, bars included
    int read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    SDL_RenderSetViewport(_renderer, &viewport);
    std::string path = file.string();
    if (read != 0) {
        SDL_FreeSurface(surface);
        throw SdlFailure("The screenshot could not be read");
    }
    // The result is kept so that the surface is freed once, before either outcome.
    int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) {
        std::string what = "The screenshot could not be written to ";
        what += path;
        throw SdlFailure(what);
    }
}

}  // namespace RenderSdl

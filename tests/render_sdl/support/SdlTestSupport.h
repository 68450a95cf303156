#pragma once

// What the SDL layer's tests share: SDL on its offscreen video and dummy audio drivers (no display
// or sound card needed), a host with a software-rendered window of a chosen size, and pictures of
// its frames read back from the PNG screenshots, pixel by pixel.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../platform/services/TempFolder.h"
#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "resources/ResourceFolder.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace RenderSdl::Testing {

inline void UseHeadlessSdl() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
}

using TempFolder = Platform::Services::Testing::TempFolder;

// A frame read back from its PNG.
class Picture final {
public:
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded) _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(_surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool IsLoaded() const { return _surface != nullptr; }
    int Width() const { return _surface ? _surface->w : 0; }
    int Height() const { return _surface ? _surface->h : 0; }
    // 0xRRGGBB of a pixel.
    Uint32 At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
    }

private:
    SDL_Surface* _surface = nullptr;
};

inline Uint32 Rgb(Platform::Ui::Color color) {
    auto channel = [](float c) { return static_cast<Uint32>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

// Whether two colours differ by at most `tolerance` in every channel.
inline bool Near(Uint32 a, Uint32 b, int tolerance = 3) {
    for (int shift : {0, 8, 16}) {
        int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(x - y) > tolerance) return false;
    }
    return true;
}

inline SdlHostOptions TestOptions(int width, int height) {
    UseHeadlessSdl();
    SdlHostOptions options;
    options.Window.Width = width;
    options.Window.Height = height;
    options.Window.Software = true;
    options.Audio = false;
    return options;
}

// A host on a software-rendered offscreen window, with the test data's sprites.
struct TestHost {
    explicit TestHost(int width = 540, int height = 960)
        : Resources(BRINDLEMOOR_TEST_DATA), Host(TestOptions(width, height), &Resources) {}

    // A root canvas at the reference resolution (1080 x 1920).
    Platform::Ui::RectTransform& CreateCanvas() {
        auto& canvas = Platform::Ui::RectTransform::Create("Canvas");
        canvas.Add<Platform::Ui::Canvas>();
        return canvas;
    }

    // Runs a frame and reads back what it drew.
    std::unique_ptr<Picture> Shoot() {
        std::filesystem::path file = Folder.Path() / ("frame" + std::to_string(++_shots) + ".png");
        Host.Renderer().CaptureAfterNextFrame(file);
        Host.App().Frame(1.0 / 60);
        EXPECT_FALSE(Host.Renderer().CaptureError().has_value()) << *Host.Renderer().CaptureError();
        return std::make_unique<Picture>(file);
    }

    Platform::ResourceFolder Resources;
    TempFolder Folder;
    SdlApplicationHost Host;

private:
    int _shots = 0;
};

}  // namespace RenderSdl::Testing

#pragma once

// SdlWindow: the game's resizable window and the SDL renderer that draws into it: accelerated
// when the machine has one (with vsync when asked and available), SDL's software renderer
// otherwise or when asked. Its first size is the reference resolution scaled to fit the display
// (unless given); the view inside it is letterboxed to the reference's aspect.

#include <filesystem>
#include <optional>
#include <string>

#include "Letterbox.h"
#include "ui/Canvas.h"

struct SDL_Window;
struct SDL_Renderer;

namespace RenderSdl {

struct SdlWindowOptions final {
    std::string Title = "Brindlemoor";
    Platform::Ui::Vector2 ReferenceResolution = Platform::Ui::Canvas::DefaultReferenceResolution;
    // Empty: the reference resolution scaled to fit the display.
    std::optional<int> Width;
    std::optional<int> Height;
    bool Software = false;
    bool VSync = true;
};

class SdlWindow final {
public:
    // Throws Error when SDL cannot make the window or any renderer.
    explicit SdlWindow(const SdlWindowOptions& options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    Platform::Ui::Vector2 ReferenceResolution() const { return _reference; }
    // Whether presenting waits for the display's refresh (otherwise the host caps the rate); never
    // for the software renderer.
    bool HasVSync() const { return _vsync; }
    bool IsSoftware() const { return _software; }

    // The renderer's output size in pixels.
    void OutputSize(int& width, int& height) const;
    // The view within the renderer's output, for drawing.
    Letterbox View() const;

    // Writes the whole back buffer (bars included) as a PNG file. Call after drawing and before
    // presenting. Throws Error when it cannot be read or written.
    void SavePng(const std::filesystem::path& file) const;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    Platform::Ui::Vector2 _reference;
    bool _vsync = false;
    bool _software = false;
};

}  // namespace RenderSdl

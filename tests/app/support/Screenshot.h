#pragma once

// Screenshot: a real screen drawn by the SDL layer under SDL's offscreen driver at the reference
// resolution (1080 x 1920, software renderer, no sound), for the screen suites' Screenshot cases.
// Build the scene on App(), step frames, then Capture writes the next frame as PNG (outside the
// repository) and reads it back for pixel samples; Tree gives the UI tree as text.
//
//     Testing::Screenshot shot;
//     BuildScene(shot.App());
//     shot.Frames(30);
//     auto picture = shot.Capture("/tmp/brindlemoor-shots/panel.png");
//     EXPECT_TRUE(Near(picture->At(540, 960), 0x2E3B2C));

#include <filesystem>
#include <memory>
#include <string>

#include "../../render_sdl/support/SdlTestSupport.h"
#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "ui/RectTransform.h"
#include "ui/UiDump.h"

namespace App::Testing {

using RenderSdl::Testing::Near;
using RenderSdl::Testing::Picture;
using RenderSdl::Testing::Rgb;

class Screenshot final {
public:
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;
    static constexpr double FrameSeconds = 1.0 / 60.0;

    // With a resources folder the renderer draws its sprites and icon table (it must outlive this).
    explicit Screenshot(const Platform::IResourceFolder* resources = nullptr)
        : _host(RenderSdl::Testing::TestOptions(Width, Height), resources) {}

    Platform::Engine::Application& App() { return _host.App(); }
    void Frames(int count, double seconds = FrameSeconds) {
        for (int i = 0; i < count; ++i) _host.App().Frame(seconds);
    }
    // Draws one more frame and writes it to `file` (its folder is made).
    std::unique_ptr<Picture> Capture(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        _host.Renderer().CaptureAfterNextFrame(file);
        _host.App().Frame(FrameSeconds);
        return std::make_unique<Picture>(file);
    }
    static std::string Tree(const Platform::Ui::RectTransform& root) { return Platform::Ui::DumpTree(root); }
    // Where the screenshots go: $BRINDLEMOOR_SHOTS, else the system's temporary folder.
    static std::filesystem::path Folder() {
        if (const char* folder = std::getenv("BRINDLEMOOR_SHOTS")) return folder;
        return std::filesystem::temp_directory_path() / "brindlemoor-shots";
    }

private:
    RenderSdl::SdlApplicationHost _host;
};

}  // namespace App::Testing

#pragma once

// The host options of the drawing benchmarks: a 1080 x 1920 window of SDL's software renderer
// under its offscreen driver (no display needed), without sound. With BRINDLEMOOR_BENCH_SHOTS set
// to a folder, a drawing bench writes the frame it measured there, to be looked at.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "engine/Application.h"

namespace BenchScreens {

inline RenderSdl::SdlHostOptions OffscreenOptions() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RenderSdl::SdlHostOptions options;
    options.Window.Width = 1080;
    options.Window.Height = 1920;
    options.Window.Software = true;
    options.Audio = false;
    return options;
}

// One more frame of `host`, written to BRINDLEMOOR_BENCH_SHOTS/<name>.png when that is set.
inline void CaptureIfAsked(RenderSdl::SdlApplicationHost& host, const std::string& name) {
    const char* folder = ::getenv("BRINDLEMOOR_BENCH_SHOTS");
    if (!folder || !*folder) return;
    host.Renderer().CaptureAfterNextFrame(std::filesystem::path(folder) / (name + ".png"));
    host.App().Frame(1.0 / 60);
    if (const auto& error = host.Renderer().CaptureError()) std::fprintf(stderr, "%s\n", error->c_str());
}

}  // namespace BenchScreens
